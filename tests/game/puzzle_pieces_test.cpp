// The pieces of the weights, the sliding tiles and the picture swap as the code and the play
// scripts rely on them: the weights' six colour frames in their order, and every tile placed on
// its own spot with its origin there, so the layout is the solved picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/manifests.hpp"

namespace {

using nlohmann::json;
using test_support::find;
const auto screen = test_support::screen_manifest;
namespace fs = std::filesystem;

// The piece exists, is drawn, and stands at (x, y).
void expect_at(const json& root, const std::string& file, const std::string& name, double x,
               double y) {
    const json* n = find(root, name);
    ASSERT_NE(n, nullptr) << file << " has no " << name;
    EXPECT_EQ((*n)["x"].get<double>(), x) << file << ": " << name;
    EXPECT_EQ((*n)["y"].get<double>(), y) << file << ": " << name;
}

TEST(PuzzlePieces, WeightsShowTheSixColoursInOrder) {
    const json m = screen("puzzle04");
    ASSERT_TRUE(m.is_object());
    const std::vector<std::string> order = {"blue", "yellow", "orange", "purple", "green", "red"};
    for (int n = 1; n <= 6; ++n) {
        const std::string name = "p04_Weight" + std::to_string(n);
        const json* w = find(m["root"], name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ((*w)["class"], "P04_WEIGHT");
        ASSERT_EQ((*w)["frames"].size(), 6u) << name;
        for (std::size_t f = 0; f < 6; ++f)
            EXPECT_EQ((*w)["frames"][f].value("label", ""), order[f]) << name << " frame " << f + 1;
        EXPECT_NE(find(m["root"], "hs_p04_Weight" + std::to_string(n)), nullptr);
    }
    const json* candles = find(m["root"], "p04_Candles");
    ASSERT_NE(candles, nullptr);
    EXPECT_EQ((*candles)["class"], "P04_CANDLES");
}

TEST(PuzzlePieces, TilesLieInTheSolvedPatternOnTheirSpots) {
    const json m = screen("puzzle05");
    ASSERT_TRUE(m.is_object());
    // Row by row; '.' is the empty centre.
    const char* rows[5] = {"yybyy", "yrgry", "bg.gb", "yrgry", "yybyy"};
    std::map<char, int> count;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const char k = rows[r][c];
            if (k == '.') continue;
            const std::string name =
                std::string("p05_") + static_cast<char>(k - 'a' + 'A') + std::to_string(++count[k]);
            expect_at(m["root"], "puzzle05", name, 175 + 100 * c, 50 + 100 * r);
        }
    const json* keyhole = find(m["root"], "p05_Keyhole");
    ASSERT_NE(keyhole, nullptr);
    EXPECT_EQ((*keyhole)["class"], "P05_KEYHOLE");
    EXPECT_NE(find(m["root"], "hs_p05_Keyhole"), nullptr);
}

TEST(PuzzlePieces, PictureTilesStandOnTheirOwnSpots) {
    const json m = screen("puzzle06");
    ASSERT_TRUE(m.is_object());
    for (int i = 0; i < 30; ++i)
        expect_at(m["root"], "puzzle06", "p06_T" + std::to_string(i + 1), 125 + 100 * (i % 6),
                  50 + 100 * (i / 6));
    EXPECT_NE(find(m["root"], "hs_p06_Block"), nullptr);
}

}  // namespace
