// The monkey (support/monkey.hpp) plays from a new game and from two saved games placed on
// every screen, one test each so they run side by side; the game's invariants must hold after
// every step. Each writes what it did to the tally folder, and the tally test, run after them
// all, fails if together they only tapped: nothing picked up, used or moved, or few screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/shell/screens.hpp"
#include "support/files.hpp"
#include "support/monkey.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kNewGame = "new_game";

// What the shards play: a new game, then every screen a game can be saved on.
std::vector<std::string> shards() {
    std::vector<std::string> out{kNewGame};
    for (const auto& screen : game::kScreens)
        if (game::is_game_screen(screen.label)) out.emplace_back(screen.label);
    return out;
}

fs::path tally_file(const std::string& shard) {
    return fs::path(STARDOOR_MONKEY_TALLY) / (shard + ".json");
}

// Each shard's own seed, so that it plays the same whichever others run.
std::mt19937 shard_rng(const std::string& shard) {
    std::vector<std::uint32_t> key(shard.begin(), shard.end());
    key.push_back(20261223);
    std::seed_seq seq(key.begin(), key.end());
    return std::mt19937(seq);
}

class Monkey : public ::testing::TestWithParam<std::string> {};

TEST_P(Monkey, PlaysFrom) {
    const std::string shard = GetParam();
    // A shard that fails leaves no tally behind, not even an old one.
    std::error_code ec;
    fs::remove(tally_file(shard), ec);
    test_support::TempDir base("monkey-" + shard);
    test_support::MonkeyTally tally;
    std::mt19937 rng = shard_rng(shard);
    const int steps = test_support::monkey_steps_per_session();
    if (shard == kNewGame) {
        // Played longer: the first pick-ups and uses come from here.
        test_support::Monkey m(base.path(), rng(), tally);
        ASSERT_TRUE(m.ready());
        m.play(steps * 10);
        if (HasFatalFailure()) return;
    } else {
        for (bool wanted : {true, false}) {
            SCOPED_TRACE(wanted ? "holding what the screen wants" : "holding items at random");
            const fs::path store = base.path() / (wanted ? "wanted" : "random");
            test_support::place_monkey_saved_game(store, shard, rng, wanted);
            test_support::Monkey m(store, rng(), tally);
            ASSERT_TRUE(m.ready());
            m.continue_game();
            if (HasFatalFailure()) return;
            EXPECT_EQ(m.root().shown_label(), shard);
            m.play(steps);
            if (HasFatalFailure()) return;
        }
    }
    fs::create_directories(tally_file(shard).parent_path());
    test_support::write_file(tally_file(shard), tally.to_json().dump());
}

INSTANTIATE_TEST_SUITE_P(Each, Monkey, ::testing::ValuesIn(shards()),
                         [](const auto& info) { return info.param; });

// Parameterised only so that in one process it runs after the shards, as under ctest.
class MonkeyTally : public ::testing::TestWithParam<const char*> {};

TEST_P(MonkeyTally, ThePlayWasNotOnlyTapping) {
    test_support::MonkeyTally tally;
    for (const auto& shard : shards()) {
        const fs::path f = tally_file(shard);
        ASSERT_TRUE(fs::exists(f)) << shard << " has not played (or failed)";
        tally +=
            test_support::MonkeyTally::from_json(nlohmann::json::parse(test_support::read_file(f)));
    }
    EXPECT_GT(tally.picked, 0) << "nothing was picked up";
    EXPECT_GT(tally.used, 0) << "nothing was used";
    EXPECT_GT(tally.puzzles_moved, 0) << "no puzzle moved";
    EXPECT_GT(tally.screens.size(), 20u) << "too few screens were reached";
    std::printf("monkey: %d steps, %d picked up, %d used, %d puzzle moves, %zu screens\n",
                tally.steps, tally.picked, tally.used, tally.puzzles_moved, tally.screens.size());
}

INSTANTIATE_TEST_SUITE_P(AllShards, MonkeyTally, ::testing::Values("summed"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
