// The store under a hostile schedule: two copies of the game saving on one folder at once, and
// a copy killed at random moments while it saves. Each run reports what a reader found.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/store/store.hpp"

namespace {

namespace fs = std::filesystem;

// Gives every benchmark its own empty folder, so files counted in it can come from that run alone.
// The path is empty on failure.
fs::path make_temp_dir() {
    std::string tmpl = (fs::temp_directory_path() / "stardoor-race-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return {};
    return tmpl;
}

// True if the file holds one complete JSON object with the scene key. Parsing is told not to
// throw: a missing, empty or cut-off file gives a discarded value, which is no object, and so
// counts as not whole.
bool whole_save(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const auto doc = nlohmann::json::parse(s.str(), nullptr, false);
    return doc.is_object() && doc.contains("save_current_scene");
}

// A copy of the game saving as fast as it can until killed; sizes differ between copies.
[[noreturn]] void keep_saving(const fs::path& dir, const std::string& scene, std::size_t items) {
    // Runs in a forked child, which opens its own store rather than sharing one with the parent.
    engine::Store s = engine::Store::open(dir, "KQRD2");
    s.set("save_current_scene", scene);
    // The list holds the same word `items` times, so 5 and 60 give files of clearly different
    // length, and a mix of two saves would be likely to break the JSON.
    s.set("save_inventory_items_array", std::make_shared<engine::TextList>(items, "lever"));
    for (;;) s.flush();
}

// Defaults to 5 seconds; atof turns text that is not a number into 0, which means no samples at
// all.
double seconds_to_run() {
    const char* env = std::getenv("STARDOOR_RACE_SECONDS");
    return env ? std::atof(env) : 5;
}

void BM_StoreTwoCopiesSaving(benchmark::State& state) {
    const fs::path dir = make_temp_dir();
    {
        // A whole save is there before the copies start, so a bad sample cannot simply mean that
        // nothing was saved yet.
        engine::Store first = engine::Store::open(dir, "KQRD2");
        first.set("save_current_scene", std::string("scene01"));
        first.flush();
    }
    double samples = 0, bad = 0;
    for (auto _ : state) {
        const pid_t a = fork();
        if (a == 0) keep_saving(dir, "scene02", 5);
        const pid_t b = fork();
        if (b == 0) keep_saving(dir, "scene03", 60);
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds_to_run());
        while (std::chrono::steady_clock::now() < end) {
            ++samples;
            if (!whole_save(dir / "KQRD2.json")) ++bad;
            // With 2 ms between reads, 5 seconds give at most about 2500 samples.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The children loop for ever, so they have to be killed; waiting for both then makes sure
        // neither is still writing when the folder is deleted.
        kill(a, SIGKILL);
        kill(b, SIGKILL);
        waitpid(a, nullptr, 0);
        waitpid(b, nullptr, 0);
    }
    state.counters["samples"] = samples;
    state.counters["bad"] = bad;
    fs::remove_all(dir);
}
BENCHMARK(BM_StoreTwoCopiesSaving)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_StoreKilledWhileSaving(benchmark::State& state) {
    const fs::path dir = make_temp_dir();
    {
        // A save on disk from the start: every later read must find a whole one.
        engine::Store first = engine::Store::open(dir, "KQRD2");
        first.set("save_current_scene", std::string("scene01"));
        first.flush();
    }
    // A fixed seed repeats the same delays on each run, though where a kill lands in a save still
    // depends on the machine.
    std::mt19937 rng(20261223);
    std::uniform_int_distribution<int> wait_us(0, 20000);
    double kills = 0, bad = 0, left = 0;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            const pid_t p = fork();
            // Scene and size vary by round: i = 0 saves scene01 with 1 item, i = 45 saves scene01
            // with 6.
            if (p == 0) keep_saving(dir, "scene0" + std::to_string(1 + i % 9), 1 + i % 40);
            // Each copy lives for 2 to 22 ms, counted from the fork, so opening the store is part
            // of that time.
            std::this_thread::sleep_for(std::chrono::microseconds(2000 + wait_us(rng)));
            kill(p, SIGKILL);
            waitpid(p, nullptr, 0);
            ++kills;
            // The child has been reaped by now, so this reads what the kill left behind, with no
            // writer active.
            if (!whole_save(dir / "KQRD2.json")) ++bad;
        }
        // Anything beside the save itself was left by a killed copy. It is counted once, after all
        // 200 kills.
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename() != "KQRD2.json") ++left;
    }
    state.counters["kills"] = kills;
    state.counters["bad"] = bad;
    state.counters["temps_left"] = left;
    fs::remove_all(dir);
}
BENCHMARK(BM_StoreKilledWhileSaving)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
