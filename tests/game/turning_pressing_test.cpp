// The turning tiles, the plungers and the button console: their random start is never upright,
// and every piece their code addresses exists in their screens' cooked art, with the frames and
// labels it shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/puzzles/button_order.hpp"
#include "game/puzzles/plungers.hpp"
#include "game/puzzles/rotating_tiles.hpp"
#include "support/manifests.hpp"

namespace {

using nlohmann::json;
using test_support::find;
// A short name for the shared loader, which the tests below call with a screen's name.
const auto screen = test_support::screen_manifest;
namespace fs = std::filesystem;

TEST(RotatingTiles, EveryDrawIsOneTwoOrThreeQuarterTurns) {
    struct Case {
        double u;
        int turns;
    };
    for (const Case c : {Case{0.0, 1},
                         {0.3333, 1},
                         {1.0 / 3, 2},
                         {0.5, 2},
                         {0.6666, 2},
                         {2.0 / 3, 3},
                         {0.9999999, 3}})
        EXPECT_EQ(game::random_quarter_turns(c.u), c.turns) << "u = " << c.u;
}

TEST(RotatingTiles, EveryTileOfBothPicturesIsInItsArt) {
    for (const auto& row : game::kRotatingTiles) {
        const json m = screen(std::string(row.screen));
        // Must come before m["root"], which throws on a const json that is not an object.
        ASSERT_TRUE(m.is_object()) << row.screen;
        // Tiles are numbered from 1, so a row with n tiles needs its prefix followed by 1 to n.
        for (int k = 1; k <= row.tiles; ++k) {
            const std::string name = std::string(row.tile_prefix) + std::to_string(k);
            EXPECT_NE(find(m["root"], name), nullptr) << row.screen << " lacks " << name;
        }
        // One more would mean the table and the picture were cut differently.
        const std::string extra = std::string(row.tile_prefix) + std::to_string(row.tiles + 1);
        EXPECT_EQ(find(m["root"], extra), nullptr) << row.screen << " has " << extra;
    }
}

TEST(Plungers, EveryPlungerLevelAndAreaIsInTheArt) {
    const json m = screen("puzzle09");
    ASSERT_TRUE(m.is_object());
    // Each row names three separate pieces of art, and all of them must be there.
    for (const auto& row : game::kPlungers)
        for (auto name : {row.plunger, row.area, row.level})
            EXPECT_NE(find(m["root"], std::string(name)), nullptr) << "puzzle09 lacks " << name;
}

TEST(ButtonOrder, ButtonsHaveTwoFramesAndTheLightBothColours) {
    const json m = screen("puzzle10");
    ASSERT_TRUE(m.is_object());
    for (auto name : game::kP10Buttons) {
        const json* b = find(m["root"], std::string(name));
        // Stops the test here because the pointer is followed on the next line.
        ASSERT_NE(b, nullptr) << "puzzle10 lacks " << name;
        EXPECT_GE((*b)["frames"].size(), 2u) << name;
    }
    const json* light = find(m["root"], "p10_Light");
    ASSERT_NE(light, nullptr);
    std::set<std::string> labels;
    // A frame without a label adds an empty string, which does not disturb the check for the two
    // colours.
    for (const auto& f : (*light)["frames"]) labels.insert(f.value("label", ""));
    EXPECT_TRUE(labels.count("red") && labels.count("green"));
    // The solution presses every button once.
    EXPECT_EQ(std::set<std::string_view>(game::kP10Solution.begin(), game::kP10Solution.end()),
              std::set<std::string_view>(game::kP10Buttons.begin(), game::kP10Buttons.end()));
}

}  // namespace
