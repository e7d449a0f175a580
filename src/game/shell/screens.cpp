/*
 * Answers questions about a screen label by a linear search of kScreens, and derives the water
 * loading order from the same table. A label the table lacks counts as neither a game screen nor
 * one with a bar.
 */
#include "game/shell/screens.hpp"

#include <algorithm>
#include <utility>

namespace game {

const ScreenRow* find_screen(std::string_view label) {
    auto it = std::find_if(kScreens.begin(), kScreens.end(),
                           [&](const ScreenRow& r) { return r.label == label; });
    // Points into the constant table, so it stays valid for the whole run.
    return it == kScreens.end() ? nullptr : &*it;
}

bool is_game_screen(std::string_view label) {
    const ScreenRow* s = find_screen(label);
    return s && s->kind != ScreenKind::Title && s->kind != ScreenKind::MainMenu;
}

bool shows_bar(std::string_view label) {
    const ScreenRow* s = find_screen(label);
    return s && (s->kind == ScreenKind::Location || s->kind == ScreenKind::Puzzle ||
                 s->kind == ScreenKind::CloseUp);
}

std::vector<std::string_view> water_loads() {
    std::vector<std::pair<int, std::string_view>> loads;
    for (const auto& s : kScreens)
        if (!s.water.stem.empty()) loads.emplace_back(s.water.load, s.water.stem);
    // Stable, so equal load numbers keep the table's order; the loop below then keeps a repeated
    // stem at its lowest number.
    std::stable_sort(loads.begin(), loads.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string_view> stems;
    for (const auto& [load, stem] : loads)
        if (std::find(stems.begin(), stems.end(), stem) == stems.end()) stems.push_back(stem);
    return stems;
}

}  // namespace game
