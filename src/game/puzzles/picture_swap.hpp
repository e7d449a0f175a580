// The picture swap: the lion picture scrambled into pieces.
#pragma once

#include "engine/display/display_object.hpp"

namespace game {

class GameRoot;

class Puzzle06 {
  public:
    explicit Puzzle06(GameRoot& root) : root_(root) {}
    // Scrambles the picture once the painted tile is in place.
    void p06_start();

  private:
    [[maybe_unused]] GameRoot& root_;
};

}  // namespace game
