#include "game/puzzles/star_door.hpp"

#include "game/shell/game_root.hpp"

namespace game {

Puzzle15::Puzzle15(GameRoot& root) : Part(root) {
    auto& r = root_.registry();
    r.effect("p15_addListeners", [this](engine::DisplayObject&) { p15_addListeners(); });
    r.effect("p15_play_ray", [this](engine::DisplayObject&) { p15_play_ray(); });
}

// Comes with this screen's own set-up; until then the row that calls it only wires it.
void Puzzle15::p15_addListeners() {}
void Puzzle15::p15_play_ray() {}

}  // namespace game
