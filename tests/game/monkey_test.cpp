// A monkey plays as a player would: it taps the things on show that take taps, scrolls and
// selects in the bar, tries held items on the spots of the screen, and waits; it starts from a
// new game and from saved games placed on every screen. The game's invariants must hold after
// every step, and over the run items must have been picked up and used and puzzles moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include <nlohmann/json.hpp>

#include "backends/headless/headless_platform.hpp"
#include "engine/app/app.hpp"
#include "game/interaction/inventory_bar.hpp"
#include "game/interaction/panels.hpp"
#include "game/interaction/rule_tables.hpp"
#include "game/interaction/screen_rules.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/screen_flow.hpp"
#include "game/shell/screens.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

int item_rank(const std::string& s) {
    const auto it = std::find(game::kItemStates.begin(), game::kItemStates.end(), s);
    return static_cast<int>(it - game::kItemStates.begin());
}

int puzzle_rank(const std::string& s) {
    // "solved" comes after the quiz's steps.
    static const std::map<std::string, int> rank{{"no_access", 0}, {"access", 1},  {"solved1", 2},
                                                 {"solved2", 3},   {"solved3", 4}, {"solved4", 5},
                                                 {"solved", 6}};
    const auto it = rank.find(s);
    return it == rank.end() ? -1 : it->second;
}

// What happened over the whole run, summed over every session.
struct Tally {
    int picked = 0, used = 0, puzzles_moved = 0, steps = 0;
    std::map<std::string, int> screens;
};

// Everything on show that carries a tap handler, topmost last.
void handled(engine::DisplayObject& o, std::vector<engine::DisplayObject*>& out) {
    if (!o.visible() || !o.tappable()) return;
    if (!o.handlers().empty()) out.push_back(&o);
    std::vector<engine::DisplayObject*> kids;
    o.collect_children(kids);
    for (auto* k : kids) handled(*k, out);
}

class Monkey {
  public:
    Monkey(const fs::path& store, std::uint32_t seed, Tally& tally)
        : platform_({"x86_64", fs::path(STARDOOR_ASSETS), store}),
          app_(platform_),
          root_(app_, {}),
          rng_(seed),
          tally_(tally) {
        for (int i = 0; i < 10 && !root_.ready(); ++i) app_.frame(1.0 / 30);
    }

    bool ready() const { return root_.ready(); }
    game::GameRoot& root() { return root_; }

    // A real tap on the painted middle of an object, one frame after the last.
    bool tap(engine::DisplayObject& o) {
        const auto c = engine::Stage::painted_centre(o);
        if (!c) return false;
        app_.frame(1.0 / 15);
        app_.stage().tap(c->x, c->y);
        return true;
    }
    bool tap(const std::string& name) {
        auto* o = app_.stage().find_visible(name);
        return o && tap(*o);
    }

    // From the title to the saved game, as a player continues one.
    void continue_game() {
        ASSERT_TRUE(tap("title_screen"));
        ASSERT_TRUE(tap("load_game_btn")) << "the saved game was not offered";
        baseline();
    }

