// stardoor: windowed play, or headless play scripts. Makes the game and hands it to a platform.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/headless/script_runner.hpp"
#include "backends/sdl/sdl_platform.hpp"
#include "backends/sdl/window_settings.hpp"
#include "command_line.hpp"
#include "game_files.hpp"
#include "user_folders.hpp"
#include "engine/app/script_words.hpp"
#include "game/game_session.hpp"
#include "game/probe/script_probe.hpp"

namespace fs = std::filesystem;

namespace {

// The processor family of this machine, as the game's background rule asks for it.
std::string cpu_family() {
#if defined(__aarch64__) || defined(__arm__)
    return "ARM";
#elif defined(__x86_64__)
    return "x86_64";
#elif defined(__i386__)
    return "x86";
#else
    return "unknown";
#endif
}

// SDL answers this without being started.
fs::path default_data_dir() {
    if (char* base = SDL_GetBasePath()) {
        fs::path p = stardoor::find_data_dir(base);
        SDL_free(base);
        return p;
    }
    return "assets";
}

// No folder at all (an empty path) where the user has none: the game then plays without
// saving and says so at its first save, as for any save that fails.
fs::path default_store_dir() {
    if (auto dir = stardoor::user_store_dir(stardoor::this_user())) return *dir;
    std::fprintf(stderr,
                 "stardoor: no folder for the saved game (HOME and XDG_DATA_HOME name none): "
                 "playing without saving\n");
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = stardoor::parse_command_line(
        std::vector<std::string>(argv + 1, argv + argc), stardoor::settings_from_environment());
    if (const auto* e = std::get_if<stardoor::UsageError>(&parsed)) {
        std::fprintf(stderr, "stardoor: %s\n", e->message.c_str());
        if (e->show_usage) std::puts(stardoor::usage_text());
        return stardoor::UsageError::kExitCode;
    }
    stardoor::Options o = std::get<stardoor::Options>(parsed);
    if (o.help) {
        std::puts(stardoor::usage_text());
        return 0;
    }
    if (o.version) {
        std::puts(stardoor::version_text().c_str());
        return 0;
    }
    if (o.script_words) {
        const engine::ScriptWords words({&engine::engine_words(), &game::script_words()});
        std::fputs(words.reference().c_str(), stdout);
        return 0;
    }
    if (o.data_dir.empty()) o.data_dir = default_data_dir();
    if (o.store_dir.empty()) o.store_dir = default_store_dir();
    std::error_code ec;
    if (!fs::is_directory(o.data_dir / "art", ec) || !fs::is_directory(o.data_dir / "fonts", ec)) {
        std::fprintf(stderr, "stardoor: no game files (art/, fonts/) in %s\n", o.data_dir.c_str());
        return stardoor::UsageError::kExitCode;
    }
    // Found here, before a window opens, rather than as the first picture that cannot be read.
    if (const auto missing = stardoor::missing_game_files(o.data_dir); !missing.empty()) {
        std::string names;
        for (std::size_t i = 0; i < missing.size() && i < 3; ++i)
            names += (i ? ", " : "") + missing[i].string();
        if (missing.size() > 3) names += " and " + std::to_string(missing.size() - 3) + " more";
        std::fprintf(stderr, "stardoor: the game files in %s are incomplete, missing %s\n",
                     o.data_dir.c_str(), names.c_str());
        return stardoor::UsageError::kExitCode;
    }
    const std::string cpu = cpu_family();
    auto factory = game::session_factory(o.settings);

    if (o.headless) {
        backends::HeadlessOptions opt;
        opt.data_dir = o.data_dir;
        opt.store_dir = o.store_dir;
        opt.scale = o.scale;
        opt.cpu = o.cpu.empty() ? cpu : o.cpu;
        backends::ScriptRunner runner(factory, opt);
        return runner.run_file(o.script);
    }

    backends::SdlOptions opt;
    // HOME, else the user database's home, as for the saved game.
    const char* home = std::getenv("HOME");
    const std::string known_home =
        home && fs::path(home).is_absolute() ? home : stardoor::this_user().database_home();
    opt.settings_dir =
        backends::window_settings_dir(std::getenv("XDG_CONFIG_HOME"), known_home.c_str());
    const auto read = backends::read_window_settings(opt.settings_dir);
    if (!read.problem.empty())
        std::fprintf(stderr, "stardoor: window settings in %s ignored: %s\n",
                     opt.settings_dir.c_str(), read.problem.c_str());
    opt.remembered = read.settings;
    opt.fullscreen = o.fullscreen || (!o.window && read.settings.fullscreen);
    opt.gpu = o.gpu;
    opt.cpu = cpu;
    opt.data_dir = o.data_dir;
    opt.store_dir = o.store_dir;
    backends::SdlPlatform platform(opt);
    if (!platform.ok()) return 1;
    return platform.run(factory);
}
