/*
 * Turns an SDL key symbol and its modifiers into the engine's KeyPress, keeping no state between
 * calls. A key outside the switch leaves p.key at its default.
 */
#include "backends/sdl/sdl_keys.hpp"

namespace backends {

engine::KeyPress key_of(const SDL_Keysym& k) {
    using engine::Key;
    engine::KeyPress p;
    // Filled in before the modifier check, so Shift is reported even on the early return:
    // Shift+Alt+Tab gives shift true but no Tab.
    p.shift = (k.mod & KMOD_SHIFT) != 0;
    // With Alt, Ctrl or the system key held a key belongs to the window (Alt+Enter), not play.
    if (k.mod & (KMOD_ALT | KMOD_CTRL | KMOD_GUI)) return p;
    switch (k.sym) {
        case SDLK_TAB:
            p.key = Key::Tab;
            break;
        case SDLK_UP:
            p.key = Key::Up;
            break;
        case SDLK_DOWN:
            p.key = Key::Down;
            break;
        case SDLK_LEFT:
            p.key = Key::Left;
            break;
        case SDLK_RIGHT:
            p.key = Key::Right;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            p.key = Key::Enter;
            break;
        case SDLK_SPACE:
            p.key = Key::Space;
            break;
        case SDLK_ESCAPE:
            p.key = Key::Escape;
            break;
        case SDLK_BACKSPACE:
            p.key = Key::Backspace;
            break;
        default:
            break;
    }
    return p;
}

}  // namespace backends
