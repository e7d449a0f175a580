// A monkey plays: thousands of random taps and waits over every screen, while the game's
// invariants must hold after each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>

#include "backends/headless/headless_platform.hpp"
#include "engine/app/app.hpp"
#include "game/interaction/inventory_bar.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/screen_flow.hpp"

namespace {

namespace fs = std::filesystem;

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

TEST(Monkey, InvariantsHoldUnderRandomPlay) {
    const fs::path store =
        fs::temp_directory_path() / ("stardoor-monkey-" + std::to_string(::getpid()));
    backends::HeadlessPlatform platform({"x86_64", fs::path(STARDOOR_ASSETS), store});
    engine::App app(platform);
    game::GameRoot root(app, {});
    for (int i = 0; i < 10 && !root.ready(); ++i) app.frame(1.0 / 30);
    ASSERT_TRUE(root.ready());

    std::mt19937 rng(20261223);
    std::uniform_real_distribution<double> ux(0, 960), uy(0, 540), u01(0, 1);
    std::map<std::string, int> best_item, best_puzzle;
    int screens_seen = 0;
    std::map<std::string, bool> seen;

    for (int step = 0; step < 4000; ++step) {
        const double r = u01(rng);
        if (r < 0.02) {
            // Now and then the monkey continues a game somewhere else, as a saved game would.
            const auto& labels = game::kScreenLabels;
            const std::string l(labels[static_cast<std::size_t>(u01(rng) * (labels.size() - 1))]);
            if (l != "title") root.show_screen(l);
        } else if (r < 0.1) {
            const double secs = u01(rng) * 3;
            for (double t = 0; t < secs; t += 1.0 / platform.frame_rate())
                app.frame(1.0 / platform.frame_rate());
        } else {
            app.frame(1.0 / 15);
            app.stage().tap(ux(rng), uy(rng));
        }
        if (!seen[root.shown_label()]) {
            seen[root.shown_label()] = true;
            ++screens_seen;
        }

        // An item is held exactly while its state says so, once each.
        const auto& inv = *root.inventory_items_array;
        for (const auto& row : game::kItems) {
            const std::string id(row.id);
            const auto n = std::count(inv.begin(), inv.end(), id);
            ASSERT_EQ(n, root.item_state(id) == "inventory" ? 1 : 0) << id << " at step " << step;
        }
        // States only move forward, except when a new game starts over.
        const bool new_game = root.current_scene == "scene01" && inv.empty();
        for (const auto& row : game::kItems) {
            const std::string id(row.id);
            const int rank = item_rank(root.item_state(id));
            ASSERT_LT(rank, 4) << id;
            if (!new_game) {
                ASSERT_GE(rank, best_item[id]) << id << " went back at step " << step;
            }
            best_item[id] = rank;
        }
        for (const auto& row : game::kPuzzles) {
            const std::string id(row.id);
            const int rank = puzzle_rank(root.puzzle_state(id));
            ASSERT_GE(rank, 0) << id;
            if (!new_game) {
                ASSERT_GE(rank, best_puzzle[id]) << id << " went back at step " << step;
            }
            best_puzzle[id] = rank;
        }
        // Exactly one glow lies on the icon: white while selected, black otherwise.
        const auto& bar = root.bar();
        const auto& glow = bar.inventory_icon->glow();
        ASSERT_TRUE(glow.has_value());
        const bool selected = bar.item_loaded != "empty";
        ASSERT_EQ(*glow == root.flow().glow_white, selected) << "step " << step;
        ASSERT_EQ(bar.inventory_icon_state == "selected", selected);
    }
    EXPECT_GT(screens_seen, 10);
    std::error_code ec;
    fs::remove_all(store, ec);
}

}  // namespace
