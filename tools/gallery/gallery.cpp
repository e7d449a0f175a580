// Renders every screen of the game at rest into a folder of PNG files (960 x 540), for looking
// over the art: build/gallery OUT_DIR
//
// LABEL.png is a screen as a new game first enters it (a puzzle that starts shut, as it is
// opened); LABEL-STATE.png the same screen in one of the states play brings about. Each picture
// is a short play script: `given` lines build the saved game from the game's own tables, the
// main menu continues it, real taps do the rest, and the virtual clock runs until the entry has
// settled. Where a panel is still open then (a hint), LABEL[-STATE]-closed.png shows what lies
// beneath once it is tapped away.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "backends/headless/script_runner.hpp"
#include "game/game_session.hpp"
#include "game/shell/screens.hpp"

namespace fs = std::filesystem;

namespace {

// Long enough for every panel, slide and fade that an entry starts (the longest is one second)
// to come to rest; water keeps flowing, the same way on every run.
constexpr double kSettle = 3;

struct State {
    std::string_view screen, state;
    std::initializer_list<std::string_view> given;
    std::initializer_list<std::string_view> taps{};
    double settle = kSettle;
    bool new_game = false;  // started from the main menu's new game, not continued
};

// clang-format off
// A new game has these puzzles shut, and the game is never saved on a shut puzzle's screen: its
// entry is drawn as the player first opens it.
const State kOpenings[] = {
    {"puzzle03", "", {"given item lamp sword used", "given puzzle p03 access"}},
    {"puzzle04", "", {"given item weights used", "given puzzle p04 access"}},
    {"puzzle07", "", {"given item torch littorch used", "given puzzle p07 access"}},
    {"puzzle13", "", {"given item smallkey used", "given puzzle p13 access"}},
};

const State kStates[] = {
    {"main_screen", "continue", {"given screen scene01"}},
    // The intro over the first location: its first page with every caption shown, its question.
    {"scene01",  "intro",    {}, {}, 17.9, true},
    {"scene01",  "question", {}, {}, 23.9, true},
    {"scene01",  "taken",    {"given inventory lever head"}},
    {"scene01",  "pickup",   {}, {"tap hs_s01_Lever"}},
    {"scene03",  "taken",    {"given inventory helmet sword"}},
    {"scene04",  "shadow",   {"given item lamp sword used", "given puzzle p03 access"}},
    {"scene04",  "open",     {"given item lamp sword used", "given puzzle p03 solved",
                              "given inventory block"}},
    {"scene05",  "solved",   {"given item weights used", "given item crystal access",
                              "given puzzle p04 solved"}},
    {"scene05",  "taken",    {"given item weights used", "given puzzle p04 solved",
                              "given inventory torch crystal"}},
    {"scene06",  "lit",      {"given item torch littorch used", "given puzzle p07 access",
                              "given inventory rustykey"}},
    {"scene06",  "open",     {"given item torch littorch block copperkey used",
                              "given puzzle p05 p06 p07 solved", "given inventory rustykey"}},
    {"scene07",  "cupboard", {"given item weights access"}},
    {"scene07",  "ready",    {"given item crystal used", "given puzzle p09 solved"}},
    {"scene07",  "key",      {"given item weights crystal helmet used", "given item octkey access",
                              "given puzzle p04 p09 solved", "given inventory flask"}},
    {"scene07",  "taken",    {"given item weights crystal helmet used", "given puzzle p04 p09 solved",
                              "given inventory flask octkey"}},
    {"scene08",  "table",    {"given item smallkey access"}},
    {"scene08",  "lever",    {"given item lever used"}, {"tap hs_s08_Lever"}},
    {"scene08",  "books",    {"given item lever redbook greenbook bluebook purplebook used"}},
    {"scene09",  "gone",     {"given inventory rustykey"}, {"select rustykey", "tap hs_s09_Lock"},
                             6},
    {"scene09",  "chart",    {"given item rustykey used", "given item chart access",
                              "given puzzle p10 solved"}},
    {"scene10",  "open",     {"given item octkey rustykey used", "given puzzle p08 solved",
                              "given inventory lamp"}},
    {"scene11",  "head",     {"given item head used", "given puzzle p12 access"}},
    {"scene11",  "open",     {"given item head used", "given puzzle p12 solved"}},
    {"scene12",  "clean",    {"given item acid used", "given puzzle p14 access"}},
    {"scene12",  "quiz",     {"given item acid used", "given puzzle p14 access"}, {"tap s12_Lion"}},
    {"scene12",  "answered", {"given item acid used", "given puzzle p14 solved3"}, {"tap s12_Lion"}},
    {"scene12",  "open",     {"given item acid used", "given puzzle p14 solved",
                              "given puzzle p15 access"}},
    {"puzzle01", "frog",     {"given item frog used", "given puzzle p11 solved"}, {}, 8},
    {"puzzle01", "solved",   {"given item frog used", "given item copperkey access",
                              "given puzzle p01 p11 solved"}},
    {"puzzle01", "taken",    {"given item frog used", "given puzzle p01 p11 solved",
                              "given inventory copperkey"}},
    {"puzzle02", "solved",   {"given item doorpart access", "given puzzle p02 solved"}},
    {"puzzle02", "taken",    {"given puzzle p02 solved", "given inventory doorpart"}},
    {"puzzle04", "solved",   {"given item weights used", "given item crystal access",
                              "given puzzle p04 solved"}},
    {"puzzle05", "solved",   {"given puzzle p05 solved"}},
    {"puzzle06", "placed",   {"given item block used", "given puzzle p06 access"}},
    {"puzzle06", "solved",   {"given item block used", "given puzzle p06 solved"}},
    {"puzzle07", "solved",   {"given item torch littorch used", "given puzzle p07 solved"}},
    {"puzzle08", "shuffled", {"given item octkey used", "given puzzle p08 access"}},
    {"puzzle08", "solved",   {"given item octkey used", "given puzzle p08 solved"}},
    {"puzzle09", "solved",   {"given puzzle p09 solved"}},
    {"puzzle10", "solved",   {"given item chart access", "given puzzle p10 solved"}},
    {"puzzle11", "solved",   {"given item frog access", "given puzzle p11 solved"}},
    {"puzzle11", "taken",    {"given puzzle p11 solved", "given inventory frog"}},
    {"puzzle13", "solved",   {"given item smallkey used", "given item starkey access",
                              "given puzzle p13 solved"}},
    {"puzzle13", "taken",    {"given item smallkey used", "given puzzle p13 solved",
                              "given inventory starkey"}},
    {"puzzle15", "part",     {"given item doorpart used", "given puzzle p15 access"}},
    {"puzzle15", "solved",   {"given item doorpart used", "given puzzle p15 solved"}},
    // Out of the white in 5 s, then 26.4 s of roll.
    {"end",      "credits",  {}, {}, 33},
};
// clang-format on

struct Shot {
    std::string file;  // without .png
    std::vector<std::string> lines;
    double settle = kSettle;
};

// Every screen's entry for a new game, then the states above.
std::vector<Shot> shots() {
    std::vector<Shot> all;
    auto enter = [](std::string_view screen, Shot& s) {
        if (screen == "title") return;
        if (screen == "main_screen") {
            s.lines.emplace_back("tap title_screen");
            return;
        }
        // Last: a saved game on a puzzle's screen must have that puzzle open.
        s.lines.push_back("given screen " + std::string(screen));
        s.lines.emplace_back("tap title_screen");
        s.lines.emplace_back("tap load_game_btn");
        s.lines.push_back("expect scene " + std::string(screen));
    };
    for (const auto& screen : game::kScreens) {
        Shot s{std::string(screen.label), {}};
        for (const auto& o : kOpenings)
            if (o.screen == screen.label)
                for (auto g : o.given) s.lines.emplace_back(g);
        // The white of the ending has faded and its credits begin to roll.
        if (screen.label == "end") s.settle = 5.5;
        enter(screen.label, s);
        all.push_back(std::move(s));
    }
    for (const auto& st : kStates) {
        Shot s{std::string(st.screen) + "-" + std::string(st.state), {}, st.settle};
        for (auto g : st.given) s.lines.emplace_back(g);
        if (st.new_game)
            s.lines.insert(s.lines.end(), {"tap title_screen", "tap new_game_btn"});
        else
            enter(st.screen, s);
        for (auto t : st.taps) s.lines.emplace_back(t);
        all.push_back(std::move(s));
    }
    return all;
}

struct Worker {
    const fs::path &out, &assets, &stores;
    int scale = 1;
    engine::SessionFactory factory = game::session_factory({});

