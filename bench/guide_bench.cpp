// What a hint costs: the stage's targets told by the game, the journey and a hint's text, on a
// busy puzzle (25 tiles) and on a hall with six ways.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/headless/headless_platform.hpp"
#include "engine/app/app.hpp"
#include "game/guide/hints.hpp"
#include "game/guide/journey.hpp"
#include "game/guide/targets.hpp"
#include "game/probe/given_start.hpp"
#include "game/shell/game_root.hpp"

namespace {

namespace fs = std::filesystem;

// The platform, app and root are built in that order, each on the one before, and go away in
// reverse, so the root never outlives the app it plays in. The same folder is both kept here and
// given to the platform as its store.
struct Placed {
    fs::path store;
    backends::HeadlessPlatform platform;
    engine::App app;
    game::GameRoot root;
    Placed(const fs::path& dir, const std::string& screen)
        : store(dir),
          platform({"x86_64", fs::path(STARDOOR_ASSETS), dir}),
          app(platform),
          root(app, {}) {
        // Start-up may take several frames; ten is the limit, so a start that never gets ready
        // still ends.
        for (int i = 0; i < 10 && !root.ready(); ++i) app.frame(1.0 / 30);
        // Continued as a player continues: the title, then the saved game.
        for (const char* name : {"title_screen", "load_game_btn"}) {
            app.frame(1.0 / 15);
            // A name that is not visible or has nothing painted is passed over silently. The label
            // check in on_screen() is what notices that the saved game did not come up.
            if (auto* o = app.stage().find_visible(name))
                if (const auto c = engine::Stage::painted_centre(*o)) app.stage().tap(c->x, c->y);
        }
        // Two seconds of game time (30 frames of 1/15 s) for the tap on the saved game to take
        // effect.
        for (int i = 0; i < 30; ++i) app.frame(1.0 / 15);
        (void)screen;
    }
};

// Builds a saved game in a new folder by applying givens one after another, and returns the
// folder, or an empty path if none could be made. The caller has to delete it.
fs::path given_store(const std::string& screen) {
    std::string tmpl = (fs::temp_directory_path() / "stardoor-guide-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return {};
    game::apply_given(tmpl, "puzzle", {"p03", "p06", "solved"});
    game::apply_given(tmpl, "puzzle", {"p07", "access"});
    game::apply_given(tmpl, "item", {"lamp", "sword", "block", "torch", "littorch", "used"});
    game::apply_given(tmpl, "screen", {screen});
    return tmpl;
}

// The game is started and placed once, outside the timed loop, so a round costs one call of f. The
// inner block ends the game before its store folder is deleted.
template <class F>
void on_screen(benchmark::State& state, const std::string& screen, F f) {
    const fs::path dir = given_store(screen);
    if (dir.empty()) {
        state.SkipWithError("no temp dir");
        return;
    }
    {
        Placed g(dir, screen);
        // After an error is set, the benchmark loop below runs no rounds, so nothing is measured
        // on the wrong screen.
        if (g.root.shown_label() != screen) state.SkipWithError("the saved game did not load");
        for (auto _ : state) f(g.root);
    }
    fs::remove_all(dir);
}

void BM_DescribeTargets(benchmark::State& state, const char* screen) {
    on_screen(state, screen, [](game::GameRoot& root) {
        benchmark::DoNotOptimize(game::describe_targets(root).size());
    });
}
void BM_Journey(benchmark::State& state, const char* screen) {
    on_screen(state, screen, [](game::GameRoot& root) {
        benchmark::DoNotOptimize(game::journey(root).steps.size());
    });
}
void BM_DeepestHint(benchmark::State& state, const char* screen) {
    on_screen(state, screen, [](game::GameRoot& root) {
        benchmark::DoNotOptimize(game::hint_for(root, game::HintTier::Exact).text.size());
    });
}
// The middle word names the case in the report; the string after it is what reaches the function
// as the screen.
BENCHMARK_CAPTURE(BM_DescribeTargets, puzzle07, "puzzle07")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DescribeTargets, scene06, "scene06")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Journey, scene06, "scene06")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DeepestHint, puzzle07, "puzzle07")->Unit(benchmark::kMicrosecond);

}  // namespace
