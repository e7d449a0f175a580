// The button order of the boat-cave console: five buttons pressed once each; after the fifth
// press the light shows green for the right order and red for any other.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/registry.hpp"

namespace game {

inline constexpr std::array<std::string_view, 5> kP10Buttons{"p10_B1", "p10_B2", "p10_B3", "p10_B4",
                                                             "p10_B5"};
// The route of the map close-up: wave, sun, leaf, moon, star.
inline constexpr std::array<std::string_view, 5> kP10Solution{"p10_B3", "p10_B1", "p10_B2",
                                                              "p10_B5", "p10_B4"};

class Puzzle10 : public Part {
  public:
    struct Visit {
        std::vector<std::string> p10_check_array;
        int p10_action_count = 0;
    };
    using VisitPtr = std::shared_ptr<Visit>;

    explicit Puzzle10(GameRoot& root);

    void initialise_puzzle10(const VisitPtr& v);
    // Starts an attempt: all buttons up and armed, the count and the list cleared.
    void p10_addListeners(const VisitPtr& v);
    void p10_action(const VisitPtr& v, const engine::Tap& tap);
    void check_p10_success(const VisitPtr& v);
};

}  // namespace game
