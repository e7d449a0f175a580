#include "game/shell/saved_game.hpp"

#include <set>
#include <string>

#include "game/shell/game_root.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/screens.hpp"

namespace game {

namespace {

// A name as the game's tables give it: not too long for the bar, no control characters (the
// store's texts are valid UTF-8 already).
bool plausible_name(const std::string& s) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7f) return false;
        // U+0080 to U+009F.
        if (c == 0xc2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) <= 0x9f)
            return false;
        if ((c & 0xc0) != 0x80) ++chars;
    }
    return chars <= SavedGame::kMaxNameLength;
}

}  // namespace

bool SavedGame::usable(const engine::Store& s) {
    const auto state = s.text("save_game_state");
    const auto scene = s.text("save_current_scene");
    const auto inv = s.list("save_inventory_items_array");
    const auto items = s.map("save_game_objects_array");
    const auto puzzles = s.map("save_puzzle_array");
    if (!state || !scene || !inv || !items || !puzzles) return false;
    if (!is_game_screen(*scene)) return false;
    // An item is held exactly while its state says so, once: anything else would let the
    // player pick it up again or keep a used one.
    std::set<std::string> held;
    for (const auto& id : *inv)
        if (!find_item(id) || !held.insert(id).second) return false;
    if (items->size() != kItems.size() || puzzles->size() != kPuzzles.size()) return false;
    for (const auto& [id, v] : *items) {
        if (!find_item(id) || v.size() != 2 || !is_item_state(v[0])) return false;
        if ((v[0] == "inventory") != (held.count(id) != 0)) return false;
        if (!plausible_name(v[1])) return false;
    }
    for (const auto& [id, v] : *puzzles)
        if (!find_puzzle(id) || v.size() != 1 || !is_puzzle_state(v[0])) return false;
    return true;
}

void SavedGame::open_store() {
    if (so) return;
    so = engine::Store::open(root_.platform().store_dir(), kStoreName,
                             [&p = root_.platform()](const auto& file) { p.stored(file); });
    // Kept aside, so that a new game never writes over it.
    if (so->found_file() && !usable(*so)) so->set_aside();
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
    // Play goes on with the values in memory, and the save on disk stays as it was; but the
    // game promised to save, so the player hears once that it cannot.
    if (!so->flush() && !told_cannot_save_) {
        told_cannot_save_ = true;
        root_.show_dialogue_panel("cannot_save");
    }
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
