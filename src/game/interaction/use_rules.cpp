#include "game/interaction/use_rules.hpp"

#include <functional>
#include <map>
#include <string_view>

#include "game/interaction/inventory_bar.hpp"
#include "game/locations/scenes_01_05.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/later_parts.hpp"
#include "game/shell/screen_flow.hpp"

namespace game {

namespace {

// What a spot does once its item is selected; `consume` uses the item up at its place in the
// row's order.
using Effect = void (*)(GameRoot& g, engine::DisplayObject& spot);

struct UseRow {
    const char* needs;
    const char* otherwise;  // message shown with another item or none
    Effect effect;
};

engine::Clip& screen(GameRoot& g) {
    return g.screen();
}
void consume(GameRoot& g) {
    g.inventory_update();
}
void show(GameRoot& g, const char* name) {
    screen(g).find(name).set_visible(true);
}

// Lamp and sword in the statue's hands together cast the shadow that points at the tile.
void statue_hand(GameRoot& g, const char* placed, const char* other_item) {
    show(g, placed);
    if (g.item_state(other_item) == "used") {
        show(g, "s04_Shadow");
        g.scenes_01_05().arm_tile(screen(g).find("hs_s04_Tile"));
    }
    consume(g);
}

void book(GameRoot& g, engine::DisplayObject& spot, const char* placed) {
    show(g, placed);
    g.arm_navigation(spot);
    consume(g);
}

const std::map<std::string_view, UseRow>& use_table() {
    static const std::map<std::string_view, UseRow> rows{
        {"hs_s02_Acid",
         {"flask", "use_flask",
          [](GameRoot& g, engine::DisplayObject&) {
              g.show_pick_up_panel("acid");
              consume(g);
          }}},
        {"hs_s04_Sword",
         {"sword", "use_sword",
          [](GameRoot& g, engine::DisplayObject&) { statue_hand(g, "s04_Sword", "lamp"); }}},
        {"hs_s04_Lamp",
         {"lamp", "use_lamp",
          [](GameRoot& g, engine::DisplayObject&) { statue_hand(g, "s04_Lamp", "sword"); }}},
        {"hs_s06_Lamp1",
         {"torch", "use_torch",
          [](GameRoot& g, engine::DisplayObject&) {
              g.show_pick_up_panel("littorch");
              consume(g);
          }}},
        {"hs_s06_Lamp2",
         {"littorch", "use_littorch",
          [](GameRoot& g, engine::DisplayObject&) {
              screen(g).clip("s06_Lamp2").goto_frame(1);
              g.set_puzzle_state("p07", "access");
              consume(g);
          }}},
        {"hs_s07_Crystal",
         {"crystal", "use_crystal",
          [](GameRoot& g, engine::DisplayObject&) {
              show(g, "s07_Crystal");
              screen(g).clip("s07_Light1").goto_label("green");
              g.show_dialogue_panel("crystal_used");
              consume(g);
          }}},
        {"hs_s07_Slot",
         {"helmet", "use_helmet",
          [](GameRoot& g, engine::DisplayObject&) {
              g.set_item_state("octkey", "access");
              show(g, "s07_OctKey");
              g.arm_pickup(screen(g).find("hs_s07_OctKey"));
              g.show_dialogue_panel("helmet_used");
              consume(g);
          }}},
        {"hs_s08_RedBook",
         {"redbook", "use_book",
          [](GameRoot& g, engine::DisplayObject& s) { book(g, s, "s08_RedBook"); }}},
        {"hs_s08_GreenBook",
         {"greenbook", "use_book",
          [](GameRoot& g, engine::DisplayObject& s) { book(g, s, "s08_GreenBook"); }}},
        {"hs_s08_BlueBook",
         {"bluebook", "use_book",
          [](GameRoot& g, engine::DisplayObject& s) { book(g, s, "s08_BlueBook"); }}},
        {"hs_s08_PurpleBook",
         {"purplebook", "use_book",
          [](GameRoot& g, engine::DisplayObject& s) { book(g, s, "s08_PurpleBook"); }}},
        {"hs_s08_Lever",
         {"lever", "use_lever",
          [](GameRoot& g, engine::DisplayObject& spot) {
              auto& lever = screen(g).clip("s08_Lever");
              lever.set_visible(true);
              lever.goto_frame(1);
              auto& part = g.later().scenes_06_10;
              spot.attach(&part, "s08_Lever_Interaction",
                          [&part](const engine::Tap& t) { part.s08_Lever_Interaction(t); });
              consume(g);
          }}},
        {"hs_s09_Lock",
         {"rustykey", "use_rustykey",
          [](GameRoot& g, engine::DisplayObject&) {
              screen(g).find("s09_Boat").set_visible(false);
              show(g, "s09_MoveBoat");
              g.later().scenes_06_10.s09_boat_departure();
              consume(g);
          }}},
        {"hs_s11_Head",
         {"head", "use_head",
          [](GameRoot& g, engine::DisplayObject&) {
              show(g, "s11_Head");
              show(g, "s11_Eyes");
              g.set_puzzle_state("p12", "access");
              consume(g);
              g.later().shrine.s11_addListeners();
          }}},
        {"hs_Puzzle13",
         {"smallkey", "use_smallkey",
          [](GameRoot& g, engine::DisplayObject&) {
              g.set_puzzle_state("p13", "access");
              consume(g);
              g.show_screen("puzzle13");
          }}},
        {"s12_Dust",
         {"acid", "use_acid",
          [](GameRoot& g, engine::DisplayObject& dust) {
              g.set_puzzle_state("p14", "access");
              consume(g);
              dust.set_visible(false);
              auto& part = g.later().final_chamber;
              screen(g)
                  .find("s12_Lion")
                  .attach(&part, "s12_ask_question",
                          [&part](const engine::Tap& t) { part.s12_ask_question(t); });
          }}},
        {"hs_p01_Stone7",
         {"frog", "use_frog",
          [](GameRoot& g, engine::DisplayObject&) {
              show(g, "p01_Frog");
              consume(g);
              g.later().puzzle01.p01_start();
          }}},
        {"hs_Puzzle04",
         {"weights", "use_weights",
          [](GameRoot& g, engine::DisplayObject& spot) {
              g.set_puzzle_state("p04", "access");
              g.arm_navigation(spot);
              consume(g);
              g.show_screen("puzzle04");
          }}},
        {"hs_p05_Keyhole",
         {"copperkey", "use_copperkey",
          [](GameRoot& g, engine::DisplayObject&) {
              consume(g);
              g.show_screen("scene06");
              g.show_dialogue_panel("p05_solved");
          }}},
        {"hs_p06_Block",
         {"block", "use_block",
          [](GameRoot& g, engine::DisplayObject& spot) {
              consume(g);
              spot.set_tappable(false);
              show(g, "p06_T17");
              g.later().puzzle06.p06_start();
              g.show_dialogue_panel("p06_jumble");
          }}},
        {"p15_L1",
         {"doorpart", "use_doorpart",
          [](GameRoot& g, engine::DisplayObject& part) {
              consume(g);
              part.set_alpha(1);
              g.later().puzzle15.p15_addListeners();
              g.show_dialogue_panel("p15_hint");
          }}},
        {"p15_StarKey",
         {"starkey", "use_starkey",
          [](GameRoot& g, engine::DisplayObject& key) {
              consume(g);
              key.set_alpha(1);
              g.later().puzzle15.p15_play_ray();
          }}},
    };
    return rows;
}

}  // namespace

bool UseRules::machine_ready() const {
    auto& s = root_.screen();
    return s.clip("s07_Light1").current_label() == "green" &&
           s.clip("s07_Light2").current_label() == "green";
}

void UseRules::use_inventory_item(const engine::Tap& tap) {
    root_.play_select();
    engine::DisplayObject& spot = *tap.current;
    const std::string& area = spot.name();
    if (area == "hs_s10_Gate") return gate(tap);
    const auto& rows = use_table();
    const auto it = rows.find(area);
    if (it == rows.end()) return;
    const UseRow& row = it->second;
    if (area == "hs_s07_Slot" && !machine_ready()) {
        root_.show_dialogue_panel("machine_not_ready");
        return;
    }
    if (root_.bar().item_loaded != row.needs) {
        root_.show_dialogue_panel(row.otherwise);
        return;
    }
    root_.disarm_use(spot);
    row.effect(root_, spot);
}

// The lake gate keeps its handler for good and decides by the state of the world each tap.
void UseRules::gate(const engine::Tap&) {
    const std::string& loaded = root_.bar().item_loaded;
    if (root_.puzzle_state("p08") != "solved") {
        if (root_.item_state("octkey") != "used") {
            if (loaded == "octkey") {
                root_.set_puzzle_state("p08", "access");
                root_.inventory_update();
                root_.show_screen("puzzle08");
            } else {
                root_.show_dialogue_panel("use_octkey");
            }
        } else {
            root_.show_screen("puzzle08");
        }
    } else if (root_.item_state("rustykey") == "used") {
        if (root_.item_state("chart") != "used") {
            if (loaded == "chart") {
                root_.inventory_update();
                root_.show_screen("scene11");
            } else {
                root_.show_dialogue_panel("use_chart");
            }
        } else {
            root_.show_screen("scene11");
        }
    }
}

}  // namespace game
