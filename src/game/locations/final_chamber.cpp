#include "game/locations/final_chamber.hpp"

#include "game/shell/game_root.hpp"

namespace game {

FinalChamber::FinalChamber(GameRoot& root) : Part(root) {
    root_.registry().handler("s12_ask_question", this,
                             [this](const engine::Tap& t) { s12_ask_question(t); });
}

// Comes with this screen's own set-up; until then the row that calls it only wires it.
void FinalChamber::s12_ask_question(const engine::Tap&) {}

}  // namespace game
