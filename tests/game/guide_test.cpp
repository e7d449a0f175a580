// What can be tapped, where the journey stands and what the hints say, read from games placed
// on a screen by saved games a player can reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/guide/hint_texts.hpp"
#include "game/guide/hints.hpp"
#include "game/guide/journey.hpp"
#include "game/guide/targets.hpp"
#include "game/interaction/panels.hpp"
#include "game/interaction/rule_tables.hpp"
#include "game/probe/given_start.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/ingame_menu.hpp"
#include "support/headless_game.hpp"

namespace {

namespace fs = std::filesystem;
using game::StepKind;
using test_support::HeadlessGame;

// A game continued from a saved game written as given lines ("item lamp sword used").
std::unique_ptr<HeadlessGame> continued(const std::vector<std::string>& given) {
    // The counter gives each game in this process a store folder of its own. The folder is emptied
    // before use, so only the given lines shape the saved game and nothing left by an earlier run
    // gets in.
    static int n = 0;
    const fs::path store = test_support::temp_store("guide-" + std::to_string(++n));
    fs::remove_all(store);
    fs::create_directories(store);
    for (const auto& line : given) {
        // The first word picks the kind of change and the rest are its arguments: "item lamp sword
        // used" calls apply_given with "item" and the words lamp, sword, used. Lines are applied
        // in order to the same store.
        std::istringstream in(line);
        std::string what, w;
        in >> what;
        std::vector<std::string> words;
        while (in >> w) words.push_back(w);
        const auto err = game::apply_given(store, what, words);
        // An EXPECT, because gtest's ASSERT macros only work in functions that return void. A bad
        // line marks the test failed, and the game is still built from the other lines.
        EXPECT_FALSE(err) << line << ": " << err.value_or("");
    }
    // Built only after the store is written. The save then comes in through the title and the load
    // button, the way a player continues, so loading is exercised as well.
    auto g = std::make_unique<HeadlessGame>(store);
    EXPECT_TRUE(g->tap("title_screen"));
    EXPECT_TRUE(g->tap("load_game_btn"));
    g->run(1.5);
    return g;
}

// Writes a step as one line so that it can be compared with a plain string. Kind and screen are
// always there; area, item and puzzle are added only when set. A step with all but the puzzle
// reads "take scene01 hs_s01_Lever lever"; one with neither area nor item reads "puzzle puzzle02
// p02".
std::string describe(const game::JourneyStep& s) {
    // Indexed by the number of the StepKind, so the words must stand in the enum's order, and a
    // new kind needs its word here or the lookup runs past the end.
    static const char* kinds[] = {"use", "take", "open", "deed", "puzzle"};
    std::string out = kinds[static_cast<int>(s.kind)] + std::string(" ") + s.screen;
    if (!s.area.empty()) out += " " + s.area;
    if (!s.item.empty()) out += " " + s.item;
    if (!s.puzzle.empty()) out += " " + s.puzzle;
    return out;
}

// Works the journey out afresh at each call, so the list fits the state the game is in now. The
// steps keep the journey's own order.
std::vector<std::string> steps_of(game::GameRoot& root) {
    std::vector<std::string> out;
    for (const auto& s : game::journey(root).steps) out.push_back(describe(s));
    return out;
}

// Matches a whole line, not a part of one: a step with one more word than expected does not count.
bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(Journey, TheNextStepsComeFromTheTablesAndTheParts) {
    struct Case {
        const char* what;
        std::vector<std::string> given;
        // Steps named in neither list are ignored, so a case pins down only what it is about, and
        // order is not checked.
        std::vector<std::string> present, absent;
    };
    // Some cases work against each other. The two about the machine differ in p09 being solved and
    // the crystal used, and the same "use scene07 hs_s07_Slot helmet" moves from absent to
    // present. An entry under absent matters as much as one under present: it shows that a step is
    // held back until its condition is met.
    const Case cases[] = {
        {"a new game: what lies in the clearing comes first",
         {"screen scene01"},
         {"take scene01 hs_s01_Lever lever", "take scene01 hs_s01_Head head",
          "puzzle puzzle02 p02"},
         {"take scene06 hs_s06_RustyKey rustykey", "puzzle puzzle01 p01"}},
        {"a held item that a reachable spot wants",
         {"screen scene02", "item flask inventory"},
         {"use scene02 hs_s02_Acid flask"},
         {}},
        {"the machine takes the helmet only once both lights are green",
         {"screen scene07", "puzzle p03 p06 p07 solved", "item copperkey used",
          "item helmet inventory"},
         {"open scene07 hs_s07_Cupboard weights"},
         {"use scene07 hs_s07_Slot helmet"}},
        {"... and then it does",
         {"screen scene07", "puzzle p03 p06 p07 p09 solved", "item crystal copperkey used",
          "item helmet inventory"},
         {"use scene07 hs_s07_Slot helmet"},
         {}},
        {"a puzzle waits for the item it wants first",
         {"screen scene02", "item frog inventory"},
         {"use puzzle01 hs_p01_Stone7 frog"},
         {"puzzle puzzle01 p01"}},
        {"a part's own interaction: the tile the shadow points at",
         {"screen scene04", "item lamp sword used"},
         {"deed scene04 hs_s04_Tile"},
         {"puzzle puzzle03 p03"}},
        {"a way armed by its part: the final chamber's exit once the lion is answered",
         {"screen scene12", "puzzle p03 p06 p07 p08 p12 p14 solved", "puzzle p15 access",
          "item copperkey octkey rustykey chart head acid used", "item doorpart inventory"},
         {"use puzzle15 p15_L1 doorpart"},
         {}},
    };
    for (const auto& c : cases) {
        // A new game for each case, so nothing one case did can reach the next.
        auto g = continued(c.given);
        const auto steps = steps_of(g->root);
        // Gathers every step found, so a failure shows what the journey offered instead.
        std::string all;
        for (const auto& s : steps) all += "\n  " + s;
        for (const auto& s : c.present) EXPECT_TRUE(has(steps, s)) << c.what << ": " << s << all;
        for (const auto& s : c.absent) EXPECT_FALSE(has(steps, s)) << c.what << ": " << s << all;
    }
}

TEST(Journey, ReachAndShutWaysFollowTheConditions) {
    auto g = continued({"screen scene04", "puzzle p03 solved"});
    const auto j = game::journey(g->root);
    EXPECT_EQ(j.from, "scene04");
    for (const char* s : {"scene01", "scene06", "puzzle05", "puzzle06", "scene10", "puzzle02"})
        EXPECT_TRUE(j.reach.count(s)) << s;
    for (const char* s : {"scene07", "scene08", "scene09", "puzzle07", "scene11", "puzzle08"})
        EXPECT_FALSE(j.reach.count(s)) << s;
    const auto shut = [&](const char* area) {
        // Looks through the whole journey, not just the screen the game stands on: the game is on
        // scene04, yet the doors of scene06 are expected among the shut ways.
        return std::any_of(j.shut.begin(), j.shut.end(),
                           [&](const game::ShutWay& w) { return w.area == area; });
    };
    for (const char* a : {"hs_s06_Door1", "hs_s06_Door2", "hs_s06_Door3", "hs_Puzzle04"})
        EXPECT_TRUE(shut(a)) << a;
    // The way there: one tap per screen passed, as the tables lead.
    std::vector<std::string> taps;
    // The start is an argument, not the current screen, so a route from scene01 can be asked for
    // while the game stands on scene04. Only the names of the taps are kept, in the order they are
    // made.
    for (const auto& a : game::route(g->root, "scene01", "scene06")) taps.push_back(a.name);
    EXPECT_EQ(taps, (std::vector<std::string>{"hs_s01_ExitRight", "hs_s03_Exit", "hs_s04_Tile"}));
    // No way through gives an empty route; scene07 is also missing from the reach above.
    EXPECT_TRUE(game::route(g->root, "scene01", "scene07").empty());
}

TEST(Journey, NothingIsLeftOnceEverythingIsDone) {
    std::vector<std::string> given{"screen scene12"};
    // Built from the game's tables, so an item or puzzle added there is covered without a change
    // here. The state goes last, after all the ids, because one line sets them all.
    std::string items = "item", puzzles = "puzzle";
    for (const auto& i : game::kItems) items += " " + std::string(i.id);
    for (const auto& p : game::kPuzzles) puzzles += " " + std::string(p.id);
    given.push_back(items + " used");
    given.push_back(puzzles + " solved");
    auto g = continued(given);
    EXPECT_TRUE(game::journey(g->root).steps.empty());
    EXPECT_EQ(game::hint_for(g->root, game::HintTier::Exact).step, "");
}

TEST(Targets, EachTellsWhatATapWouldDo) {
    auto g = continued({"screen scene06", "puzzle p03 p06 solved", "item torch inventory"});
    const auto all = game::describe_targets(g->root);
    // A name that is not found fails the test here and yields a blank target, so the null pointer
    // is never followed. The target is returned by value.
    const auto get = [&](const char* name) {
        const game::GameTarget* t = game::find_target(all, name);
        EXPECT_NE(t, nullptr) << name;
        return t ? *t : game::GameTarget{};
    };
    EXPECT_EQ(get("hs_s06_Door2").kind, game::TargetKind::Way);
    EXPECT_EQ(get("hs_s06_Door2").to, "scene08");
    EXPECT_EQ(get("hs_s06_Door1").to, "");  // shut until the copper key is used
    EXPECT_EQ(get("hs_s06_Door1").shut_until[0].id, "copperkey");
    EXPECT_EQ(get("hs_s06_RustyKey").kind, game::TargetKind::Item);
    EXPECT_EQ(get("hs_s06_RustyKey").item, "rustykey");
    EXPECT_EQ(get("hs_s06_Lamp1").kind, game::TargetKind::Spot);
    EXPECT_EQ(get("hs_s06_Lamp1").item, "torch");
    EXPECT_EQ(get("hs_s06_Lamp1").otherwise, "use_torch");
    EXPECT_EQ(get("hs_Back").kind, game::TargetKind::Way);
    EXPECT_EQ(get("hs_Back").to, "scene04");
    for (const char* c : {"hs_Menu", "hs_Inventory", "hs_InvScrollUp", "hs_InvScrollDown"})
        EXPECT_EQ(get(c).kind, game::TargetKind::Control) << c;
    // Every point really reaches its object.
    for (const auto& t : all) {
        // The topmost thing at the point may be a child of the target, so the walk climbs the
        // parents until it meets it. If nothing is hit the loop does not run and the check fails,
        // as it does when something unrelated covers the point.
        auto* hit = g->app.stage().hit(t.at.x, t.at.y);
        bool within = false;
        for (auto* o = hit; o; o = o->parent()) within = within || o == t.object;
        EXPECT_TRUE(within) << t.object->name();
    }
    // With the menu open only the menu's buttons are there to tap, the hint among them.
    ASSERT_TRUE(g->tap("hs_Menu"));
    std::vector<std::string> names;
    // Asked again, since the list taken earlier describes the screen before the menu opened. The
    // names are sorted so that only the set counts, and one target too many fails as surely as one
    // missing.
    for (const auto& t : game::describe_targets(g->root)) names.push_back(t.object->name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"hint_btn", "instruction_btn", "main_menu_btn",
                                               "resume_btn", "sound_btn"}));
}

