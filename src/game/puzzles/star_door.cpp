#include "game/puzzles/star_door.hpp"

namespace game {

// Comes with this screen's own set-up; until then the row that calls it only wires it.
void Puzzle15::p15_addListeners() {}
void Puzzle15::p15_play_ray() {}

}  // namespace game
