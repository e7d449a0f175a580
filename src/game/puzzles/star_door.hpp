// The star door: its parts turn until they match the centre keys; then the wings part and the
// star key, set in its slot, sends out the ray that ends the game.
#pragma once

#include <vector>

#include "engine/display/display_object.hpp"
#include "engine/tween/tween.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Puzzle15 : public Part {
  public:
    explicit Puzzle15(GameRoot& root);
    void initialise_puzzle15();
    // Gives every part a random quarter turn, never upright, and arms it.
    void p15_addListeners();
    void p15_removeListeners();
    void p15_action(const engine::Tap& tap);
    void check_p15_success();
    // Bolts back, then the wings apart: 5 s.
    void p15_reveal_key_slot();
    // The star key's ray grows, then the ending is shown.
    void p15_play_ray();

  private:
    void setup();

    std::vector<engine::DisplayPtr> p15_parts_array;
    int p15_correctCount = 0;
    engine::ActionPtr p15_rayTween, p15_seqTween;
};

}  // namespace game
