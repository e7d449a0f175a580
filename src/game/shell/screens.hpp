// Every screen of the game: its kind, where the bar's back area leads from it, and which water
// plays in which holder. The one place that says what a label is.
#pragma once

#include <array>
#include <string_view>

namespace game {

enum class ScreenKind { Title, MainMenu, Location, Puzzle, CloseUp, Ending };

struct ScreenRow {
    std::string_view label;
    ScreenKind kind;
    std::string_view back;          // "" where the back area leads nowhere
    std::string_view water_holder;  // "" for screens without water
    std::string_view water;         // the animation's stem in assets/water
};

inline constexpr std::array<ScreenRow, 37> kScreens{{
    {"title", ScreenKind::Title, "", "", ""},
    {"main_screen", ScreenKind::MainMenu, "", "", ""},
    {"scene01", ScreenKind::Location, "", "", ""},
    {"scene02", ScreenKind::Location, "scene01", "s02_Holder", "forestWater"},
    {"scene03", ScreenKind::Location, "scene01", "", ""},
    {"scene04", ScreenKind::Location, "scene03", "", ""},
    {"scene05", ScreenKind::Location, "scene04", "", ""},
    {"scene06", ScreenKind::Location, "scene04", "", ""},
    {"scene07", ScreenKind::Location, "scene06", "", ""},
    {"scene08", ScreenKind::Location, "scene06", "", ""},
    {"scene09", ScreenKind::Location, "scene06", "s09_Holder", "boatWater"},
    {"scene10", ScreenKind::Location, "scene02", "s10_Holder", "lakeWater"},
    {"scene11", ScreenKind::Location, "scene10", "s11_Holder", "shrineWater"},
    {"scene12", ScreenKind::Location, "scene11", "", ""},
    {"puzzle01", ScreenKind::Puzzle, "scene02", "", ""},
    {"puzzle02", ScreenKind::Puzzle, "scene03", "", ""},
    {"puzzle03", ScreenKind::Puzzle, "scene04", "", ""},
    {"puzzle04", ScreenKind::Puzzle, "scene05", "", ""},
    {"puzzle05", ScreenKind::Puzzle, "scene06", "", ""},
    {"puzzle06", ScreenKind::Puzzle, "scene06", "", ""},
    {"puzzle07", ScreenKind::Puzzle, "scene06", "", ""},
    {"puzzle08", ScreenKind::Puzzle, "scene10", "", ""},
    {"puzzle09", ScreenKind::Puzzle, "scene07", "", ""},
    {"puzzle10", ScreenKind::Puzzle, "scene09", "", ""},
    {"puzzle11", ScreenKind::Puzzle, "scene08", "", ""},
    {"puzzle13", ScreenKind::Puzzle, "scene12", "", ""},
    {"puzzle15", ScreenKind::Puzzle, "scene12", "", ""},
    {"cu_Letter", ScreenKind::CloseUp, "scene01", "", ""},
    {"cu_Boulder", ScreenKind::CloseUp, "scene03", "", ""},
    {"cu_LeftPillars", ScreenKind::CloseUp, "scene05", "", ""},
    {"cu_RightPillars", ScreenKind::CloseUp, "scene05", "", ""},
    {"cu_Map", ScreenKind::CloseUp, "scene08", "", ""},
    {"cu_RedBook", ScreenKind::CloseUp, "scene08", "", ""},
    {"cu_GreenBook", ScreenKind::CloseUp, "scene08", "", ""},
    {"cu_BlueBook", ScreenKind::CloseUp, "scene08", "", ""},
    {"cu_PurpleBook", ScreenKind::CloseUp, "scene08", "", ""},
    {"end", ScreenKind::Ending, "", "", ""},
}};

// nullptr for a label no screen has.
const ScreenRow* find_screen(std::string_view label);
// A label a game can be saved on: locations, puzzles, close-ups and the ending.
bool is_game_screen(std::string_view label);
// The bar stands over locations, puzzles and close-ups.
bool shows_bar(std::string_view label);

}  // namespace game
