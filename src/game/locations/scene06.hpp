// The hall of three doors: every open door slides up into the wall at each entry.
#pragma once

#include "engine/tween/tween.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Scene06 : public Part {
  public:
    struct Visit {
        engine::ActionPtr s06_D1, s06_D2, s06_D3;
    };

    explicit Scene06(GameRoot& root);
    // What the tables leave: raises the doors that are open.
    void initialise_scene06(Visit& v);
};

}  // namespace game
