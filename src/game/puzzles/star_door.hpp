// The star door: its parts turn until they match the centre keys; then the wings part and the
// star key, set in its slot, sends out the ray that ends the game.
#pragma once

#include <memory>
#include <vector>

#include "engine/display/display_object.hpp"
#include "engine/tween/tween.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Puzzle15 : public Part {
  public:
    struct Visit {
        std::vector<engine::DisplayPtr> p15_parts_array;
        int p15_correctCount = 0;
        engine::ActionPtr p15_rayTween, p15_seqTween;
    };
    using VisitPtr = std::shared_ptr<Visit>;

    explicit Puzzle15(GameRoot& root);
    void initialise_puzzle15(const VisitPtr& v);
    // Gives every part a random quarter turn, never upright, and arms it.
    void p15_addListeners(const VisitPtr& v);
    void p15_removeListeners(Visit& v);
    void p15_action(const VisitPtr& v, const engine::Tap& tap);
    void check_p15_success(const VisitPtr& v);
    // Bolts back, then the wings apart: 5 s.
    void p15_reveal_key_slot(Visit& v);
    // The star key's ray grows, then the ending is shown.
    void p15_play_ray(Visit& v);

  private:
    void setup(const VisitPtr& v);
};

}  // namespace game
