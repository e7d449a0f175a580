// The star door: its parts turn until they match the centre keys.
#pragma once

#include "game/shell/registry.hpp"

namespace game {

class Puzzle15 : public Part {
  public:
    explicit Puzzle15(GameRoot& root);
    // Arms the door's parts once the metal part completes the door.
    void p15_addListeners();
    // The star key's ray grows, then the ending is shown.
    void p15_play_ray();
};

}  // namespace game
