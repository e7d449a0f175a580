// The mirror room: the mounted lever turns the two mirrors and uncovers one book per position;
// the table opens on its first tap and gives the small key on the next.
#pragma once

#include <array>

#include "engine/tween/tween.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Scene08 : public Part {
  public:
    struct Visit {
        // Each shrinks its glass cover (1 red, 2 green, 3 blue, 4 purple).
        engine::ActionPtr s08_G1tween, s08_G2tween, s08_G3tween, s08_G4tween;
    };

    explicit Scene08(GameRoot& root);

    void initialise_scene08(Visit& v);
    void s08_Lever_Interaction(Visit& v);
    void s08_Table_Interaction(const engine::Tap& tap);
};

}  // namespace game