    void play(int steps) {
        for (int i = 0; i < steps && !platform_.quit_requested; ++i) {
            step();
            check(i);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

  private:
    double u() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
    template <class T>
    T& pick(std::vector<T>& v) {
        return v[static_cast<std::size_t>(u() * v.size()) % v.size()];
    }

    void step() {
        // The in-game menu, when open, is all there is to tap; a player opens it now and then.
        std::vector<engine::DisplayObject*> things;
        auto* menu = app_.stage().find_visible("ingame_menu");
        handled(menu ? *menu : app_.stage().root(), things);
        if (!menu) std::erase_if(things, [](auto* o) { return o->name() == "hs_Menu"; });
        const double r = u();
        if (r < 0.02 && !menu) {
            tap("hs_Menu");
        } else if (r < 0.06) {
            const double secs = u() * 2.5;
            for (double t = 0; t < secs; t += 1.0 / platform_.frame_rate())
                app_.frame(1.0 / platform_.frame_rate());
        } else if (r < 0.5 && !root_.panels_part().open().empty()) {
            // Panels are read and closed, mostly.
            tap(*root_.panels_part().open().back().panel);
        } else if (r < 0.3 && root_.bar().bar()->visible() &&
                   !root_.inventory_items_array->empty()) {
            std::vector<engine::DisplayObject*> spots, wanting, fitting;
            handled(root_.screen(), spots);
            std::vector<std::string> asked;  // held items that a spot of the screen asks for
            for (auto* o : spots)
                if (std::any_of(
                        o->handlers().begin(), o->handlers().end(),
                        [](const engine::Handler& h) { return h.op == "use_inventory_item"; })) {
                    wanting.push_back(o);
                    for (const game::UseRow* row : game::use_rows(root_.shown_label(), o->name()))
                        if (!row->needs.empty() &&
                            root_.item_state(std::string(row->needs)) == "inventory")
                            asked.emplace_back(row->needs);
                }
            // Scroll to some held item, now and then to one the screen asks for, and select it.
            const std::size_t held = root_.inventory_items_array->size();
            if (!asked.empty() && u() < 0.4) {
                const std::string want = pick(asked);
                for (std::size_t i = 0;
                     i < held && root_.bar().inventory_icon->current_label() != want; ++i)
                    tap("hs_InvScrollUp");
            } else {
                const int scrolls = static_cast<int>(u() * held);
                for (int i = 0; i < scrolls; ++i)
                    tap(u() < 0.8 ? "hs_InvScrollUp" : "hs_InvScrollDown");
            }
            tap("hs_Inventory");
            // A player tries an item where something seems to want one, most of all where it
            // looks as if it fits.
            const std::string& selected = root_.bar().item_loaded;
            for (auto* o : wanting) {
                const auto rows = game::use_rows(root_.shown_label(), o->name());
                if (std::any_of(rows.begin(), rows.end(),
                                [&](const game::UseRow* row) { return row->needs == selected; }))
                    fitting.push_back(o);
            }
            if (!fitting.empty() && u() < 0.5)
                tap(*pick(fitting));
            else if (!wanting.empty() && u() < 0.7)
                tap(*pick(wanting));
            else if (!spots.empty())
                tap(*pick(spots));
        } else if (r < 0.36) {
            app_.frame(1.0 / 15);
            app_.stage().tap(u() * 960, u() * 540);
        } else if (!things.empty()) {
            tap(*pick(things));
        } else {
            app_.frame(1.0 / 15);
        }
    }

    void baseline() {
        game_ = root_.game_serial();
        for (const auto& row : game::kItems)
            best_item_[std::string(row.id)] = item_rank(root_.item_state(std::string(row.id)));
        for (const auto& row : game::kPuzzles)
            best_puzzle_[std::string(row.id)] =
                puzzle_rank(root_.puzzle_state(std::string(row.id)));
    }

    void check(int step) {
        ++tally_.steps;
        ++tally_.screens[root_.shown_label()];
        // A new game, or the main menu and a saved game loaded again, starts the count anew.
        if (root_.game_serial() != game_) baseline();
        const auto& inv = *root_.inventory_items_array;
        for (const auto& row : game::kItems) {
            const std::string id(row.id);
            const auto n = std::count(inv.begin(), inv.end(), id);
            ASSERT_EQ(n, root_.item_state(id) == "inventory" ? 1 : 0) << id << " at step " << step;
            const int rank = item_rank(root_.item_state(id));
            ASSERT_LT(rank, 4) << id;
            ASSERT_GE(rank, best_item_[id]) << id << " went back at step " << step;
            if (rank == 2 && best_item_[id] < 2) ++tally_.picked;
            if (rank == 3 && best_item_[id] < 3) ++tally_.used;
            best_item_[id] = rank;
        }
        for (const auto& row : game::kPuzzles) {
            const std::string id(row.id);
            const int rank = puzzle_rank(root_.puzzle_state(id));
            ASSERT_GE(rank, 0) << id;
            ASSERT_GE(rank, best_puzzle_[id]) << id << " went back at step " << step;
            if (rank > best_puzzle_[id]) ++tally_.puzzles_moved;
            best_puzzle_[id] = rank;
        }
        // Exactly one glow lies on the icon: white while selected, black otherwise.
        const auto& bar = root_.bar();
        const auto& glow = bar.inventory_icon->glow();
        ASSERT_TRUE(glow.has_value());
        const bool selected = bar.item_loaded != "empty";
        ASSERT_EQ(*glow == root_.flow().glow_white, selected) << "step " << step;
        ASSERT_EQ(bar.inventory_icon_state == "selected", selected);
    }

    backends::HeadlessPlatform platform_;
    engine::App app_;
    game::GameRoot root_;
    std::mt19937 rng_;
    Tally& tally_;
    std::uint64_t game_ = 0;
    std::map<std::string, int> best_item_, best_puzzle_;
};

// A saved game on `label`: every item in one of its states, drawn at random, and the inventory
// list that goes with them; puzzles in any state. With `wanted`, the items that the spots of the
// screen want are held, as a player arriving with them would.
json saved_game(const std::string& label, std::mt19937& rng, bool wanted) {
    std::uniform_int_distribution<int> four(0, 3), three(0, 2);
    std::set<std::string_view> held;
    if (wanted)
        for (const auto& r : game::kUseRows)
            if (r.screen == label && !r.needs.empty()) held.insert(r.needs);
    json items = json::object(), puzzles = json::object(), inv = json::array();
    for (const auto& row : game::kItems) {
        const std::string st =
            held.count(row.id)
                ? "inventory"
                : std::string(game::kItemStates[static_cast<std::size_t>(four(rng))]);
        items[std::string(row.id)] = {st, std::string(row.display_name)};
    }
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
    for (const auto& row : game::kItems)
        if (items[std::string(row.id)][0] == "inventory") inv.push_back(std::string(row.id));
    return {{"save_game_state", "saved"},
            {"save_current_scene", label},
            {"save_inventory_items_array", inv},
            {"save_game_objects_array", items},
            {"save_puzzle_array", puzzles}};
}

int steps_per_run() {
    const char* env = std::getenv("STARDOOR_MONKEY_STEPS");
    return env ? std::max(1, std::atoi(env)) : 120;
}

TEST(Monkey, PlaysFromEveryScreenAndKeepsTheInvariants) {
    const fs::path base =
        fs::temp_directory_path() / ("stardoor-monkey-" + std::to_string(::getpid()));
    Tally tally;
    std::mt19937 rng(20261223);
    const int steps = steps_per_run();
    int run = 0;
    {
        // A new game, played longer: the first pick-ups and uses come from here.
        fs::create_directories(base / "new");
        Monkey m(base / "new", rng(), tally);
        ASSERT_TRUE(m.ready());
        m.play(steps * 10);
        if (HasFatalFailure()) return;
    }
    for (const auto& screen : game::kScreens) {
        if (!game::is_game_screen(screen.label)) continue;
        for (bool wanted : {true, false}) {
            const fs::path store = base / std::to_string(++run);
            fs::create_directories(store);
            std::ofstream(store / "KQRD2.json")
                << saved_game(std::string(screen.label), rng, wanted).dump();
            Monkey m(store, rng(), tally);
            ASSERT_TRUE(m.ready());
            m.continue_game();
            if (HasFatalFailure()) return;
            EXPECT_EQ(m.root().shown_label(), screen.label);
            m.play(steps);
            if (HasFatalFailure()) return;
        }
    }
    // The monkey must have played, not only tapped.
    EXPECT_GT(tally.picked, 0) << "nothing was picked up";
    EXPECT_GT(tally.used, 0) << "nothing was used";
    EXPECT_GT(tally.puzzles_moved, 0) << "no puzzle moved";
    EXPECT_GT(tally.screens.size(), 20u) << "too few screens were reached";
    std::printf("monkey: %d steps, %d picked up, %d used, %d puzzle moves, %zu screens\n",
                tally.steps, tally.picked, tally.used, tally.puzzles_moved, tally.screens.size());
    std::error_code ec;
    fs::remove_all(base, ec);
}

}  // namespace