    bool shoot(backends::ScriptRunner& runner, const std::string& file) {
        const fs::path png = out / (file + ".png");
        if (runner.screenshot(png.string())) return true;
        std::fprintf(stderr, "gallery: cannot write %s\n", png.c_str());
        return false;
    }

    bool run(const Shot& shot, std::size_t index) {
        // A store of its own for every picture: a player's saved game is never touched.
        backends::ScriptRunner runner(factory,
                                      {"x86_64", assets, stores / std::to_string(index), scale});
        runner.start();
        for (const auto& line : shot.lines) {
            if (auto err = runner.run_line(line)) {
                std::fprintf(stderr, "gallery: %s: %s: %s\n", shot.file.c_str(), line.c_str(),
                             err->c_str());
                return false;
            }
        }
        runner.advance(shot.settle);
        if (!shoot(runner, shot.file)) return false;
        if (!runner.run_line("expect panels 0")) return true;
        while (runner.run_line("expect panels 0")) {
            if (auto err = runner.run_line("tap-panel")) {
                std::fprintf(stderr, "gallery: %s: tap-panel: %s\n", shot.file.c_str(),
                             err->c_str());
                return false;
            }
        }
        runner.advance(kSettle);
        return shoot(runner, shot.file + "-closed");
    }
};

}  // namespace

