/*
 * Drives the headless game with random but plausible input, verifies the game's state after each
 * step, and builds saved games for such runs to start from. In a round, step() turns a random draw
 * into one action, then check() compares items, puzzles and the bar with the best ranks remembered
 * so far and adds to the caller's tally. baseline() sets those ranks: continue_game() calls it
 * after loading, and check() calls it when the game's serial changes. The monkey's choices come
 * from one seeded generator, so adding or moving a draw changes what a given seed plays.
 */
#include "support/monkey.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>

#include "game/guide/targets.hpp"
#include "game/interaction/inventory_bar.hpp"
#include "game/interaction/panels.hpp"
#include "game/interaction/rule_tables.hpp"
#include "game/interaction/screen_rules.hpp"
#include "game/shell/consistency.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/screen_flow.hpp"
#include "game/shell/screens.hpp"

namespace test_support {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A state's rank is its place in kItemStates. A string missing from the table ranks as the table's
// length, above the known states, and check() catches it with its upper bound of 4.
int item_rank(const std::string& s) {
    const auto it = std::find(game::kItemStates.begin(), game::kItemStates.end(), s);
    return static_cast<int>(it - game::kItemStates.begin());
}

// Ranks need only rise, so a jump from access (1) straight to solved (6) is fine and counts as one
// move. An unknown state gives -1, which check() refuses.
int puzzle_rank(const std::string& s) {
    // "solved" comes after the quiz's steps.
    static const std::map<std::string, int> rank{{"no_access", 0}, {"access", 1},  {"solved1", 2},
                                                 {"solved2", 3},   {"solved3", 4}, {"solved4", 5},
                                                 {"solved", 6}};
    const auto it = rank.find(s);
    return it == rank.end() ? -1 : it->second;
}

}  // namespace

MonkeyTally& MonkeyTally::operator+=(const MonkeyTally& o) {
    picked += o.picked;
    used += o.used;
    puzzles_moved += o.puzzles_moved;
    steps += o.steps;
    for (const auto& [label, n] : o.screens) screens[label] += n;
    return *this;
}

json MonkeyTally::to_json() const {
    return {{"picked", picked},
            {"used", used},
            {"puzzles_moved", puzzles_moved},
            {"steps", steps},
            {"screens", screens}};
}

// at() throws on a missing key, so an incomplete tally fails loudly instead of reading as zeros.
MonkeyTally MonkeyTally::from_json(const json& j) {
    MonkeyTally t;
    t.picked = j.at("picked").get<int>();
    t.used = j.at("used").get<int>();
    t.puzzles_moved = j.at("puzzles_moved").get<int>();
    t.steps = j.at("steps").get<int>();
    t.screens = j.at("screens").get<std::map<std::string, int>>();
    return t;
}

// The tally is held by reference, so it must outlive the monkey.
Monkey::Monkey(const fs::path& store, std::uint32_t seed, MonkeyTally& tally)
    : game_(store, false), rng_(seed), tally_(tally) {}

double Monkey::u() {
    return std::uniform_real_distribution<double>(0, 1)(rng_);
}

// A real tap on the painted middle of an object, one frame after the last.
bool Monkey::tap(engine::DisplayObject& o) {
    // The centre is taken before the frame runs. False means there was nothing painted to aim at;
    // true says only that the tap was sent, not that the object took it.
    const auto c = engine::Stage::painted_centre(o);
    if (!c) return false;
    game_.app.frame(1.0 / 15);
    game_.app.stage().tap(c->x, c->y);
    return true;
}

bool Monkey::tap(const std::string& name) {
    return game_.tap(name);
}

void Monkey::continue_game() {
    ASSERT_TRUE(tap("title_screen"));
    ASSERT_TRUE(tap("load_game_btn")) << "the saved game was not offered";
    // The loaded items and puzzles may stand in any state, so their ranks are taken only now;
    // taken before the load they would describe another game.
    baseline();
}

