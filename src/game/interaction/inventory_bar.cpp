/*
 * Shows one carried item at a time in the bar and tracks whether it is selected for use. Despite
 * its name, inventory_item_count is the 1-based position of the item on show, not the total.
 * Selecting copies the icon's label into item_loaded; inventory_update then takes that item out of
 * the list, marks it used and resets the bar. create must run first, since the other methods reach
 * the bar through the pointers it sets.
 */
#include "game/interaction/inventory_bar.hpp"

#include <algorithm>

#include "game/interaction/bar_strip.hpp"
#include "game/interaction/navigation.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/ingame_menu.hpp"
#include "game/shell/screen_flow.hpp"

namespace game {

void InventoryBar::create() {
    bar_ = root_.art().symbol("INVENTORY_BAR");
    bar_->set_name("inventory_bar");
    bar_->set_pos(kInventoryBarX, 0);
    // These raw pointers reach into the symbol that bar_ holds and are good only as long as it
    // lives.
    inventory_icon = &bar_->clip("inventory_icon");
    inventory_icon_label = &bar_->text("inventory_icon_label");
}

// n must lie between 1 and the list's size: 1 reads index 0, and 0 would wrap to a huge index.
void InventoryBar::show_item(int n) {
    const std::string& id = (*root_.inventory_items_array)[static_cast<std::size_t>(n - 1)];
    inventory_icon->goto_label(id);
    inventory_icon_label->set_text(root_.item_name(id));
}

void InventoryBar::deselect() {
    inventory_icon_state = "normal";
    inventory_icon->set_glow(root_.flow().glow_black);
    item_loaded = "empty";
}

// Besides attaching the handlers, this drops any selection and jumps back to the last item in the
// list, so a caller loses the scroll position.
void InventoryBar::initialise_gui() {
    inventory_icon->set_tappable(false);
    for (const char* hs :
         {"hs_Inventory", "hs_Menu", "hs_InvScrollUp", "hs_InvScrollDown", "hs_Back"})
        bar_->find(hs).set_alpha(0);
    bar_->find("hs_Inventory").attach(this, "select_inventory_item", [this](const engine::Tap& t) {
        select_inventory_item(t);
    });
    bar_->find("hs_InvScrollUp").attach(this, "scroll_inventory_up", [this](const engine::Tap& t) {
        scroll_inventory_up(t);
    });
    bar_->find("hs_InvScrollDown")
        .attach(this, "scroll_inventory_down",
                [this](const engine::Tap& t) { scroll_inventory_down(t); });
    auto& nav = root_.navigation();
    bar_->find("hs_Back").attach(&nav, "back_navigation",
                                 [&nav](const engine::Tap& t) { nav.back_navigation(t); });
    auto& menu = root_.menu();
    bar_->find("hs_Menu").attach(&menu, "show_ingame_popup",
                                 [&menu](const engine::Tap& t) { menu.show_ingame_popup(t); });
    deselect();
    inventory_item_count = static_cast<int>(root_.inventory_items_array->size());
    if (inventory_item_count > 0) {
        // The list grows at its end, so with three items position 3 is the latest pick-up.
        show_item(inventory_item_count);
    } else {
        inventory_icon->goto_label("empty");
        inventory_icon_label->set_text("empty");
    }
}

void InventoryBar::scroll_inventory_up(const engine::Tap&) {
    root_.play_select();
    if (inventory_icon_state == "selected") deselect();
    if (root_.inventory_items_array->empty()) return;
    // From position 3 this shows 2; at 1 it stays there instead of wrapping round.
    if (inventory_item_count > 1)
        show_item(--inventory_item_count);
    else if (inventory_item_count == 1)
        show_item(1);
}

void InventoryBar::scroll_inventory_down(const engine::Tap&) {
    root_.play_select();
    if (inventory_icon_state == "selected") deselect();
    const int n = static_cast<int>(root_.inventory_items_array->size());
    if (n == 0) return;
    // The new position is at most n, so the last item stays on show at the end.
    if (inventory_item_count < n)
        show_item(++inventory_item_count);
    else if (inventory_item_count == n)
        show_item(n);
}

void InventoryBar::select_inventory_item(const engine::Tap&) {
    root_.play_select();
    const std::string& label = inventory_icon->current_label();
    if (label == "empty") return;
    inventory_icon_state = "selected";
    // show_item uses the item's id as the icon's label, so the label can serve directly as the id
    // of the loaded item.
    item_loaded = label;
    inventory_icon->set_glow(root_.flow().glow_white);
}

void InventoryBar::inventory_update() {
    auto& inv = *root_.inventory_items_array;
    const std::string used = item_loaded;
    if (auto it = std::find(inv.begin(), inv.end(), used); it != inv.end()) inv.erase(it);
    root_.set_item_state(used, "used");
    initialise_gui();
    // Saved last, so the stored game has the item both off the list and marked used.
    root_.save_game();
}

}  // namespace game