int main(int argc, char** argv) {
    // --scale 2: the same pictures at 1920x1080, from the full-size art.
    const bool scale_given = argc == 4 && std::string(argv[2]) == "--scale";
    if ((argc != 2 && !scale_given) ||
        (scale_given && std::string(argv[3]) != "1" && std::string(argv[3]) != "2")) {
        std::fprintf(stderr, "usage: gallery OUT_DIR [--scale 1|2]\n");
        return 2;
    }
    const int scale = scale_given ? argv[3][0] - '0' : 1;
    const fs::path out = fs::absolute(argv[1]);
    fs::create_directories(out);
    const fs::path assets = fs::canonical(fs::path(argv[0])).parent_path() / "assets";
    const fs::path stores =
        fs::temp_directory_path() / ("stardoor-gallery-" + std::to_string(::getpid()));
    const std::vector<Shot> all = shots();
    std::error_code ec;
    // What an earlier run left is no picture of this one.
    for (const auto& shot : all)
        for (const char* tail : {"", "-closed"}) fs::remove(out / (shot.file + tail + ".png"), ec);

    // Each picture starts the game afresh; a few processes share them out. Each one starts
    // its own libraries, after the fork.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 6u);
    std::vector<pid_t> pids;
    for (unsigned w = 0; w < workers; ++w) {
        const pid_t pid = ::fork();
        if (pid < 0) {
            std::perror("gallery: fork");
            break;
        }
        if (pid == 0) {
            Worker worker{out, assets, stores, scale};
            bool ok = true;
            for (std::size_t i = w; i < all.size(); i += workers) ok = worker.run(all[i], i) && ok;
            std::fflush(stderr);
            ::_exit(ok ? 0 : 1);
        }
        pids.push_back(pid);
    }
    int status = pids.size() == workers ? 0 : 1;
    for (const pid_t pid : pids) {
        int ws = 0;
        if (::waitpid(pid, &ws, 0) != pid || !WIFEXITED(ws) || WEXITSTATUS(ws) != 0) status = 1;
    }
    fs::remove_all(stores, ec);
    int written = 0;
    for (const auto& shot : all)
        for (const char* tail : {"", "-closed"})
            written += fs::exists(out / (shot.file + tail + ".png"), ec);
    std::printf("wrote %d pictures to %s\n", written, out.c_str());
    return status;
}
