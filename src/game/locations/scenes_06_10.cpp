#include "game/locations/scenes_06_10.hpp"

#include "game/shell/game_root.hpp"

namespace game {

// The lake is wholly its rows: the boat, the gate's frame, the lamp and the gate's rule.
Scenes06To10::Scenes06To10(GameRoot& root) : Part(root) {
    auto& r = root_.registry();
    r.guard("machine_ready", [this] { return machine_ready(); });
    // The cupboard comes with its room's art; until then it opens nothing.
    r.handler("s07_openCupboard", this, [](const engine::Tap&) {});
}

bool Scenes06To10::machine_ready() const {
    auto& s = root_.screen();
    return s.clip("s07_Light1").current_label() == "green" &&
           s.clip("s07_Light2").current_label() == "green";
}

}  // namespace game
