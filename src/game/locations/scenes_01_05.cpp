#include "game/locations/scenes_01_05.hpp"

#include "game/shell/game_root.hpp"
#include "game/shell/screen_flow.hpp"

namespace game {

Scenes01To05::Scenes01To05(GameRoot& root) : root_(root) {
    auto& flow = root_.flow();
    flow.register_setup("scene01", [this] { initialise_scene01(); });
    flow.register_setup("scene02", [this] { initialise_scene02(); });
    flow.register_setup("scene03", [this] { initialise_scene03(); });
    flow.register_setup("scene04", [this] { initialise_scene04(); });
    flow.register_setup("scene05", [this] { initialise_scene05(); });
}

void Scenes01To05::transparent(std::initializer_list<const char*> areas) {
    for (const char* a : areas) root_.screen().find(a).set_alpha(0);
}

void Scenes01To05::navigation(std::initializer_list<const char*> areas) {
    for (const char* a : areas) root_.arm_navigation(root_.screen().find(a));
}

void Scenes01To05::lying_item(const char* item, const char* object, const char* area) {
    const std::string& st = root_.item_state(item);
    if (st == "access") {
        root_.screen().find(object).set_visible(true);
        root_.arm_pickup(root_.screen().find(area));
    } else if (st == "inventory" || st == "used") {
        root_.screen().find(object).set_visible(false);
    }
}

void Scenes01To05::initialise_scene01() {
    transparent(
        {"hs_s01_Lever", "hs_s01_Head", "hs_s01_ExitLeft", "hs_s01_ExitRight", "hs_cu_Letter"});
    navigation({"hs_s01_ExitLeft", "hs_s01_ExitRight", "hs_cu_Letter"});
    lying_item("lever", "s01_Lever", "hs_s01_Lever");
    lying_item("head", "s01_Head", "hs_s01_Head");
}

void Scenes01To05::initialise_scene02() {
    transparent({"hs_s02_Acid", "hs_s02_Exit", "hs_Puzzle01"});
    navigation({"hs_s02_Exit", "hs_Puzzle01"});
    root_.arm_use(root_.screen().find("hs_s02_Acid"));
}

void Scenes01To05::initialise_scene03() {
    transparent({"hs_s03_Helmet", "hs_s03_Sword", "hs_s03_Exit", "hs_cu_Boulder", "hs_Puzzle02"});
    navigation({"hs_s03_Exit", "hs_cu_Boulder", "hs_Puzzle02"});
    auto& skeleton = root_.screen().clip("s03_Skeleton");
    const std::string& helmet = root_.item_state("helmet");
    if (helmet == "access") {
        skeleton.goto_frame(1);
        root_.arm_pickup(root_.screen().find("hs_s03_Helmet"));
    } else if (helmet == "inventory" || helmet == "used") {
        skeleton.goto_frame(2);
    }
    lying_item("sword", "s03_Sword", "hs_s03_Sword");
}

void Scenes01To05::initialise_scene04() {
    auto& s = root_.screen();
    transparent({"hs_s04_Lamp", "hs_s04_Sword", "hs_s04_Tile", "hs_s04_Block", "hs_s04_Exit"});
    // Navigation first on the tile: the tap that uncovers it must not also enter it.
    navigation({"hs_s04_Exit", "hs_s04_Tile"});
    const bool lamp = root_.item_state("lamp") == "used";
    const bool sword = root_.item_state("sword") == "used";
    auto& tile = s.clip("s04_Tile");
    const std::string& p03 = root_.puzzle_state("p03");
    if (p03 == "no_access") {
        tile.set_visible(false);
        if (lamp && sword) arm_tile(s.find("hs_s04_Tile"));
    } else {
        tile.set_visible(true);
        tile.goto_frame(p03 == "solved" ? 2 : 1);
    }
    s.find("s04_Lamp").set_visible(lamp);
    if (!lamp) root_.arm_use(s.find("hs_s04_Lamp"));
    s.find("s04_Sword").set_visible(sword);
    if (!sword) root_.arm_use(s.find("hs_s04_Sword"));
    s.find("s04_Shadow").set_visible(lamp && sword);
    lying_item("block", "s04_Block", "hs_s04_Block");
}

void Scenes01To05::arm_tile(engine::DisplayObject& area) {
    area.attach(this, "s04_Tile_Interaction",
                [this](const engine::Tap& t) { s04_Tile_Interaction(t); });
}

void Scenes01To05::s04_Tile_Interaction(const engine::Tap& tap) {
    root_.play_select();
    tap.current->detach(this, "s04_Tile_Interaction");
    root_.set_puzzle_state("p03", "access");
    auto& tile = root_.screen().clip("s04_Tile");
    tile.set_visible(true);  // uncovered: it was hidden until now
    tile.goto_frame(1);
}

void Scenes01To05::initialise_scene05() {
    auto& s = root_.screen();
    transparent({"hs_s05_Torch", "hs_s05_Crystal", "hs_cu_LeftPillars", "hs_cu_RightPillars",
                 "hs_Puzzle04"});
    navigation({"hs_cu_LeftPillars", "hs_cu_RightPillars"});
    lying_item("torch", "s05_Torch", "hs_s05_Torch");
    auto& crystal = s.clip("s05_Crystal");
    const std::string& c = root_.item_state("crystal");
    if (c == "no_access") {
        crystal.set_visible(false);
    } else if (c == "access") {
        crystal.set_visible(true);
        crystal.goto_frame(1);
        root_.arm_pickup(s.find("hs_s05_Crystal"));
    } else {
        crystal.set_visible(true);
        crystal.goto_frame(2);
    }
    if (root_.puzzle_state("p04") == "no_access")
        root_.arm_use(s.find("hs_Puzzle04"));
    else
        root_.arm_navigation(s.find("hs_Puzzle04"));
}

}  // namespace game
