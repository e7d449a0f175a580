// Every name a rule row addresses exists in the cooked art of the row's own screen, every word
// it names is one the game knows, and every effect, guard and handler it calls is registered.
// A misspelt name fails here, never in front of a player.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backends/headless/headless_platform.hpp"
#include "engine/app/app.hpp"
#include "game/interaction/messages.hpp"
#include "game/interaction/rule_tables.hpp"
#include "game/interaction/screen_rules.hpp"
#include "game/locations/final_chamber.hpp"
#include "game/locations/shrine.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/screens.hpp"
#include "support/manifests.hpp"

namespace {

using nlohmann::json;
using test_support::find;
using test_support::frame_labels;
using test_support::manifest;
namespace fs = std::filesystem;

// Gathers the names and words used by the rule tables and looks them up in the cooked manifests,
// the game's own lists and the registry of a game root built for the purpose. The first three rule
// tests share one collection, made afresh by each from the tables, so new rows are covered without
// touching the tests. Further tests check that the row lookups reach each row and that the waters
// load in order. The last ones hold handwritten lists of names that are not taken from the rule
// rows, and these must be kept in step by hand.
const fs::path kArt = fs::path(STARDOOR_ASSETS) / "art";

// Screens whose finished art is still to come: their rows may name what the art lacks yet.
// Take a screen off once its art holds every name; the test says when.
const std::set<std::string> kWaitingForArt = {};

// What a screen's rows need of its art: an instance, and at least N frames or a frame label.
struct Need {
    std::string name;
    // Zero asks for no particular frame, only that the instance exists.
    int frames = 0;
    std::string label;
};

// Needs are kept per screen because the same name may exist in one screen's art and not in
// another's. The sets drop repeats, so a word used by many rows is reported once. Items and
// puzzles are stored as id, space, state in one string, which the word test splits again.
struct Needs {
    std::map<std::string, std::vector<Need>> by_screen;
    std::set<std::string> effects, guards, handlers, messages, labels, items, puzzles;

