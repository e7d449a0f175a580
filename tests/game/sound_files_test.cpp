// A damaged install's sound files: a sound that cannot be had is left out and the game plays on,
// never blocked on a FIFO nor decoding a file of any size.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "backends/sdl_common/sdl_audio.hpp"
#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kSounds = fs::path(STARDOOR_ASSETS) / "sounds";

// Plays the effect and starts the music in a child on the dummy audio device: whatever the
// files are, it must come back at once.
bool plays_through(const fs::path& dir) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(20);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        {
            backends::SdlAudio audio(dir, engine::files_on_disk());
            audio.play("INV");
            audio.loop("LOOP", 0, 3);
            audio.set_volume(0);  // closing keeps the music's place: it opens again below
            audio.set_volume(1);
        }
        ::_exit(0);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SoundFiles, ADamagedSoundIsLeftOutAndTheGamePlaysOn) {
    using Damage = std::function<void(const fs::path&)>;
    const Damage fifo = [](const fs::path& f) { ::mkfifo(f.c_str(), 0644); };
    const Damage huge = [](const fs::path& f) {
        test_support::write_file(f, "OggS");
        fs::resize_file(f, std::uintmax_t{64} << 20);
    };
    const Damage junk = [](const fs::path& f) { test_support::write_file(f, "not a sound"); };
    const Damage folder = [](const fs::path& f) { fs::create_directory(f); };
    const Damage gone = [](const fs::path&) {};
    const struct {
        const char* file;
        const char* what;
        Damage damage;
    } cases[] = {
        {"INV.ogg", "a FIFO", fifo},      {"INV.ogg", "64 MB", huge},
        {"INV.ogg", "not a sound", junk}, {"INV.ogg", "a folder", folder},
        {"INV.ogg", "missing", gone},     {"LOOP.ogg", "a FIFO", fifo},
        {"LOOP.ogg", "64 MB", huge},      {"LOOP.ogg", "not a sound", junk},
        {"LOOP.ogg", "a folder", folder}, {"LOOP.ogg", "missing", gone},
    };
    test_support::TempDir tmp("sound-files");
    ASSERT_TRUE(plays_through(kSounds)) << "the installed sounds";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ", " + c.what);
        tmp.clear();
        for (const char* name : {"INV.ogg", "LOOP.ogg"})
            if (name != std::string(c.file)) fs::copy_file(kSounds / name, tmp.path() / name);
        c.damage(tmp.path() / c.file);
        EXPECT_TRUE(plays_through(tmp.path()));
    }
}

}  // namespace
