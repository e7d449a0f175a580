/*
 * Runs the four-shield puzzle on the location's own screen. Entry starts the boat, resets the
 * shields and arms them if p12 is "access"; otherwise the s11_addListeners effect can arm them
 * later. Each tap turns one shield and then compares all four with s11_success_array, so the
 * clips' current frames are the only record of progress.
 */
#include "game/locations/shrine.hpp"

#include "engine/display/clip.hpp"
#include "game/guide/solutions.hpp"
#include "game/shell/game_root.hpp"

namespace game {

using engine::Ease;
using engine::Prop;

Shrine::Shrine(GameRoot& root) : Part(root) {
    auto& r = root_.registry();
    r.visit<Visit>("scene11", [this](const std::shared_ptr<Visit>& v) { initialise_scene11(*v); });
    r.hints().puzzle(
        {"p12", "scene11", "cu_LeftPillars", "p12", [this] { return turn_shields(root_); }});
    r.effect("s11_addListeners", [this](engine::DisplayObject&) { s11_addListeners(); });
}

// Head, eyes and the door's frame come from the look rows; the door's way on from its nav row.
void Shrine::initialise_scene11(Visit& v) {
    auto& s = root_.screen();
    // Absolute positions: the boat glides in on every entry, also once the shrine is open.
    v.s11_boatTween = engine::tween(s.find("s11_Boat").shared_from_this(), 3,
                                    {{Prop::X, 0, -250.0}}, Ease::CubicOut);
    root_.app().tweens().run(v.s11_boatTween);
    for (const auto& t : s11_success_array) s.clip(t.shield).goto_frame(1);
    // In any other state, "solved" included, entry leaves the shields without a tap handler.
    if (root_.puzzle_state("p12") == "access") s11_addListeners();
}

void Shrine::s11_addListeners() {
    auto& s = root_.screen();
    for (const auto& t : s11_success_array) {
        auto& shield = s.clip(t.shield);
        shield.goto_frame(1);
        shield.attach(this, "s11_action", [this](const engine::Tap& tap) { s11_action(tap); });
    }
}

void Shrine::s11_action(const engine::Tap& tap) {
    root_.play_select();
    auto& shield = tap.current->as_clip();
    // Frames run from 1 to 4: 2 gives 2 % 4 + 1 = 3, and 4 gives 1.
    shield.goto_frame(shield.current_frame() % 4 + 1);
    check_s11_success();
}

void Shrine::check_s11_success() {
    auto& s = root_.screen();
    for (const auto& t : s11_success_array)
        if (s.clip(t.shield).current_frame() != t.frame) return;
    // The state is set before save_game(), so the save holds the solved puzzle.
    root_.set_puzzle_state("p12", "solved");
    root_.play_magic();
    s.clip("s11_Door").goto_frame(2);
    root_.arm_navigation(s.find("hs_s11_Door"));
    root_.show_dialogue_panel("p12_solved");
    root_.save_game();
}

}  // namespace game
