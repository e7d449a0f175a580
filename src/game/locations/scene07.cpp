/*
 * Answers two questions about the room, whether its machine may run and what a cupboard tap does,
 * through callbacks set up in the constructor. The cupboard handler gives its own area over to the
 * pick-up, so opening and taking need separate taps.
 */
#include "game/locations/scene07.hpp"

#include "game/shell/game_root.hpp"

namespace game {

// Everything else of the room is its rows: the lights, the crystal, what lies there, the slot.
Scene07::Scene07(GameRoot& root) : Part(root) {
    auto& r = root_.registry();
    r.guard("machine_ready", [this] { return machine_ready(); });
    // The hint side judges by saved states, so it needs no light clips from the screen.
    r.hints().guard("machine_ready", [this] {
        return root_.item_state("crystal") == "used" && root_.puzzle_state("p09") == "solved";
    });
    r.handler("s07_openCupboard", this, [this](const engine::Tap& t) { s07_openCupboard(t); });
}

bool Scene07::machine_ready() const {
    auto& s = root_.screen();
    return s.clip("s07_Light1").current_label() == "green" &&
           s.clip("s07_Light2").current_label() == "green";
}

void Scene07::s07_openCupboard(const engine::Tap& tap) {
    root_.play_select();
    auto& area = *tap.current;
    root_.registry().detach("s07_openCupboard", area);
    root_.set_item_state("weights", "access");
    root_.screen().clip("s07_Cupboard").goto_frame(2);
    root_.arm_pickup(area);
}

}  // namespace game
