// The credits of the ending: they rest at exactly -1980 from wherever the strip is placed, and
// their roll belongs to the visit that started it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/clip.hpp"
#include "game/shell/game_root.hpp"
#include "support/headless_game.hpp"

namespace {

namespace fs = std::filesystem;

struct Game : test_support::HeadlessGame {
    Game() : HeadlessGame(test_support::temp_store("ending")) {}
    engine::DisplayObject& credits() { return root.screen().find("credits"); }
};

constexpr int kFadeFrames = 75;  // 5 s at 15 frames a second

TEST(Ending, CreditsComeToRestAtExactlyMinus1980FromAnyPlacedPosition) {
    struct Case {
        double placed;
        int frames_to_rest;  // displayed frames of the roll until the strip rests
    };
    // Step by step: at -1980 or more the strip moves 5 left; below, it is put back and rests.
    const Case cases[] = {{0, 398}, {3, 398}, {-1977, 2}, {-1980, 2}, {-1983, 1}, {-2500, 1}};
    for (const auto& c : cases) {
        Game g;
        g.root.show_screen("end");
        g.credits().set_x(c.placed);
        g.frames(kFadeFrames - 1);
        EXPECT_EQ(g.credits().x(), c.placed) << "still during the fade, placed at " << c.placed;
        // The fade's end starts the roll; its first step comes in the same frame.
        g.frames(c.frames_to_rest);
        EXPECT_EQ(g.credits().x(), -1980) << "placed at " << c.placed;
        if (c.frames_to_rest > 1) {
            Game h;
            h.root.show_screen("end");
            h.credits().set_x(c.placed);
            h.frames(kFadeFrames - 1 + c.frames_to_rest - 1);
            EXPECT_LT(h.credits().x(), -1980 + 5)
                << "one frame before rest, placed at " << c.placed;
            EXPECT_NE(h.credits().x(), -1980) << "placed at " << c.placed;
        }
        g.frames(30);
        EXPECT_EQ(g.credits().x(), -1980) << "at rest, placed at " << c.placed;
    }
}

TEST(Ending, LeavingStopsTheRollSoALaterVisitFadesWithItsStripStill) {
    Game g;
    g.root.show_screen("end");
    g.frames(kFadeFrames + 40);
    EXPECT_LT(g.credits().x(), 0) << "the credits roll";
    const auto old_strip = g.credits().shared_from_this();
    const double left_at = old_strip->x();
    g.root.show_screen("main_screen");
    g.frames(3);
    EXPECT_EQ(old_strip->x(), left_at) << "the roll stops when the screen is left";
    g.root.show_screen("end");
    g.frames(kFadeFrames - 1);
    EXPECT_EQ(g.credits().x(), 0) << "the new strip keeps still through its white fade";
    g.frames(1 + 400);
    EXPECT_EQ(g.credits().x(), -1980);
}

}  // namespace
