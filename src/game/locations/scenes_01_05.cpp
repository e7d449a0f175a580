#include "game/locations/scenes_01_05.hpp"

#include "game/shell/game_root.hpp"

namespace game {

// Scenes 1, 2, 3 and 5 are wholly their rows: what lies there, the plant, the exits.
Scenes01To05::Scenes01To05(GameRoot& root) : Part(root) {
    auto& r = root_.registry();
    r.setup("scene04", [this] { initialise_scene04(); });
    r.handler("s04_Tile_Interaction", this,
              [this](const engine::Tap& t) { s04_Tile_Interaction(t); });
    r.hints().deed({"scene04", "hs_s04_Tile", "s04_tile", [this] {
        return root_.puzzle_state("p03") == "no_access" && root_.item_state("lamp") == "used" &&
               root_.item_state("sword") == "used";
    }});
    r.effect("s04_cast_shadow", [this](engine::DisplayObject&) { s04_cast_shadow(); });
}

void Scenes01To05::initialise_scene04() {
    // The rows armed the tile's navigation first: the tap that uncovers it must not enter it.
    arm_tile_if_pointed_at();
}

void Scenes01To05::s04_cast_shadow() {
    // Runs as the second of the two is put in place: both then show in the hands.
    auto& s = root_.screen();
    if (!s.find("s04_Lamp").visible() || !s.find("s04_Sword").visible()) return;
    s.find("s04_Shadow").set_visible(true);
    arm_tile_if_pointed_at();
}

void Scenes01To05::arm_tile_if_pointed_at() {
    // Only a covered tile can be uncovered, and only once the shadow points at it; otherwise the
    // tile already leads on, and the interaction would run after that navigation on the next
    // screen.
    auto& s = root_.screen();
    if (root_.puzzle_state("p03") == "no_access" && s.find("s04_Shadow").visible())
        root_.registry().attach("s04_Tile_Interaction", s.find("hs_s04_Tile"));
}

void Scenes01To05::s04_Tile_Interaction(const engine::Tap& tap) {
    root_.play_select();
    root_.registry().detach("s04_Tile_Interaction", *tap.current);
    root_.set_puzzle_state("p03", "access");
    auto& tile = root_.screen().clip("s04_Tile");
    tile.set_visible(true);  // uncovered: it was hidden until now
    tile.goto_frame(1);
}

}  // namespace game
