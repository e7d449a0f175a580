// The sliding discs: six slats stepped up and down until they join into one picture; then five
// slide aside and uncover the star key.
#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/display/display_object.hpp"
#include "engine/tween/tween.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Puzzle13 : public Part {
  public:
    // Each disc with its target height, as the entry found them.
    using Targets = std::vector<std::pair<engine::DisplayPtr, double>>;

    struct Visit {
        int p13_offset = 200;
        double p13_direction = -1;
        Targets p13_pos_array;
        int p13_correctCount = 0;
        engine::ActionPtr p13_Dtween;
        std::array<engine::ActionPtr, 5> p13_D2Tween_to_D6Tween;
    };
    using VisitPtr = std::shared_ptr<Visit>;

    explicit Puzzle13(GameRoot& root);
    void initialise_puzzle13(const VisitPtr& v);
    void p13_addListeners(const VisitPtr& v);
    void p13_removeListeners(Visit& v);
    void p13_action(const VisitPtr& v, const engine::Tap& tap);
    void p13_reveal_key(Visit& v);

  private:
    void setup(const VisitPtr& v);
    // Runs when a slide ends, on the visit that started it; it arms or uncovers only while that
    // visit is the one shown.
    void check_p13_success(const VisitPtr& visit);
};

}  // namespace game
