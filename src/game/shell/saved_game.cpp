#include "game/shell/saved_game.hpp"

#include "game/shell/game_root.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/screens.hpp"

namespace game {

namespace {
constexpr const char* kStoreName = "KQRD2";
}

bool SavedGame::usable(const engine::Store& s) {
    const auto state = s.text("save_game_state");
    const auto scene = s.text("save_current_scene");
    const auto inv = s.list("save_inventory_items_array");
    const auto items = s.map("save_game_objects_array");
    const auto puzzles = s.map("save_puzzle_array");
    if (!state || !scene || !inv || !items || !puzzles) return false;
    if (!is_game_screen(*scene)) return false;
    for (const auto& id : *inv)
        if (!find_item(id)) return false;
    if (items->size() != kItems.size() || puzzles->size() != kPuzzles.size()) return false;
    for (const auto& [id, v] : *items)
        if (!find_item(id) || v.size() != 2 || !is_item_state(v[0])) return false;
    for (const auto& [id, v] : *puzzles)
        if (!find_puzzle(id) || v.size() != 1 || !is_puzzle_state(v[0])) return false;
    return true;
}

void SavedGame::open_store() {
    if (so) return;
    so = engine::Store::open(root_.platform().store_dir(), kStoreName);
    if (so->has("save_game_state") && !usable(*so)) so->set_aside();
}

void SavedGame::save_game() {
    root_.game_state = "saved";
    open_store();
    so->set("save_game_state", *root_.game_state);
    so->set("save_current_scene", root_.current_scene);
    // The very list and maps the game plays with: later changes show through the store.
    so->set("save_inventory_items_array", root_.inventory_items_array);
    so->set("save_game_objects_array", root_.game_objects_array);
    so->set("save_puzzle_array", root_.puzzle_array);
    so->flush();  // a failed write is not the player's problem; play goes on
}

void SavedGame::load_game_variables_populate() {
    open_store();
    if (!has_saved_game()) return;
    root_.game_state = so->text("save_game_state");
    root_.current_scene = so->text("save_current_scene").value_or("scene01");
    root_.inventory_items_array = so->list("save_inventory_items_array");
    root_.game_objects_array = so->map("save_game_objects_array");
    root_.puzzle_array = so->map("save_puzzle_array");
    root_.initialise_gui();
}

}  // namespace game
