#include "game/interaction/pickup_rules.hpp"

#include <map>
#include <string_view>

#include "game/shell/game_root.hpp"

namespace game {

namespace {

struct PickupRow {
    const char* item;
    const char* object;  // what changes on screen
    int frame;           // 0: the object is hidden; otherwise it shows this frame
    bool book = false;   // the spot takes the book back from now on
};

const std::map<std::string_view, PickupRow>& pickup_table() {
    static const std::map<std::string_view, PickupRow> rows{
        {"hs_s01_Lever", {"lever", "s01_Lever", 0}},
        {"hs_s01_Head", {"head", "s01_Head", 0}},
        {"hs_s03_Helmet", {"helmet", "s03_Skeleton", 2}},
        {"hs_s03_Sword", {"sword", "s03_Sword", 0}},
        {"hs_s04_Block", {"block", "s04_Block", 0}},
        {"hs_s05_Torch", {"torch", "s05_Torch", 0}},
        {"hs_s05_Crystal", {"crystal", "s05_Crystal", 2}},
        {"hs_s06_RustyKey", {"rustykey", "s06_RustyKey", 0}},
        {"hs_s07_Cupboard", {"weights", "s07_Cupboard", 1}},
        {"hs_s07_Flask", {"flask", "s07_Flask", 0}},
        {"hs_s07_OctKey", {"octkey", "s07_OctKey", 0}},
        {"hs_s08_RedBook", {"redbook", "s08_Glass1", 0, true}},
        {"hs_s08_GreenBook", {"greenbook", "s08_Glass2", 0, true}},
        {"hs_s08_BlueBook", {"bluebook", "s08_Glass3", 0, true}},
        {"hs_s08_PurpleBook", {"purplebook", "s08_Glass4", 0, true}},
        {"hs_s08_Table", {"smallkey", "s08_Table", 1}},
        {"hs_Puzzle10", {"chart", "s09_Chart", 0}},
        {"hs_s10_Lamp", {"lamp", "s10_Lamp", 2}},
        {"hs_p01_Stone7", {"copperkey", "p01_Stone7", 3}},
        {"hs_p02_DoorPart", {"doorpart", "p02_DoorPart", 2}},
        {"p11_Frog", {"frog", "p11_Frog", 0}},
        {"p13_StarKey", {"starkey", "p13_StarKey", 0}},
    };
    return rows;
}

}  // namespace

void PickupRules::pickup_item(const engine::Tap& tap) {
    root_.play_select();
    const auto& rows = pickup_table();
    const auto it = rows.find(tap.current->name());
    if (it == rows.end()) return;
    const PickupRow& row = it->second;
    if (root_.item_state(row.item) != "access") return;
    root_.show_pick_up_panel(row.item);
    auto& obj = root_.screen().find(row.object);
    if (row.frame == 0)
        obj.set_visible(false);
    else
        obj.as_clip().goto_frame(row.frame);
    root_.disarm_pickup(*tap.current);
    if (row.book) root_.arm_use(*tap.current);
}

}  // namespace game
