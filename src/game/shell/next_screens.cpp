/*
 * Gathers candidate screens from the screen and navigation tables through one filter, so the order
 * of the add calls is the order of the result.
 */
#include "game/shell/next_screens.hpp"

#include <algorithm>

#include "game/interaction/rule_tables.hpp"
#include "game/shell/screens.hpp"

namespace game {

std::vector<std::string> next_screens(std::string_view shown, std::string_view saved_scene) {
    std::vector<std::string> out;
    auto add = [&](std::string_view label) {
        if (label.empty() || label == shown || !find_screen(label)) return;
        if (std::find(out.begin(), out.end(), label) == out.end()) out.emplace_back(label);
    };
    const ScreenRow* row = find_screen(shown);
    // A label without a row gives an empty list.
    if (!row) return out;
    switch (row->kind) {
        case ScreenKind::Title:
            add("main_screen");
            break;
        case ScreenKind::MainMenu:
            // If the saved scene is scene01, the add below drops the repeat and one entry remains.
            if (is_game_screen(saved_scene)) add(saved_scene);
            add("scene01");
            break;
        default:
            for (const auto& nav : kNavRows)
                if (nav.screen == shown) add(nav.to);
            add(row->back);
            break;
    }
    return out;
}

}  // namespace game
