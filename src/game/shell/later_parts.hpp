// The parts of locations and puzzles whose screens come later, reachable from the rule tables.
#pragma once

#include "game/locations/final_chamber.hpp"
#include "game/locations/scenes_06_10.hpp"
#include "game/locations/shrine.hpp"
#include "game/puzzles/picture_swap.hpp"
#include "game/puzzles/star_door.hpp"
#include "game/puzzles/stone_sequence.hpp"

namespace game {

struct LaterParts {
    explicit LaterParts(GameRoot& root)
        : scenes_06_10(root),
          shrine(root),
          final_chamber(root),
          puzzle01(root),
          puzzle06(root),
          puzzle15(root) {}
    Scenes06To10 scenes_06_10;
    Shrine shrine;
    FinalChamber final_chamber;
    Puzzle01 puzzle01;
    Puzzle06 puzzle06;
    Puzzle15 puzzle15;
};

}  // namespace game
