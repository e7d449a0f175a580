/*
 * Moves between screens by table: a forward tap follows the first row that holds, a back tap the
 * current screen's own back entry.
 */
#include "game/interaction/navigation.hpp"

#include "game/interaction/screen_rules.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/screens.hpp"

namespace game {

void Navigation::scene_navigation(const engine::Tap& tap) {
    root_.play_select();
    for (const NavRow* r : nav_rows(root_.shown_label(), tap.current->name())) {
        if (!holds(root_, r->leads)) continue;
        root_.show_screen(std::string(r->to));
        break;
    }
    // Runs even when no row led anywhere, so such a tap also drops the selected item.
    root_.initialise_gui();
}

void Navigation::back_navigation(const engine::Tap&) {
    root_.play_select();
    if (const ScreenRow* s = find_screen(root_.current_scene); s && !s->back.empty())
        root_.show_screen(std::string(s->back));
    root_.initialise_gui();
}

}  // namespace game
