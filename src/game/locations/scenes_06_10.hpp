// The underground halls, machine room, mirror room, boat cave and the lake: what their rows
// leave to code. The machine's guard and the lake are here; the rest comes with their art
// (the mirror room and the boat cave have their own parts, scene08 and scene09).
#pragma once

#include "game/shell/registry.hpp"

namespace game {

class Scenes06To10 : public Part {
  public:
    explicit Scenes06To10(GameRoot& root);

    // Both indicator lights of the machine room show green.
    bool machine_ready() const;
};

}  // namespace game
