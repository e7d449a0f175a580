#include "game/locations/scenes_06_10.hpp"

namespace game {

// Comes with this screen's own set-up; until then the row that calls it only wires it.
void Scenes06To10::s08_Lever_Interaction(const engine::Tap&) {}
void Scenes06To10::s09_boat_departure() {}

}  // namespace game
