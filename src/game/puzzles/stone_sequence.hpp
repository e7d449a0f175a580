// The stone sequence: the frog hops the order, the player taps it back.
#pragma once

#include "game/shell/registry.hpp"

namespace game {

class Puzzle01 : public Part {
  public:
    explicit Puzzle01(GameRoot& root);
    // Starts the frog's demonstration once the jewel frog sits on the stones.
    void p01_start();
};

}  // namespace game
