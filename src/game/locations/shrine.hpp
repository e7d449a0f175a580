// The shrine and its four shields.
#pragma once

#include "game/shell/registry.hpp"

namespace game {

class Shrine : public Part {
  public:
    explicit Shrine(GameRoot& root);
    // Arms the four shields once the stone head is on the statue.
    void s11_addListeners();
};

}  // namespace game
