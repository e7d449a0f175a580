// The underground halls, machine room, mirror room, boat cave and the lake: what their rows
// leave to code. The machine's guard and the lake are here; the rest comes with their art.
#pragma once

#include "game/shell/registry.hpp"

namespace game {

class Scenes06To10 : public Part {
  public:
    explicit Scenes06To10(GameRoot& root);

    // Both indicator lights of the machine room show green.
    bool machine_ready() const;
    // The mirror lever, once mounted: it turns on and uncovers a book per position.
    void s08_Lever_Interaction(const engine::Tap& tap);
    // Plays the boat's departure once the chain is off.
    void s09_boat_departure();
};

}  // namespace game
