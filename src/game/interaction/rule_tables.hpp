// The world's rules as data: what lies on each screen and how it is picked up, what each spot
// wants and does with it, where each forward tap area leads, and what a screen shows for the
// states of the tables. Every row names its screen; a screen's entry arms and shows from them.
#pragma once

#include <array>
#include <string_view>

namespace game {

// A condition on the item and puzzle tables; a row's conditions must all hold.
struct When {
    enum Kind { Always, ItemIs, ItemIsNot, PuzzleIs, PuzzleIsNot, Never };
    Kind kind = Always;
    std::string_view id{}, state{};
};
using Conds = std::array<When, 2>;

constexpr When item_is(std::string_view id, std::string_view s) {
    return {When::ItemIs, id, s};
}
constexpr When item_not(std::string_view id, std::string_view s) {
    return {When::ItemIsNot, id, s};
}
constexpr When puzzle_is(std::string_view id, std::string_view s) {
    return {When::PuzzleIs, id, s};
}
constexpr When puzzle_not(std::string_view id, std::string_view s) {
    return {When::PuzzleIsNot, id, s};
}
// Armed by a part's own code, never by the entry.
constexpr When by_code{When::Never, {}, {}};

// What an object shows; the defaults leave it as the art places it.
struct Look {
    enum Vis { AsPlaced, Shown, Hidden };
    Vis vis = AsPlaced;
    int frame = 0;
    std::string_view label{};
};
constexpr Look as_placed{};
constexpr Look shown{Look::Shown};
constexpr Look hidden{Look::Hidden};
constexpr Look frame(int n) {
    return {Look::AsPlaced, n, {}};
}
constexpr Look shown_on(int n) {
    return {Look::Shown, n, {}};
}
constexpr Look on_label(std::string_view l) {
    return {Look::AsPlaced, 0, l};
}

// An item lying on a screen. By the item's state at entry the object takes one of three looks;
// "access" arms `pickup_item`, and the pick-up itself gives the taken look.
struct PickupRow {
    std::string_view screen{}, area{}, item{}, object{};
    Look no_access{}, access{}, taken{};
    std::string_view opener{};  // tap handler armed while "no_access" (a cupboard to open)
    bool then_use = false;      // the spot takes the item back from its pick-up on
};

// One step of a use rule; an empty object means the tapped spot itself.
struct Step {
    enum Op {
        None,
        Show,
        Hide,
        Frame,
        Label,
        Opaque,
        Untappable,
        SetItem,
        SetPuzzle,
        PickUp,
        Message,
        Consume,
        Screen,
        ArmNavigation,
        ArmPickup,
        Attach,
        Effect,
    };
    Op op = None;
    std::string_view a{}, b{};
    int n = 0;
};
using Steps = std::array<Step, 6>;

namespace step {
constexpr Step show(std::string_view o) {
    return {Step::Show, o};
}
constexpr Step hide(std::string_view o = {}) {
    return {Step::Hide, o};
}
constexpr Step goto_frame(std::string_view o, int n) {
    return {Step::Frame, o, {}, n};
}
constexpr Step goto_label(std::string_view o, std::string_view l) {
    return {Step::Label, o, l};
}
constexpr Step opaque{Step::Opaque};
constexpr Step untappable{Step::Untappable};
constexpr Step set_item(std::string_view id, std::string_view s) {
    return {Step::SetItem, id, s};
}
constexpr Step set_puzzle(std::string_view id, std::string_view s) {
    return {Step::SetPuzzle, id, s};
}
constexpr Step pick_up(std::string_view item) {
    return {Step::PickUp, item};
}
constexpr Step message(std::string_view id) {
    return {Step::Message, id};
}
constexpr Step consume{Step::Consume};
constexpr Step screen(std::string_view label) {
    return {Step::Screen, label};
}
constexpr Step arm_navigation{Step::ArmNavigation};
constexpr Step arm_pickup(std::string_view area) {
    return {Step::ArmPickup, area};
}
// A named tap handler of a part, attached to an object (or the spot).
constexpr Step attach(std::string_view handler, std::string_view o = {}) {
    return {Step::Attach, o, handler};
}
// A named effect of a part, given the spot.
constexpr Step effect(std::string_view name) {
    return {Step::Effect, {}, name};
}
}  // namespace step

// A spot that wants an item. Rows of one area are tried in order; the first whose `applies`
// holds answers the tap. With `needs` selected its steps run (the row detaches itself first,
// unless it `keeps` its handler); otherwise `otherwise` is shown. An empty `needs` takes any
// selection and consumes nothing.
struct UseRow {
    std::string_view screen{}, area{}, needs{}, otherwise{};
    Conds arm{};  // when the entry arms `use_inventory_item`
    Steps steps{};
    Conds applies{};
    std::string_view guard{}, guard_message{};  // a condition of the world checked first
    bool keeps = false;
};

// A forward link: the first row of the tapped area whose `leads` holds is where it goes.
struct NavRow {
    std::string_view screen{}, area{}, to{};
    Conds leads{};
    Conds arm{};  // when the entry arms `scene_navigation`
};

// What an object shows at entry, by the tables.
struct LookRow {
    std::string_view screen{}, object{};
    Conds when{};
    Look then{}, otherwise = as_placed;
};

inline constexpr std::array kPickupRows{
    PickupRow{"scene01", "hs_s01_Lever", "lever", "s01_Lever", as_placed, as_placed, hidden},
    PickupRow{"scene01", "hs_s01_Head", "head", "s01_Head", as_placed, as_placed, hidden},
    PickupRow{"scene03", "hs_s03_Helmet", "helmet", "s03_Skeleton", as_placed, frame(1), frame(2)},
    PickupRow{"scene03", "hs_s03_Sword", "sword", "s03_Sword", as_placed, as_placed, hidden},
    PickupRow{"scene04", "hs_s04_Block", "block", "s04_Block", as_placed, shown, hidden},
    PickupRow{"scene05", "hs_s05_Torch", "torch", "s05_Torch", as_placed, shown, hidden},
    PickupRow{"scene05", "hs_s05_Crystal", "crystal", "s05_Crystal", hidden, shown_on(1),
              shown_on(2)},
    PickupRow{"scene06", "hs_s06_RustyKey", "rustykey", "s06_RustyKey", as_placed, shown, hidden},
    PickupRow{"scene07", "hs_s07_Cupboard", "weights", "s07_Cupboard", frame(1), frame(2), frame(1),
              "s07_openCupboard"},
    PickupRow{"scene07", "hs_s07_Flask", "flask", "s07_Flask", as_placed, shown, hidden},
    PickupRow{"scene07", "hs_s07_OctKey", "octkey", "s07_OctKey", hidden, shown, hidden},
    PickupRow{
        "scene08", "hs_s08_RedBook", "redbook", "s08_Glass1", as_placed, hidden, hidden, {}, true},
    PickupRow{"scene08",
              "hs_s08_GreenBook",
              "greenbook",
              "s08_Glass2",
              as_placed,
              hidden,
              hidden,
              {},
              true},
    PickupRow{"scene08",
              "hs_s08_BlueBook",
              "bluebook",
              "s08_Glass3",
              as_placed,
              hidden,
              hidden,
              {},
              true},
    PickupRow{"scene08",
              "hs_s08_PurpleBook",
              "purplebook",
              "s08_Glass4",
              as_placed,
              hidden,
              hidden,
              {},
              true},
    PickupRow{"scene08", "hs_s08_Table", "smallkey", "s08_Table", frame(1), frame(2), frame(1),
              "s08_Table_Interaction"},
    PickupRow{"scene09", "hs_Puzzle10", "chart", "s09_Chart", hidden, shown, hidden},
    PickupRow{"scene10", "hs_s10_Lamp", "lamp", "s10_Lamp", as_placed, frame(1), frame(2)},
    PickupRow{"puzzle01", "hs_p01_Stone7", "copperkey", "p01_Stone7", as_placed, frame(2),
              frame(3)},
    PickupRow{"puzzle02", "hs_p02_DoorPart", "doorpart", "p02_DoorPart", hidden, shown_on(1),
              frame(2)},
    PickupRow{"puzzle11", "p11_Frog", "frog", "p11_Frog", as_placed, as_placed, hidden},
    PickupRow{"puzzle13", "p13_StarKey", "starkey", "p13_StarKey", as_placed, as_placed, hidden},
};

// clang-format off
inline constexpr std::array kUseRows{
    UseRow{"scene02", "hs_s02_Acid", "flask", "use_flask", {},
           {step::pick_up("acid"), step::consume}},
    UseRow{"scene04", "hs_s04_Sword", "sword", "use_sword", {item_not("sword", "used")},
           {step::show("s04_Sword"), step::effect("s04_cast_shadow"), step::consume}},
    UseRow{"scene04", "hs_s04_Lamp", "lamp", "use_lamp", {item_not("lamp", "used")},
           {step::show("s04_Lamp"), step::effect("s04_cast_shadow"), step::consume}},
    UseRow{"scene05", "hs_Puzzle04", "weights", "use_weights", {puzzle_is("p04", "no_access")},
           {step::set_puzzle("p04", "access"), step::arm_navigation, step::consume,
            step::screen("puzzle04")}},
    UseRow{"scene06", "hs_s06_Lamp1", "torch", "use_torch", {},
           {step::pick_up("littorch"), step::consume}},
    UseRow{"scene06", "hs_s06_Lamp2", "littorch", "use_littorch", {},
           {step::goto_frame("s06_Lamp2", 1), step::set_puzzle("p07", "access"), step::consume}},
    UseRow{"scene07", "hs_s07_Crystal", "crystal", "use_crystal", {item_not("crystal", "used")},
           {step::show("s07_Crystal"), step::goto_label("s07_Light1", "green"),
            step::message("crystal_used"), step::consume}},
    UseRow{"scene07", "hs_s07_Slot", "helmet", "use_helmet", {item_not("helmet", "used")},
           {step::set_item("octkey", "access"), step::show("s07_OctKey"),
            step::arm_pickup("hs_s07_OctKey"), step::message("helmet_used"), step::consume},
           {}, "machine_ready", "machine_not_ready"},
    UseRow{"scene08", "hs_s08_RedBook", "redbook", "use_book", {item_is("redbook", "inventory")},
           {step::show("s08_RedBook"), step::arm_navigation, step::consume}},
    UseRow{"scene08", "hs_s08_GreenBook", "greenbook", "use_book",
           {item_is("greenbook", "inventory")},
           {step::show("s08_GreenBook"), step::arm_navigation, step::consume}},
    UseRow{"scene08", "hs_s08_BlueBook", "bluebook", "use_book", {item_is("bluebook", "inventory")},
           {step::show("s08_BlueBook"), step::arm_navigation, step::consume}},
    UseRow{"scene08", "hs_s08_PurpleBook", "purplebook", "use_book",
           {item_is("purplebook", "inventory")},
           {step::show("s08_PurpleBook"), step::arm_navigation, step::consume}},
    UseRow{"scene08", "hs_s08_Lever", "lever", "use_lever", {item_not("lever", "used")},
           {step::show("s08_Lever"), step::goto_frame("s08_Lever", 1),
            step::attach("s08_Lever_Interaction"), step::consume}},
    UseRow{"scene09", "hs_s09_Lock", "rustykey", "use_rustykey", {item_not("rustykey", "used")},
           {step::hide("s09_Boat"), step::show("s09_MoveBoat"), step::effect("s09_boat_departure"),
            step::consume}},
    // The lake gate keeps its handler for good and answers by the state of the world: the gem
    // key opens puzzle08 until it is solved; then, with the boat freed, the chart sails on.
    UseRow{"scene10", "hs_s10_Gate", "octkey", "use_octkey", {},
           {step::set_puzzle("p08", "access"), step::consume, step::screen("puzzle08")},
           {puzzle_not("p08", "solved"), item_not("octkey", "used")}, {}, {}, true},
    UseRow{"scene10", "hs_s10_Gate", "", "", {}, {step::screen("puzzle08")},
           {puzzle_not("p08", "solved"), item_is("octkey", "used")}, {}, {}, true},
    UseRow{"scene10", "hs_s10_Gate", "chart", "use_chart", {},
           {step::consume, step::screen("scene11")},
           {item_is("rustykey", "used"), item_not("chart", "used")}, {}, {}, true},
    UseRow{"scene10", "hs_s10_Gate", "", "", {}, {step::screen("scene11")},
           {item_is("rustykey", "used"), item_is("chart", "used")}, {}, {}, true},
    UseRow{"scene11", "hs_s11_Head", "head", "use_head", {puzzle_is("p12", "no_access")},
           {step::show("s11_Head"), step::show("s11_Eyes"), step::set_puzzle("p12", "access"),
            step::consume, step::effect("s11_addListeners")}},
    UseRow{"scene12", "hs_Puzzle13", "smallkey", "use_smallkey", {puzzle_is("p13", "no_access")},
           {step::set_puzzle("p13", "access"), step::consume, step::screen("puzzle13")}},
    UseRow{"scene12", "s12_Dust", "acid", "use_acid", {item_not("acid", "used")},
           {step::set_puzzle("p14", "access"), step::consume, step::hide(),
            step::attach("s12_ask_question", "s12_Lion")}},
    UseRow{"puzzle01", "hs_p01_Stone7", "frog", "use_frog", {item_not("frog", "used")},
           {step::show("p01_Frog"), step::consume, step::effect("p01_start")}},
    UseRow{"puzzle05", "hs_p05_Keyhole", "copperkey", "use_copperkey",
           {puzzle_is("p05", "solved"), item_not("copperkey", "used")},
           {step::consume, step::screen("scene06"), step::message("p05_solved")}},
    UseRow{"puzzle06", "hs_p06_Block", "block", "use_block",
           {puzzle_is("p06", "access"), item_not("block", "used")},
           {step::consume, step::untappable, step::show("p06_T17"), step::effect("p06_start"),
            step::message("p06_jumble")}},
    UseRow{"puzzle15", "p15_L1", "doorpart", "use_doorpart",
           {puzzle_not("p15", "solved"), item_not("doorpart", "used")},
           {step::consume, step::opaque, step::effect("p15_addListeners"),
            step::message("p15_hint")}},
    // Once the key is used the entry goes on to the ray itself; the slot waits for no key.
    UseRow{"puzzle15", "p15_StarKey", "starkey", "use_starkey",
           {puzzle_is("p15", "solved"), item_not("starkey", "used")},
           {step::consume, step::opaque, step::effect("p15_play_ray")}},
};

inline constexpr std::array kNavRows{
    NavRow{"scene01", "hs_s01_ExitLeft", "scene02"},
    NavRow{"scene01", "hs_s01_ExitRight", "scene03"},
    NavRow{"scene01", "hs_cu_Letter", "cu_Letter"},
    NavRow{"scene02", "hs_s02_Exit", "scene10"},
    NavRow{"scene02", "hs_Puzzle01", "puzzle01"},
    NavRow{"scene03", "hs_s03_Exit", "scene04"},
    NavRow{"scene03", "hs_cu_Boulder", "cu_Boulder"},
    NavRow{"scene03", "hs_Puzzle02", "puzzle02"},
    NavRow{"scene04", "hs_s04_Exit", "scene05"},
    // Armed first at entry: the tap that uncovers the tile must not also enter it.
    NavRow{"scene04", "hs_s04_Tile", "puzzle03", {puzzle_is("p03", "access")}},
    NavRow{"scene04", "hs_s04_Tile", "scene06", {puzzle_is("p03", "solved")}},
    NavRow{"scene05", "hs_cu_LeftPillars", "cu_LeftPillars"},
    NavRow{"scene05", "hs_cu_RightPillars", "cu_RightPillars"},
    NavRow{"scene05", "hs_Puzzle04", "puzzle04", {puzzle_not("p04", "no_access")},
           {puzzle_not("p04", "no_access")}},
    NavRow{"scene06", "hs_s06_Door1", "scene09", {item_is("copperkey", "used")}},
    NavRow{"scene06", "hs_s06_Door2", "scene08", {puzzle_is("p06", "solved")}},
    NavRow{"scene06", "hs_s06_Door3", "scene07", {puzzle_is("p07", "solved")}},
    NavRow{"scene06", "hs_Puzzle05", "puzzle05"},
    NavRow{"scene06", "hs_Puzzle06", "puzzle06"},
    NavRow{"scene06", "hs_Puzzle07", "puzzle07", {puzzle_not("p07", "no_access")}},
    NavRow{"scene07", "hs_Puzzle09", "puzzle09"},
    NavRow{"scene08", "hs_cu_Map", "cu_Map"},
    NavRow{"scene08", "hs_Puzzle11", "puzzle11"},
    NavRow{"scene08", "hs_s08_RedBook", "cu_RedBook", {}, {item_is("redbook", "used")}},
    NavRow{"scene08", "hs_s08_GreenBook", "cu_GreenBook", {}, {item_is("greenbook", "used")}},
    NavRow{"scene08", "hs_s08_BlueBook", "cu_BlueBook", {}, {item_is("bluebook", "used")}},
    NavRow{"scene08", "hs_s08_PurpleBook", "cu_PurpleBook", {}, {item_is("purplebook", "used")}},
    NavRow{"scene09", "hs_Puzzle10", "puzzle10", {}, {puzzle_not("p10", "solved")}},
    NavRow{"scene11", "hs_s11_Door", "scene12", {puzzle_is("p12", "solved")},
           {puzzle_is("p12", "solved")}},
    NavRow{"scene12", "hs_Puzzle13", "puzzle13", {}, {puzzle_not("p13", "no_access")}},
    NavRow{"scene12", "s12_Exit", "puzzle15", {}, {by_code}},
};

inline constexpr std::array kLookRows{
    LookRow{"scene04", "s04_Lamp", {item_is("lamp", "used")}, shown, hidden},
    LookRow{"scene04", "s04_Sword", {item_is("sword", "used")}, shown, hidden},
    LookRow{"scene04", "s04_Shadow", {item_is("lamp", "used"), item_is("sword", "used")}, shown,
            hidden},
    LookRow{"scene04", "s04_Tile", {puzzle_is("p03", "no_access")}, hidden, shown},
    LookRow{"scene04", "s04_Tile", {puzzle_is("p03", "solved")}, frame(2), frame(1)},
    LookRow{"scene06", "puzzle05", {puzzle_is("p05", "solved")}, frame(2), frame(1)},
    LookRow{"scene06", "puzzle06", {puzzle_is("p06", "solved")}, frame(2), frame(1)},
    LookRow{"scene06", "puzzle07", {puzzle_is("p07", "solved")}, frame(2), frame(1)},
    LookRow{"scene06", "s06_Lamp1", {}, frame(1)},
    LookRow{"scene06", "s06_Lamp2", {item_is("littorch", "used")}, frame(1), frame(2)},
    LookRow{"scene07", "s07_Crystal", {item_is("crystal", "used")}, shown, hidden},
    LookRow{"scene07", "s07_Light1", {item_is("crystal", "used")}, on_label("green"),
            on_label("red")},
    LookRow{"scene07", "s07_Light2", {puzzle_is("p09", "solved")}, on_label("green"),
            on_label("red")},
    LookRow{"scene08", "s08_RedBook", {item_is("redbook", "used")}, shown, hidden},
    LookRow{"scene08", "s08_GreenBook", {item_is("greenbook", "used")}, shown, hidden},
    LookRow{"scene08", "s08_BlueBook", {item_is("bluebook", "used")}, shown, hidden},
    LookRow{"scene08", "s08_PurpleBook", {item_is("purplebook", "used")}, shown, hidden},
    LookRow{"scene08", "s08_Lever", {item_is("lever", "used")}, shown_on(1), hidden},
    LookRow{"scene08", "s08_Mirror1", {}, frame(3)},
    LookRow{"scene08", "s08_Mirror2", {}, frame(3)},
    LookRow{"scene09", "s09_Boat", {item_is("rustykey", "used")}, hidden, shown},
    LookRow{"scene09", "s09_MoveBoat", {}, hidden},
    LookRow{"scene10", "s10_Boat", {item_is("rustykey", "used")}, shown, hidden},
    LookRow{"scene10", "s10_Gate", {puzzle_is("p08", "solved")}, frame(2), frame(1)},
    LookRow{"scene11", "s11_Head", {puzzle_is("p12", "no_access")}, hidden, shown},
    LookRow{"scene11", "s11_Eyes", {puzzle_is("p12", "no_access")}, hidden, shown},
    LookRow{"scene11", "s11_Door", {puzzle_is("p12", "solved")}, frame(2), frame(1)},
    LookRow{"scene12", "s12_Dust", {item_is("acid", "used")}, hidden, shown},
    // The lion wears one more lit star for every right answer.
    LookRow{"scene12", "s12_Lion", {puzzle_is("p14", "solved1")}, frame(2)},
    LookRow{"scene12", "s12_Lion", {puzzle_is("p14", "solved2")}, frame(3)},
    LookRow{"scene12", "s12_Lion", {puzzle_is("p14", "solved3")}, frame(4)},
    LookRow{"scene12", "s12_Lion", {puzzle_is("p14", "solved4")}, frame(5)},
};
// clang-format on

}  // namespace game
