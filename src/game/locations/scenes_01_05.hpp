// The first five locations: what the rule tables leave to them, and the floor tile of the statue.
#pragma once

#include "game/shell/registry.hpp"

namespace game {

class Scenes01To05 : public Part {
  public:
    explicit Scenes01To05(GameRoot& root);

    void initialise_scene04();
    void s04_Tile_Interaction(const engine::Tap& tap);
    // Lamp and sword both in the statue's hands cast the shadow that points at the tile.
    void s04_cast_shadow();

  private:
    void arm_tile_if_pointed_at();
};

}  // namespace game
