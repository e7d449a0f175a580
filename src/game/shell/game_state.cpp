#include "game/shell/game_state.hpp"

#include <algorithm>

namespace game {

const ItemRow* find_item(std::string_view id) {
    auto it =
        std::find_if(kItems.begin(), kItems.end(), [&](const ItemRow& r) { return r.id == id; });
    return it == kItems.end() ? nullptr : &*it;
}

const PuzzleRow* find_puzzle(std::string_view id) {
    auto it = std::find_if(kPuzzles.begin(), kPuzzles.end(),
                           [&](const PuzzleRow& r) { return r.id == id; });
    return it == kPuzzles.end() ? nullptr : &*it;
}

bool is_item_state(std::string_view w) {
    return std::find(kItemStates.begin(), kItemStates.end(), w) != kItemStates.end();
}

bool is_puzzle_state(std::string_view w) {
    return std::find(kPuzzleStates.begin(), kPuzzleStates.end(), w) != kPuzzleStates.end();
}

}  // namespace game
