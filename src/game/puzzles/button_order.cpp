/*
 * Plays a puzzle in which five buttons are each pressed once and the order is compared with a
 * fixed list. Entry starts an attempt; each tap records the button's name in the visit object, and
 * the fifth leads to the check. A wrong order arms a new attempt at once, while the right one
 * marks the puzzle solved and saves.
 */
#include "game/puzzles/button_order.hpp"

#include <algorithm>

#include "engine/display/clip.hpp"
#include "game/guide/solutions.hpp"
#include "game/shell/game_root.hpp"

namespace game {

Puzzle10::Puzzle10(GameRoot& root) : Part(root) {
    root_.registry().hints().puzzle(
        {"p10", "puzzle10", "cu_Map", "p10", [this] { return press_in_order(root_); }});
    root_.registry().visit<Visit>("puzzle10",
                                  [this](const VisitPtr& v) { initialise_puzzle10(v); });
}

void Puzzle10::initialise_puzzle10(const VisitPtr& v) {
    // Whatever the puzzle's state: a game continued on this screen plays it again.
    root_.show_dialogue_panel("p10_hint");
    root_.screen().find("p10_Light").set_visible(false);
    p10_addListeners(v);
}

void Puzzle10::p10_addListeners(const VisitPtr& v) {
    v->p10_action_count = 0;
    v->p10_check_array.clear();
    auto action = root_.registry().in_visit(
        v, [this](const VisitPtr& v, const engine::Tap& t) { p10_action(v, t); });
    auto& s = root_.screen();
    for (auto name : kP10Buttons) {
        auto& button = s.clip(std::string(name));
        button.goto_frame(1);
        button.attach(this, "p10_action", action);
    }
}

void Puzzle10::p10_action(const VisitPtr& v, const engine::Tap& tap) {
    root_.play_select();
    auto& s = root_.screen();
    // Puts out the red light of a failed attempt, which p10_addListeners leaves showing until the
    // next press.
    s.find("p10_Light").set_visible(false);
    // A pressed button takes no further press in this attempt.
    tap.current->detach(this, "p10_action");
    ++v->p10_action_count;
    tap.current->as_clip().goto_frame(2);
    v->p10_check_array.push_back(tap.current->name());
    // Pressed buttons are detached, so five presses mean five different buttons and the list holds
    // each name once.
    if (v->p10_action_count == 5) {
        s.find("p10_Light").set_visible(true);
        check_p10_success(v);
    }
}

void Puzzle10::check_p10_success(const VisitPtr& v) {
    auto& light = root_.screen().clip("p10_Light");
    // Length and names must both match: B3, B1, B2, B5, B4 passes, while B3, B1, B2, B4, B5 fails
    // at the fourth.
    const bool right = std::equal(v->p10_check_array.begin(), v->p10_check_array.end(),
                                  kP10Solution.begin(), kP10Solution.end());
    if (!right) {
        light.goto_label("red");
        p10_addListeners(v);
        return;
    }
    root_.set_puzzle_state("p10", "solved");
    root_.play_magic();
    light.goto_label("green");
    // States only move forward: a chart already taken stays where it is.
    if (root_.item_state("chart") == "no_access") root_.set_item_state("chart", "access");
    root_.show_dialogue_panel("p10_solved");
    root_.save_game();
}

}  // namespace game
