// A player may quit at any moment and continue later. Every save the whole-game script writes,
// and what a stop at a random moment of each of its long sequences leaves on disk, is continued
// as a player continues (the title, then CONTINUE GAME) and played on by the hints alone until
// the credits rest, with every item used and every puzzle solved.
//
// The collecting test plays the whole game once and writes the stores it met to build/quit; the
// shards, which ctest runs after it (a fixture), continue them side by side. A shard run without
// that file collects for itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "backends/headless/script_runner.hpp"
#include "engine/display/clip.hpp"
#include "game/game_session.hpp"
#include "game/guide/hints.hpp"
#include "game/locations/ending.hpp"
#include "game/probe/script_probe.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/saved_game.hpp"
#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kWholeGame = fs::path(STARDOOR_SOURCE) / "tests/play/journey_whole_game.play";
const fs::path kCasesFile = fs::path(STARDOOR_QUIT_WORK) / "cases.json";
constexpr int kShards = 6;
// The suite continues every twelfth store and every store a stop left; STARDOOR_QUIT_ALL=1 all.
constexpr std::size_t kSampleStride = 12;
// Far more than any walk takes: a new game takes under 80.
constexpr int kMaxHints = 200;
// Once the hints have nothing left to tell, the ending comes by itself within this (the ray).
constexpr int kEndingWaitSeconds = 10;

