// Every screen of the game can be shown and entered, and entries save exactly where they should.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>

#include "backends/headless/headless_platform.hpp"
#include "engine/app/app.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/saved_game.hpp"
#include "game/shell/screen_flow.hpp"
#include "game/shell/screens.hpp"
#include "support/headless_game.hpp"

namespace {

namespace fs = std::filesystem;

struct Game : test_support::HeadlessGame {
    Game() : HeadlessGame(test_support::temp_store("screens")) {}
};

TEST(Screens, EveryLabelCanBeShownAndEntered) {
    Game g;
    ASSERT_TRUE(g.root.ready());
    for (const auto& screen : game::kScreens) {
        const auto label = screen.label;
        if (label == "title") continue;
        const std::string l(label);
        g.root.show_screen(l);
        EXPECT_EQ(g.root.shown_label(), l);
        if (l != "main_screen") {
            EXPECT_EQ(g.root.current_scene, l) << l;
        }
        g.app.frame(1.0 / 15);
    }
}

TEST(Screens, OnlyLocationsPuzzlesAndTheEndingSave) {
    Game g;
    g.root.show_screen("main_screen");
    EXPECT_FALSE(fs::exists(g.store / "KQRD2.json"));
    g.root.show_screen("cu_Letter");
    EXPECT_FALSE(fs::exists(g.store / "KQRD2.json")) << "a close-up must not save";
    for (const char* label : {"scene07", "puzzle09", "end"}) {
        g.root.show_screen(label);
        auto s = engine::Store::open(g.store, "KQRD2");
        EXPECT_EQ(s.text("save_current_scene").value_or(""), label);
        EXPECT_TRUE(game::SavedGame::usable(s));
    }
}

TEST(Screens, NothingTheGameQueuedOutlivesIt) {
    // Start-up queues its next steps and the water loads; a game ended at once leaves none of
    // them to run into its freed parts (AddressSanitizer watches this in the sanitizer build).
    const fs::path store =
        fs::temp_directory_path() / ("stardoor-queues-" + std::to_string(::getpid()));
    backends::HeadlessPlatform platform{{"x86_64", fs::path(STARDOOR_ASSETS), store}};
    engine::App app{platform};
    // Beside the game's own, a load, a next-frame step and a frame handler that only tell
    // whether they ran; queued after the frame, they surely still wait when the game goes.
    bool loaded = false, stepped = false, handled = false;
    {
        game::GameRoot root{app, {}};
        app.frame(1.0 / 30);  // step one: the water loads are on their way
        app.loader().submit([] { return std::shared_ptr<void>(); },
                            [&](std::shared_ptr<void>) { loaded = true; });
        app.on_next_frame([&] { stepped = true; });
        app.set_frame_handler([&] { handled = true; });
    }
    EXPECT_TRUE(app.loader().idle()) << "loads of the ended game are still waiting";
    app.loader().wait_idle();
    for (int i = 0; i < 5; ++i) app.frame(1.0 / 30);
    EXPECT_FALSE(loaded) << "a load was delivered after the game ended";
    EXPECT_FALSE(stepped) << "a next-frame step ran after the game ended";
    EXPECT_FALSE(handled) << "the frame handler ran after the game ended";
    std::error_code ec;
    fs::remove_all(store, ec);
}

// Whether a water animation, or a clip in it, runs on by itself.
bool plays(const engine::Clip& water) {
    if (water.playing()) return true;
    for (const auto& child : water.shared_children())
        if (auto* c = dynamic_cast<engine::Clip*>(child.get()); c && c->playing()) return true;
    return false;
}

// Every water the screen table names goes into its screen's holder at each entry, the same
// clip on every visit; `loaded` says whether its file arrived or the placeholder stayed.
void expect_waters_in_holders(game::GameRoot& root, bool loaded) {
    for (const auto& screen : game::kScreens) {
        const auto& w = screen.water;
        if (w.stem.empty()) continue;
        const auto water = root.flow().water(w.stem);
        ASSERT_TRUE(water) << screen.label << ": no water under " << w.stem;
        if (loaded) {
            EXPECT_EQ(water->name(), w.stem) << screen.label << " still shows the placeholder";
            EXPECT_TRUE(plays(*water)) << w.stem;
        } else {
            EXPECT_EQ(water->name(), std::string(w.stem) + "Container");
            EXPECT_EQ(water->child_count(), 0u) << w.stem;
            EXPECT_FALSE(water->image()) << w.stem;
        }
        for (int visit = 1; visit <= 2; ++visit) {
            root.show_screen(std::string(screen.label));
            const auto& holder = root.screen().clip(std::string(w.holder));
            EXPECT_TRUE(holder.contains_child(water.get())) << screen.label << " visit " << visit;
            EXPECT_EQ(root.flow().water(w.stem), water) << "the same clip on every visit";
            root.show_screen("scene01");
            EXPECT_EQ(water->parent(), nullptr) << "left behind in " << screen.label;
        }
    }
}

TEST(Screens, EveryWaterPlaysInItsHolderOnceLoaded) {
    Game g;
    g.app.loader().wait_idle();
    g.app.frame(1.0 / 15);  // delivers the loads
    expect_waters_in_holders(g.root, true);
    EXPECT_EQ(g.root.flow().water(""), nullptr);
    EXPECT_EQ(g.root.flow().water("scene02"), nullptr);
}

TEST(Screens, AWaterWhoseFileIsMissingLeavesItsPlaceholderInTheHolder) {
    // The game's files, less the water.
    const fs::path assets = test_support::temp_store("no-water");
    const fs::path real(STARDOOR_ASSETS);
    fs::create_directories(assets / "art");
    for (const auto& e : fs::directory_iterator(real))
        if (e.path().filename() != "art")
            fs::create_directory_symlink(e.path(), assets / e.path().filename());
    for (const auto& e : fs::directory_iterator(real / "art"))
        if (e.path().filename() != "water")
            fs::create_directory_symlink(e.path(), assets / "art" / e.path().filename());
    {
        backends::HeadlessPlatform platform{{"x86_64", assets, assets / "store"}};
        engine::App app{platform};
        game::GameRoot root{app, {}};
        for (int i = 0; i < 10 && !root.ready(); ++i) app.frame(1.0 / 30);
        ASSERT_TRUE(root.ready());
        app.loader().wait_idle();
        app.frame(1.0 / 15);
        expect_waters_in_holders(root, false);
    }
    std::error_code ec;
    fs::remove_all(assets, ec);
}

TEST(Screens, CompletionsActOnlyOnTheVisitAndGameThatMadeThem) {
    Game g;
    int ran = 0;
    auto count = [&] { ++ran; };
    g.root.show_screen("scene01");
    auto visit = g.root.in_this_visit(count);
    auto game = g.root.in_this_game(count);
    visit();
    game();
    EXPECT_EQ(ran, 2) << "both run while the visit lasts";
    g.root.show_screen("scene02");
    visit();
    game();
    EXPECT_EQ(ran, 3) << "another screen ends the visit, not the game";
    g.root.show_screen("main_screen");
    game();
    EXPECT_EQ(ran, 3) << "the main menu ends the game";
    auto next = g.root.in_this_game(count);
    g.root.flow().new_game_variables_populate();
    next();
    EXPECT_EQ(ran, 3) << "a new game ends the one before";
}

}  // namespace
