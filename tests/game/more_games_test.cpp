// The more-games link: the maker's id goes into the query encoded, whatever it holds, so that
// no id can end the value, add a key, cut the link short or change its path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "backends/headless/headless_platform.hpp"
#include "engine/app/app.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/screen_flow.hpp"
#include "support/files.hpp"

namespace {

TEST(MoreGames, AnIdIsPercentEncodedButForUnreservedCharacters) {
    struct Case {
        std::string id, encoded;
    };
    const Case cases[] = {
        {"stardoor", "stardoor"},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"", ""},
        {"star door", "star%20door"},
        {"star/door", "star%2Fdoor"},
        {"../apps", "..%2Fapps"},
        {"a&b=c", "a%26b%3Dc"},
        {"a?b#c", "a%3Fb%23c"},
        {"100%+", "100%25%2B"},
        {"\xC3\x9C"
         "ber",
         "%C3%9Cber"},  // UTF-8, byte by byte, in capitals
        {"\xFF\x80", "%FF%80"},
        {std::string("a\0b", 3), "a%00b"},
        {"tab\tnew\nline", "tab%09new%0Aline"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::percent_encode(c.id), c.encoded) << c.id;
}

TEST(MoreGames, TheButtonOpensTheMakersPageWithTheIdEncoded) {
    test_support::TempDir store("more-games");
    backends::HeadlessPlatform platform{{"x86_64", STARDOOR_ASSETS, store.path()}};
    engine::App app{platform};
    game::GameRoot root{app, {"store.example", "star door/games&more?x#y"}};
    for (int i = 0; i < 10 && !root.ready(); ++i) app.frame(1.0 / 30);
    root.show_screen("main_screen");
    const auto at = engine::Stage::painted_centre(root.screen().find("more_btn"));
    ASSERT_TRUE(at);
    app.frame(1.0 / 15);
    app.stage().tap(at->x, at->y);
    ASSERT_EQ(platform.urls.size(), 1u);
    EXPECT_EQ(platform.urls[0],
              "https://store.example/store/apps/developer?id=star%20door%2Fgames%26more%3Fx%23y");
}

}  // namespace