std::optional<std::string> env(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

// The moments are drawn from this seed; STARDOOR_QUIT_SEED draws others.
std::uint32_t quit_seed() {
    const auto v = env("STARDOOR_QUIT_SEED");
    return v ? static_cast<std::uint32_t>(std::stoul(*v)) : 1;
}
// Stops drawn in each sequence; STARDOOR_QUIT_STOPS sets another count.
int stops_per_sequence() {
    const auto v = env("STARDOOR_QUIT_STOPS");
    return v ? std::max(1, std::stoi(*v)) : 1;
}
bool continue_all() {
    return env("STARDOOR_QUIT_ALL") == "1";
}

game::GameRoot& root_of(backends::ScriptRunner& r) {
    return static_cast<game::ScriptProbe&>(r.session()->probe()).root();
}

backends::HeadlessOptions options(const fs::path& store) {
    return {"x86_64", fs::path(STARDOOR_ASSETS), store};
}

fs::path store_file(const fs::path& dir) {
    return dir / (std::string(game::kStoreName) + ".json");
}

// What a quit left on disk ("" when nothing was saved yet), and every moment that left it.
struct QuitCase {
    std::string store;
    std::vector<std::string> moments;
    bool stopped = false;  // one of the moments is a stop in a sequence
};

// The long sequences of the whole game by the screen they play on and the line that starts
// them: the waits after that line, on that screen, are the sequence. A wait after another line
// is stopped in too, named by its line.
struct NamedSequence {
    std::string_view screen, starts, name;
};
// clang-format off
constexpr std::array kNamedSequences = {
    NamedSequence{"scene01",  "tap new_game_btn",     "the intro"},
    NamedSequence{"puzzle06", "tap p06_T2",           "the lion picture's first swap"},
    NamedSequence{"puzzle06", "tap p06_T4",           "the lion picture's last swap"},
    NamedSequence{"scene06",  "tap-panel",            "door 2 rising"},
    NamedSequence{"puzzle11", "tap p11_T15",          "the lid over the frog"},
    NamedSequence{"scene08",  "tap hs_s08_Lever",     "a pull of the lever"},
    NamedSequence{"puzzle01", "tap hs_p01_Stone7",    "the jewel frog's hops"},
    NamedSequence{"puzzle01", "tap-panel",            "the stones waking after the hops"},
    NamedSequence{"puzzle05", "tap p05_G1",           "a slide of the coloured tiles"},
    NamedSequence{"puzzle05", "tap p05_G3",           "a slide of the coloured tiles"},
    NamedSequence{"puzzle05", "tap p05_R2",           "a slide of the coloured tiles"},
    NamedSequence{"scene06",  "tap load_game_btn",    "doors 1 and 3 rising"},
    NamedSequence{"puzzle04", "tap hs_p04_Weight5 5", "the balanced weights"},
    NamedSequence{"scene09",  "tap hs_s09_Lock",      "the boat leaving the cave"},
    NamedSequence{"scene11",  "tap hs_s10_Gate",      "the boat's ride to the shrine"},
    NamedSequence{"puzzle13", "tap-at 200 270",       "a slide of the discs"},
    NamedSequence{"puzzle13", "tap-at 280 270",       "a slide of the discs"},
    NamedSequence{"puzzle13", "tap-at 520 270",       "a slide of the discs"},
    NamedSequence{"puzzle13", "tap-at 600 270",       "a slide of the discs"},
    NamedSequence{"puzzle13", "tap-at 440 270",       "the disc lock opening"},
    NamedSequence{"scene12",  "tap s12_Lion",         "the lion turning to its next question"},
    NamedSequence{"scene12",  "tap hs_s12_10",        "the chamber's way out opening"},
    NamedSequence{"puzzle15", "tap p15_L3",           "the star door's bolts and doors"},
    NamedSequence{"puzzle15", "tap-at 400 280",       "the ray"},
    NamedSequence{"end",      "tap-at 400 280",       "the credits"},
};
// clang-format on

std::string sequence_key(std::string_view screen, std::string_view starts) {
    return std::string(screen) + ": " + std::string(starts);
}

std::string sequence_name(const std::string& screen, const std::string& starts) {
    for (const auto& n : kNamedSequences)
        if (n.screen == screen && n.starts == starts) return std::string(n.name);
    return "the wait after `" + starts + "` on " + screen;
}

// Plays the whole-game script once, keeping every save it writes and stopping, in thought, at
// random moments of its long sequences: what lies on disk then is what a quit there leaves (a
// quit saves nothing, and the next start reads only the disk).
class WholeGameQuits {
  public:
    WholeGameQuits(std::uint32_t seed, int stops) : rng_(seed), stops_(stops) {}

    // Empty when every line held and every stop found the last save whole on disk.
    std::string play();

    std::vector<QuitCase> cases;      // in the order first met
    std::set<std::string> sequences;  // those stopped in, by sequence_key
    int saves = 0, stops = 0;

  private:
    struct Sequence {
        std::string key, name;
        int line = 0;
        double length = 0;
        std::vector<double> at;  // each stop's moment, seconds into the sequence
        std::vector<std::string> left;
    };

    void add(const std::string& store, const std::string& moment, bool stop);
    std::string wait(backends::ScriptRunner& r, double seconds, int line);
    void close_sequence();

    std::mt19937 rng_;
    int stops_;
    fs::path dir_;
    std::string last_save_, playing_;
    std::optional<Sequence> seq_;
    std::map<std::string, std::size_t> index_;
};

void WholeGameQuits::add(const std::string& store, const std::string& moment, bool stop) {
    const auto [it, fresh] = index_.emplace(store, cases.size());
    if (fresh) cases.push_back({store, {}, false});
    cases[it->second].moments.push_back(moment);
    cases[it->second].stopped |= stop;
}

// Each stop is drawn as the sequence's waits come (a reservoir over its time): a wait takes a
// stop over with the odds of its length, so the stop is uniform over the whole sequence.
std::string WholeGameQuits::wait(backends::ScriptRunner& r, double seconds, int line) {
    Sequence& s = *seq_;
    const double from = s.length;
    s.length += seconds;
    std::vector<std::pair<double, std::size_t>> cuts;  // into this wait, and which stop
    for (std::size_t i = 0; i < s.at.size(); ++i) {
        const bool first = from == 0;
        if (first || std::uniform_real_distribution<double>(0, s.length)(rng_) < seconds) {
            const double into = std::uniform_real_distribution<double>(0, seconds)(rng_);
            s.at[i] = from + into;
            cuts.emplace_back(into, i);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    double done = 0;
    for (const auto& [into, i] : cuts) {
        r.advance(into - done);
        done = into;
        const fs::path f = store_file(dir_);
        const std::string store = fs::exists(f) ? test_support::read_file(f) : std::string();
        if (store != last_save_)
            return "a stop at line " + std::to_string(line) +
                   " found on disk something else than the last save, whole";
        s.left[i] = store;
    }
    r.advance(seconds - done);
    return {};
}

void WholeGameQuits::close_sequence() {
    if (!seq_) return;
    sequences.insert(seq_->key);
    for (std::size_t i = 0; i < seq_->at.size(); ++i) {
        char at[96];
        std::snprintf(at, sizeof at, " at %.3f s of %.3f s", seq_->at[i], seq_->length);
        add(seq_->left[i],
            "a stop in " + seq_->name + " (line " + std::to_string(seq_->line) + ")" + at, true);
        ++stops;
    }
    seq_.reset();
}

std::string WholeGameQuits::play() {
    test_support::TempDir dir("quit-journey");
    dir_ = dir.path();
    game::SavedGame::watch_saves([this](const engine::Store& s, bool accepted) {
        if (!accepted) return;
        ++saves;
        last_save_ = test_support::read_file(s.path());
        const auto saved = json::parse(last_save_, nullptr, false);
        const std::string on = saved.is_object() ? saved.value("save_current_scene", "?") : "?";
        add(last_save_, "save " + std::to_string(saves) + " on " + on + " (" + playing_ + ")",
            false);
    });
    std::ifstream in(kWholeGame);
    backends::ScriptRunner r(game::session_factory({}), options(dir_));
    r.start();
    std::string text, fault, starts, screen;
    int number = 0;
    while (fault.empty() && std::getline(in, text)) {
        ++number;
        const auto w = engine::split_words(text);
        if (w.empty() || w[0][0] == '#') continue;
        // The script's pictures are compared in its own test; here only the journey counts.
        if (w[0] == "screenshot" || (w.size() > 1 && w[0] == "expect" && w[1] == "image")) continue;
        playing_ = "line " + std::to_string(number) + ": " + text;
        if (w[0] == "wait" && w.size() == 2) {
            const std::string shown = root_of(r).shown_label();
            if (!seq_ || shown != screen) {
                close_sequence();
                screen = shown;
                const auto n = static_cast<std::size_t>(stops_);
                seq_ =
                    Sequence{sequence_key(screen, starts), sequence_name(screen, starts), number, 0,
                             std::vector<double>(n),       std::vector<std::string>(n)};
            }
            fault = wait(r, std::stod(w[1]), number);
            continue;
        }
        // Looking starts nothing: the waits after it still belong to the line before.
        if (w[0] != "expect" && w[0] != "random") {
            close_sequence();
            starts = text;
        }
        if (auto e = r.run_line(text))
            fault = kWholeGame.filename().string() + ":" + std::to_string(number) + ": " + *e;
    }
    close_sequence();
    game::SavedGame::watch_saves(nullptr);
    return fault;
}

// What came of continuing a store and following the hints.
struct Walk {
    std::string fault;  // empty: finished
    int hints = 0;
    double cpu_seconds = 0;
};

// Continues a store as a player does (the title, then CONTINUE GAME; NEW GAME where nothing was
// saved) and follows the hints until the credits rest. Finished: the credits at rest, every
// item used, every puzzle solved.
Walk walk_to_credits(const std::string& store) {
    const std::clock_t start = std::clock();
    Walk w;
    test_support::TempDir dir("quit-continue");
    if (!store.empty()) test_support::write_file(store_file(dir.path()), store);
    backends::ScriptRunner r(game::session_factory({}), options(dir.path()));
    // A save the game's own check refuses is not written: a quit after it would lose the way.
    std::string refused;
    game::SavedGame::watch_saves([&refused](const engine::Store& s, bool accepted) {
        if (!accepted && refused.empty()) refused = game::SavedGame::refusal(s).value_or("?");
    });
    r.start();
    auto run = [&](const std::string& line) {
        if (!w.fault.empty()) return;
        if (auto e = r.run_line(line)) w.fault = "`" + line + "`: " + *e;
    };
    run("tap title_screen");
    run(store.empty() ? "expect visible load_game_btn no" : "expect visible load_game_btn yes");
    run(store.empty() ? "tap new_game_btn" : "tap load_game_btn");
    int waited = 0;
    while (w.fault.empty() && root_of(r).shown_label() != "end") {
        // Nothing left to do by the hints: the player watches what still plays (the ray).
        if (game::hint_for(root_of(r), game::HintTier::Exact).step.empty()) {
            if (++waited > kEndingWaitSeconds)
                w.fault = "the hints say nothing is left to do on " + root_of(r).shown_label() +
                          ", and no ending comes";
            run("wait 1");
            continue;
        }
        if (w.hints == kMaxHints) {
            w.fault = std::to_string(kMaxHints) + " hints followed, and still on " +
                      root_of(r).shown_label();
            break;
        }
        ++w.hints;
        const std::string on = root_of(r).shown_label();
        if (auto e = r.run_line("follow-hint"))
            w.fault = "hint " + std::to_string(w.hints) + " on " + on + ": " + *e;
    }
    // Out of the white the credits roll, and come to rest.
    const std::string rest = std::to_string(game::Ending::kCreditsRest);
    for (int i = 0; i < 60 && w.fault.empty(); ++i) {
        auto* credits = r.session()->app().stage().find_visible("credits");
        if (credits && credits->x() == game::Ending::kCreditsRest) break;
        run("wait 1");
    }
    for (const std::string& line : std::vector<std::string>{
             "expect scene end", "expect x credits " + rest, "wait 3", "expect x credits " + rest,
             "expect every item used", "expect every puzzle solved"})
        run(line);
    game::SavedGame::watch_saves(nullptr);
    if (w.fault.empty() && !refused.empty()) w.fault = "a save on the way was refused: " + refused;
    w.cpu_seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    return w;
}

json to_json(const std::vector<QuitCase>& cases, std::uint32_t seed, int stops) {
    json all = json::array();
    for (const auto& c : cases)
        all.push_back({{"store", c.store}, {"moments", c.moments}, {"stopped", c.stopped}});
    return {{"seed", seed}, {"stops", stops}, {"cases", all}};
}

// The cases the collecting test left for this seed and count, or none.
std::optional<std::vector<QuitCase>> read_cases(std::uint32_t seed, int stops) {
    if (!fs::exists(kCasesFile)) return std::nullopt;
    const json j = json::parse(test_support::read_file(kCasesFile), nullptr, false);
    if (!j.is_object() || j.value("seed", 0u) != seed || j.value("stops", 0) != stops)
        return std::nullopt;
    std::vector<QuitCase> out;
    for (const auto& c : j.at("cases"))
        out.push_back({c.at("store").get<std::string>(),
                       c.at("moments").get<std::vector<std::string>>(),
                       c.at("stopped").get<bool>()});
    return out;
}

std::string describe(const QuitCase& c) {
    std::string out;
    for (const auto& m : c.moments) out += "\n    " + m;
    return out;
}

TEST(QuitAnywhere, EveryStopInTheWholeGameLeavesItsLastSaveWhole) {
    // A collection that fails leaves no cases behind, and no store of an earlier run.
    std::error_code ec;
    fs::remove_all(kCasesFile.parent_path(), ec);
    const std::uint32_t seed = quit_seed();
    WholeGameQuits q(seed, stops_per_sequence());
    ASSERT_EQ(q.play(), "");
    // Every sequence the table names was stopped in: the table still says where they are.
    for (const auto& n : kNamedSequences)
        EXPECT_TRUE(q.sequences.count(sequence_key(n.screen, n.starts))) << n.name;
    EXPECT_GT(q.saves, 100);
    std::printf("seed %u: %d saves and %d stops left %zu different stores\n", seed, q.saves,
                q.stops, q.cases.size());
    for (std::size_t i = 0; i < q.cases.size(); ++i)
        if (q.cases[i].stopped) std::printf("store %zu:%s\n", i, describe(q.cases[i]).c_str());
    fs::create_directories(kCasesFile.parent_path());
    test_support::write_file(kCasesFile, to_json(q.cases, seed, stops_per_sequence()).dump(1));
}

class QuitAnywhereShard : public ::testing::TestWithParam<int> {};

TEST_P(QuitAnywhereShard, EachStoreContinuedIsFinishedByHints) {
    const std::uint32_t seed = quit_seed();
    const int stops = stops_per_sequence();
    auto cases = read_cases(seed, stops);
    if (!cases) {
        WholeGameQuits q(seed, stops);
        ASSERT_EQ(q.play(), "");
        cases = std::move(q.cases);
    }
    // The shards deal the chosen stores round, so each gets early (long) and late walks.
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < cases->size(); ++i)
        if (continue_all() || (*cases)[i].stopped || i % kSampleStride == 0) chosen.push_back(i);
    int walked = 0;
    double cpu = 0;
    for (std::size_t k = static_cast<std::size_t>(GetParam()); k < chosen.size(); k += kShards) {
        const std::size_t i = chosen[k];
        const QuitCase& c = (*cases)[i];
        const Walk w = walk_to_credits(c.store);
        ++walked;
        cpu += w.cpu_seconds;
        std::printf("store %zu: %d hints, %.2f s of CPU%s\n", i, w.hints, w.cpu_seconds,
                    w.fault.empty() ? "" : " (not finished)");
        if (w.fault.empty()) continue;
        const fs::path kept =
            kCasesFile.parent_path() / ("unfinished-" + std::to_string(i) + ".json");
        fs::create_directories(kept.parent_path());
        test_support::write_file(kept, c.store);
        ADD_FAILURE() << "store " << i << " continued and walked by hints: " << w.fault
                      << "\n  left by:" << describe(c) << "\n  kept as " << kept
                      << "\n  again: STARDOOR_QUIT_SEED=" << seed
                      << " STARDOOR_QUIT_STOPS=" << stops
                      << " ctest --test-dir build -R QuitAnywhere";
    }
    std::printf("shard %d: %d stores continued, %.1f s of CPU\n", GetParam(), walked, cpu);
}

INSTANTIATE_TEST_SUITE_P(Shards, QuitAnywhereShard, ::testing::Range(0, kShards));

}  // namespace
