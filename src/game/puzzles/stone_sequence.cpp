#include "game/puzzles/stone_sequence.hpp"

#include "game/shell/game_root.hpp"

namespace game {

Puzzle01::Puzzle01(GameRoot& root) : Part(root) {
    root_.registry().effect("p01_start", [this](engine::DisplayObject&) { p01_start(); });
}

// Comes with this screen's own set-up; until then the row that calls it only wires it.
void Puzzle01::p01_start() {}

}  // namespace game
