// What a saved game must hold to be read one way only, by rules drawn from the game's own
// tables: the words each entry can take, the screens a save can name, the items made of others.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/store.hpp"

namespace game {

// Whether this puzzle ever takes this word: every puzzle goes from "no_access" to "solved", and
// the steps between belong to the puzzles that the screens' rules look at them for.
bool puzzle_has_state(std::string_view puzzle, std::string_view word);

// Whether some save can name this screen: every entry of a location, a puzzle or the ending
// saves, and a close-up is saved when a pick-up panel carried onto it is closed there.
bool savable_screen(std::string_view label);

// The puzzles that every way into this screen needs open or opens (a link armed while a puzzle
// is open, a use that opens it and then shows the screen): a save there with one of them still
// "no_access" cannot be. Empty where some way in asks for none.
const std::vector<std::string_view>& puzzles_open_on(std::string_view label);

// The item a use of `source` hands out in its place ("torch" gives "littorch"); empty if none.
// Held, it means its source is used up.
std::string_view made_from(std::string_view source);

// Why these values cannot be read as one game, or nothing when they can. The values have the
// store's shapes and known ids and words already.
std::optional<std::string> inconsistency(const std::string& scene, const engine::TextList& held,
                                         const engine::ListMap& items,
                                         const engine::ListMap& puzzles);

}  // namespace game
