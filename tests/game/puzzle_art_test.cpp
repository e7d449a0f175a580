// Choices of the puzzle art that the puzzles' code and play scripts rely on: frame counts, the
// frog's timing, and the hall's panel painted from its puzzle's picture, which no rule row names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/manifests.hpp"

namespace {

using nlohmann::json;
using test_support::find;
using test_support::manifest;
namespace fs = std::filesystem;

std::size_t frames(const std::string& file, const std::string& name) {
    const json m = manifest(file);
    EXPECT_TRUE(m.is_object()) << file;
    if (!m.is_object()) return 0;
    const json* n = find(m["root"], name);
    EXPECT_NE(n, nullptr) << file << ": " << name;
    return n ? (*n)["frames"].size() : 0;
}

TEST(PuzzleArt, FrameCountsThePuzzlesUse) {
    // The frog's hint comes at frame 80 and the lesson stays short: at most 150 frames.
    const std::size_t frog = frames("screens/puzzle01", "p01_Frog");
    EXPECT_GE(frog, 81u);
    EXPECT_LE(frog, 150u);
    EXPECT_EQ(frames("screens/puzzle01", "p01_Stone7"), 3u);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(frames("screens/puzzle02", "p02_Number" + std::to_string(n)), 10u);
        EXPECT_GE(frames("screens/puzzle03", "p03_Pointer" + std::to_string(n)), 4u);
    }
    EXPECT_EQ(frames("screens/puzzle02", "p02_DoorPart"), 2u);
    EXPECT_TRUE(manifest("symbols/BLOCK_SCREEN").is_object());
}

// The frog never catches a tap meant for the stone it sits on, and the blocking screen covers
// the whole stage.
TEST(PuzzleArt, FrogLetsTapsThroughAndTheBlockCoversTheStage) {
    const json m = manifest("screens/puzzle01");
    ASSERT_TRUE(m.is_object());
    const json* frog = find(m["root"], "p01_Frog");
    ASSERT_NE(frog, nullptr);
    EXPECT_FALSE(frog->value("tappable", true));
    const json b = manifest("symbols/BLOCK_SCREEN");
    ASSERT_TRUE(b.is_object());
    const json& im = b["root"]["frames"][0]["image"];
    EXPECT_LE(im.value("ox", 1.0), 0.0);
    EXPECT_LE(im.value("oy", 1.0), 0.0);
    EXPECT_GE(im.value("w", 0) / 2.0, 960.0);
    EXPECT_GE(im.value("h", 0) / 2.0, 540.0);
}

// The lines of an SVG source as the art scripts write them: one definition or instance a line.
std::vector<std::string> svg_lines(const std::string& label) {
    std::ifstream in(fs::path(STARDOOR_SOURCE) / "assets" / "art" / "screens" / (label + ".svg"));
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::string line_starting(const std::vector<std::string>& lines, const std::string& head) {
    for (const auto& l : lines)
        if (l.rfind(head, 0) == 0) return l;
    return {};
}

// The hall's wall panel 6 shows the lion picture of puzzle06 in small: that very painting, with
// every gradient it paints with, on both frames of the panel.
TEST(PuzzleArt, HallPanelShowsTheLionPictureOfItsPuzzle) {
    const auto hall = svg_lines("scene06");
    const auto puzzle = svg_lines("puzzle06");
    const std::string art = line_starting(puzzle, "<g id=\"p06Art\"");
    ASSERT_FALSE(art.empty());
    EXPECT_EQ(line_starting(hall, "<g id=\"p06Art\""), art);
    const std::set<std::string> hall_lines(hall.begin(), hall.end());
    const std::regex ref("url\\(#([A-Za-z0-9_]+)\\)");
    for (std::sregex_iterator it(art.begin(), art.end(), ref), end; it != end; ++it) {
        const std::string id = (*it)[1];
        std::string line;
        for (const auto& l : puzzle)
            if (l.find("id=\"" + id + "\"") != std::string::npos) line = l;
        ASSERT_FALSE(line.empty()) << id;
        EXPECT_EQ(hall_lines.count(line), 1u) << "scene06 paints " << id << " otherwise";
    }
    const std::string panel = line_starting(hall, "<g id=\"puzzle06\"");
    std::size_t uses = 0;
    for (auto at = panel.find("href=\"#p06Art\""); at != std::string::npos;
         at = panel.find("href=\"#p06Art\"", at + 1))
        ++uses;
    EXPECT_EQ(uses, 2u);
}

}  // namespace
