// The picture swap: the lion picture scrambled into pieces.
#pragma once

#include "game/shell/registry.hpp"

namespace game {

class Puzzle06 : public Part {
  public:
    explicit Puzzle06(GameRoot& root);
    // Scrambles the picture once the painted tile is in place.
    void p06_start();
};

}  // namespace game
