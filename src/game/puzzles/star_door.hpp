// The star door: its parts turn until they match the centre keys.
#pragma once

#include "engine/display/display_object.hpp"

namespace game {

class GameRoot;

class Puzzle15 {
  public:
    explicit Puzzle15(GameRoot& root) : root_(root) {}
    // Arms the door's parts once the metal part completes the door.
    void p15_addListeners();
    // The star key's ray grows, then the ending is shown.
    void p15_play_ray();

  private:
    [[maybe_unused]] GameRoot& root_;
};

}  // namespace game
