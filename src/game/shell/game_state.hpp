// The words of a game's progress: item and puzzle tables, their new-game values, lookups.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

struct ItemRow {
    std::string_view id, display_name, new_game_state;
};

// In the order of the new-game set-up.
inline constexpr std::array<ItemRow, 24> kItems{{
    {"lever", "Lever Arm", "access"},
    {"head", "Stone Head", "access"},
    {"sword", "Sword", "access"},
    {"helmet", "Knight's Helmet", "access"},
    {"flask", "Empty Flask", "access"},
    {"acid", "Plant Extract", "no_access"},
    {"copperkey", "Copper Key", "no_access"},
    {"frog", "Jewel Frog", "no_access"},
    {"lamp", "Lamp", "access"},
    {"block", "Painted Tile", "access"},
    {"doorpart", "Metal Part", "no_access"},
    {"torch", "Unlit Torch", "access"},
    {"crystal", "Energy Crystal", "no_access"},
    {"weights", "Scale Weights", "no_access"},
    {"rustykey", "Old Iron Key", "access"},
    {"littorch", "Lit Torch", "access"},
    {"chart", "Direction Chart", "no_access"},
    {"octkey", "Gem Stone Key", "no_access"},
    {"redbook", "Red Book", "no_access"},
    {"greenbook", "Green Book", "no_access"},
    {"bluebook", "Blue Book", "no_access"},
    {"purplebook", "Purple Book", "no_access"},
    {"smallkey", "Small Key", "no_access"},
    {"starkey", "Star Key", "no_access"},
}};

struct PuzzleRow {
    std::string_view id, new_game_state;
};

inline constexpr std::array<PuzzleRow, 15> kPuzzles{{
    {"p01", "access"},
    {"p02", "access"},
    {"p03", "no_access"},
    {"p04", "no_access"},
    {"p05", "access"},
    {"p06", "access"},
    {"p07", "no_access"},
    {"p08", "no_access"},
    {"p09", "access"},
    {"p10", "access"},
    {"p11", "access"},
    {"p12", "no_access"},
    {"p13", "no_access"},
    {"p14", "no_access"},
    {"p15", "no_access"},
}};

// In the order of progress: a state only ever moves on along its list.
inline constexpr std::array<std::string_view, 4> kItemStates{"no_access", "access", "inventory",
                                                             "used"};
inline constexpr std::array<std::string_view, 7> kPuzzleStates{
    "no_access", "access", "solved1", "solved2", "solved3", "solved4", "solved"};

const ItemRow* find_item(std::string_view id);
const PuzzleRow* find_puzzle(std::string_view id);
bool is_item_state(std::string_view w);
bool is_puzzle_state(std::string_view w);
// A word's place in its list; -1 for a word that is not one.
int item_rank(std::string_view w);
int puzzle_rank(std::string_view w);

}  // namespace game
