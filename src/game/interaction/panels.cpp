/*
 * Builds message and pick-up panels, lays them over the screen and takes them away on a tap. Both
 * kinds go through pop_up and close, and open_ lists those now open. A pick-up changes the item
 * list and state as its panel opens, while the bar's refresh and the save wait until it closes.
 */
#include "game/interaction/panels.hpp"

#include <algorithm>

#include "engine/display/stage.hpp"
#include "engine/display/text_field.hpp"
#include "engine/tween/tween.hpp"
#include "game/interaction/messages.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/game_state.hpp"

namespace game {

void Panels::fill_messages() {
    // Each text becomes a one-element list, which show_dialogue_panel reads with front().
    for (const auto& m : kMessages) root_.dialogue_array[std::string(m.id)] = {std::string(m.text)};
}

void Panels::pop_up(const engine::ClipPtr& panel, engine::Ease ease) {
    panel->set_pos(engine::kStageWidth / 2, engine::kStageHeight / 2);
    // Starts at nothing before it joins the overlay, so it is not there at full size ahead of the
    // tween.
    panel->set_scale(0);
    root_.add_overlay(panel);
    root_.app().tweens().run(engine::tween(
        panel, 1, {{engine::Prop::ScaleX, 1, 0.0}, {engine::Prop::ScaleY, 1, 0.0}}, ease));
}

void Panels::show_pick_up_panel(const std::string& item) {
    // Taking what is held or used already changes nothing: the list never names an item twice.
    if (item_rank(root_.item_state(item)) >= item_rank("inventory")) return;
    root_.play_inv();
    auto panel = root_.art().symbol("PICK_UP_PANEL");
    panel->set_name("pick_up_panel");
    pick_up_panel = panel;
    root_.inventory_items_array->push_back(item);
    panel->clip("pickup_list").goto_label(item);
    panel->text("pick_up_panel_label").set_text(root_.item_name(item));
    // From here on the rank test at the top turns away a second call for this item.
    root_.set_item_state(item, "inventory");
    open_.push_back({panel, false, item});
    pop_up(panel, engine::Ease::ElasticOut);
    panel->attach(this, "close_pickup_panel",
                  [this](const engine::Tap& t) { close_pickup_panel(t); });
}

void Panels::show_dialogue_panel(const std::string& message) {
    const auto it = root_.dialogue_array.find(message);
    // An id that is not in the table still opens a panel, with no text in it.
    show_text_panel(it == root_.dialogue_array.end() ? "" : it->second.front());
}

void Panels::show_text_panel(const std::string& text) {
    auto panel = root_.art().symbol("DIALOGUE_PANEL");
    panel->set_name("dialogue_panel");
    dialogue_panel = panel;
    panel->text("dialogue").set_text(text);
    open_.push_back({panel, true, text});
    pop_up(panel, engine::Ease::CubicOut);
    panel->attach(this, "close_dialogue_panel",
                  [this](const engine::Tap& t) { close_dialogue_panel(t); });
}

void Panels::close(engine::DisplayObject* panel) {
    // Matched by address, because open panels of one kind share the same name.
    std::erase_if(open_, [&](const Open& o) { return o.panel.get() == panel; });
    root_.remove_overlay(panel);
}

void Panels::close_pickup_panel(const engine::Tap& tap) {
    root_.play_select();
    tap.current->detach(this, "close_pickup_panel");
    close(tap.current);
    // Resets the bar, which now shows the new item as the last in the list, and then saves.
    root_.initialise_gui();
    root_.save_game();
}

void Panels::close_dialogue_panel(const engine::Tap& tap) {
    root_.play_select();
    tap.current->detach(this, "close_dialogue_panel");
    close(tap.current);
}

}  // namespace game
