// Whatever game is loaded, play never lists an item twice nor moves a state back, and every
// save the game writes is one its own check lets continue.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backends/headless/script_runner.hpp"
#include "game/game_session.hpp"
#include "game/interaction/panels.hpp"
#include "game/interaction/rule_tables.hpp"
#include "game/shell/consistency.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/saved_game.hpp"
#include "game/shell/screens.hpp"
#include "support/files.hpp"
#include "support/headless_game.hpp"
#include "support/monkey.hpp"
#include "support/stores.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path temp_dir(const std::string& what) {
    std::string tmpl = (fs::temp_directory_path() / ("stardoor-" + what + "-XXXXXX")).string();
    return ::mkdtemp(tmpl.data()) ? fs::path(tmpl) : fs::path();
}

// A new game's tables standing on `scene`, changed item by item: held items are listed in the
// order given.
json store_on(const std::string& scene,
              const std::vector<std::pair<std::string, std::string>>& items,
              const std::vector<std::pair<std::string, std::string>>& puzzles) {
    json store = test_support::new_game_store();
    json &it = store["save_game_objects_array"], &pz = store["save_puzzle_array"];
    json inv = json::array();
    for (const auto& [id, st] : items) {
        it[id][0] = st;
        if (st == "inventory") inv.push_back(id);
    }
    for (const auto& [id, st] : puzzles) pz[id] = {st};
    store["save_current_scene"] = scene;
    store["save_inventory_items_array"] = inv;
    return store;
}

// Holds every save of the game to its check while alive: each must be let through, and the file
// it left on disk must be one a new start continues.
struct SaveChecker {
    int saves = 0;
    std::vector<std::string> faults;
    SaveChecker() {
        game::SavedGame::watch_saves([this](const engine::Store& s, bool accepted) {
            ++saves;
            if (const auto why = game::SavedGame::refusal(s); !accepted)
                faults.push_back("a save was refused: " + why.value_or("?"));
            const auto on_disk = engine::Store::open(s.path().parent_path(), game::kStoreName);
            if (const auto why = game::SavedGame::refusal(on_disk); accepted && why)
                faults.push_back("the file written is refused: " + *why);
        });
    }
    ~SaveChecker() { game::SavedGame::watch_saves(nullptr); }
    SaveChecker(const SaveChecker&) = delete;
    SaveChecker& operator=(const SaveChecker&) = delete;
};

TEST(Consistency, TheRulesOfTheCheckComeOutOfTheGamesTables) {
    // A puzzle screen waits for its puzzle where every way in does: the tile of the pillar
    // hall, the scale's spot, the corner lamp, the small key's lock. The stones and others are
    // open from the start, the gate leads on once its key is used and the chamber's way out once
    // the quiz is solved, whatever their puzzles say.
    const std::map<std::string_view, std::vector<std::string_view>> waits{
        {"puzzle03", {"p03"}}, {"puzzle04", {"p04"}}, {"puzzle07", {"p07"}}, {"puzzle13", {"p13"}}};
    for (const auto& s : game::kScreens) {
        const auto it = waits.find(s.label);
        EXPECT_EQ(game::puzzles_open_on(s.label),
                  it == waits.end() ? std::vector<std::string_view>{} : it->second)
            << s.label;
    }

    // Items handed out by a use in place of the item used.
    EXPECT_EQ(game::made_from("torch"), "littorch");
    EXPECT_EQ(game::made_from("flask"), "acid");
    for (const auto& row : game::kItems) {
        if (row.id != "torch" && row.id != "flask") {
            EXPECT_TRUE(game::made_from(row.id).empty()) << row.id;
        }
    }

    // The quiz's steps belong to the quiz alone; every puzzle opens and is solved.
    for (const auto& row : game::kPuzzles)
        for (const auto& w : game::kPuzzleStates) {
            const bool step = w != "no_access" && w != "access" && w != "solved";
            EXPECT_EQ(game::puzzle_has_state(row.id, w), !step || row.id == "p14")
                << row.id << " " << w;
        }

    // Every screen a game is played on can be named by a save, the menus by none.
    for (const auto& s : game::kScreens)
        EXPECT_EQ(game::savable_screen(s.label), game::is_game_screen(s.label)) << s.label;
}

// Runs lines of a play script; the first that does not hold fails the test.
void play(backends::ScriptRunner& r, const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        const auto err = r.run_line(line);
        ASSERT_FALSE(err) << line << ": " << *err;
    }
}

