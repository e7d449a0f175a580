// The stone sequence's blocking screen never outlives its visit: whatever leads away from the
// stones while the frog hops (here the main menu), nothing of them is left to catch a tap.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/stage.hpp"
#include "game/interaction/panels.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/game_state.hpp"
#include "support/headless_game.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// On the stones with the frog placed and the order not yet found.
fs::path saved_on_the_stones() {
    const fs::path dir =
        fs::temp_directory_path() / ("stardoor-stones-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    json items = json::object(), puzzles = json::object();
    for (const auto& row : game::kItems)
        items[std::string(row.id)] = {
            row.id == "frog" ? std::string("used") : std::string(row.new_game_state),
            std::string(row.display_name)};
    for (const auto& row : game::kPuzzles)
        puzzles[std::string(row.id)] = {std::string(row.new_game_state)};
    std::ofstream(dir / "KQRD2.json") << json{
        {"save_game_state", "saved"},
        {"save_current_scene", "puzzle01"},
        {"save_inventory_items_array", json::array()},
        {"save_game_objects_array", items},
        {"save_puzzle_array", puzzles}}.dump();
    return dir;
}

// The test removes the store itself once it has looked at it.
struct Game : test_support::HeadlessGame {
    explicit Game(const fs::path& store) : HeadlessGame(store, false) {}
    bool on_stage(const std::string& name) {
        for (const auto& c : app.stage().root().shared_children())
            if (c->name() == name) return true;
        return false;
    }
};

TEST(StoneSequence, LeavingWhileTheFrogHopsTakesTheBlockingScreenAway) {
    const fs::path store = saved_on_the_stones();
    Game g(store);
    ASSERT_TRUE(g.tap("title_screen"));
    ASSERT_TRUE(g.tap("load_game_btn"));
    ASSERT_EQ(g.root.shown_label(), "puzzle01");
    g.run(1);
    EXPECT_NE(g.app.stage().find_visible("p01_block_screen"), nullptr);

    g.root.show_screen("main_screen");
    EXPECT_FALSE(g.on_stage("p01_block_screen"));
    // The lesson would have reached its hint and its end by now: nothing of it shows.
    g.run(8);
    EXPECT_TRUE(g.root.panels_part().open().empty());
    EXPECT_FALSE(g.on_stage("p01_block_screen"));
    // The menu takes taps again.
    ASSERT_TRUE(g.tap("new_game_btn"));
    EXPECT_EQ(g.root.shown_label(), "scene01");
    fs::remove_all(store);
}

// A fresh visit gets its own blocking screen; one made for an earlier visit never comes back.
TEST(StoneSequence, EachVisitHasOneBlockingScreenOfItsOwn) {
    const fs::path store = saved_on_the_stones();
    Game g(store);
    ASSERT_TRUE(g.tap("title_screen"));
    ASSERT_TRUE(g.tap("load_game_btn"));
    g.run(1);
    g.root.show_screen("scene02");
    g.root.show_screen("puzzle01");
    int blocks = 0;
    for (const auto& c : g.app.stage().root().shared_children())
        blocks += c->name() == "p01_block_screen";
    EXPECT_EQ(blocks, 1);
    g.run(8);
    EXPECT_EQ(g.app.stage().find_visible("p01_block_screen"), nullptr);
    fs::remove_all(store);
}

}  // namespace
