// The stone sequence: the frog hops the order, the player taps it back.
#pragma once

#include "engine/display/display_object.hpp"

namespace game {

class GameRoot;

class Puzzle01 {
  public:
    explicit Puzzle01(GameRoot& root) : root_(root) {}
    // Starts the frog's demonstration once the jewel frog sits on the stones.
    void p01_start();

  private:
    [[maybe_unused]] GameRoot& root_;
};

}  // namespace game
