#include "game/interaction/pickup_rules.hpp"

#include "game/interaction/screen_rules.hpp"
#include "game/shell/game_root.hpp"

namespace game {

void PickupRules::pickup_item(const engine::Tap& tap) {
    root_.play_select();
    const PickupRow* row = pickup_row(root_.shown_label(), tap.current->name());
    if (!row) return;
    const std::string item(row->item);
    if (root_.item_state(item) != "access") return;
    root_.show_pick_up_panel(item);
    // The screen looks as it will on every later entry.
    root_.rules().show_look(row->object, row->taken);
    root_.disarm_pickup(*tap.current);
    if (row->then_use) root_.arm_use(*tap.current);
}

}  // namespace game
