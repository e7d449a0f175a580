// What the desktop program is asked to do, read from its command line in one place.
#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "game/shell/game_root.hpp"

namespace stardoor {

struct Options {
    bool help = false;
    bool version = false;
    bool script_words = false;  // print the play-script words and end
    bool headless = false;
    // Both false: the window as the settings file remembers it. The later option wins.
    bool fullscreen = false;
    bool window = false;
    bool gpu = false;
    std::filesystem::path script;
    // Empty: the defaults (the user's data folder, assets/ beside the program).
    std::filesystem::path store_dir, data_dir;
    int scale = 1;    // headless: output pixels per stage unit
    std::string cpu;  // the processor family the headless platform reports instead of this one's
    game::GameSettings settings;
};

// A command line that cannot be run; the program ends with kExitCode.
struct UsageError {
    static constexpr int kExitCode = 2;
    std::string message;      // without the program's name
    bool show_usage = false;  // the usage text helps
};

// `args` without the program's name; `settings` as the environment gives them, options win.
std::variant<Options, UsageError> parse_command_line(const std::vector<std::string>& args,
                                                     game::GameSettings settings);

// The environment's STARDOOR_STORE_HOST and STARDOOR_DEVELOPER_ID over the game's defaults.
game::GameSettings settings_from_environment();

const char* usage_text();
// "stardoor VERSION": the version is the build's, set once in CMakeLists.txt.
std::string version_text();

// Where the cooked game files may be, for a program in `program_dir`, in the order tried:
// assets/ beside it (the build folder), then the install's data folder found from the program's
// own place, then the one of the prefix it was built for.
std::vector<std::filesystem::path> data_dir_candidates(const std::filesystem::path& program_dir);
// The first candidate that holds art/ and fonts/; the first of all where none does.
std::filesystem::path find_data_dir(const std::filesystem::path& program_dir);

}  // namespace stardoor
