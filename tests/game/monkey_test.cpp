// The monkey (support/monkey.hpp) plays from a new game and from saved games placed on every
// screen; the game's invariants must hold after every step, and over the run items must have
// been picked up and used and puzzles moved.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/shell/screens.hpp"
#include "support/monkey.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::Monkey;
using test_support::MonkeyTally;

TEST(Monkey, PlaysFromEveryScreenAndKeepsTheInvariants) {
    const fs::path base =
        fs::temp_directory_path() / ("stardoor-monkey-" + std::to_string(::getpid()));
    MonkeyTally tally;
    std::mt19937 rng(20261223);
    const int steps = test_support::monkey_steps_per_session();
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
            test_support::place_monkey_saved_game(store, std::string(screen.label), rng, wanted);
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
