// Where the player can go next from a screen, from the game's own tables: what a platform that
// fetches its files late should have first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The screens one tap away from `shown`, likeliest first: its ways (in table order, whatever
// their conditions), then its back; from the title the main menu; from the main menu the saved
// game's screen and a new game's first. Each once; never `shown` itself.
std::vector<std::string> next_screens(std::string_view shown, std::string_view saved_scene);

}  // namespace game
