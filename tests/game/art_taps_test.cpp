// What a screen paints over its objects (leaves, grass, vignettes, shadows) never takes a tap,
// so a leaf drawn in front can never stand between a player's tap and the spot beneath it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/shell/screens.hpp"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The screen's own drawing after one of its objects becomes an unnamed layer of the root. No
// handler can reach an unnamed layer, so one that took taps would only swallow them.
TEST(ArtTaps, DrawingOverAScreensObjectsTakesNoTaps) {
    const fs::path screens = fs::path(STARDOOR_ASSETS) / "art" / "screens";
    for (const auto& row : game::kScreens) {
        const std::string label(row.label);
        std::ifstream in(screens / (label + ".json"));
        ASSERT_TRUE(in) << "no cooked manifest for " << label;
        const json m = json::parse(in, nullptr, false);
        ASSERT_TRUE(m.is_object()) << label;
        std::string after = "the start";
        for (const auto& child : m["root"].value("children", json::array())) {
            const std::string name = child.value("name", "");
            if (!name.empty()) {
                after = name;
                continue;
            }
            if (child.value("type", "clip") != "clip") continue;
            EXPECT_FALSE(child.value("tappable", true))
                << "screens/" << label << ".svg: the drawing after " << after
                << " takes taps; give it pointer-events=\"none\"";
        }
    }
}

}  // namespace