TEST(Consistency, NoLoadedGameIsPlayedIntoAnItemListedTwiceOrAStateGoingBack) {
    struct Case {
        const char* what;
        json store;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"the torch lit at lamp 1 while the lit torch is in lamp 2 already",
         store_on("scene06", {{"torch", "inventory"}, {"littorch", "used"}}, {{"p07", "access"}}),
         {"select torch", "tap hs_s06_Lamp1", "expect panels 0", "expect item torch used",
          "expect item littorch used", "expect inventory"}},
        {"the lit torch put into lamp 2 after the tiles behind it are solved",
         store_on("scene06", {{"torch", "used"}, {"littorch", "inventory"}}, {{"p07", "solved"}}),
         {"select littorch", "tap hs_s06_Lamp2", "expect item littorch used",
          "expect puzzle p07 solved", "expect inventory"}},
        {"the helmet put into the machine while the gem key is held already",
         store_on("scene07",
                  {{"crystal", "used"}, {"helmet", "inventory"}, {"octkey", "inventory"}},
                  {{"p07", "solved"}, {"p09", "solved"}}),
         {"select helmet", "tap hs_s07_Slot", "tap-panel", "expect item helmet used",
          "expect item octkey inventory", "expect inventory octkey"}},
        {"the extract on the dust while the quiz is under way",
         store_on("scene12", {{"flask", "used"}, {"acid", "inventory"}},
                  {{"p12", "solved"}, {"p14", "solved2"}}),
         {"select acid", "tap s12_Dust", "expect item acid used", "expect puzzle p14 solved2",
          "expect inventory"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = temp_dir("loaded");
        ASSERT_FALSE(dir.empty());
        test_support::write_file(dir / "KQRD2.json", c.store.dump(1));
        {
            SaveChecker saves;
            backends::ScriptRunner r(game::session_factory({}),
                                     {"x86_64", fs::path(STARDOOR_ASSETS), dir});
            r.start();
            play(r, {"tap title_screen", "tap load_game_btn"});
            play(r, c.lines);
            play(r, {"wait 2", "expect saved yes"});
            EXPECT_GT(saves.saves, 0);
            EXPECT_EQ(saves.faults, std::vector<std::string>{});
        }
        fs::remove_all(dir);
    }
}

TEST(Consistency, ASaveOnACloseUpAsPlayMakesItIsContinued) {
    // A pick-up panel left open over the way to a close-up is closed there, and that saves.
    const fs::path dir = temp_dir("close-up");
    ASSERT_FALSE(dir.empty());
    test_support::write_file(dir / "KQRD2.json", store_on("scene05", {}, {}).dump(1));
    {
        SaveChecker saves;
        backends::ScriptRunner r(game::session_factory({}),
                                 {"x86_64", fs::path(STARDOOR_ASSETS), dir});
        r.start();
        play(r,
             {"tap title_screen", "tap load_game_btn", "expect scene scene05", "tap hs_s05_Torch",
              "expect panels 1", "tap hs_cu_LeftPillars", "expect scene cu_LeftPillars",
              "tap-panel", "expect saved_scene cu_LeftPillars", "restart", "tap title_screen",
              "tap load_game_btn", "expect scene cu_LeftPillars", "expect inventory torch"});
        EXPECT_GT(saves.saves, 0);
        EXPECT_EQ(saves.faults, std::vector<std::string>{});
    }
    fs::remove_all(dir);
}

TEST(Consistency, AStateTheCheckRefusesIsNeverWrittenAndTheLastSaveStays) {
    const fs::path dir = temp_dir("refused");
    ASSERT_FALSE(dir.empty());
    test_support::write_file(dir / "KQRD2.json",
                             store_on("scene01", {{"lever", "inventory"}}, {}).dump(1));
    test_support::HeadlessGame g(dir);
    ASSERT_TRUE(g.tap("title_screen"));
    ASSERT_TRUE(g.tap("load_game_btn"));
    ASSERT_EQ(g.root.shown_label(), "scene01");
    const std::string last = test_support::read_file(dir / "KQRD2.json");
    // Only a fault could do this; the game must not write it, and play goes on.
    g.root.inventory_items_array->push_back("lever");
    ::testing::internal::CaptureStderr();
    g.root.save_game();
    g.root.save_game();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(test_support::read_file(dir / "KQRD2.json"), last);
    EXPECT_TRUE(g.root.panels_part().open().empty());
    EXPECT_NE(log.find("lever is listed twice"), std::string::npos) << log;
    EXPECT_EQ(log.find('\n'), log.size() - 1) << "logged once a run: " << log;
    // Once the fault is gone, saves land again.
    g.root.inventory_items_array->pop_back();
    g.root.current_scene = "scene02";
    g.root.save_game();
    EXPECT_EQ(engine::Store::open(dir, game::kStoreName).text("save_current_scene"), "scene02");
}

// Any game the check lets continue, drawn at random: every item and puzzle at any word it can
// take, standing on any screen a save can name, mended only where the check says it cannot be
// read one way (a puzzle screen not yet open, a made item held while its source is not used).
json random_consistent_store(const std::string& scene, std::mt19937& rng) {
    auto pick = [&](auto& words) {
        return words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(rng)];
    };
    static constexpr std::array<std::string_view, 2> kOpen{"access", "solved"};
    json items = json::object(), puzzles = json::object();
    std::vector<std::string> held;
    for (const auto& row : game::kItems)
        items[std::string(row.id)] = {std::string(pick(game::kItemStates)),
                                      std::string(row.display_name)};
    for (const auto& row : game::kPuzzles) {
        std::vector<std::string_view> words;
        for (const auto& w : game::kPuzzleStates)
            if (game::puzzle_has_state(row.id, w)) words.push_back(w);
        puzzles[std::string(row.id)] = {std::string(pick(words))};
    }
    for (const auto p : game::puzzles_open_on(scene))
        if (puzzles[p][0] == "no_access") puzzles[std::string(p)] = {pick(kOpen)};
    for (const auto& row : game::kItems) {
        const auto made = game::made_from(row.id);
        if (!made.empty() && items[std::string(made)][0] == "inventory")
            items[std::string(row.id)][0] = "used";
    }
    for (const auto& row : game::kItems)
        if (items[std::string(row.id)][0] == "inventory") held.emplace_back(row.id);
    std::shuffle(held.begin(), held.end(), rng);
    return {{"save_game_state", "saved"},
            {"save_current_scene", scene},
            {"save_inventory_items_array", held},
            {"save_game_objects_array", items},
            {"save_puzzle_array", puzzles}};
}

