#include "game/puzzles/picture_swap.hpp"

#include "game/shell/game_root.hpp"

namespace game {

Puzzle06::Puzzle06(GameRoot& root) : Part(root) {
    root_.registry().effect("p06_start", [this](engine::DisplayObject&) { p06_start(); });
}

// Comes with this screen's own set-up; until then the row that calls it only wires it.
void Puzzle06::p06_start() {}

}  // namespace game
