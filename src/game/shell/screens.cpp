#include "game/shell/screens.hpp"

#include <algorithm>

namespace game {

const ScreenRow* find_screen(std::string_view label) {
    auto it = std::find_if(kScreens.begin(), kScreens.end(),
                           [&](const ScreenRow& r) { return r.label == label; });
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

}  // namespace game
