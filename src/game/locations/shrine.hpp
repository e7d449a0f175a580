// The shrine and its four shields.
#pragma once

#include "engine/display/display_object.hpp"

namespace game {

class GameRoot;

class Shrine {
  public:
    explicit Shrine(GameRoot& root) : root_(root) {}
    // Arms the four shields once the stone head is on the statue.
    void s11_addListeners();

  private:
    [[maybe_unused]] GameRoot& root_;
};

}  // namespace game
