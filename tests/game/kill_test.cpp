// The real program, headless, walking between two screens and saving on each, killed with
// SIGKILL at random moments: after every kill the saved game on disk is one whole save, the
// one before or the one being written, and a new start continues it. STARDOOR_KILLS=N sets the
// number of kills (100 in the test suite).
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/store.hpp"
#include "game/shell/saved_game.hpp"
#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::write_file;
using Clock = std::chrono::steady_clock;

// The final chamber and the hall before it: nothing on the way changes progress, so the walk
// writes only two saves, one on each screen.
constexpr const char* kGiven =
    "given screen scene12\n"
    "given item lever head sword helmet flask acid copperkey frog lamp block torch crystal used\n"
    "given item weights rustykey littorch chart octkey redbook greenbook bluebook purplebook used\n"
    "given puzzle p01 p02 p03 p04 p05 p06 p07 p08 p09 p10 p11 p12 solved\n"
    "given inventory doorpart\n";

std::string walk(int times, bool back_at_end = false) {
    std::string s = "tap title_screen\ntap load_game_btn\nexpect scene scene12\n";
    for (int i = 0; i < times; ++i) s += "tap hs_Back\ntap hs_s11_Door\n";
    if (back_at_end) s += "tap hs_Back\n";
    return s;
}

pid_t start(const fs::path& script, const fs::path& store, const fs::path& log) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execl(STARDOOR_BIN, STARDOOR_BIN, "--headless", "--script", script.c_str(),
                "--store-dir", store.c_str(), "--data-dir", STARDOOR_ASSETS, nullptr);
        ::_exit(127);
    }
    return pid;
}

// Runs a script to its end; false when it failed.
bool run_to_end(const fs::path& script, const fs::path& store, const fs::path& log) {
    int status = 0;
    ::waitpid(start(script, store, log), &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ino_t inode(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

int kills_to_make() {
    const char* env = std::getenv("STARDOOR_KILLS");
    return env && std::atoi(env) > 0 ? std::atoi(env) : 100;
}

}  // namespace

TEST(KillWhileSaving, EveryKillLeavesOneWholeSaveThatContinues) {
    test_support::TempDir dir("kill");
    const fs::path store = dir.path() / "store", scratch = dir.path() / "scratch";
    const fs::path file = store / "KQRD2.json", log = dir.path() / "log";
    fs::create_directories(store);
    write_file(dir.path() / "given.play", kGiven);
    ASSERT_TRUE(run_to_end(dir.path() / "given.play", store, log)) << read_file(log);
    const std::string start_save = read_file(file);

    // Every save the walk can leave on disk: the one it starts from and one on each screen (the
    // start's may be the first screen's, byte for byte).
    std::string on_screen[2];
    for (const bool back : {false, true}) {
        write_file(dir.path() / "short.play", walk(1, back));
        write_file(file, start_save);
        ASSERT_TRUE(run_to_end(dir.path() / "short.play", store, log)) << read_file(log);
        on_screen[back] = read_file(file);
    }
    const std::set<std::string> whole = {start_save, on_screen[0], on_screen[1]};
    ASSERT_NE(on_screen[0], on_screen[1]) << "the walk should write a save of its own on each screen";

    // The kills are spread over the time a short walk takes; the walk killed is much longer,
    // so that a machine running faster than when it was timed still meets the kill walking.
    const fs::path script = dir.path() / "walk.play";
    write_file(script, walk(8));
    write_file(file, start_save);
    const auto t0 = Clock::now();
    ASSERT_TRUE(run_to_end(script, store, log)) << read_file(log);
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0);
    ASSERT_EQ(read_file(file), on_screen[0]);
    write_file(script, walk(80));

    std::mt19937 rng(std::random_device{}());
    std::uniform_int_distribution<long> moment(0, span.count());
    const int kills = kills_to_make();
    int after_saving = 0, finished = 0;
    for (int k = 0; k < kills; ++k) {
        write_file(file, start_save);
        const ino_t before = inode(file);
        const pid_t pid = start(script, store, log);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        finished += WIFEXITED(status);
        after_saving += inode(file) != before;

        const std::string got = read_file(file);
        ASSERT_TRUE(whole.count(got)) << "kill " << k << " left a save the walk never wrote:\n"
                                      << got;
        // As the next start reads it: no damage found, a game it continues.
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        fs::copy_file(file, scratch / "KQRD2.json");
        const auto s = engine::Store::open(scratch, "KQRD2");
        ASSERT_TRUE(s.found_file() && !s.was_damaged()) << "kill " << k;
        ASSERT_EQ(game::SavedGame::refusal(s), std::nullopt) << "kill " << k;
        for (const auto& e : fs::directory_iterator(store))
            ASSERT_EQ(e.path().filename().string().find("damaged"), std::string::npos);
    }
    int temps = 0;
    for (const auto& e : fs::directory_iterator(store)) temps += e.path() != file;
    std::printf("%d kills over %.2f s walks: %d after the game had saved, %d finished first, "
                "%d temp files left\n",
                kills, span.count() / 1e6, after_saving, finished, temps);
    // Kills that never met a save would prove nothing.
    EXPECT_GE(after_saving, kills / 4);
}
