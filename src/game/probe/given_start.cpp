/*
 * Turns one `given` line into an edit of the saved game on disk. apply_given opens the store,
 * fills in a new game if it holds none, lets change() check the words and edit the store's lists
 * and maps, and flushes only if the result can still be continued. Successive lines build on each
 * other, because each one opens what the last one wrote.
 */
#include "game/probe/given_start.hpp"

#include <algorithm>
#include <memory>

#include "engine/app/probe.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/saved_game.hpp"
#include "game/shell/screens.hpp"

namespace game {

namespace {

// The values a new game starts with, as the game saves them.
void put_new_game(engine::Store& s) {
    // An item's entry is its state followed by its display name; a puzzle's entry is its state
    // alone.
    auto items = std::make_shared<engine::ListMap>();
    for (const auto& row : kItems)
        (*items)[std::string(row.id)] = {std::string(row.new_game_state),
                                         std::string(row.display_name)};
    auto puzzles = std::make_shared<engine::ListMap>();
    for (const auto& row : kPuzzles)
        (*puzzles)[std::string(row.id)] = {std::string(row.new_game_state)};
    s.set("save_game_state", std::string("saved"));
    s.set("save_current_scene", std::string("scene01"));
    s.set("save_inventory_items_array", std::make_shared<engine::TextList>());
    s.set("save_game_objects_array", items);
    s.set("save_puzzle_array", puzzles);
}

std::optional<std::string> change(engine::Store& s, const std::string& what,
                                  const std::vector<std::string>& w) {
    // These refer to the store's own containers, so the edits below need no s.set() afterwards.
    auto& held = *s.list("save_inventory_items_array");
    auto& items = *s.map("save_game_objects_array");
    auto& puzzles = *s.map("save_puzzle_array");
    // Keeps the item's state and the held list in step: "inventory" appends the item unless it is
    // already held, and any other state removes it. With lamp and sword held, setting lamp to
    // "used" leaves only sword.
    auto set_item = [&](const std::string& id, const std::string& state) {
        items[id].at(0) = state;
        const auto at = std::find(held.begin(), held.end(), id);
        if (state == "inventory" && at == held.end()) held.push_back(id);
        if (state != "inventory" && at != held.end()) held.erase(at);
    };
    if (what == "screen") {
        if (!is_game_screen(w.at(0))) return "no game screen named " + w.at(0);
        s.set("save_current_scene", w.at(0));
        return std::nullopt;
    }
    if (what == "item" || what == "puzzle") {
        // ID ... STATE
        const std::string& state = w.back();
        // The last word is the state and all before it are IDs, so w must not be empty. A single
        // word is taken as a state without IDs and refused.
        const std::vector<std::string> ids(w.begin(), w.end() - 1);
        if (ids.empty()) return "expected ID ... STATE after given " + what + ", got " + state;
        if (what == "puzzle") {
            // All IDs and the state are checked before the first write, so a wrong name cannot
            // leave the line half applied.
            for (const auto& id : ids)
                if (!find_puzzle(id)) return "no puzzle named " + id + " in the game's tables";
            if (!is_puzzle_state(state)) return "no puzzle state named " + state;
            for (const auto& id : ids) puzzles[id] = {state};
            return std::nullopt;
        }
        for (const auto& id : ids)
            if (!find_item(id)) return "no item named " + id + " in the game's tables";
        if (!is_item_state(state)) return "no item state named " + state;
        for (const auto& id : ids) set_item(id, state);
        return std::nullopt;
    }
    // The inventory, in order: what leaves it goes back to its new-game state.
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (!find_item(w[i])) return "no item named " + w[i] + " in the game's tables";
        // Searches only the words before position i; for lamp sword lamp, the third word is found
        // at position 0 and refused.
        if (std::find(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(i), w[i]) !=
            w.begin() + static_cast<std::ptrdiff_t>(i))
            return w[i] + " is given twice in the inventory";
    }
    // Walks a copy, because set_item erases from held while the loop runs.
    for (const auto& id : std::vector<std::string>(held))
        if (std::find(w.begin(), w.end(), id) == w.end())
            set_item(id, std::string(find_item(id)->new_game_state));
    // Takes over the script's order as a whole; going through set_item would leave items already
    // held in their old places.
    held = w;
    for (const auto& id : w) items[id].at(0) = "inventory";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> apply_given(const std::filesystem::path& store_dir,
                                       const std::string& what,
                                       const std::vector<std::string>& words) {
    engine::Store s = engine::Store::open(store_dir, kStoreName);
    if (s.was_damaged()) return "given cannot build on the damaged store file in the store folder";
    // A missing save_game_state means that no game is stored yet; an existing game must be usable
    // before it is changed.
    if (!s.has("save_game_state")) {
        put_new_game(s);
    } else if (!SavedGame::usable(s)) {
        return "given cannot build on the saved game in the store folder: the game could not "
               "continue it";
    }
    if (auto e = change(s, what, words)) return e;
    // Each line must leave a game that reads one way: open a puzzle before standing on it.
    if (const auto why = SavedGame::refusal(s))
        return "given " + what + " " + engine::join_words(words) +
               " leaves a saved game the game could not continue: " + *why;
    if (!s.flush()) return "could not write the saved game in the store folder";
    return std::nullopt;
}

}  // namespace game
