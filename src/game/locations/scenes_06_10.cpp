#include "game/locations/scenes_06_10.hpp"

#include "game/shell/game_root.hpp"
#include "game/shell/screen_flow.hpp"

namespace game {

Scenes06To10::Scenes06To10(GameRoot& root) : root_(root) {
    root_.flow().register_setup("scene10", [this] { initialise_scene10(); });
}

void Scenes06To10::initialise_scene10() {
    auto& s = root_.screen();
    auto& gate_area = s.find("hs_s10_Gate");
    auto& lamp_area = s.find("hs_s10_Lamp");
    gate_area.set_alpha(0);
    lamp_area.set_alpha(0);
    s.find("s10_Boat").set_visible(root_.item_state("rustykey") == "used");
    s.clip("s10_Gate").goto_frame(root_.puzzle_state("p08") == "solved" ? 2 : 1);
    auto& lamp = s.clip("s10_Lamp");
    const std::string& st = root_.item_state("lamp");
    if (st == "access") {
        lamp.goto_frame(1);
        root_.arm_pickup(lamp_area);
    } else if (st == "inventory" || st == "used") {
        lamp.goto_frame(2);
    }
    root_.arm_use(gate_area);
}

// These two come with the mirror room and the boat cave.
void Scenes06To10::s08_Lever_Interaction(const engine::Tap&) {}
void Scenes06To10::s09_boat_departure() {}

}  // namespace game
