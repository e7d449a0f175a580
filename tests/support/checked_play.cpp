// A play script run as `stardoor --headless` runs it, same options, with every save it makes
// checked on the way: the check let it through, and the file on disk is one the game goes on
// from. One run per script does both, instead of playing each script twice.
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "backends/headless/script_runner.hpp"
#include "command_line.hpp"
#include "game/game_session.hpp"
#include "game/shell/saved_game.hpp"

namespace {

std::string this_cpu() {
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

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = stardoor::parse_command_line(
        std::vector<std::string>(argv + 1, argv + argc), stardoor::settings_from_environment());
    const auto* o = std::get_if<stardoor::Options>(&parsed);
    if (!o || !o->headless || o->script.empty() || o->store_dir.empty()) {
        std::fprintf(stderr, "usage: checked_play --headless --script FILE --store-dir DIR "
                             "[--cpu FAMILY] [--data-dir DIR]\n");
        return 2;
    }
    int saves = 0;
    std::vector<std::string> faults;
    game::SavedGame::watch_saves([&](const engine::Store& s, bool accepted) {
        ++saves;
        if (const auto why = game::SavedGame::refusal(s); !accepted)
            faults.push_back("a save was refused: " + why.value_or("?"));
        const auto on_disk = engine::Store::open(s.path().parent_path(), game::kStoreName);
        if (const auto why = game::SavedGame::refusal(on_disk); accepted && why)
            faults.push_back("the file written is refused: " + *why);
    });
    int status = 0;
    {
        backends::HeadlessOptions opt;
        opt.cpu = o->cpu.empty() ? this_cpu() : o->cpu;
        opt.data_dir = o->data_dir.empty() ? STARDOOR_ASSETS : o->data_dir;
        opt.store_dir = o->store_dir;
        backends::ScriptRunner runner(game::session_factory(o->settings), opt);
        status = runner.run_file(o->script);
    }
    game::SavedGame::watch_saves(nullptr);
    for (const auto& f : faults) std::printf("%s: %s\n", o->script.c_str(), f.c_str());
    std::printf("%d saves checked\n", saves);
    return faults.empty() ? status : 1;
}
