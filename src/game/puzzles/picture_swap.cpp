#include "game/puzzles/picture_swap.hpp"

namespace game {

// Comes with this screen's own set-up; until then the row that calls it only wires it.
void Puzzle06::p06_start() {}

}  // namespace game