// The saved game as raw text, so two readings are equal only if the file is the same to the last
// byte. A file that cannot be opened reads as an empty string.
std::string store_file(const HeadlessGame& g) {
    std::ifstream in(g.store / "KQRD2.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(Hints, TiersDeepenForOneStepAndStartAgainForTheNext) {
    auto g = continued({"screen scene01"});
    auto& root = g->root;
    const std::string before = store_file(*g);
    const auto items = *root.game_objects_array;
    const auto puzzles = *root.puzzle_array;
    std::vector<game::HintTier> tiers;
    std::vector<std::string> texts;
    // Four rounds for three tiers: nudge, place, exact, then exact once more. Each goes through
    // the menu as a player does, reads the message on top and closes it before the next.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(g->tap("hs_Menu"));
        ASSERT_TRUE(g->tap("hint_btn"));
        const auto& open = root.panels_part().open();
        ASSERT_FALSE(open.empty());
        ASSERT_TRUE(open.back().is_message);
        texts.push_back(open.back().content);
        g->run(1.2);
        ASSERT_TRUE(g->tap("dialogue_panel"));
    }
    // Asking for a tier outright after the loop gives the same texts because no step was done in
    // between, so all four hints were about the same step.
    EXPECT_EQ(texts[0], game::hint_for(root, game::HintTier::Nudge).text);
    EXPECT_EQ(texts[1], game::hint_for(root, game::HintTier::Place).text);
    EXPECT_EQ(texts[2], game::hint_for(root, game::HintTier::Exact).text);
    EXPECT_EQ(texts[3], texts[2]) << "the deepest tier repeats";
    EXPECT_NE(texts[2].find("Lever Arm"), std::string::npos) << texts[2];
    // A hint changes nothing of the game, nor its saved game.
    EXPECT_EQ(*root.game_objects_array, items);
    EXPECT_EQ(*root.puzzle_array, puzzles);
    EXPECT_EQ(store_file(*g), before);
    // Done as it says, the next step starts at the nudge again.
    ASSERT_TRUE(g->tap("hs_s01_Lever"));
    g->run(1.2);
    ASSERT_TRUE(g->tap("pick_up_panel"));
    ASSERT_TRUE(g->tap("hs_Menu"));
    ASSERT_TRUE(g->tap("hint_btn"));
    EXPECT_EQ(root.panels_part().open().back().content,
              game::hint_for(root, game::HintTier::Nudge).text);
    // The step has moved on from the lever to the head, the other thing to take in the clearing.
    EXPECT_NE(game::hint_for(root, game::HintTier::Exact).text.find("Stone Head"),
              std::string::npos);
}

