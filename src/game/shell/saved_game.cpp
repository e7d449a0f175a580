#include "game/shell/saved_game.hpp"

#include <cstdio>
#include <string>

#include "game/shell/consistency.hpp"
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

std::optional<std::string> SavedGame::refusal(const engine::Store& s) {
    const auto state = s.text("save_game_state");
    const auto scene = s.text("save_current_scene");
    const auto inv = s.list("save_inventory_items_array");
    const auto items = s.map("save_game_objects_array");
    const auto puzzles = s.map("save_puzzle_array");
    if (!state) return "no saved game";
    if (!scene || !inv || !items || !puzzles) return "a key is missing or of another shape";
    for (const auto& id : *inv)
        if (!find_item(id)) return "the unknown item " + id + " is listed";
    if (items->size() != kItems.size() || puzzles->size() != kPuzzles.size())
        return "not every item and puzzle once";
    for (const auto& [id, v] : *items) {
        if (!find_item(id) || v.size() != 2 || !is_item_state(v[0]))
            return "the item entry " + id + " is none of the game's";
        if (!plausible_name(v[1])) return "the name of " + id + " is none the bar can show";
    }
    for (const auto& [id, v] : *puzzles)
        if (!find_puzzle(id) || v.size() != 1 || !is_puzzle_state(v[0]))
            return "the puzzle entry " + id + " is none of the game's";
    // Held items, puzzles and the screen must tell one story: anything else would let the player
    // pick an item up again, keep a used one or stand in a puzzle that is not there yet.
    return inconsistency(*scene, *inv, *items, *puzzles);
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
    // A state the next start would refuse is never written: the last good save stays, so
    // CONTINUE GAME is not lost, and play goes on with the values in memory. Only a fault of the
    // game can get here and the player can do nothing about it, so it is logged, not shown.
    const auto refused = refusal(*so);
    if (refused && !logged_refusal_) {
        logged_refusal_ = true;
        std::fprintf(stderr, "stardoor: progress not saved, it would not load again: %s\n",
                     refused->c_str());
    }
    const bool written = !refused && so->flush();
    if (save_watch_) save_watch_(*so, !refused);
    // The disk failing is another matter: the game promised to save, so the player hears once
    // that it cannot.
    if (!refused && !written && !told_cannot_save_) {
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
