// The window as the player left it (its size and place, full screen or not), kept between runs
// in a small store of its own under the user's config folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace backends {

struct WindowPlace {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowPlace&) const = default;
};

struct WindowSettings {
    bool fullscreen = false;
    std::optional<WindowPlace> window;  // none: the default size, centred
    bool operator==(const WindowSettings&) const = default;
};

// Sizes and places the game accepts from the file; anything else is not this game's writing.
inline constexpr int kMinWindowW = 320, kMinWindowH = 180, kMaxWindowSide = 16384;
inline constexpr int kMaxWindowOffset = 65536;

// The folder of the settings: $XDG_CONFIG_HOME/stardoor, else $HOME/.config/stardoor; only
// absolute folders count (the XDG rule). Empty where neither is known: nothing is remembered.
std::filesystem::path window_settings_dir(const char* xdg_config_home, const char* home);

struct ReadWindowSettings {
    WindowSettings settings;
    std::string problem;  // why the file was not used; empty when it was, or when there is none
};

// A missing file gives the defaults; a damaged one is set aside like a damaged store, an odd
// one (sizes out of range, half a place, words that are not ours) is ignored: the defaults
// then, and `problem` says why.
ReadWindowSettings read_window_settings(const std::filesystem::path& dir);
// Written atomically, as the store writes; false when it could not be.
bool write_window_settings(const std::filesystem::path& dir, const WindowSettings& s);

}  // namespace backends
