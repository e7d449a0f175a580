// Headless start-up to the title, as a play script begins: platform, session, art, store.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "backends/headless/script_runner.hpp"
#include "game/game_session.hpp"

namespace {

namespace fs = std::filesystem;

// Each round is a whole start(), which replaces the platform, session and renderer of the round
// before. The store folder is shared by all rounds.
void BM_HeadlessStartToTitle(benchmark::State& state) {
    std::string tmpl = (fs::temp_directory_path() / "stardoor-start-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        state.SkipWithError("no temp dir");
        return;
    }
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    {
        // This block destroys the runner, with its surface and renderer, before the SDL libraries
        // are shut down below.
        backends::HeadlessOptions opt;
        opt.data_dir = STARDOOR_ASSETS;
        opt.store_dir = tmpl;
        backends::ScriptRunner runner(game::session_factory(game::GameSettings{}), opt);
        for (auto _ : state) {
            runner.start();
            // start() gives up quietly after a fixed number of frames, so readiness has to be
            // asked for here.
            if (!runner.session() || !runner.session()->ready()) {
                state.SkipWithError("start-up did not reach the title");
                break;
            }
        }
    }
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    fs::remove_all(tmpl);
}
BENCHMARK(BM_HeadlessStartToTitle)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