    void object(std::string_view screen, std::string_view name, int frames = 0,
                std::string_view label = {}) {
        // Optional columns are empty in many rows; dropping them here lets callers pass each
        // column unchecked.
        if (name.empty()) return;
        by_screen[std::string(screen)].push_back({std::string(name), frames, std::string(label)});
    }
    void look(std::string_view screen, std::string_view name, const game::Look& l) {
        object(screen, name, l.frame, l.label);
    }
    void conds(const game::Conds& c) {
        for (const auto& w : c) {
            // Only these kinds of condition carry an id and a state to check; others are passed
            // over.
            if (w.kind == game::When::ItemIs || w.kind == game::When::ItemIsNot)
                items.insert(std::string(w.id) + " " + std::string(w.state));
            if (w.kind == game::When::PuzzleIs || w.kind == game::When::PuzzleIsNot)
                puzzles.insert(std::string(w.id) + " " + std::string(w.state));
        }
    }
};

Needs collect() {
    Needs n;
    for (const auto& r : game::kPickupRows) {
        n.object(r.screen, r.area);
        n.look(r.screen, r.object, r.no_access);
        n.look(r.screen, r.object, r.access);
        n.look(r.screen, r.object, r.taken);
        n.object(r.screen, r.object);
        // A pick-up row names an item but no state, so a state is added to give the entry the id
        // and state form that the word test expects.
        n.items.insert(std::string(r.item) + " access");
        if (!r.opener.empty()) n.handlers.insert(std::string(r.opener));
    }
    for (const auto& r : game::kUseRows) {
        n.object(r.screen, r.area);
        if (!r.needs.empty()) n.items.insert(std::string(r.needs) + " used");
        if (!r.otherwise.empty()) n.messages.insert(std::string(r.otherwise));
        if (!r.guard.empty()) n.guards.insert(std::string(r.guard));
        if (!r.guard_message.empty()) n.messages.insert(std::string(r.guard_message));
        n.conds(r.arm);
        n.conds(r.applies);
        // Starts at the row's own screen and moves with the steps. If a row of scene11 shows
        // scene12 and then hides a picture, that picture is sought in the art of scene12, not of
        // scene11.
        std::string_view screen = r.screen;
        for (const auto& s : r.steps) {
            using game::Step;
            // There is no default case, so a kind of step added later asks for nothing until it is
            // listed here.
            switch (s.op) {
                case Step::Show:
                case Step::Hide:
                case Step::Opaque:
                case Step::Untappable:
                case Step::ArmNavigation:
                case Step::ArmPickup:
                    n.object(screen, s.a);
                    break;
                case Step::Frame:
                    // Frames count from 1, so showing frame 3 needs at least three of them.
                    n.object(screen, s.a, s.n);
                    break;
                case Step::Label:
                    n.object(screen, s.a, 0, s.b);
                    break;
                case Step::Attach:
                    // This step names two things: the instance in a and the handler to put on it
                    // in b.
                    n.object(screen, s.a);
                    n.handlers.insert(std::string(s.b));
                    break;
                case Step::Effect:
                    // An effect's name is in b, unlike most steps, which keep theirs in a.
                    n.effects.insert(std::string(s.b));
                    break;
                case Step::SetItem:
                    n.items.insert(std::string(s.a) + " " + std::string(s.b));
                    break;
                case Step::SetPuzzle:
                    n.puzzles.insert(std::string(s.a) + " " + std::string(s.b));
                    break;
                case Step::PickUp:
                    n.items.insert(std::string(s.a) + " access");
                    break;
                case Step::Message:
                    n.messages.insert(std::string(s.a));
                    break;
                case Step::Screen:
                    n.labels.insert(std::string(s.a));
                    screen = s.a;  // later steps act on the screen now shown
                    break;
                case Step::None:
                case Step::Consume:
                    break;
            }
        }
    }
    for (const auto& r : game::kNavRows) {
        n.object(r.screen, r.area);
        n.labels.insert(std::string(r.to));
        n.conds(r.leads);
        n.conds(r.arm);
    }
    for (const auto& r : game::kLookRows) {
        n.look(r.screen, r.object, r.then);
        n.look(r.screen, r.object, r.otherwise);
        n.object(r.screen, r.object);
        n.conds(r.when);
    }
    for (const auto& s : game::kScreens) {
        if (!s.back.empty()) n.labels.insert(std::string(s.back));
        // The holder is looked for in the screen's art, while the water's own file is checked by a
        // separate test below.
        if (!s.water.stem.empty()) n.object(s.label, s.water.holder);
    }
    return n;
}

// The first thing a screen's art lacks of what its rows need, or "".
std::string first_missing(const json& m, const std::vector<Need>& needs) {
    for (const auto& need : needs) {
        // The search covers the whole tree under the root, so a name counts wherever it is nested.
        const json* node = find(m["root"], need.name);
        if (!node) return "no instance '" + need.name + "'";
        // The count is tested first, so a need without frames never reads the node's frame list.
        // Asking for frame 3 of a node with two gives a message, and the needs after it go
        // unreported until it is mended.
        if (need.frames && static_cast<int>((*node)["frames"].size()) < need.frames)
            return "'" + need.name + "' has no frame " + std::to_string(need.frames);
        if (!need.label.empty() && !frame_labels(*node).count(need.label))
            return "'" + need.name + "' has no frame labelled " + need.label;
    }
    return "";
}

TEST(RuleTables, EveryRowNamesWhatItsScreensArtHolds) {
    const Needs n = collect();
    for (const auto& [screen, needs] : n.by_screen) {
        // An unknown screen stops the test here, before its manifest is asked for, so the message
        // blames the row and not the art.
        ASSERT_TRUE(game::find_screen(screen)) << "a row names the unknown screen " << screen;
        const json m = manifest("screens/" + screen);
        ASSERT_TRUE(m.is_object()) << screen << ": no cooked manifest";
        const std::string missing = first_missing(m, needs);
        // For a screen on the waiting list the check is turned round: it fails once nothing is
        // missing, so an entry cannot stay there after its art is complete.
        if (kWaitingForArt.count(screen)) {
            EXPECT_NE(missing, "") << screen << "'s art now holds every name of its rows: take it "
                                   << "off the waiting list";
        } else {
            EXPECT_EQ(missing, "") << "screens/" << screen << ".svg";
        }
    }
}

TEST(RuleTables, EveryWordIsOneTheGameKnows) {
    const Needs n = collect();
    std::set<std::string> known_messages;
    for (const auto& m : game::kMessages) known_messages.insert(std::string(m.id));
    for (const auto& id : n.messages) EXPECT_TRUE(known_messages.count(id)) << "message " << id;
    for (const auto& l : n.labels) EXPECT_TRUE(game::is_game_screen(l)) << "screen " << l;
    for (const auto& w : n.items) {
        // Splits at the first space, which relies on ids having no space in them.
        const auto space = w.find(' ');
        EXPECT_TRUE(game::find_item(w.substr(0, space))) << "item " << w;
        EXPECT_TRUE(game::is_item_state(w.substr(space + 1))) << "item state " << w;
    }
    for (const auto& w : n.puzzles) {
        const auto space = w.find(' ');
        EXPECT_TRUE(game::find_puzzle(w.substr(0, space))) << "puzzle " << w;
        EXPECT_TRUE(game::is_puzzle_state(w.substr(space + 1))) << "puzzle state " << w;
    }
}

TEST(RuleTables, EveryEffectGuardAndHandlerIsRegistered) {
    const Needs n = collect();
    // The process id in the name keeps test processes running side by side out of each other's
    // store.
    const fs::path store =
        fs::temp_directory_path() / ("stardoor-rules-" + std::to_string(::getpid()));
    backends::HeadlessPlatform platform({"x86_64", fs::path(STARDOOR_ASSETS), store});
    engine::App app(platform);
    // The registry is read straight after construction, so effects, guards and handlers must be
    // registered by then and not when a screen is first entered. The root is built on the app and
    // the app on the platform, so this order has to stay.
    game::GameRoot root(app, {});
    const auto& reg = root.registry();
    for (const auto& e : n.effects) EXPECT_TRUE(reg.has_effect(e)) << "effect " << e;
    for (const auto& g : n.guards) EXPECT_TRUE(reg.has_guard(g)) << "guard " << g;
    for (const auto& h : n.handlers) EXPECT_TRUE(reg.has_handler(h)) << "handler " << h;
    std::error_code ec;
    // The error code form does not throw, so a folder that was never made or cannot be removed
    // does not fail the test.
    fs::remove_all(store, ec);
}

// True for an empty list as well, since a row without conditions holds at any time.
bool always(const game::Conds& c) {
    return std::all_of(c.begin(), c.end(),
                       [](const game::When& w) { return w.kind == game::When::Always; });
}

// A row's screen is one whose entry applies the tables, and a lookup of its area finds it on
// that screen and on no other. `rows_at` is the game's lookup of a spot's rows.
template <class Row, std::size_t N, class Lookup>
void expect_rows_of_their_screen(const char* table, const std::array<Row, N>& rows,
                                 Lookup rows_at) {
    for (const Row& r : rows) {
        const game::ScreenRow* s = game::find_screen(r.screen);
        // In a helper, an assertion leaves only the helper, so a bad row ends the check of its own
        // table and the caller goes on to the next.
        ASSERT_TRUE(s) << table << " names the unknown screen " << r.screen;
        EXPECT_TRUE(s->kind == game::ScreenKind::Location || s->kind == game::ScreenKind::Puzzle)
            << table << ": the entry of " << r.screen << " applies no rows";
        // Rows without an area have no spot to look up, so for them only the two screen checks
        // above apply.
        if constexpr (requires { r.area; }) {
            for (const auto& other : game::kScreens) {
                const auto found = rows_at(other.label, r.area);
                // Compares addresses, not contents, so the lookup must return pointers into the
                // table itself. Two rows with equal text still count as different rows.
                const bool has = std::find(found.begin(), found.end(), &r) != found.end();
                // One comparison covers both faults: a row of scene11 must be found when the
                // screen is scene11 and must be absent for every other label.
                EXPECT_EQ(has, other.label == r.screen)
                    << table << ": the row of " << r.screen << " " << r.area
                    << (has ? " answers on " : " is not found on ") << other.label;
            }
        }
    }
}

TEST(RuleTables, EveryRowAnswersOnItsOwnScreenOnly) {
    // A second pick-up row of one spot is never found: the first answers.
    expect_rows_of_their_screen("kPickupRows", game::kPickupRows, [](auto screen, auto area) {
        // This lookup gives one row or null, so it is wrapped as a list of one or none to fit the
        // helper. A duplicate row then fails on its own screen, because the list holds the first
        // row and not it.
        const game::PickupRow* r = game::pickup_row(screen, area);
        return r ? std::vector{r} : std::vector<const game::PickupRow*>{};
    });
    expect_rows_of_their_screen("kUseRows", game::kUseRows, game::use_rows);
    expect_rows_of_their_screen("kNavRows", game::kNavRows, game::nav_rows);
    // The helper needs a lookup argument, but this one is not used, as look rows have no area.
    expect_rows_of_their_screen("kLookRows", game::kLookRows,
                                [](auto, auto) { return std::vector<const game::LookRow*>{}; });
}

// Rows of one spot are tried in order and the first that holds answers: a row behind one that
// always holds is never reached.
TEST(RuleTables, NoRowHidesBehindAnEarlierRowOfItsSpot) {
    // Compares each row with those the lookup puts before it. With a conditional row, then one
    // that always holds, then a third, the first two pass and the third is reported.
    auto check = [](const char* table, const auto& rows, auto rows_at, auto condition) {
        for (const auto& r : rows)
            for (const auto* earlier : rows_at(r.screen, r.area)) {
                // Stops at the row itself, found by address: a row that always holds is allowed to
                // be last, and rows after this one cannot hide it.
                if (earlier == &r) break;
                EXPECT_FALSE(always(condition(*earlier)))
                    << table << ": " << r.screen << " " << r.area << " is never reached";
            }
    };
    // The two tables keep the deciding condition in different columns, applies for use rows and
    // leads for navigation rows, so each passes its own accessor.
    check("kUseRows", game::kUseRows, game::use_rows,
          [](const game::UseRow& r) -> const game::Conds& { return r.applies; });
    check("kNavRows", game::kNavRows, game::nav_rows,
          [](const game::NavRow& r) -> const game::Conds& { return r.leads; });
}

// Start-up loads each water of the screen table once, by its place (1 first), from its file.
TEST(ArtNames, EveryWaterHasItsFileAndOnePlaceAmongTheLoads) {
    std::map<std::string_view, int> place;
    for (const auto& s : game::kScreens) {
        if (s.water.stem.empty()) continue;
        EXPECT_FALSE(s.water.holder.empty()) << s.label << "'s water has no holder";
        // Several screens may share one water. The first puts its place in the map, a later
        // emplace leaves that entry as it is, and the next line compares the later screen's place
        // with it.
        const auto [it, first] = place.emplace(s.water.stem, s.water.load);
        EXPECT_EQ(it->second, s.water.load) << s.water.stem << " has two places among the loads";
        const json m = manifest("water/" + std::string(s.water.stem));
        ASSERT_TRUE(m.is_object()) << "water/" << s.water.stem << ": no cooked manifest";
        EXPECT_NE(find(m["root"], std::string(s.water.stem)), nullptr)
            << "water/" << s.water.stem << " has no instance '" << s.water.stem << "'";
    }
    // One slot for each distinct water, not for each screen; an empty slot means the place is
    // still free.
    std::vector<std::string_view> by_place(place.size());
    for (const auto& [stem, load] : place) {
        // Must stop the test, because the place less one is used as an index just below. It also
        // catches gaps: three waters with places 1, 2 and 4 fail on the 4.
        ASSERT_TRUE(load >= 1 && load <= static_cast<int>(place.size()))
            << stem << " has the place " << load << " among " << place.size() << " loads";
        EXPECT_EQ(by_place[load - 1], "") << stem << " shares its place " << load;
        by_place[load - 1] = stem;
    }
    // With places in range and none shared, the slots are filled without gaps, so the game's load
    // list must match in order as well as in content.
    EXPECT_EQ(game::water_loads(), by_place);
}

TEST(ArtNames, EveryScreenHasItsArt) {
    for (const auto& s : game::kScreens)
        EXPECT_TRUE(manifest("screens/" + std::string(s.label)).is_object())
            << "no screen for " << s.label;
}

// The shell's own screens and symbols: what the title, menus, bar, panels and intro address.
TEST(ArtNames, ShellNamesFramesAndLabels) {
    // Each entry pairs a manifest with the instance names sought anywhere in its tree.
    struct Shell {
        const char* file;
        std::vector<const char*> names;
    };
    const std::vector<Shell> shell = {
        {"screens/title", {"title_screen"}},
        {"screens/main_screen", {"new_game_btn", "load_game_btn", "more_btn", "lg_text"}},
        {"symbols/INGAME_POPUP",
         {"resume_btn", "sound_btn", "instruction_btn", "main_menu_btn", "hs_back"}},
        {"symbols/INTRO",
         {"letter", "amulet", "eyes", "tm", "letterText", "amuletText", "eyesText", "tmText",
          "fitamulet", "qText"}},
        {"symbols/INVENTORY_BAR",
         {"inventory_icon", "inventory_icon_label", "hs_Inventory", "hs_InvScrollUp",
          "hs_InvScrollDown", "hs_Back", "hs_Menu"}},
        {"symbols/PICK_UP_PANEL", {"pickup_list", "pick_up_panel_label"}},
        {"symbols/DIALOGUE_PANEL", {"dialogue"}},
    };
    for (const auto& s : shell) {
        const json m = manifest(s.file);
        // A missing manifest ends the test, while a missing name below is only recorded, so one
        // run lists all the names a file lacks.
        ASSERT_TRUE(m.is_object()) << s.file << ": no cooked manifest";
        for (const char* name : s.names)
            EXPECT_NE(find(m["root"], name), nullptr)
                << s.file << " has no instance '" << name << "'";
    }
    std::set<std::string> items;
    for (const auto& row : game::kItems) items.insert(std::string(row.id));
    // The inventory icon needs one label more than the items, for a slot that holds nothing; the
    // pick-up list is checked against the items alone.
    auto with_empty = items;
    with_empty.insert("empty");
    struct Labelled {
        const char* file;
        const char* name;
        std::set<std::string> labels;
    };
    for (const auto& l : std::vector<Labelled>{
             {"symbols/INVENTORY_BAR", "inventory_icon", with_empty},
             {"symbols/PICK_UP_PANEL", "pickup_list", items},
         }) {
        const json m = manifest(l.file);
        ASSERT_TRUE(m.is_object()) << l.file;
        const json* node = find(m["root"], l.name);
        ASSERT_NE(node, nullptr) << l.file << ": " << l.name;
        const auto have = frame_labels(*node);
        // Asks only that the wanted labels be present; the art may hold others. An item added to
        // the game's table is asked for here without a change to the test.
        for (const auto& want : l.labels)
            EXPECT_TRUE(have.count(want)) << l.file << ": " << l.name << " lacks label " << want;
    }
    const json popup = manifest("symbols/INGAME_POPUP");
    ASSERT_TRUE(popup.is_object());
    // Unlike the checks above, this one is exact and looks at the root's own labels: an extra
    // label fails it as much as a missing one.
    EXPECT_EQ(frame_labels(popup["root"]), (std::set<std::string>{"menu", "instructions"}));
    const json intro = manifest("symbols/INTRO");
    ASSERT_TRUE(intro.is_object());
    // Exactly four frames, so adding one to the intro's art means changing this number too.
    EXPECT_EQ(intro["root"]["frames"].size(), 4u);
}

// What the shrine, the final chamber and the ending address in code, beyond their rows.
TEST(ArtNames, ShrineChamberAndEndingNamesAndFrames) {
    struct Want {
        const char* file;
        std::string name;
        // The least number of frames wanted; 0, as for the dialogue, asks only that the instance
        // exist.
        std::size_t frames;
    };
    std::vector<Want> wants = {
        {"screens/scene11", "s11_Boat", 1},     {"screens/scene11", "s11_Door", 2},
        {"screens/scene11", "hs_s11_Door", 1},  {"screens/scene12", "s12_Lion", 5},
        {"screens/scene12", "s12_Question", 1}, {"screens/scene12", "dialogue", 0},
        {"screens/scene12", "s12_Door1", 1},    {"screens/scene12", "s12_Door2", 1},
        {"screens/scene12", "s12_Exit", 1},     {"screens/end", "whiteScreen", 1},
        {"screens/end", "credits", 1},
    };
    // The shields come from the shrine's own table, so one added there is checked here too, with
    // the same four frames.
    for (const auto& t : game::Shrine::s11_success_array)
        wants.push_back({"screens/scene11", t.shield, 4});
    for (const auto& b : game::FinalChamber::s12_button_array) {
        // Each button has two instances, its area and its picture, and both must be in the art.
        wants.push_back({"screens/scene12", b.area, 1});
        wants.push_back({"screens/scene12", b.picture, 1});
    }
    for (const auto& w : wants) {
        const json m = manifest(w.file);
        ASSERT_TRUE(m.is_object()) << w.file;
        const json* node = find(m["root"], w.name);
        ASSERT_NE(node, nullptr) << w.file << " has no instance '" << w.name << "'";
        // Skipped for 0, so the frame list is not read on a node that is not asked to have one.
        if (w.frames) {
            EXPECT_GE((*node)["frames"].size(), w.frames) << w.file << ": " << w.name;
        }
    }
}

}  // namespace
