// The underground halls, machine room, mirror room, boat cave and the lake. The lake is set up
// here already; the other four screens' set-ups come with their puzzles.
#pragma once

#include "engine/display/display_object.hpp"

namespace game {

class GameRoot;

class Scenes06To10 {
  public:
    explicit Scenes06To10(GameRoot& root);

    void initialise_scene10();
    // The mirror lever, once mounted: it turns on and uncovers a book per position.
    void s08_Lever_Interaction(const engine::Tap& tap);
    // Plays the boat's departure once the chain is off.
    void s09_boat_departure();

  private:
    GameRoot& root_;
};

}  // namespace game
