#include "game/interaction/navigation.hpp"

#include <map>
#include <string>
#include <string_view>

#include "game/shell/game_root.hpp"

namespace game {

namespace {

// A row's condition: which screen it leads to now, or "" for nowhere.
using Target = std::string (*)(const GameRoot&);

struct Link {
    const char* to;  // fixed target, when `choose` is null
    Target choose;   // target that depends on the tables
};

bool puzzle_open(const GameRoot& g, const char* p) {
    const auto& s = g.puzzle_state(p);
    return s == "access" || s == "solved";
}

const std::map<std::string_view, Link>& forward_links() {
    static const std::map<std::string_view, Link> links{
        {"hs_s01_ExitLeft", {"scene02", nullptr}},
        {"hs_s01_ExitRight", {"scene03", nullptr}},
        {"hs_cu_Letter", {"cu_Letter", nullptr}},
        {"hs_s02_Exit", {"scene10", nullptr}},
        {"hs_Puzzle01", {"puzzle01", nullptr}},
        {"hs_s03_Exit", {"scene04", nullptr}},
        {"hs_cu_Boulder", {"cu_Boulder", nullptr}},
        {"hs_Puzzle02", {"puzzle02", nullptr}},
        {"hs_s04_Exit", {"scene05", nullptr}},
        {"hs_s04_Tile",
         {nullptr,
          [](const GameRoot& g) -> std::string {
              const auto& s = g.puzzle_state("p03");
              return s == "access" ? "puzzle03" : s == "solved" ? "scene06" : "";
          }}},
        {"hs_cu_LeftPillars", {"cu_LeftPillars", nullptr}},
        {"hs_cu_RightPillars", {"cu_RightPillars", nullptr}},
        {"hs_Puzzle04",
         {nullptr,
          [](const GameRoot& g) -> std::string {
              return puzzle_open(g, "p04") ? "puzzle04" : "";
          }}},
        {"hs_s06_Door1",
         {nullptr,
          [](const GameRoot& g) -> std::string {
              return g.item_state("copperkey") == "used" ? "scene09" : "";
          }}},
        {"hs_s06_Door2",
         {nullptr,
          [](const GameRoot& g) -> std::string {
              return g.puzzle_state("p06") == "solved" ? "scene08" : "";
          }}},
        {"hs_s06_Door3",
         {nullptr,
          [](const GameRoot& g) -> std::string {
              return g.puzzle_state("p07") == "solved" ? "scene07" : "";
          }}},
        {"hs_Puzzle05", {"puzzle05", nullptr}},
        {"hs_Puzzle06", {"puzzle06", nullptr}},
        {"hs_Puzzle07",
         {nullptr,
          [](const GameRoot& g) -> std::string {
              return puzzle_open(g, "p07") ? "puzzle07" : "";
          }}},
        {"hs_Puzzle09", {"puzzle09", nullptr}},
        {"hs_cu_Map", {"cu_Map", nullptr}},
        {"hs_Puzzle11", {"puzzle11", nullptr}},
        {"hs_s08_RedBook", {"cu_RedBook", nullptr}},
        {"hs_s08_GreenBook", {"cu_GreenBook", nullptr}},
        {"hs_s08_BlueBook", {"cu_BlueBook", nullptr}},
        {"hs_s08_PurpleBook", {"cu_PurpleBook", nullptr}},
        {"hs_Puzzle10", {"puzzle10", nullptr}},
        {"hs_s11_Door",
         {nullptr,
          [](const GameRoot& g) -> std::string {
              return g.puzzle_state("p12") == "solved" ? "scene12" : "";
          }}},
        {"hs_Puzzle13", {"puzzle13", nullptr}},
        {"s12_Exit", {"puzzle15", nullptr}},
    };
    return links;
}

const std::map<std::string_view, std::string_view>& back_links() {
    static const std::map<std::string_view, std::string_view> links{
        {"scene02", "scene01"},         {"scene03", "scene01"},     {"scene04", "scene03"},
        {"scene05", "scene04"},         {"scene06", "scene04"},     {"scene07", "scene06"},
        {"scene08", "scene06"},         {"scene09", "scene06"},     {"scene10", "scene02"},
        {"scene11", "scene10"},         {"scene12", "scene11"},     {"puzzle01", "scene02"},
        {"puzzle02", "scene03"},        {"puzzle03", "scene04"},    {"puzzle04", "scene05"},
        {"puzzle05", "scene06"},        {"puzzle06", "scene06"},    {"puzzle07", "scene06"},
        {"puzzle08", "scene10"},        {"puzzle09", "scene07"},    {"puzzle10", "scene09"},
        {"puzzle11", "scene08"},        {"puzzle13", "scene12"},    {"puzzle15", "scene12"},
        {"cu_Letter", "scene01"},       {"cu_Boulder", "scene03"},  {"cu_LeftPillars", "scene05"},
        {"cu_RightPillars", "scene05"}, {"cu_Map", "scene08"},      {"cu_RedBook", "scene08"},
        {"cu_GreenBook", "scene08"},    {"cu_BlueBook", "scene08"}, {"cu_PurpleBook", "scene08"},
    };
    return links;
}

}  // namespace

void Navigation::scene_navigation(const engine::Tap& tap) {
    root_.play_select();
    const auto& links = forward_links();
    if (auto it = links.find(tap.current->name()); it != links.end()) {
        const std::string to = it->second.choose ? it->second.choose(root_) : it->second.to;
        if (!to.empty()) root_.show_screen(to);
    }
    root_.initialise_gui();
}

void Navigation::back_navigation(const engine::Tap&) {
    root_.play_select();
    const auto& links = back_links();
    if (auto it = links.find(root_.current_scene); it != links.end())
        root_.show_screen(std::string(it->second));
    root_.initialise_gui();
}

}  // namespace game
