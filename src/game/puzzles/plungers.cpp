#include "game/puzzles/plungers.hpp"

#include "engine/display/clip.hpp"
#include "game/shell/game_root.hpp"

namespace game {

Puzzle09::Puzzle09(GameRoot& root) : Part(root) {
    root_.registry().setup("puzzle09", [this] {
        p09_offset = 40;
        auto& s = root_.screen();
        for (std::size_t k = 0; k < kPlungers.size(); ++k)
            p09_hotspots[k] = &s.find(std::string(kPlungers[k].area));
        initialise_puzzle09();
    });
}

void Puzzle09::initialise_puzzle09() {
    auto& s = root_.screen();
    for (auto* area : p09_hotspots) area->set_alpha(0);
    const std::string& state = root_.puzzle_state("p09");
    if (state == "access") {
        root_.show_dialogue_panel("p09_hint");
        p09_start();
    } else if (state == "solved") {
        for (const auto& row : kPlungers) {
            const double up = row.steps_up * p09_offset;
            auto& plunger = s.find(std::string(row.plunger));
            auto& level = s.find(std::string(row.level));
            plunger.set_y(plunger.y() - up);
            level.set_y(level.y() - up);
        }
    }
}

void Puzzle09::p09_start() {
    p09_addListeners();
}

void Puzzle09::p09_addListeners() {
    for (auto* area : p09_hotspots)
        area->attach(this, "p09_select_plunger",
                     [this](const engine::Tap& t) { p09_select_plunger(t); });
}

void Puzzle09::p09_removeListeners() {
    for (auto* area : p09_hotspots) area->detach(this, "p09_select_plunger");
}

void Puzzle09::p09_select_plunger(const engine::Tap& tap) {
    root_.play_select();
    const PlungerRow* row = nullptr;
    for (std::size_t k = 0; k < kPlungers.size(); ++k)
        if (tap.current == p09_hotspots[k]) row = &kPlungers[k];
    if (!row) return;
    auto& s = root_.screen();
    auto& plunger = s.find(std::string(row->plunger));
    auto& level = s.find(std::string(row->level));
    // A level at a stop turns the shared direction away from it before it moves.
    if (level.y() == kP09Top) p09_direction = 1;
    if (level.y() == kP09Bottom) p09_direction = -1;
    const double step = p09_offset * p09_direction;
    plunger.set_y(plunger.y() + step);
    level.set_y(level.y() + step);
    check_p09_success();
}

void Puzzle09::check_p09_success() {
    auto& s = root_.screen();
    p09_correctCount = 0;
    for (const auto& row : kPlungers)
        if (s.find(std::string(row.level)).y() == row.target) ++p09_correctCount;
    if (p09_correctCount != static_cast<int>(kPlungers.size())) return;
    root_.set_puzzle_state("p09", "solved");
    root_.play_magic();
    p09_removeListeners();
    root_.show_screen("scene07");
    root_.show_dialogue_panel("p09_solved");
    root_.save_game();
}

}  // namespace game
