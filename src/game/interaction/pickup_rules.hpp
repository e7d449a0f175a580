// Picking up: one handler serves every spot where an item lies, by the table of spots.
#pragma once

#include "engine/display/display_object.hpp"

namespace game {

class GameRoot;

class PickupRules {
  public:
    explicit PickupRules(GameRoot& root) : root_(root) {}
    void pickup_item(const engine::Tap& tap);

  private:
    GameRoot& root_;
};

}  // namespace game
