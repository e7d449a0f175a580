// A pick-up spot picks up only an item that lies there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/interaction/panels.hpp"
#include "support/headless_game.hpp"

namespace {

TEST(Pickup, OnlyAnItemStillLyingThereIsTaken) {
    // The spot is armed at entry while the lever lies there; by the tap its state has moved on
    // (as by another way of taking it), and then the tap gives only its sound. States only
    // move forward, so the ones past lying there are all there are.
    struct Case {
        const char* state;
        bool taken;
    };
    const Case cases[] = {{"access", true}, {"inventory", false}, {"used", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        test_support::HeadlessGame g(test_support::temp_store("pickup"));
        g.root.initialise_new_game_objects();
        g.root.show_screen("scene01");
        g.frames(2);
        ASSERT_EQ(g.root.item_state("lever"), "access");
        auto& inv = *g.root.inventory_items_array;
        g.root.set_item_state("lever", c.state);
        if (std::string(c.state) == "inventory") inv.push_back("lever");
        const std::vector<std::string> held(inv.begin(), inv.end());
        auto& sounds = g.platform.audio_.started;
        sounds.clear();
        auto& spot = g.root.screen().find("hs_s01_Lever");
        const auto& lever = g.root.screen().find("s01_Lever");
        ASSERT_TRUE(lever.visible());
        auto armed = [&] {
            return std::any_of(spot.handlers().begin(), spot.handlers().end(),
                               [](const engine::Handler& h) { return h.op == "pickup_item"; });
        };

        ASSERT_TRUE(g.tap("hs_s01_Lever"));
        g.frames(2);

        const auto& open = g.root.panels_part().open();
        if (c.taken) {
            EXPECT_EQ(g.root.item_state("lever"), "inventory");
            EXPECT_EQ(std::count(inv.begin(), inv.end(), "lever"), 1);
            ASSERT_EQ(open.size(), 1u);
            EXPECT_EQ(open.back().panel->name(), "pick_up_panel");
            EXPECT_EQ(sounds, (std::vector<std::string>{"SELECT", "INV"}));
            EXPECT_FALSE(lever.visible()) << "taken, it is no longer there";
            EXPECT_FALSE(armed());
        } else {
            EXPECT_EQ(g.root.item_state("lever"), c.state);
            EXPECT_EQ(std::vector<std::string>(inv.begin(), inv.end()), held);
            EXPECT_TRUE(open.empty());
            EXPECT_EQ(sounds, std::vector<std::string>{"SELECT"});
            EXPECT_TRUE(lever.visible()) << "the screen changed";
            EXPECT_TRUE(armed()) << "the spot was disarmed";
        }
    }
}

}  // namespace
