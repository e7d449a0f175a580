// Using items: one handler serves every spot that wants an item, by the use table's rows.
#pragma once

#include "engine/display/display_object.hpp"
#include "game/interaction/rule_tables.hpp"

namespace game {

class GameRoot;

class UseRules {
  public:
    explicit UseRules(GameRoot& root) : root_(root) {}
    void use_inventory_item(const engine::Tap& tap);

  private:
    void run(const Step& s, engine::DisplayObject& spot);
    GameRoot& root_;
};

}  // namespace game