void Monkey::play(int steps) {
    for (int i = 0; i < steps && !game_.platform.quit_requested; ++i) {
        step();
        check(i);
        // A failed ASSERT returns only from check() itself, so the loop has to look for the
        // failure to stop.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

void Monkey::step() {
    auto& stage = game_.app.stage();
    auto& root = game_.root;
    // What a tap can reach now, as the game tells it: with the in-game menu open, only its
    // buttons. A player opens the menu now and then.
    std::vector<engine::DisplayObject*> things;
    for (const auto& t : game::describe_targets(root)) things.push_back(t.object);
    auto* menu = stage.find_visible("ingame_menu");
    // While the menu is shut its button leaves the list, so the ordinary pick below cannot open it
    // and the 2% branch sets the pace.
    if (!menu) std::erase_if(things, [](auto* o) { return o->name() == "hs_Menu"; });
    // One draw decides the action, so each bound depends on the branches above it. With no menu or
    // panel open and items in a visible bar, a draw below 0.02 opens the menu, below 0.06 waits,
    // below 0.3 uses an item, below 0.36 taps anywhere, and the remaining 64% tap a target. An
    // open panel claims 0.06 to 0.5, so a draw of 0.2 then taps the panel instead of using an
    // item.
    const double r = u();
    if (r < 0.02 && !menu) {
        tap("hs_Menu");
    } else if (r < 0.06) {
        const double rate = game_.platform.frame_rate();
        const double secs = u() * 2.5;
        for (double t = 0; t < secs; t += 1.0 / rate) game_.app.frame(1.0 / rate);
    } else if (r < 0.5 && !root.panels_part().open().empty()) {
        // Panels are read and closed, mostly.
        tap(*root.panels_part().open().back().panel);
    } else if (r < 0.3 && root.bar().bar()->visible() && !root.inventory_items_array->empty()) {
        use_held_item();
    } else if (r < 0.36) {
        game_.app.frame(1.0 / 15);
        stage.tap(u() * 960, u() * 540);
    } else if (!things.empty()) {
        tap(*pick(things));
    } else {
        game_.app.frame(1.0 / 15);
    }
}

void Monkey::use_held_item() {
    auto& root = game_.root;
    std::vector<engine::DisplayObject*> spots, wanting, fitting;
    std::vector<std::string> asked;  // held items that a spot of the screen asks for
    for (const auto& t : game::describe_targets(root)) {
        if (t.kind == game::TargetKind::Control || t.kind == game::TargetKind::Panel) continue;
        spots.push_back(t.object);
        if (t.kind != game::TargetKind::Spot) continue;
        wanting.push_back(t.object);
        // Only items held right now count. An item that several rows need is listed several times
        // and is drawn more often for it.
        for (const game::UseRow* row : game::use_rows(root.shown_label(), t.object->name()))
            if (!row->needs.empty() && root.item_state(std::string(row->needs)) == "inventory")
                asked.emplace_back(row->needs);
    }
    // Scroll to some held item, now and then to one the screen asks for, and select it.
    const std::size_t held = root.inventory_items_array->size();
    if (!asked.empty() && u() < 0.4) {
        const std::string want = pick(asked);
        // The count of held items bounds the presses, so the loop ends even if the icon does not
        // come to show the wanted item.
        for (std::size_t i = 0; i < held && root.bar().inventory_icon->current_label() != want; ++i)
            tap("hs_InvScrollUp");
    } else {
        // With 3 items held this gives 0, 1 or 2 presses.
        const int scrolls = static_cast<int>(u() * static_cast<double>(held));
        for (int i = 0; i < scrolls; ++i) tap(u() < 0.8 ? "hs_InvScrollUp" : "hs_InvScrollDown");
    }
    tap("hs_Inventory");
    // A player tries an item where something seems to want one, most of all where it looks as
    // if it fits.
    const std::string& selected = root.bar().item_loaded;
    // The name selected refers to the bar's own field, so it holds what the tap on hs_Inventory
    // left there, not what was loaded before the scrolling.
    for (auto* o : wanting) {
        const auto rows = game::use_rows(root.shown_label(), o->name());
        if (std::any_of(rows.begin(), rows.end(),
                        [&](const game::UseRow* row) { return row->needs == selected; }))
            fitting.push_back(o);
    }
    // When something fits, half the tries go to a fitting spot, 35% (0.5 x 0.7) to one that wants
    // some item and 15% to any spot. Each list is part of the next, so the later choices may still
    // hit a fitting spot.
    if (!fitting.empty() && u() < 0.5)
        tap(*pick(fitting));
    else if (!wanting.empty() && u() < 0.7)
        tap(*pick(wanting));
    else if (!spots.empty())
        tap(*pick(spots));
}

void Monkey::baseline() {
    auto& root = game_.root;
    serial_ = root.game_serial();
    for (const auto& row : game::kItems)
        best_item_[std::string(row.id)] = item_rank(root.item_state(std::string(row.id)));
    for (const auto& row : game::kPuzzles)
        best_puzzle_[std::string(row.id)] = puzzle_rank(root.puzzle_state(std::string(row.id)));
}

void Monkey::check(int step) {
    auto& root = game_.root;
    ++tally_.steps;
    ++tally_.screens[root.shown_label()];
    // A new game, or the main menu and a saved game loaded again, starts the count anew.
    if (root.game_serial() != serial_) baseline();
    const auto& inv = *root.inventory_items_array;
    for (const auto& row : game::kItems) {
        const std::string id(row.id);
        const auto n = std::count(inv.begin(), inv.end(), id);
        // The list and the item states must agree both ways: an item in state inventory is listed
        // exactly once, any other not at all.
        ASSERT_EQ(n, root.item_state(id) == "inventory" ? 1 : 0) << id << " at step " << step;
        const int rank = item_rank(root.item_state(id));
        ASSERT_LT(rank, 4) << id;
        ASSERT_GE(rank, best_item_[id]) << id << " went back at step " << step;
        // Progress is counted when a rank is first reached. An item that goes from below 2 to 3
        // within one step counts as used but not as picked.
        if (rank == 2 && best_item_[id] < 2) ++tally_.picked;
        if (rank == 3 && best_item_[id] < 3) ++tally_.used;
        best_item_[id] = rank;
    }
    for (const auto& row : game::kPuzzles) {
        const std::string id(row.id);
        const int rank = puzzle_rank(root.puzzle_state(id));
        ASSERT_GE(rank, 0) << id;
        ASSERT_GE(rank, best_puzzle_[id]) << id << " went back at step " << step;
        if (rank > best_puzzle_[id]) ++tally_.puzzles_moved;
        best_puzzle_[id] = rank;
    }
    // Exactly one glow lies on the icon: white while selected, black otherwise.
    const auto& bar = root.bar();
    const auto& glow = bar.inventory_icon->glow();
    ASSERT_TRUE(glow.has_value());
    // The selection is kept both as the loaded item and as the icon's state; the glow and that
    // state must both agree with item_loaded.
    const bool selected = bar.item_loaded != "empty";
    ASSERT_EQ(*glow == root.flow().glow_white, selected) << "step " << step;
    ASSERT_EQ(bar.inventory_icon_state == "selected", selected);
}

json monkey_saved_game(const std::string& label, std::mt19937& rng, bool wanted) {
    std::uniform_int_distribution<int> four(0, 3), three(0, 2);
    std::set<std::string_view> held;
    if (wanted)
        for (const auto& r : game::kUseRows)
            if (r.screen == label && !r.needs.empty()) held.insert(r.needs);
    json items = json::object(), puzzles = json::object(), inv = json::array();
    for (const auto& row : game::kItems) {
        // Items that the screen needs are forced into the inventory without a draw; the others get
        // one of the first four states. The state is element 0 of each entry, which the passes
        // below rewrite.
        const std::string st =
            held.count(row.id)
                ? "inventory"
                : std::string(game::kItemStates[static_cast<std::size_t>(four(rng))]);
        items[std::string(row.id)] = {st, std::string(row.display_name)};
    }
    // The quiz's steps solved1 to solved4 are not drawn.
    static const char* kStates[] = {"no_access", "access", "solved"};
    for (const auto& row : game::kPuzzles) puzzles[std::string(row.id)] = {kStates[three(rng)]};
    // A game that play can reach: what a use hands out or opens comes only once its item is
    // used. A made item held with its source gives way to one of the two.
    for (const auto& r : game::kUseRows) {
        if (r.needs.empty()) continue;
        auto& source = items[std::string(r.needs)][0];
        for (const auto& st : r.steps) {
            if (st.op == game::Step::PickUp) {
                auto& made = items[std::string(st.a)][0];
                // Say the source is in access and the made item in inventory: the coin either
                // turns the source to used or puts the made item back to access. A source already
                // used needs no change.
                if ((made == "inventory" || made == "used") && source != "used") {
                    if (std::uniform_int_distribution<int>(0, 1)(rng))
                        source = "used";
                    else
                        made = "access";
                }
            } else if (st.op == game::Step::SetPuzzle && source != "used") {
                puzzles[std::string(st.a)] = {"no_access"};
            }
        }
    }
    // A puzzle screen whose ways in all need its puzzle open is saved only once it is: the item
    // whose use opens it has been used.
    for (const auto p : game::puzzles_open_on(label)) {
        // This has to follow the pass above, which may just have closed the puzzle.
        if (puzzles[p][0] != "no_access") continue;
        puzzles[std::string(p)] = {"access"};
        for (const auto& r : game::kUseRows)
            for (const auto& st : r.steps)
                if (st.op == game::Step::SetPuzzle && st.a == p && !r.needs.empty())
                    items[std::string(r.needs)][0] = "used";
    }
    // The list is built last, since both passes change item states; built earlier it could break
    // the match that check() demands.
    for (const auto& row : game::kItems)
        if (items[std::string(row.id)][0] == "inventory") inv.push_back(std::string(row.id));
    return {{"save_game_state", "saved"},
            {"save_current_scene", label},
            {"save_inventory_items_array", inv},
            {"save_game_objects_array", items},
            {"save_puzzle_array", puzzles}};
}

void place_monkey_saved_game(const fs::path& store, const std::string& label, std::mt19937& rng,
                             bool wanted) {
    fs::create_directories(store);
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // function returns.
    std::ofstream(store / "KQRD2.json") << monkey_saved_game(label, rng, wanted).dump();
}

int monkey_steps_per_session() {
    const char* env = std::getenv("STARDOOR_MONKEY_STEPS");
    // Text that is no number reads as 0 and is raised to 1, so a session takes at least one step.
    return env ? std::max(1, std::atoi(env)) : 120;
}

}  // namespace test_support
