#include "game/locations/scenes_06_10.hpp"

#include "game/shell/game_root.hpp"

namespace game {

// The lake is wholly its rows: the boat, the gate's frame, the lamp and the gate's rule.
Scenes06To10::Scenes06To10(GameRoot& root) : Part(root) {
    auto& r = root_.registry();
    r.guard("machine_ready", [this] { return machine_ready(); });
    r.handler("s08_Lever_Interaction", this,
              [this](const engine::Tap& t) { s08_Lever_Interaction(t); });
    r.effect("s09_boat_departure", [this](engine::DisplayObject&) { s09_boat_departure(); });
    // The cupboard and the table come with their rooms' art; until then they open nothing.
    r.handler("s07_openCupboard", this, [](const engine::Tap&) {});
    r.handler("s08_Table_Interaction", this, [](const engine::Tap&) {});
}

bool Scenes06To10::machine_ready() const {
    auto& s = root_.screen();
    return s.clip("s07_Light1").current_label() == "green" &&
           s.clip("s07_Light2").current_label() == "green";
}

// These two come with the mirror room and the boat cave.
void Scenes06To10::s08_Lever_Interaction(const engine::Tap&) {}
void Scenes06To10::s09_boat_departure() {}

}  // namespace game
