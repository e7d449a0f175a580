// Using items: one handler serves every spot that wants an item, by the table of spots.
#pragma once

#include "engine/display/display_object.hpp"

namespace game {

class GameRoot;

class UseRules {
  public:
    explicit UseRules(GameRoot& root) : root_(root) {}
    void use_inventory_item(const engine::Tap& tap);

    // Both indicator lights of the machine room show green.
    bool machine_ready() const;

  private:
    void gate(const engine::Tap& tap);
    GameRoot& root_;
};

}  // namespace game