TEST(Hints, EveryStepKindHasItsTextsAndEverySpotItsName) {
    const auto row = [](std::string_view id) {
        return std::any_of(game::kHintRows.begin(), game::kHintRows.end(),
                           [&](const game::HintRow& r) { return r.id == id; });
    };
    for (const char* id : {"take", "use", "open", "nothing"}) EXPECT_TRUE(row(id)) << id;
    for (const auto& p : game::kPuzzles) EXPECT_TRUE(row(p.id)) << p.id;
    // Spots are looked up by screen and area joined with a slash, so the same area name on two
    // screens needs two entries.
    const auto spot = [](std::string key) {
        return std::any_of(game::kSpotNames.begin(), game::kSpotNames.end(),
                           [&](const game::NameRow& r) { return r.key == key; });
    };
    for (const auto& r : game::kUseRows) {
        // Only rows that want something need a name here; the others are passed over, as are the
        // pickups without an opener below.
        if (!r.needs.empty()) {
            EXPECT_TRUE(spot(std::string(r.screen) + "/" + std::string(r.area))) << r.area;
        }
    }
    for (const auto& r : game::kPickupRows) {
        if (!r.opener.empty()) {
            EXPECT_TRUE(spot(std::string(r.screen) + "/" + std::string(r.area))) << r.area;
        }
    }
}

}  // namespace
