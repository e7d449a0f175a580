// One game on the headless platform, up to its title, for tests that drive it from code.
#pragma once

#include <filesystem>
#include <string>

#include "backends/headless/headless_platform.hpp"
#include "engine/app/app.hpp"
#include "game/shell/game_root.hpp"

namespace test_support {

struct HeadlessGame {
    // The store folder is the test's; `owned` removes it when the game goes.
    explicit HeadlessGame(std::filesystem::path store_dir, bool owned = true)
        : store(std::move(store_dir)),
          owns_store(owned),
          platform({"x86_64", std::filesystem::path(STARDOOR_ASSETS), store}),
          app(platform),
          root(app, {}) {
        for (int i = 0; i < 10 && !root.ready(); ++i) app.frame(1.0 / 30);
    }
    ~HeadlessGame() {
        if (!owns_store) return;
        std::error_code ec;
        std::filesystem::remove_all(store, ec);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // A real tap on the painted middle of the topmost visible object so named, a frame after
    // the last, as a player's.
    bool tap(const std::string& name) {
        auto* o = app.stage().find_visible(name);
        if (!o) return false;
        const auto c = engine::Stage::painted_centre(*o);
        if (!c) return false;
        app.frame(1.0 / 15);
        app.stage().tap(c->x, c->y);
        return true;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app.frame(1.0 / 15);
    }
    void run(double secs) {
        for (double t = 0; t < secs; t += 1.0 / 15) app.frame(1.0 / 15);
    }

    std::filesystem::path store;
    bool owns_store;
    backends::HeadlessPlatform platform;
    engine::App app;
    game::GameRoot root;
};

// A fresh folder under the system's temporary one, named for the test.
inline std::filesystem::path temp_store(const std::string& what) {
    return std::filesystem::temp_directory_path() /
           ("stardoor-" + what + "-" + std::to_string(::getpid()));
}

}  // namespace test_support
