// Every screen of the game: its kind, where the bar's back area leads from it, and which water
// plays in which holder. The one place that says what a label is.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace game {

enum class ScreenKind { Title, MainMenu, Location, Puzzle, CloseUp, Ending };

// A water animation that plays on a screen. Start-up loads every stem once, by `load` (1 first):
// the water a player meets first arrives first.
struct Water {
    std::string_view holder{};  // the screen's object it goes into
    std::string_view stem{};    // its file in assets/water; "" for screens without water
    int load = 0;
};

struct ScreenRow {
    std::string_view label{};
    ScreenKind kind;
    std::string_view back{};  // "" where the back area leads nowhere
    Water water{};
};

// clang-format off
inline constexpr auto kScreens = std::to_array<ScreenRow>({
    // label            kind                  back       water: holder, stem, load
    {"title",           ScreenKind::Title},
    {"main_screen",     ScreenKind::MainMenu},
    {"scene01",         ScreenKind::Location},
    {"scene02",         ScreenKind::Location, "scene01", {"s02_Holder", "forestWater", 1}},
    {"scene03",         ScreenKind::Location, "scene01"},
    {"scene04",         ScreenKind::Location, "scene03"},
    {"scene05",         ScreenKind::Location, "scene04"},
    {"scene06",         ScreenKind::Location, "scene04"},
    {"scene07",         ScreenKind::Location, "scene06"},
    {"scene08",         ScreenKind::Location, "scene06"},
    {"scene09",         ScreenKind::Location, "scene06", {"s09_Holder", "boatWater",   3}},
    {"scene10",         ScreenKind::Location, "scene02", {"s10_Holder", "lakeWater",   2}},
    {"scene11",         ScreenKind::Location, "scene10", {"s11_Holder", "shrineWater", 4}},
    {"scene12",         ScreenKind::Location, "scene11"},
    {"puzzle01",        ScreenKind::Puzzle,   "scene02"},
    {"puzzle02",        ScreenKind::Puzzle,   "scene03"},
    {"puzzle03",        ScreenKind::Puzzle,   "scene04"},
    {"puzzle04",        ScreenKind::Puzzle,   "scene05"},
    {"puzzle05",        ScreenKind::Puzzle,   "scene06"},
    {"puzzle06",        ScreenKind::Puzzle,   "scene06"},
    {"puzzle07",        ScreenKind::Puzzle,   "scene06"},
    {"puzzle08",        ScreenKind::Puzzle,   "scene10"},
    {"puzzle09",        ScreenKind::Puzzle,   "scene07"},
    {"puzzle10",        ScreenKind::Puzzle,   "scene09"},
    {"puzzle11",        ScreenKind::Puzzle,   "scene08"},
    {"puzzle13",        ScreenKind::Puzzle,   "scene12"},
    {"puzzle15",        ScreenKind::Puzzle,   "scene12"},
    {"cu_Letter",       ScreenKind::CloseUp,  "scene01"},
    {"cu_Boulder",      ScreenKind::CloseUp,  "scene03"},
    {"cu_LeftPillars",  ScreenKind::CloseUp,  "scene05"},
    {"cu_RightPillars", ScreenKind::CloseUp,  "scene05"},
    {"cu_Map",          ScreenKind::CloseUp,  "scene08"},
    {"cu_RedBook",      ScreenKind::CloseUp,  "scene08"},
    {"cu_GreenBook",    ScreenKind::CloseUp,  "scene08"},
    {"cu_BlueBook",     ScreenKind::CloseUp,  "scene08"},
    {"cu_PurpleBook",   ScreenKind::CloseUp,  "scene08"},
    {"end",             ScreenKind::Ending},
});
// clang-format on

// nullptr for a label no screen has.
const ScreenRow* find_screen(std::string_view label);
// A label a game can be saved on: locations, puzzles, close-ups and the ending.
bool is_game_screen(std::string_view label);
// The bar stands over locations, puzzles and close-ups.
bool shows_bar(std::string_view label);
// Every water stem of the table once, in the order start-up loads them.
std::vector<std::string_view> water_loads();

}  // namespace game
