#include "game/locations/final_chamber.hpp"

namespace game {

// Comes with this screen's own set-up; until then the row that calls it only wires it.
void FinalChamber::s12_ask_question(const engine::Tap&) {}

}  // namespace game
