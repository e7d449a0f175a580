/*
 * Runs a puzzle in which a tap moves one plunger and its liquid level 40 units, and which is
 * solved when all six levels stand at their targets. Entry stores the tap areas in the visit, then
 * arms them or, once solved, draws the plungers already raised. A tap goes through
 * p09_select_plunger to check_p09_success, which counts afresh from the heights on the screen. The
 * direction lives in the part and so outlasts the visit that holds the hotspots.
 */
#include "game/puzzles/plungers.hpp"

#include "engine/display/clip.hpp"
#include "game/guide/solutions.hpp"
#include "game/shell/game_root.hpp"

namespace game {

Puzzle09::Puzzle09(GameRoot& root) : Part(root) {
    // From levels at rest: each raised by its steps, the one that reaches the top stop last (a
    // level at a stop turns the shared direction).
    root_.registry().hints().puzzle({"p09", "puzzle09", "", "p09", [this] {
        Acts a, last;
        for (const auto& row : kPlungers) {
            // The steps are counted from rest, so a single level away from 512 makes the whole
            // answer empty.
            if (root_.screen().find(std::string(row.level)).y() != kP09Bottom) return Acts{};
            add_turns(row.target == kP09Top ? last : a, std::string(row.area), 0, row.steps_up, 99);
        }
        a.insert(a.end(), last.begin(), last.end());
        return a;
    }});
    root_.registry().visit<Visit>("puzzle09", [this](const VisitPtr& v) {
        auto& s = root_.screen();
        for (std::size_t k = 0; k < kPlungers.size(); ++k)
            v->p09_hotspots[k] = &s.find(std::string(kPlungers[k].area));
        initialise_puzzle09(v);
    });
}

void Puzzle09::initialise_puzzle09(const VisitPtr& v) {
    auto& s = root_.screen();
    for (auto* area : v->p09_hotspots) area->set_alpha(0);
    const std::string& state = root_.puzzle_state("p09");
    if (state == "access") {
        root_.show_dialogue_panel("p09_hint");
        p09_start(v);
    } else if (state == "solved") {
        // This shift is relative and needs the layout at rest: p09_L4 rises 3 * 40 = 120, from 512
        // to its target 392.
        for (const auto& row : kPlungers) {
            const double up = row.steps_up * v->p09_offset;
            auto& plunger = s.find(std::string(row.plunger));
            auto& level = s.find(std::string(row.level));
            plunger.set_y(plunger.y() - up);
            level.set_y(level.y() - up);
        }
    }
}

void Puzzle09::p09_start(const VisitPtr& v) {
    p09_addListeners(v);
}

void Puzzle09::p09_addListeners(const VisitPtr& v) {
    auto select = root_.registry().in_visit(
        v, [this](const VisitPtr& v, const engine::Tap& t) { p09_select_plunger(*v, t); });
    for (auto* area : v->p09_hotspots) area->attach(this, "p09_select_plunger", select);
}

void Puzzle09::p09_removeListeners(Visit& v) {
    for (auto* area : v.p09_hotspots) area->detach(this, "p09_select_plunger");
}

void Puzzle09::p09_select_plunger(Visit& v, const engine::Tap& tap) {
    root_.play_select();
    const PlungerRow* row = nullptr;
    // The hotspots were stored in kPlungers order, so the index of the tapped area is also the
    // index of its row.
    for (std::size_t k = 0; k < kPlungers.size(); ++k)
        if (tap.current == v.p09_hotspots[k]) row = &kPlungers[k];
    if (!row) return;
    auto& s = root_.screen();
    auto& plunger = s.find(std::string(row->plunger));
    auto& level = s.find(std::string(row->level));
    // A level at a stop turns the shared direction away from it before it moves.
    if (level.y() == kP09Top) p09_direction = 1;
    // From 512 the step goes up to 472 and from 312 down to 352, so a level stays within the
    // stops. The new direction then holds for the next tap on any plunger between the stops.
    if (level.y() == kP09Bottom) p09_direction = -1;
    const double step = v.p09_offset * p09_direction;
    plunger.set_y(plunger.y() + step);
    level.set_y(level.y() + step);
    check_p09_success(v);
}

void Puzzle09::check_p09_success(Visit& v) {
    auto& s = root_.screen();
    v.p09_correctCount = 0;
    for (const auto& row : kPlungers)
        if (s.find(std::string(row.level)).y() == row.target) ++v.p09_correctCount;
    if (v.p09_correctCount != static_cast<int>(kPlungers.size())) return;
    root_.set_puzzle_state("p09", "solved");
    root_.play_magic();
    // The hotspots are plain pointers into this screen, so they are detached before show_screen
    // leaves it.
    p09_removeListeners(v);
    root_.show_screen("scene07");
    root_.show_dialogue_panel("p09_solved");
    root_.save_game();
}

}  // namespace game
