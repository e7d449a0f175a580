/*
 * Reads and writes the window's size, place and full-screen choice as text words in a small store.
 * Reading checks each value before use and falls back to the defaults as a whole, with a reason in
 * problem, when one is odd. Both directions take the folder that window_settings_dir picks, and an
 * empty folder means nothing is read or written.
 */
#include "backends/sdl/window_settings.hpp"

#include <charconv>

#include "engine/store/store.hpp"

namespace backends {

namespace fs = std::filesystem;

namespace {

constexpr char kName[] = "window";

// A whole decimal number within [lo, hi], nothing around it.
std::optional<int> whole_number(const std::string& s, int lo, int hi) {
    int v = 0;
    const auto* end = s.data() + s.size();
    const auto [p, ec] = std::from_chars(s.data(), end, v);
    // The p != end test refuses trailing text such as "12px", and from_chars itself takes no
    // leading space or plus sign; a number too big for int comes back as an error in ec.
    if (s.empty() || ec != std::errc{} || p != end || v < lo || v > hi) return std::nullopt;
    return v;
}

}  // namespace

fs::path window_settings_dir(const char* xdg_config_home, const char* home) {
    if (xdg_config_home && fs::path(xdg_config_home).is_absolute())
        return fs::path(xdg_config_home) / "stardoor";
    if (home && fs::path(home).is_absolute()) return fs::path(home) / ".config" / "stardoor";
    return {};
}

ReadWindowSettings read_window_settings(const fs::path& dir) {
    ReadWindowSettings r;
    if (dir.empty()) return r;
    const auto store = engine::Store::open(dir, kName);
    if (store.was_damaged()) {
        r.problem = "not a settings file (set aside beside it)";
        return r;
    }
    if (!store.found_file()) return r;
    // Clears what was already accepted, so a good fullscreen word is dropped when the place after
    // it is bad.
    auto odd = [&](const std::string& why) {
        r.problem = why;
        r.settings = {};
        return r;
    };
    if (store.has("fullscreen")) {
        const auto f = store.text("fullscreen");
        if (f == "yes")
            r.settings.fullscreen = true;
        else if (f != "no")
            return odd("fullscreen is neither yes nor no");
    }
    const char* keys[] = {"x", "y", "w", "h"};
    int given = 0;
    // The place counts only whole: none of the four keys is fine and leaves window unset, while
    // one to three are refused.
    for (const char* k : keys) given += store.has(k) ? 1 : 0;
    if (given == 0) return r;
    if (given != 4) return odd("the window's place needs all of x, y, w and h");
    auto number = [&](const char* key, int lo, int hi) {
        const auto t = store.text(key);
        return t ? whole_number(*t, lo, hi) : std::nullopt;
    };
    const auto x = number("x", -kMaxWindowOffset, kMaxWindowOffset);
    const auto y = number("y", -kMaxWindowOffset, kMaxWindowOffset);
    const auto w = number("w", kMinWindowW, kMaxWindowSide);
    const auto h = number("h", kMinWindowH, kMaxWindowSide);
    if (!x || !y || !w || !h) return odd("the window's place is out of range");
    r.settings.window = WindowPlace{*x, *y, *w, *h};
    return r;
}

bool write_window_settings(const fs::path& dir, const WindowSettings& s) {
    if (dir.empty()) return false;
    // Words of a later version stay as they are.
    auto store = engine::Store::open(dir, kName);
    store.set("fullscreen", std::string(s.fullscreen ? "yes" : "no"));
    // With no place to keep, x, y, w and h already in the store are left untouched, not erased.
    if (s.window) {
        store.set("x", std::to_string(s.window->x));
        store.set("y", std::to_string(s.window->y));
        store.set("w", std::to_string(s.window->w));
        store.set("h", std::to_string(s.window->h));
    }
    return store.flush();
}

}  // namespace backends
