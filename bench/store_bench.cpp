// Writing a realistic saved game: five keys, flushed atomically (temp file, fsync, rename).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/store.hpp"

namespace {

namespace fs = std::filesystem;

// mkdtemp replaces the X's in the string itself, so the string then names the new folder. An empty
// path means it could not be made.
fs::path make_temp_dir() {
    std::string tmpl = (fs::temp_directory_path() / "stardoor-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return {};
    return tmpl;
}

// Mid-game: 24 items (6 carried), 15 puzzles.
void fill(engine::Store& s) {
    // Each row is the item's key, its state and its title. The key becomes the map key and the
    // other two its list, so "lamp" maps to {"inventory", "Lamp"}.
    static const char* items[24][3] = {{"acid", "no_access", "Plant Extract"},
                                       {"block", "access", "Painted Tile"},
                                       {"bluebook", "no_access", "Blue Book"},
                                       {"chart", "inventory", "Direction Chart"},
                                       {"copperkey", "no_access", "Copper Key"},
                                       {"crystal", "no_access", "Energy Crystal"},
                                       {"doorpart", "no_access", "Metal Part"},
                                       {"flask", "inventory", "Empty Flask"},
                                       {"frog", "no_access", "Jewel Frog"},
                                       {"greenbook", "no_access", "Green Book"},
                                       {"head", "inventory", "Stone Head"},
                                       {"helmet", "access", "Knight's Helmet"},
                                       {"lamp", "inventory", "Lamp"},
                                       {"lever", "inventory", "Lever Arm"},
                                       {"littorch", "access", "Lit Torch"},
                                       {"octkey", "no_access", "Gem Stone Key"},
                                       {"purplebook", "no_access", "Purple Book"},
                                       {"redbook", "no_access", "Red Book"},
                                       {"rustykey", "used", "Old Iron Key"},
                                       {"smallkey", "no_access", "Small Key"},
                                       {"starkey", "no_access", "Star Key"},
                                       {"sword", "inventory", "Sword"},
                                       {"torch", "used", "Unlit Torch"},
                                       {"weights", "no_access", "Scale Weights"}};
    auto objects = std::make_shared<engine::ListMap>();
    for (const auto& it : items) (*objects)[it[0]] = {it[1], it[2]};
    auto puzzles = std::make_shared<engine::ListMap>();
    // Puzzles 1 to 5 are solved, 6 to 9 open and 10 to 15 closed. The number is padded to two
    // digits, so 7 gives "p07" with "access".
    for (int i = 1; i <= 15; ++i) {
        char id[8];
        std::snprintf(id, sizeof id, "p%02d", i);
        (*puzzles)[id] = {i <= 5 ? "solved" : i <= 9 ? "access" : "no_access"};
    }
    // These are the six items whose state in the table is "inventory". Keep both in step when
    // changing either, or the save no longer describes one consistent game.
    auto inventory = std::make_shared<engine::TextList>(
        engine::TextList{"lever", "head", "sword", "flask", "lamp", "chart"});
    // Values are only set here; this function does not flush, so each benchmark decides whether
    // the disk is involved.
    s.set("save_game_state", std::string("saved"));
    s.set("save_current_scene", std::string("scene04"));
    s.set("save_inventory_items_array", inventory);
    s.set("save_game_objects_array", objects);
    s.set("save_puzzle_array", puzzles);
}

// Opening and filling the store happen before the loop, so the time is that of flush() alone. No
// value changes between rounds, so each one flushes the same content.
void BM_StoreSaveGame(benchmark::State& state) {
    const fs::path dir = make_temp_dir();
    if (dir.empty()) {
        state.SkipWithError("no temp dir");
        return;
    }
    {
        // The store lives in its own block so that it is gone before its folder is deleted.
        engine::Store store = engine::Store::open(dir, "KQRD2");
        fill(store);
        for (auto _ : state) {
            // The first failed flush ends the run with an error, so failed writes are not reported
            // as fast ones.
            if (!store.flush()) {
                state.SkipWithError("flush failed");
                break;
            }
        }
        // The size of the flushed file, taken after the loop so that asking for it is not timed.
        state.counters["bytes"] = static_cast<double>(fs::file_size(store.path()));
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_StoreSaveGame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same content, serialised only: what a write costs without the disk.
void BM_StoreSerialise(benchmark::State& state) {
    // The store still needs a folder to open on, though this benchmark never calls flush().
    const fs::path dir = make_temp_dir();
    {
        engine::Store store = engine::Store::open(dir, "KQRD2");
        fill(store);
        // Handing over the result keeps the compiler from dropping the call as unused work.
        for (auto _ : state) benchmark::DoNotOptimize(store.serialise());
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_StoreSerialise)->Unit(benchmark::kMicrosecond);

}  // namespace
