/*
 * Carries out a tap on a spot that wants an item. The first use row whose conditions hold is
 * chosen, then its guard and its needed item are checked, and a failure of either shows that row's
 * message and ends the tap. Otherwise the spot is disarmed unless the row keeps it, and the row's
 * steps run in table order.
 */
#include "game/interaction/use_rules.hpp"

#include "game/interaction/inventory_bar.hpp"
#include "game/interaction/screen_rules.hpp"
#include "game/shell/game_root.hpp"

namespace game {

void UseRules::use_inventory_item(const engine::Tap& tap) {
    root_.play_select();
    engine::DisplayObject& spot = *tap.current;
    const UseRow* row = nullptr;
    // Conditions are tested against the state at the tap, not at entry, so steps run since then
    // can change which row answers. More specific rows must stand before general ones.
    for (const UseRow* r : use_rows(root_.shown_label(), spot.name()))
        if (holds(root_, r->applies)) {
            row = r;
            break;
        }
    if (!row) return;
    if (!row->guard.empty() && !root_.registry().check_guard(row->guard)) {
        root_.show_dialogue_panel(std::string(row->guard_message));
        return;
    }
    // Empty needs means no item is required. Both refusals return before the disarm, so the spot
    // stays armed for another try.
    if (!row->needs.empty() && root_.bar().item_loaded != row->needs) {
        root_.show_dialogue_panel(std::string(row->otherwise));
        return;
    }
    // Disarming comes before the steps so that it cannot undo a step that arms this same spot
    // anew.
    if (!row->keeps) root_.disarm_use(spot);
    // A step that shows another screen leaves the spot off the display; the tap holds it.
    for (const Step& s : row->steps) run(s, spot);
}

void UseRules::run(const Step& s, engine::DisplayObject& spot) {
    // Called only by the steps that act on an object, since elsewhere s.a is an item, a puzzle, a
    // message or a screen. An empty name means the tapped spot; others are looked up when the step
    // runs, on the screen shown by then.
    auto target = [&]() -> engine::DisplayObject& {
        return s.a.empty() ? spot : root_.screen().find(std::string(s.a));
    };
    switch (s.op) {
        case Step::None:
            break;
        case Step::Show:
            target().set_visible(true);
            break;
        case Step::Hide:
            target().set_visible(false);
            break;
        case Step::Frame:
            target().as_clip().goto_frame(s.n);
            break;
        case Step::Label:
            target().as_clip().goto_label(std::string(s.b));
            break;
        case Step::Opaque:
            target().set_alpha(1);
            break;
        case Step::Untappable:
            target().set_tappable(false);
            break;
        case Step::SetItem:
            root_.set_item_state(std::string(s.a), std::string(s.b));
            break;
        case Step::SetPuzzle:
            root_.set_puzzle_state(std::string(s.a), std::string(s.b));
            break;
        case Step::PickUp:
            root_.show_pick_up_panel(std::string(s.a));
            break;
        case Step::Message:
            root_.show_dialogue_panel(std::string(s.a));
            break;
        case Step::Consume:
            root_.inventory_update();
            break;
        case Step::Screen:
            root_.show_screen(std::string(s.a));
            break;
        case Step::ArmNavigation:
            root_.arm_navigation(target());
            break;
        case Step::ArmPickup:
            root_.arm_pickup(target());
            break;
        case Step::Attach:
            root_.registry().attach(s.b, target());
            break;
        case Step::Effect:
            // An effect gets the tapped spot itself; s.a plays no part.
            root_.registry().run_effect(s.b, spot);
            break;
    }
}

}  // namespace game
