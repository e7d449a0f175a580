#include "game/locations/shrine.hpp"

namespace game {

// Comes with this screen's own set-up; until then the row that calls it only wires it.
void Shrine::s11_addListeners() {}

}  // namespace game
