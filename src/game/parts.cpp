// Every location and puzzle of the world, made once per game. A new part is one line here.
#include "game/locations/ending.hpp"
#include "game/locations/final_chamber.hpp"
#include "game/locations/scene06.hpp"
#include "game/locations/scene07.hpp"
#include "game/locations/scene08.hpp"
#include "game/locations/scene09.hpp"
#include "game/locations/scenes_01_05.hpp"
#include "game/locations/shrine.hpp"
#include "game/puzzles/button_order.hpp"
#include "game/puzzles/frog_buttons.hpp"
#include "game/puzzles/number_code.hpp"
#include "game/puzzles/picture_swap.hpp"
#include "game/puzzles/plungers.hpp"
#include "game/puzzles/pointers.hpp"
#include "game/puzzles/rotating_tiles.hpp"
#include "game/puzzles/sliding_discs.hpp"
#include "game/puzzles/sliding_tiles.hpp"
#include "game/puzzles/star_door.hpp"
#include "game/puzzles/stone_sequence.hpp"
#include "game/puzzles/weights.hpp"
#include "game/shell/registry.hpp"

namespace game {

namespace {
// Builds one part and hands its ownership to the list. The part lives on the heap, so the `this`
// that its constructor puts into registry callbacks stays valid when the list grows or is moved.
template <class P>
void add(Parts& parts, GameRoot& root) {
    parts.push_back(std::make_unique<P>(root));
}
}  // namespace

// Constructing a part is what registers its handlers, guards and effects, so a part left out here
// leaves its callbacks unregistered. The parts are built in the order written, locations before
// puzzles. The caller must keep the returned list for as long as those callbacks can run, since
// they point into its parts.
Parts compose_parts(GameRoot& root) {
    Parts parts;
    add<Scenes01To05>(parts, root);
    add<Scene06>(parts, root);
    add<Scene07>(parts, root);
    add<Scene08>(parts, root);
    add<Scene09>(parts, root);
    add<Shrine>(parts, root);
    add<FinalChamber>(parts, root);
    add<Ending>(parts, root);
    add<Puzzle01>(parts, root);
    add<Puzzle02>(parts, root);
    add<Puzzle03>(parts, root);
    add<Puzzle04>(parts, root);
    add<Puzzle05>(parts, root);
    add<Puzzle06>(parts, root);
    add<RotatingTiles>(parts, root);
    add<Puzzle09>(parts, root);
    add<Puzzle10>(parts, root);
    add<Puzzle11>(parts, root);
    add<Puzzle13>(parts, root);
    add<Puzzle15>(parts, root);
    return parts;
}

}  // namespace game
