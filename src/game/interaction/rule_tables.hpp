// The world's rules as data: what lies on each screen and how it is picked up, what each spot
// wants and does with it, where each forward tap area leads, and what a screen shows for the
// states of the tables. Every row names its screen; a screen's entry arms and shows from them.
#pragma once

#include <array>
#include <string_view>

namespace game {

// A condition on the item and puzzle tables; a row's conditions must all hold.
struct When {
    // Items and puzzles have separate states, so each comparison comes in two kinds. The rows
    // below use "no_access", "access", "inventory" and "used" for items, and "no_access", "access"
    // and "solved" for puzzles, with "solved1" to "solved4" for p14. Never serves by_code, which
    // keeps a row from being armed through its conditions.
    enum Kind { Always, ItemIs, ItemIsNot, PuzzleIs, PuzzleIsNot, Never };
    // Conds has two slots, and a row that names fewer conditions leaves the others at this
    // default. So {item_is("lamp", "used")} depends on the lamp alone, and a row with no
    // conditions holds at once.
    Kind kind = Always;
    // Views do not own their text; the rows fill them from string literals, which live for the
    // whole run. Ids and states are plain text, so the compiler will not catch a misspelt one.
    std::string_view id{}, state{};
};
using Conds = std::array<When, 2>;

// Matches one state and no later one: item_is("redbook", "inventory") is true while the book is
// carried and false again once it is "used".
constexpr When item_is(std::string_view id, std::string_view s) {
    return {When::ItemIs, id, s};
}
// Covers every state but one: item_not("sword", "used") holds for "no_access", "access" and
// "inventory" alike, so the spot for the sword can answer before the player has found it.
constexpr When item_not(std::string_view id, std::string_view s) {
    return {When::ItemIsNot, id, s};
}
// An exact match here too: puzzle_is("p03", "access") stops holding when p03 becomes "solved",
// which is why the tile in scene04 needs a second link for the solved state.
constexpr When puzzle_is(std::string_view id, std::string_view s) {
    return {When::PuzzleIs, id, s};
}
// puzzle_not("p04", "no_access") is the way to say "open or already solved", since it holds for
// both "access" and "solved".
constexpr When puzzle_not(std::string_view id, std::string_view s) {
    return {When::PuzzleIsNot, id, s};
}
// Armed by a part's own code, never by the entry.
constexpr When by_code{When::Never, {}, {}};

// What an object shows; the defaults leave it as the art places it.
struct Look {
    // AsPlaced is a third choice beside Shown and Hidden, so that a look can change the frame or
    // label and say nothing about visibility.
    enum Vis { AsPlaced, Shown, Hidden };
    Vis vis = AsPlaced;
    // 0 stands for no frame of its own; the frames asked for in the rows start at 1.
    int frame = 0;
    // Left empty unless the look goes by label; on_label is the one helper here that fills it.
    std::string_view label{};
};
// Asks for no change at all. It suits objects already drawn into the scene, such as s01_Lever,
// which needs a new look only once it is taken.
constexpr Look as_placed{};
// Sets visibility alone and names no frame; use shown_on where the frame matters as well.
constexpr Look shown{Look::Shown};
constexpr Look hidden{Look::Hidden};
// Names no visibility, so it does not by itself bring back an object that another look has hidden.
constexpr Look frame(int n) {
    return {Look::AsPlaced, n, {}};
}
// For objects that start out hidden: s05_Crystal is hidden at "no_access", then shown on frame 1
// at "access" and on frame 2 once taken, so the object stays in the scene after the crystal is
// gone.
constexpr Look shown_on(int n) {
    return {Look::Shown, n, {}};
}
// The 0 keeps the frame out of it, so the label alone picks the picture, as with "green" and "red"
// on the lights of scene07.
constexpr Look on_label(std::string_view l) {
    return {Look::AsPlaced, 0, l};
}

// An item lying on a screen. By the item's state at entry the object takes one of three looks;
// "access" arms `pickup_item`, and the pick-up itself gives the taken look.
struct PickupRow {
    // pickup_item finds its row by the shown screen and the name of the tapped object, so area
    // must be that exact name. The object that changes its look may be another one: a tap on
    // hs_s03_Helmet changes s03_Skeleton.
    std::string_view screen{}, area{}, item{}, object{};
    // taken is used twice, by pickup_item straight after the pick-up and by later entries, so both
    // show the same picture. The cupboard in scene07 goes from frame 1 to 2 and back to 1, so its
    // emptied look is the same as its first one.
    Look no_access{}, access{}, taken{};
    // Empty for most rows. Where it is set, the item is out of reach at first, and pickup_item
    // would refuse it until its state becomes "access".
    std::string_view opener{};  // tap handler armed while "no_access" (a cupboard to open)
    // pickup_item swaps the handlers on the tapped object at once, without waiting for the next
    // entry. It needs a use row with the same screen and area, as the four book spots have; their
    // arm condition, "inventory", covers a later entry with the book still in hand.
    bool then_use = false;      // the spot takes the item back from its pick-up on
};

// One step of a use rule; an empty object means the tapped spot itself.
struct Step {
    // None comes first and is the default, so the unused places of a Steps array are empty steps.
    // A list may have up to six steps, and the longest ones below have five; a seventh would not
    // compile.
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
    // What these hold depends on op: a is the object, item, puzzle, message, screen or area, and b
    // the state, label, handler or effect. attach and effect put their name in b, which leaves a
    // free for the object.
    std::string_view a{}, b{};
    // Read for Frame alone; goto_frame is the one helper that sets it.
    int n = 0;
};
using Steps = std::array<Step, 6>;

namespace step {
// Changes the picture during the visit. A look row has to agree with it for later entries:
// s04_Lamp is shown here by its use rule and afterwards by the row that tests for "used".
constexpr Step show(std::string_view o) {
    return {Step::Show, o};
}
// With no argument it hides the tapped spot, which is how s12_Dust vanishes when the acid is used
// on it.
constexpr Step hide(std::string_view o = {}) {
    return {Step::Hide, o};
}
// The empty braces fill b, so that n lands in the number field.
constexpr Step goto_frame(std::string_view o, int n) {
    return {Step::Frame, o, {}, n};
}
// Used for s07_Light1, which turns "green" as the crystal goes in; the look row for "used" names
// the same label for later entries.
constexpr Step goto_label(std::string_view o, std::string_view l) {
    return {Step::Label, o, l};
}
// Names no object, so it acts on the tapped spot: p15_L1 and p15_StarKey become visible when their
// part is put in.
constexpr Step opaque{Step::Opaque};
constexpr Step untappable{Step::Untappable};
// Changes the state alone, so the row must also bring the screen up to date. For the octkey it is
// followed by show and arm_pickup, and it has to be there because pickup_item ignores an item
// whose state is not "access".
constexpr Step set_item(std::string_view id, std::string_view s) {
    return {Step::SetItem, id, s};
}
// Opens the links that depend on the puzzle: once p04 is "access", the hs_Puzzle04 link, which
// requires that it is not "no_access", can lead on.
constexpr Step set_puzzle(std::string_view id, std::string_view s) {
    return {Step::SetPuzzle, id, s};
}
// Gives an item in exchange for the one used: the flask turns into acid, and the torch into
// littorch.
constexpr Step pick_up(std::string_view item) {
    return {Step::PickUp, item};
}
// The id must be one from kMessages, because the message panel shows an empty text for an id it
// does not know.
constexpr Step message(std::string_view id) {
    return {Step::Message, id};
}
// Conditions all over these tables test for "used", so a rule that leaves this out would stay open
// to the same item. Each row below with a needs has it, and the rows without one do not.
constexpr Step consume{Step::Consume};
// Steps after it belong to the new screen: the copperkey rule goes to scene06 first and then shows
// its message, so the panel opens over scene06.
constexpr Step screen(std::string_view label) {
    return {Step::Screen, label};
}
// Needed because arm conditions are read at entry. When the red book is put in place its link is
// not armed yet, since the book was not "used" when the screen opened; this lets the next tap open
// cu_RedBook in the same visit.
constexpr Step arm_navigation{Step::ArmNavigation};
// Arms another area than the one tapped: the slot takes the helmet, and hs_s07_OctKey becomes the
// place to pick up the octkey.
constexpr Step arm_pickup(std::string_view area) {
    return {Step::ArmPickup, area};
}
// A named tap handler of a part, attached to an object (or the spot).
constexpr Step attach(std::string_view handler, std::string_view o = {}) {
    // The arguments change places: the handler goes to b and the object to a.
    // attach("s12_ask_question", "s12_Lion") puts the handler on the lion, while
    // attach("s08_Lever_Interaction") leaves it on the spot itself.
    return {Step::Attach, o, handler};
}
// A named effect of a part, given the spot.
constexpr Step effect(std::string_view name) {
    // The name goes into b, as for attach, and a stays empty because the effect works from the
    // spot.
    return {Step::Effect, {}, name};
}
}  // namespace step

// A spot that wants an item. Rows of one area are tried in order; the first whose `applies`
// holds answers the tap. With `needs` selected its steps run (the row detaches itself first,
// unless it `keeps` its handler); otherwise `otherwise` is shown. An empty `needs` takes any
// selection and consumes nothing.
struct UseRow {
    // Several rows may share a screen and area; the gate in scene10 has four. needs is compared
    // with the selected item's id, and otherwise is a message id, not the text itself.
    std::string_view screen{}, area{}, needs{}, otherwise{};
    // Left out, it holds at every entry, so the spot in scene02 is armed on each visit, even after
    // the flask is gone.
    Conds arm{};  // when the entry arms `use_inventory_item`
    // Carried out in the order written, so a state change that a later step depends on must come
    // before it.
    Steps steps{};
    // Read at the tap, unlike arm. The gate shows why row order counts: its chart rows do not test
    // p08, so the two puzzle08 rows must stand above them to win while p08 is unsolved. With p08
    // solved and the rustykey not yet used, none of the four applies.
    Conds applies{};
    // Set for the slot in scene07 alone: until machine_ready holds, the tap brings up
    // machine_not_ready and the helmet stays in hand.
    std::string_view guard{}, guard_message{};  // a condition of the world checked first
    // True for the gate's four rows. One visit may need several answers from it, so using the
    // octkey must not leave it without a handler.
    bool keeps = false;
};

// A forward link: the first row of the tapped area whose `leads` holds is where it goes.
struct NavRow {
    // scene_navigation looks rows up by the shown screen and the tapped object's name, then goes
    // to the first whose leads holds. For hs_s04_Tile that is puzzle03 while p03 is "access" and
    // scene06 once it is "solved"; at "no_access" neither holds and the player stays.
    std::string_view screen{}, area{}, to{};
    // Checked at each tap, so a door can open during a visit. hs_s06_Door2 is armed from the start
    // but goes nowhere until p06 is "solved".
    Conds leads{};
    // Checked at entry and meant for areas that have another use at first. If it becomes true
    // during a visit, a step or a part's own code has to arm the link.
    Conds arm{};  // when the entry arms `scene_navigation`
};

// What an object shows at entry, by the tables.
struct LookRow {
    // An object may have several rows. For s04_Tile the first decides whether it is seen and the
    // second its frame, so a solved p03 gives a visible tile on frame 2.
    std::string_view screen{}, object{};
    // Left out, the condition always holds and then is the look at each entry, as for s06_Lamp1 on
    // frame 1.
    Conds when{};
    // The default lets one row leave an object to another row. The lion counts on it: at "solved2"
    // the row for frame 3 speaks, and the other three ask for no change.
    Look then{}, otherwise = as_placed;
};

// clang-format off
inline constexpr auto kPickupRows = std::to_array<PickupRow>({
    {.screen = "scene01",  .area = "hs_s01_Lever",      .item = "lever",      .object = "s01_Lever",
     .no_access = as_placed, .access = as_placed,   .taken = hidden},
    {.screen = "scene01",  .area = "hs_s01_Head",       .item = "head",       .object = "s01_Head",
     .no_access = as_placed, .access = as_placed,   .taken = hidden},
    {.screen = "scene03",  .area = "hs_s03_Helmet",     .item = "helmet",     .object = "s03_Skeleton",
     .no_access = as_placed, .access = frame(1),    .taken = frame(2)},
    {.screen = "scene03",  .area = "hs_s03_Sword",      .item = "sword",      .object = "s03_Sword",
     .no_access = as_placed, .access = as_placed,   .taken = hidden},
    {.screen = "scene04",  .area = "hs_s04_Block",      .item = "block",      .object = "s04_Block",
     .no_access = as_placed, .access = shown,       .taken = hidden},
    {.screen = "scene05",  .area = "hs_s05_Torch",      .item = "torch",      .object = "s05_Torch",
     .no_access = as_placed, .access = shown,       .taken = hidden},
    {.screen = "scene05",  .area = "hs_s05_Crystal",    .item = "crystal",    .object = "s05_Crystal",
     .no_access = hidden,    .access = shown_on(1), .taken = shown_on(2)},
    {.screen = "scene06",  .area = "hs_s06_RustyKey",   .item = "rustykey",   .object = "s06_RustyKey",
     .no_access = as_placed, .access = shown,       .taken = hidden},
    {.screen = "scene07",  .area = "hs_s07_Cupboard",   .item = "weights",    .object = "s07_Cupboard",
     .no_access = frame(1),  .access = frame(2),    .taken = frame(1), .opener = "s07_openCupboard"},
    {.screen = "scene07",  .area = "hs_s07_Flask",      .item = "flask",      .object = "s07_Flask",
     .no_access = as_placed, .access = shown,       .taken = hidden},
    {.screen = "scene07",  .area = "hs_s07_OctKey",     .item = "octkey",     .object = "s07_OctKey",
     .no_access = hidden,    .access = shown,       .taken = hidden},
    {.screen = "scene08",  .area = "hs_s08_RedBook",    .item = "redbook",    .object = "s08_LooseRedBook",
     .no_access = hidden,    .access = shown,       .taken = hidden,   .then_use = true},
    {.screen = "scene08",  .area = "hs_s08_GreenBook",  .item = "greenbook",  .object = "s08_LooseGreenBook",
     .no_access = hidden,    .access = shown,       .taken = hidden,   .then_use = true},
    {.screen = "scene08",  .area = "hs_s08_BlueBook",   .item = "bluebook",   .object = "s08_LooseBlueBook",
     .no_access = hidden,    .access = shown,       .taken = hidden,   .then_use = true},
    {.screen = "scene08",  .area = "hs_s08_PurpleBook", .item = "purplebook", .object = "s08_LoosePurpleBook",
     .no_access = hidden,    .access = shown,       .taken = hidden,   .then_use = true},
    {.screen = "scene08",  .area = "hs_s08_Table",      .item = "smallkey",   .object = "s08_Table",
     .no_access = frame(1),  .access = frame(2),    .taken = frame(1), .opener = "s08_Table_Interaction"},
    {.screen = "scene09",  .area = "hs_Puzzle10",       .item = "chart",      .object = "s09_Chart",
     .no_access = hidden,    .access = shown,       .taken = hidden},
    {.screen = "scene10",  .area = "hs_s10_Lamp",       .item = "lamp",       .object = "s10_Lamp",
     .no_access = as_placed, .access = frame(1),    .taken = frame(2)},
    {.screen = "puzzle01", .area = "hs_p01_Stone7",     .item = "copperkey",  .object = "p01_Stone7",
     .no_access = as_placed, .access = frame(2),    .taken = frame(3)},
    {.screen = "puzzle02", .area = "hs_p02_DoorPart",   .item = "doorpart",   .object = "p02_DoorPart",
     .no_access = hidden,    .access = shown_on(1), .taken = frame(2)},
    {.screen = "puzzle11", .area = "p11_Frog",          .item = "frog",       .object = "p11_Frog",
     .no_access = as_placed, .access = as_placed,   .taken = hidden},
    {.screen = "puzzle13", .area = "p13_StarKey",       .item = "starkey",    .object = "p13_StarKey",
     .no_access = as_placed, .access = as_placed,   .taken = hidden},
});

// The array takes its size from the rows, so adding one needs no count changed, but the fields
// must be named in the order UseRow declares them. One row traced: with the machine ready and the
// helmet selected, a tap on hs_s07_Slot sets the octkey to "access", shows it, arms its pick-up,
// shows helmet_used and uses up the helmet.
inline constexpr auto kUseRows = std::to_array<UseRow>({
    {.screen = "scene02",  .area = "hs_s02_Acid",       .needs = "flask",      .otherwise = "use_flask",
     .steps = {step::pick_up("acid"), step::consume}},
    {.screen = "scene04",  .area = "hs_s04_Sword",      .needs = "sword",      .otherwise = "use_sword",
     .arm = {item_not("sword", "used")},
     .steps = {step::show("s04_Sword"), step::effect("s04_cast_shadow"), step::consume}},
    {.screen = "scene04",  .area = "hs_s04_Lamp",       .needs = "lamp",       .otherwise = "use_lamp",
     .arm = {item_not("lamp", "used")},
     .steps = {step::show("s04_Lamp"), step::effect("s04_cast_shadow"), step::consume}},
    {.screen = "scene05",  .area = "hs_Puzzle04",       .needs = "weights",    .otherwise = "use_weights",
     .arm = {puzzle_is("p04", "no_access")},
     .steps = {step::set_puzzle("p04", "access"), step::arm_navigation, step::consume,
               step::screen("puzzle04")}},
    {.screen = "scene06",  .area = "hs_s06_Lamp1",      .needs = "torch",      .otherwise = "use_torch",
     .steps = {step::pick_up("littorch"), step::consume}},
    {.screen = "scene06",  .area = "hs_s06_Lamp2",      .needs = "littorch",   .otherwise = "use_littorch",
     .steps = {step::goto_frame("s06_Lamp2", 1), step::set_puzzle("p07", "access"), step::consume}},
    {.screen = "scene07",  .area = "hs_s07_Crystal",    .needs = "crystal",    .otherwise = "use_crystal",
     .arm = {item_not("crystal", "used")},
     .steps = {step::show("s07_Crystal"), step::goto_label("s07_Light1", "green"),
               step::message("crystal_used"), step::consume}},
    {.screen = "scene07",  .area = "hs_s07_Slot",       .needs = "helmet",     .otherwise = "use_helmet",
     .arm = {item_not("helmet", "used")},
     .steps = {step::set_item("octkey", "access"), step::show("s07_OctKey"),
               step::arm_pickup("hs_s07_OctKey"), step::message("helmet_used"), step::consume},
     .guard = "machine_ready", .guard_message = "machine_not_ready"},
    {.screen = "scene08",  .area = "hs_s08_RedBook",    .needs = "redbook",    .otherwise = "use_book",
     .arm = {item_is("redbook", "inventory")},
     .steps = {step::show("s08_RedBook"), step::arm_navigation, step::consume}},
    {.screen = "scene08",  .area = "hs_s08_GreenBook",  .needs = "greenbook",  .otherwise = "use_book",
     .arm = {item_is("greenbook", "inventory")},
     .steps = {step::show("s08_GreenBook"), step::arm_navigation, step::consume}},
    {.screen = "scene08",  .area = "hs_s08_BlueBook",   .needs = "bluebook",   .otherwise = "use_book",
     .arm = {item_is("bluebook", "inventory")},
     .steps = {step::show("s08_BlueBook"), step::arm_navigation, step::consume}},
    {.screen = "scene08",  .area = "hs_s08_PurpleBook", .needs = "purplebook", .otherwise = "use_book",
     .arm = {item_is("purplebook", "inventory")},
     .steps = {step::show("s08_PurpleBook"), step::arm_navigation, step::consume}},
    {.screen = "scene08",  .area = "hs_s08_Lever",      .needs = "lever",      .otherwise = "use_lever",
     .arm = {item_not("lever", "used")},
     .steps = {step::show("s08_Lever"), step::goto_frame("s08_Lever", 1),
               step::attach("s08_Lever_Interaction"), step::consume}},
    {.screen = "scene09",  .area = "hs_s09_Lock",       .needs = "rustykey",   .otherwise = "use_rustykey",
     .arm = {item_not("rustykey", "used")},
     .steps = {step::hide("s09_Boat"), step::show("s09_MoveBoat"),
               step::effect("s09_boat_departure"), step::consume}},
    // The lake gate keeps its handler for good and answers by the state of the world: the gem
    // key opens puzzle08 until it is solved; then, with the boat freed, the chart sails on.
    {.screen = "scene10",  .area = "hs_s10_Gate",       .needs = "octkey",     .otherwise = "use_octkey",
     .steps = {step::set_puzzle("p08", "access"), step::consume, step::screen("puzzle08")},
     .applies = {puzzle_not("p08", "solved"), item_not("octkey", "used")}, .keeps = true},
    {.screen = "scene10",  .area = "hs_s10_Gate",
     .steps = {step::screen("puzzle08")},
     .applies = {puzzle_not("p08", "solved"), item_is("octkey", "used")},  .keeps = true},
    {.screen = "scene10",  .area = "hs_s10_Gate",       .needs = "chart",      .otherwise = "use_chart",
     .steps = {step::consume, step::screen("scene11")},
     .applies = {item_is("rustykey", "used"), item_not("chart", "used")},  .keeps = true},
    {.screen = "scene10",  .area = "hs_s10_Gate",
     .steps = {step::screen("scene11")},
     .applies = {item_is("rustykey", "used"), item_is("chart", "used")},   .keeps = true},
    {.screen = "scene11",  .area = "hs_s11_Head",       .needs = "head",       .otherwise = "use_head",
     .arm = {puzzle_is("p12", "no_access")},
     .steps = {step::show("s11_Head"), step::show("s11_Eyes"), step::set_puzzle("p12", "access"),
               step::consume, step::effect("s11_addListeners")}},
    {.screen = "scene12",  .area = "hs_Puzzle13",       .needs = "smallkey",   .otherwise = "use_smallkey",
     .arm = {puzzle_is("p13", "no_access")},
     .steps = {step::set_puzzle("p13", "access"), step::consume, step::screen("puzzle13")}},
    {.screen = "scene12",  .area = "s12_Dust",          .needs = "acid",       .otherwise = "use_acid",
     .arm = {item_not("acid", "used")},
     .steps = {step::set_puzzle("p14", "access"), step::consume, step::hide(),
               step::attach("s12_ask_question", "s12_Lion")}},
    {.screen = "puzzle01", .area = "hs_p01_Stone7",     .needs = "frog",       .otherwise = "use_frog",
     .arm = {item_not("frog", "used")},
     .steps = {step::show("p01_Frog"), step::consume, step::effect("p01_start")}},
    {.screen = "puzzle05", .area = "hs_p05_Keyhole",    .needs = "copperkey",  .otherwise = "use_copperkey",
     .arm = {puzzle_is("p05", "solved"), item_not("copperkey", "used")},
     .steps = {step::consume, step::screen("scene06"), step::message("p05_solved")}},
    {.screen = "puzzle06", .area = "hs_p06_Block",      .needs = "block",      .otherwise = "use_block",
     .arm = {puzzle_is("p06", "access"), item_not("block", "used")},
     .steps = {step::consume, step::untappable, step::show("p06_T17"), step::effect("p06_start"),
               step::message("p06_jumble")}},
    {.screen = "puzzle15", .area = "p15_L1",            .needs = "doorpart",   .otherwise = "use_doorpart",
     .arm = {puzzle_not("p15", "solved"), item_not("doorpart", "used")},
     .steps = {step::consume, step::opaque, step::effect("p15_addListeners"),
               step::message("p15_hint")}},
    // Once the key is used the entry goes on to the ray itself; the slot waits for no key.
    {.screen = "puzzle15", .area = "p15_StarKey",       .needs = "starkey",    .otherwise = "use_starkey",
     .arm = {puzzle_is("p15", "solved"), item_not("starkey", "used")},
     .steps = {step::consume, step::opaque, step::effect("p15_play_ray")}},
});

// Areas that are also in the other tables share their taps by state, and the arm conditions must
// not overlap. hs_s08_RedBook is a pick-up at "access", a use spot at "inventory" and a link at
// "used"; hs_Puzzle04 takes the weights while p04 is "no_access" and is a link after that.
inline constexpr auto kNavRows = std::to_array<NavRow>({
    {.screen = "scene01", .area = "hs_s01_ExitLeft",    .to = "scene02"},
    {.screen = "scene01", .area = "hs_s01_ExitRight",   .to = "scene03"},
    {.screen = "scene01", .area = "hs_cu_Letter",       .to = "cu_Letter"},
    {.screen = "scene02", .area = "hs_s02_Exit",        .to = "scene10"},
    {.screen = "scene02", .area = "hs_Puzzle01",        .to = "puzzle01"},
    {.screen = "scene03", .area = "hs_s03_Exit",        .to = "scene04"},
    {.screen = "scene03", .area = "hs_cu_Boulder",      .to = "cu_Boulder"},
    {.screen = "scene03", .area = "hs_Puzzle02",        .to = "puzzle02"},
    {.screen = "scene04", .area = "hs_s04_Exit",        .to = "scene05"},
    // Armed first at entry: the tap that uncovers the tile must not also enter it.
    {.screen = "scene04", .area = "hs_s04_Tile",        .to = "puzzle03",
     .leads = {puzzle_is("p03", "access")}},
    {.screen = "scene04", .area = "hs_s04_Tile",        .to = "scene06",
     .leads = {puzzle_is("p03", "solved")}},
    {.screen = "scene05", .area = "hs_cu_LeftPillars",  .to = "cu_LeftPillars"},
    {.screen = "scene05", .area = "hs_cu_RightPillars", .to = "cu_RightPillars"},
    {.screen = "scene05", .area = "hs_Puzzle04",        .to = "puzzle04",
     .leads = {puzzle_not("p04", "no_access")}, .arm = {puzzle_not("p04", "no_access")}},
    {.screen = "scene06", .area = "hs_s06_Door1",       .to = "scene09",
     .leads = {item_is("copperkey", "used")}},
    {.screen = "scene06", .area = "hs_s06_Door2",       .to = "scene08",
     .leads = {puzzle_is("p06", "solved")}},
    {.screen = "scene06", .area = "hs_s06_Door3",       .to = "scene07",
     .leads = {puzzle_is("p07", "solved")}},
    {.screen = "scene06", .area = "hs_Puzzle05",        .to = "puzzle05"},
    {.screen = "scene06", .area = "hs_Puzzle06",        .to = "puzzle06"},
    {.screen = "scene06", .area = "hs_Puzzle07",        .to = "puzzle07",
     .leads = {puzzle_not("p07", "no_access")}},
    {.screen = "scene07", .area = "hs_Puzzle09",        .to = "puzzle09"},
    {.screen = "scene08", .area = "hs_cu_Map",          .to = "cu_Map"},
    {.screen = "scene08", .area = "hs_Puzzle11",        .to = "puzzle11"},
    {.screen = "scene08", .area = "hs_s08_RedBook",     .to = "cu_RedBook",
     .arm = {item_is("redbook", "used")}},
    {.screen = "scene08", .area = "hs_s08_GreenBook",   .to = "cu_GreenBook",
     .arm = {item_is("greenbook", "used")}},
    {.screen = "scene08", .area = "hs_s08_BlueBook",    .to = "cu_BlueBook",
     .arm = {item_is("bluebook", "used")}},
    {.screen = "scene08", .area = "hs_s08_PurpleBook",  .to = "cu_PurpleBook",
     .arm = {item_is("purplebook", "used")}},
    {.screen = "scene09", .area = "hs_Puzzle10",        .to = "puzzle10",
     .arm = {puzzle_not("p10", "solved")}},
    {.screen = "scene11", .area = "hs_s11_Door",        .to = "scene12",
     .leads = {puzzle_is("p12", "solved")},     .arm = {puzzle_is("p12", "solved")}},
    {.screen = "scene12", .area = "hs_Puzzle13",        .to = "puzzle13",
     .arm = {puzzle_not("p13", "no_access")}},
    {.screen = "scene12", .area = "s12_Exit",           .to = "puzzle15",
     .arm = {by_code}},
});

// Rows for one object rely on their order. With p11 solved and the frog no longer at "access", the
// first s08_FrogPanel row asks for frame 1 and the second for frame 3, so the second must come
// later to have the last word. With the frog at "access" the first gives frame 2 and the second
// leaves it alone.
inline constexpr auto kLookRows = std::to_array<LookRow>({
    {.screen = "scene04", .object = "s04_Lamp",       .when = {item_is("lamp", "used")},
     .then = shown,             .otherwise = hidden},
    {.screen = "scene04", .object = "s04_Sword",      .when = {item_is("sword", "used")},
     .then = shown,             .otherwise = hidden},
    {.screen = "scene04", .object = "s04_Shadow",     .when = {item_is("lamp", "used"),
                                                               item_is("sword", "used")},
     .then = shown,             .otherwise = hidden},
    {.screen = "scene04", .object = "s04_Tile",       .when = {puzzle_is("p03", "no_access")},
     .then = hidden,            .otherwise = shown},
    {.screen = "scene04", .object = "s04_Tile",       .when = {puzzle_is("p03", "solved")},
     .then = frame(2),          .otherwise = frame(1)},
    {.screen = "scene06", .object = "puzzle05",       .when = {puzzle_is("p05", "solved")},
     .then = frame(2),          .otherwise = frame(1)},
    {.screen = "scene06", .object = "puzzle06",       .when = {puzzle_is("p06", "solved")},
     .then = frame(2),          .otherwise = frame(1)},
    {.screen = "scene06", .object = "puzzle07",       .when = {puzzle_is("p07", "solved")},
     .then = frame(2),          .otherwise = frame(1)},
    {.screen = "scene06", .object = "s06_Lamp1",
     .then = frame(1)},
    {.screen = "scene06", .object = "s06_Lamp2",      .when = {item_is("littorch", "used")},
     .then = frame(1),          .otherwise = frame(2)},
    {.screen = "scene07", .object = "s07_Crystal",    .when = {item_is("crystal", "used")},
     .then = shown,             .otherwise = hidden},
    {.screen = "scene07", .object = "s07_Light1",     .when = {item_is("crystal", "used")},
     .then = on_label("green"), .otherwise = on_label("red")},
    {.screen = "scene07", .object = "s07_Light2",     .when = {puzzle_is("p09", "solved")},
     .then = on_label("green"), .otherwise = on_label("red")},
    {.screen = "scene08", .object = "s08_Glass1",     .when = {item_is("redbook", "no_access")},
     .then = as_placed,         .otherwise = hidden},
    {.screen = "scene08", .object = "s08_Glass2",     .when = {item_is("greenbook", "no_access")},
     .then = as_placed,         .otherwise = hidden},
    {.screen = "scene08", .object = "s08_Glass3",     .when = {item_is("bluebook", "no_access")},
     .then = as_placed,         .otherwise = hidden},
    {.screen = "scene08", .object = "s08_Glass4",     .when = {item_is("purplebook", "no_access")},
     .then = as_placed,         .otherwise = hidden},
    {.screen = "scene08", .object = "s08_RedBook",    .when = {item_is("redbook", "used")},
     .then = shown,             .otherwise = hidden},
    {.screen = "scene08", .object = "s08_GreenBook",  .when = {item_is("greenbook", "used")},
     .then = shown,             .otherwise = hidden},
    {.screen = "scene08", .object = "s08_BlueBook",   .when = {item_is("bluebook", "used")},
     .then = shown,             .otherwise = hidden},
    {.screen = "scene08", .object = "s08_PurpleBook", .when = {item_is("purplebook", "used")},
     .then = shown,             .otherwise = hidden},
    {.screen = "scene08", .object = "s08_Lever",      .when = {item_is("lever", "used")},
     .then = shown_on(1),       .otherwise = hidden},
    {.screen = "scene08", .object = "s08_Mirror1",
     .then = frame(3)},
    {.screen = "scene08", .object = "s08_Mirror2",
     .then = frame(3)},
    {.screen = "scene08", .object = "s08_FrogPanel",  .when = {puzzle_is("p11", "solved"), item_is("frog", "access")},
     .then = frame(2),          .otherwise = frame(1)},
    {.screen = "scene08", .object = "s08_FrogPanel",  .when = {puzzle_is("p11", "solved"), item_not("frog", "access")},
     .then = frame(3)},
    {.screen = "scene09", .object = "s09_Boat",       .when = {item_is("rustykey", "used")},
     .then = hidden,            .otherwise = shown},
    {.screen = "scene09", .object = "s09_MoveBoat",
     .then = hidden},
    {.screen = "scene10", .object = "s10_Boat",       .when = {item_is("rustykey", "used")},
     .then = shown,             .otherwise = hidden},
    {.screen = "scene10", .object = "s10_Gate",       .when = {puzzle_is("p08", "solved")},
     .then = frame(2),          .otherwise = frame(1)},
    {.screen = "scene11", .object = "s11_Head",       .when = {puzzle_is("p12", "no_access")},
     .then = hidden,            .otherwise = shown},
    {.screen = "scene11", .object = "s11_Eyes",       .when = {puzzle_is("p12", "no_access")},
     .then = hidden,            .otherwise = shown},
    {.screen = "scene11", .object = "s11_Door",       .when = {puzzle_is("p12", "solved")},
     .then = frame(2),          .otherwise = frame(1)},
    {.screen = "scene12", .object = "s12_Dust",       .when = {item_is("acid", "used")},
     .then = hidden,            .otherwise = shown},
    // The lion wears one more lit star for every right answer.
    {.screen = "scene12", .object = "s12_Lion",       .when = {puzzle_is("p14", "solved1")},
     .then = frame(2)},
    {.screen = "scene12", .object = "s12_Lion",       .when = {puzzle_is("p14", "solved2")},
     .then = frame(3)},
    {.screen = "scene12", .object = "s12_Lion",       .when = {puzzle_is("p14", "solved3")},
     .then = frame(4)},
    {.screen = "scene12", .object = "s12_Lion",       .when = {puzzle_is("p14", "solved4")},
     .then = frame(5)},
});
// clang-format on

}  // namespace game
