/*
 * Looks up items and puzzles by id in the constant tables, and turns state words into their place
 * in the progress lists, so that two states can be compared as integers. The validity tests rest
 * on those ranks.
 */
#include "game/shell/game_state.hpp"

#include <algorithm>

namespace game {

const ItemRow* find_item(std::string_view id) {
    auto it =
        std::find_if(kItems.begin(), kItems.end(), [&](const ItemRow& r) { return r.id == id; });
    // Points into the constant table, so the row outlives every caller; null for an unknown id.
    return it == kItems.end() ? nullptr : &*it;
}

const PuzzleRow* find_puzzle(std::string_view id) {
    auto it = std::find_if(kPuzzles.begin(), kPuzzles.end(),
                           [&](const PuzzleRow& r) { return r.id == id; });
    return it == kPuzzles.end() ? nullptr : &*it;
}

namespace {

template <std::size_t N>
int rank_in(const std::array<std::string_view, N>& words, std::string_view w) {
    const auto it = std::find(words.begin(), words.end(), w);
    // Among the item words "inventory" gives 2.
    return it == words.end() ? -1 : static_cast<int>(it - words.begin());
}

}  // namespace

bool is_item_state(std::string_view w) {
    return item_rank(w) >= 0;
}

bool is_puzzle_state(std::string_view w) {
    return puzzle_rank(w) >= 0;
}

int item_rank(std::string_view w) {
    return rank_in(kItemStates, w);
}

int puzzle_rank(std::string_view w) {
    return rank_in(kPuzzleStates, w);
}

}  // namespace game
