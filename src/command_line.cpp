/*
 * Turns the program's arguments into filled Options or a UsageError, and separately finds the
 * folder of game files. Parsing is one pass from left to right that starts from the settings
 * passed in and overwrites them where an option says so; checks that need the whole line come
 * after the loop. Parsing never looks at the disk, while the folder search tries its candidates
 * there in order.
 */
#include "command_line.hpp"

#include <cstdlib>

#include "stardoor_build.hpp"

namespace stardoor {

namespace {
// True for a word that begins with two dashes, or is exactly "-h". Other single-dash words count
// as values, so "--script -x" takes "-x" as the file, while a folder named "--x" has to be written
// "./--x".
bool is_option(const std::string& word) {
    return word.rfind("--", 0) == 0 || word == "-h";
}
}  // namespace

std::variant<Options, UsageError> parse_command_line(const std::vector<std::string>& args,
                                                     game::GameSettings settings) {
    Options o;
    o.settings = std::move(settings);
    // An empty path is also what Options holds when the option is absent, so these flags tell
    // --store-dir "" from no --store-dir at all.
    bool store_given = false, data_given = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool has_value = i + 1 < args.size();
        // Steps i onto the value, so the loop's own ++i then goes to the next option. Call it once
        // per option at most; a stays bound to the option's own word.
        auto value = [&] { return args[++i]; };
        // Every option whose branch calls value() must be listed here: the check below is what
        // keeps value() from reading past the end of args when the option comes last.
        const bool takes_value = a == "--script" || a == "--store-dir" || a == "--data-dir" ||
                                 a == "--cpu" || a == "--scale" || a == "--store-host" || a == "--developer-id";
        // "--store-host --headless" is a forgotten value, not a host named "--headless".
        if (takes_value && (!has_value || is_option(args[i + 1])))
            return UsageError{a + " needs a value"};
        if (a == "--headless")
            o.headless = true;
        else if (a == "--fullscreen") {
            o.fullscreen = true;
            o.window = false;
        } else if (a == "--window") {
            o.window = true;
            o.fullscreen = false;
        }
        else if (a == "--gpu")
            o.gpu = true;
        else if (a == "--script")
            o.script = value();
        else if (a == "--store-dir") {
            o.store_dir = value();
            store_given = true;
        } else if (a == "--data-dir") {
            o.data_dir = value();
            data_given = true;
        } else if (a == "--cpu")
            o.cpu = value();
        else if (a == "--scale") {
            const std::string v = value();
            // Compared as whole text, so "02" and "1.5" are refused and the first character is the
            // entire number: '2' - '0' gives 2.
            if (v != "1" && v != "2") return UsageError{"--scale takes 1 or 2"};
            o.scale = v[0] - '0';
        }
        else if (a == "--store-host")
            o.settings.store_host = value();
        else if (a == "--developer-id")
            o.settings.developer_id = value();
        else if (a == "--script-words") {
            // Returns at once, as --help and --version do: later words are not read and the checks
            // after the loop are skipped. "--headless --help" therefore gives the help, but a bad
            // option before --help is still an error.
            o.script_words = true;
            return o;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
            return o;
        } else if (a == "--version") {
            o.version = true;
            return o;
        } else {
            // The one error that asks for the usage text as well; the others name the option at
            // fault and what it needs.
            return UsageError{"unknown option " + a, true};
        }
    }
    // Said plainly here rather than found out later: an empty folder name would mean the
    // player's own saved game, and missing game files would stop the game at its first picture.
    if (store_given && o.store_dir.empty()) return UsageError{"--store-dir needs a folder name"};
    if (data_given && o.data_dir.empty()) return UsageError{"--data-dir needs a folder name"};
    // Also catches --script "", whose path is empty. The reverse is let through: --script without
    // --headless is not an error here.
    if (o.headless && o.script.empty()) return UsageError{"--headless needs --script FILE"};
    return o;
}

game::GameSettings settings_from_environment() {
    game::GameSettings s;
    // getenv gives null only for an unset variable; one that is set but empty still replaces the
    // default.
    if (const char* h = std::getenv("STARDOOR_STORE_HOST")) s.store_host = h;
    if (const char* d = std::getenv("STARDOOR_DEVELOPER_ID")) s.developer_id = d;
    return s;
}

const char* usage_text() {
    // Kept in step with parse_command_line by hand: an option added there has to be added here
    // too. The text ends without a newline.
    return "usage: stardoor [--fullscreen | --window] [--gpu] [--store-dir DIR] [--data-dir DIR]\n"
           "                [--store-host HOST] [--developer-id ID]\n"
           "       stardoor --headless --script FILE [--store-dir DIR] [--cpu ARM|x86_64]\n"
           "                [--scale 1|2]\n"
           "       stardoor --script-words | --version | --help\n"
           "\n"
           "  --fullscreen      play in full screen this time\n"
           "  --window          play in a window this time (F11 or Alt+Enter switches)\n"
           "  --gpu             draw with an accelerated renderer instead of the software one\n"
           "  --store-dir DIR   keep the saved game in DIR (default: the user's data folder)\n"
           "  --data-dir DIR    the cooked game files (default: assets/ beside the program, or the\n"
           "                    installed ones)\n"
           "  --store-host HOST host of the more-games page (or STARDOOR_STORE_HOST)\n"
           "  --developer-id ID maker's id on that page (or STARDOOR_DEVELOPER_ID)\n"
           "  --headless        no window: a virtual clock, for play scripts\n"
           "  --script FILE     run a play script (with --headless)\n"
           "  --cpu FAMILY      processor family the platform reports (headless)\n"
           "  --scale 1|2       draw 960x540 or 1920x1080 from the art of that size (headless)\n"
           "  --script-words    print every word a play script can use, with its arguments\n"
           "  --version         print the version\n"
           "  --help            print this text";
}

std::string version_text() {
    return std::string("stardoor ") + stardoor::build::kVersion;
}

std::vector<std::filesystem::path> data_dir_candidates(const std::filesystem::path& program_dir) {
    // The middle path is normalised as text alone, so it need not exist and symbolic links are not
    // followed.
    return {program_dir / "assets", (program_dir / build::kDataFromProgram).lexically_normal(),
            build::kInstalledDataDir};
}

std::filesystem::path find_data_dir(const std::filesystem::path& program_dir) {
    const auto candidates = data_dir_candidates(program_dir);
    for (const auto& d : candidates) {
        std::error_code ec;
        // With an error code, a missing or unreadable folder counts as no match instead of
        // throwing, and the search goes on. A candidate holding just one of the two folders is
        // passed over.
        if (std::filesystem::is_directory(d / "art", ec) &&
            std::filesystem::is_directory(d / "fonts", ec))
            return d;
    }
    // The list always has entries, so front() is valid; the folder returned here has failed the
    // test above, so callers cannot take its contents for granted.
    return candidates.front();
}

}  // namespace stardoor
