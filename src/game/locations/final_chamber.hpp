// The final chamber: the lion's quiz and the chamber doors.
#pragma once

#include "game/shell/registry.hpp"

namespace game {

class FinalChamber : public Part {
  public:
    explicit FinalChamber(GameRoot& root);
    // The lion asks the question of the quiz's current state.
    void s12_ask_question(const engine::Tap& tap);
};

}  // namespace game
