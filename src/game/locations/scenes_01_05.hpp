// The first five locations: their set-ups from the tables, and the floor tile of the statue.
#pragma once

#include "engine/display/display_object.hpp"

namespace game {

class GameRoot;

class Scenes01To05 {
  public:
    explicit Scenes01To05(GameRoot& root);

    void initialise_scene01();
    void initialise_scene02();
    void initialise_scene03();
    void initialise_scene04();
    void initialise_scene05();
    void s04_Tile_Interaction(const engine::Tap& tap);
    // Attaches the tile interaction to its area (after the navigation already there).
    void arm_tile(engine::DisplayObject& area);

  private:
    void transparent(std::initializer_list<const char*> areas);
    void navigation(std::initializer_list<const char*> areas);
    // An item lying on the screen: taken items are gone, available ones can be picked up.
    void lying_item(const char* item, const char* object, const char* area);

    GameRoot& root_;
};

}  // namespace game