// One game a test, side by side: a new game, and a random game on each screen a save can name.
std::vector<std::string> consistent_starts() {
    std::vector<std::string> out{"new_game"};
    for (const auto& screen : game::kScreens)
        if (game::savable_screen(screen.label)) out.emplace_back(screen.label);
    return out;
}

// Each start draws from its own name, so it plays the same whichever others run.
std::uint32_t seed_of(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (const unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

class ConsistentMonkey : public ::testing::TestWithParam<std::string> {};

TEST_P(ConsistentMonkey, PlaysARandomGameTheCheckLetsThroughAndSavesOnlySuchGames) {
    const std::string start = GetParam();
    const fs::path dir = test_support::temp_store("consistent-" + start);
    fs::create_directories(dir);
    test_support::MonkeyTally tally;
    std::mt19937 rng(seed_of(start));
    const int steps = test_support::monkey_steps_per_session();
    SaveChecker saves;
    if (start == "new_game") {
        test_support::Monkey m(dir, rng(), tally);
        ASSERT_TRUE(m.ready());
        // As long as the monkey's own new-game shard: long enough to get past the intro's
        // letter and take something.
        m.play(steps * 10);
        if (HasFatalFailure()) return;
        EXPECT_GT(tally.picked + tally.used + tally.puzzles_moved, 0) << "the monkey only tapped";
    } else {
        const json store = random_consistent_store(start, rng);
        SCOPED_TRACE(start + ": " + store.dump());
        test_support::write_file(dir / "KQRD2.json", store.dump());
        ASSERT_TRUE(game::SavedGame::usable(engine::Store::open(dir, game::kStoreName)))
            << game::SavedGame::refusal(engine::Store::open(dir, game::kStoreName)).value_or("");
        // The monkey fails on an item listed twice or a state gone back.
        test_support::Monkey m(dir, rng(), tally);
        ASSERT_TRUE(m.ready());
        m.continue_game();
        if (HasFatalFailure()) return;
        EXPECT_EQ(m.root().shown_label(), start);
        m.play(steps);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(saves.faults, std::vector<std::string>{});
    EXPECT_GT(saves.saves, 0) << "the monkey saved nothing";
    std::printf("consistent monkey from %s: %d saves checked, %d steps, %d picked up, %d used, "
                "%d puzzle moves\n",
                start.c_str(), saves.saves, tally.steps, tally.picked, tally.used,
                tally.puzzles_moved);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

INSTANTIATE_TEST_SUITE_P(Each, ConsistentMonkey, ::testing::ValuesIn(consistent_starts()),
                         [](const auto& info) { return info.param; });

}  // namespace
