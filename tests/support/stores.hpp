// Saved games as the store keeps them, built from the game's own tables.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "game/shell/game_state.hpp"

namespace test_support {

// A new game's tables saved on "scene01", holding nothing.
inline nlohmann::json new_game_store() {
    nlohmann::json items = nlohmann::json::object(), puzzles = nlohmann::json::object();
    for (const auto& row : game::kItems)
        items[std::string(row.id)] = {std::string(row.new_game_state),
                                      std::string(row.display_name)};
    for (const auto& row : game::kPuzzles) puzzles[std::string(row.id)] = {row.new_game_state};
    return {{"save_game_state", "saved"},
            {"save_current_scene", "scene01"},
            {"save_inventory_items_array", nlohmann::json::array()},
            {"save_game_objects_array", items},
            {"save_puzzle_array", puzzles}};
}

}  // namespace test_support
