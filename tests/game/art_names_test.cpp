// Every instance, frame and label the game addresses exists in the cooked art, so a missing
// name fails here and never in front of a player.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shell/game_state.hpp"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const fs::path kArt = fs::path(STARDOOR_ASSETS) / "art";

json manifest(const std::string& rel) {
    std::ifstream in(kArt / (rel + ".json"));
    if (!in) return json();
    return json::parse(in, nullptr, false);
}

// Depth first through shared and per-frame children.
const json* find(const json& node, const std::string& name) {
    if (node.value("name", "") == name) return &node;
    auto visit = [&](const json& list) -> const json* {
        for (const auto& c : list)
            if (const json* f = find(c, name)) return f;
        return nullptr;
    };
    if (node.contains("children"))
        if (const json* f = visit(node["children"])) return f;
    if (node.contains("frames"))
        for (const auto& fr : node["frames"])
            if (fr.contains("children"))
                if (const json* f = visit(fr["children"])) return f;
    return nullptr;
}

std::set<std::string> labels(const json& node) {
    std::set<std::string> out;
    for (const auto& f : node["frames"]) out.insert(f.value("label", ""));
    return out;
}

struct Need {
    const char* file;
    std::vector<const char*> names;
};

// The names each file must hold, as the code looks them up.
const std::vector<Need> kNeeds = {
    {"screens/title", {"title_screen"}},
    {"screens/main_screen", {"new_game_btn", "load_game_btn", "more_btn", "lg_text"}},
    {"symbols/INGAME_POPUP",
     {"resume_btn", "sound_btn", "instruction_btn", "main_menu_btn", "hs_back"}},
    {"symbols/INTRO",
     {"letter", "amulet", "eyes", "tm", "letterText", "amuletText", "eyesText", "tmText",
      "fitamulet", "qText"}},
    {"symbols/INVENTORY_BAR",
     {"inventory_icon", "inventory_icon_label", "hs_Inventory", "hs_InvScrollUp",
      "hs_InvScrollDown", "hs_Back", "hs_Menu"}},
    {"symbols/PICK_UP_PANEL", {"pickup_list", "pick_up_panel_label"}},
    {"symbols/DIALOGUE_PANEL", {"dialogue"}},
    {"screens/scene01",
     {"s01_Lever", "s01_Head", "hs_s01_Lever", "hs_s01_Head", "hs_s01_ExitLeft", "hs_s01_ExitRight",
      "hs_cu_Letter"}},
    {"screens/scene02", {"s02_Holder", "hs_s02_Acid", "hs_s02_Exit", "hs_Puzzle01"}},
    {"screens/scene03",
     {"s03_Skeleton", "s03_Sword", "hs_s03_Helmet", "hs_s03_Sword", "hs_s03_Exit", "hs_cu_Boulder",
      "hs_Puzzle02"}},
    {"screens/scene04",
     {"s04_Lamp", "s04_Sword", "s04_Shadow", "s04_Tile", "s04_Block", "hs_s04_Lamp", "hs_s04_Sword",
      "hs_s04_Tile", "hs_s04_Block", "hs_s04_Exit"}},
    {"screens/scene05",
     {"s05_Torch", "s05_Crystal", "hs_s05_Torch", "hs_s05_Crystal", "hs_cu_LeftPillars",
      "hs_cu_RightPillars", "hs_Puzzle04"}},
    {"screens/scene09", {"s09_Holder"}},
    {"screens/scene10",
     {"s10_Holder", "s10_Boat", "s10_Gate", "s10_Lamp", "hs_s10_Gate", "hs_s10_Lamp"}},
    {"screens/scene11", {"s11_Holder"}},
    {"water/forestWater", {"forestWater"}},
    {"water/lakeWater", {"lakeWater"}},
    {"water/boatWater", {"boatWater"}},
    {"water/shrineWater", {"shrineWater"}},
};

TEST(ArtNames, EveryNameTheCodeAddressesExists) {
    for (const auto& need : kNeeds) {
        const json m = manifest(need.file);
        ASSERT_TRUE(m.is_object()) << need.file << ": no cooked manifest";
        for (const char* name : need.names)
            EXPECT_NE(find(m["root"], name), nullptr)
                << need.file << " has no instance '" << name << "'";
    }
}

TEST(ArtNames, EveryScreenLabelHasAScreen) {
    for (const auto label : game::kScreenLabels)
        EXPECT_TRUE(manifest("screens/" + std::string(label)).is_object())
            << "no screen for " << label;
}

TEST(ArtNames, FramesAndLabelsTheCodeShows) {
    std::set<std::string> items;
    for (const auto& row : game::kItems) items.insert(std::string(row.id));
    auto with_empty = items;
    with_empty.insert("empty");
    struct FrameNeed {
        const char* file;
        const char* name;
        std::size_t frames;
        std::set<std::string> labels;
    };
    const std::vector<FrameNeed> needs = {
        {"symbols/INVENTORY_BAR", "inventory_icon", 25, with_empty},
        {"symbols/PICK_UP_PANEL", "pickup_list", 24, items},
        {"screens/scene03", "s03_Skeleton", 2, {}},
        {"screens/scene04", "s04_Tile", 2, {}},
        {"screens/scene05", "s05_Crystal", 2, {}},
        {"screens/scene10", "s10_Gate", 2, {}},
        {"screens/scene10", "s10_Lamp", 2, {}},
    };
    for (const auto& n : needs) {
        const json m = manifest(n.file);
        ASSERT_TRUE(m.is_object()) << n.file;
        const json* node = find(m["root"], n.name);
        ASSERT_NE(node, nullptr) << n.file << ": " << n.name;
        EXPECT_GE((*node)["frames"].size(), n.frames) << n.file << ": " << n.name;
        const auto have = labels(*node);
        for (const auto& l : n.labels)
            EXPECT_TRUE(have.count(l)) << n.file << ": " << n.name << " lacks label " << l;
    }
    const json popup = manifest("symbols/INGAME_POPUP");
    ASSERT_TRUE(popup.is_object());
    EXPECT_EQ(labels(popup["root"]), (std::set<std::string>{"menu", "instructions"}));
    const json intro = manifest("symbols/INTRO");
    ASSERT_TRUE(intro.is_object());
    EXPECT_EQ(intro["root"]["frames"].size(), 4u);
}

}  // namespace
