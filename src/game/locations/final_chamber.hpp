// The final chamber: the lion's quiz and the chamber doors.
#pragma once

#include "engine/display/display_object.hpp"

namespace game {

class GameRoot;

class FinalChamber {
  public:
    explicit FinalChamber(GameRoot& root) : root_(root) {}
    // The lion asks the question of the quiz's current state.
    void s12_ask_question(const engine::Tap& tap);

  private:
    [[maybe_unused]] GameRoot& root_;
};

}  // namespace game
