// The sliding discs: six slats stepped up and down until they join into one picture; then five
// slide aside and uncover the star key.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/display/display_object.hpp"
#include "engine/tween/tween.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Puzzle13 : public Part {
  public:
    explicit Puzzle13(GameRoot& root);
    void initialise_puzzle13();
    void p13_addListeners();
    void p13_removeListeners();
    void p13_action(const engine::Tap& tap);
    void p13_reveal_key();

    // Each disc with its target height, as the entry found them.
    using Targets = std::vector<std::pair<engine::DisplayPtr, double>>;

  private:
    void setup();
    // Runs when a slide ends, on the discs of the visit that started it.
    void check_p13_success(const Targets& discs, std::uint64_t visit);

    int p13_offset = 200;
    double p13_direction = -1;
    Targets p13_pos_array;
    int p13_correctCount = 0;
    engine::ActionPtr p13_Dtween;
    std::array<engine::ActionPtr, 5> p13_D2Tween_to_D6Tween;
};

}  // namespace game
