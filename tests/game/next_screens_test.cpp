// Which screens the game tells its platform come next: the ways of the screen shown and its
// back, from the game's own tables, handed over at every screen change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/headless/headless_platform.hpp"
#include "engine/app/app.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/next_screens.hpp"
#include "game/shell/screens.hpp"
#include "support/headless_game.hpp"

namespace {

using Labels = std::vector<std::string>;

TEST(NextScreens, FollowTheWaysAndTheBack) {
    struct Case {
        const char* shown;
        const char* saved;
        Labels next;
    };
    const Case cases[] = {
        {"title", "", {"main_screen"}},
        // The saved game's screen first: CONTINUE GAME is the likelier tap.
        {"main_screen", "scene08", {"scene08", "scene01"}},
        {"main_screen", "scene01", {"scene01"}},
        {"main_screen", "", {"scene01"}},
        {"main_screen", "main_screen", {"scene01"}},  // no screen a game is saved on
        {"scene01", "scene01", {"scene02", "scene03", "cu_Letter"}},
        // A way that opens only later (the tile, by its puzzle) still counts; each screen once.
        {"scene04", "scene04", {"scene05", "puzzle03", "scene06", "scene03"}},
        {"puzzle02", "puzzle02", {"scene03"}},
        {"cu_Letter", "cu_Letter", {"scene01"}},
        {"no_such_screen", "", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(game::next_screens(c.shown, c.saved), c.next) << c.shown;
}

TEST(NextScreens, EveryOneIsAScreenOfTheTable) {
    for (const auto& row : game::kScreens)
        for (const auto& next : game::next_screens(row.label, "scene01")) {
            EXPECT_NE(game::find_screen(next), nullptr) << row.label << " -> " << next;
            EXPECT_NE(next, row.label);
        }
}

// A platform that keeps what the game said comes next.
class Listening : public backends::HeadlessPlatform {
  public:
    using HeadlessPlatform::HeadlessPlatform;
    void read_soon(const std::vector<std::filesystem::path>& files) override {
        said.clear();
        for (const auto& f : files) said.push_back(f.filename().string());
    }
    Labels said;
};

TEST(NextScreens, ThePlatformHearsAtEveryScreen) {
    const auto store = test_support::temp_store("next-screens");
    Listening platform({"x86_64", STARDOOR_ASSETS, store});
    engine::App app(platform);
    game::GameRoot root(app, {});
    for (int i = 0; i < 10 && !root.ready(); ++i) app.frame(1.0 / 30);
    EXPECT_EQ(platform.said, Labels{"main_screen.json"}) << "at the title";
    root.show_screen("main_screen");
    EXPECT_EQ(platform.said, Labels{"scene01.json"});
    root.show_screen("scene03");
    EXPECT_EQ(platform.said,
              (Labels{"scene04.json", "cu_Boulder.json", "puzzle02.json", "scene01.json"}));
    std::filesystem::remove_all(store);
}

}  // namespace
