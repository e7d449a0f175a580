#include "game/puzzles/stone_sequence.hpp"

namespace game {

// Comes with this screen's own set-up; until then the row that calls it only wires it.
void Puzzle01::p01_start() {}

}  // namespace game
