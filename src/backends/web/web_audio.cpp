/*
 * Turns the engine's sound calls into calls on the page's Module.stardoorSound, naming each sound
 * by its path under dir_. This side keeps just the volume and the latest music handle. Volume
 * decides when the page is asked to open: play and loop ask only above 0, while set_volume opens
 * or closes it directly.
 */
#include "backends/web/web_audio.hpp"

#include <emscripten.h>

#include <climits>

namespace backends {

namespace {

// The page's side is Module.stardoorSound (web_audio.js); it fetches and decodes without
// holding up the program.
// clang-format off
EM_JS(void, stardoor_sound_open, (), { Module.stardoorSound.open(); });
EM_JS(void, stardoor_sound_close, (), { Module.stardoorSound.close(); });
EM_JS(void, stardoor_sound_volume, (double v), { Module.stardoorSound.volume(v); });
EM_JS(void, stardoor_sound_effect, (const char* path), {
    Module.stardoorSound.effect(UTF8ToString(path));
});
EM_JS(void, stardoor_sound_music, (const char* path, double start_seconds, int times), {
    Module.stardoorSound.music(UTF8ToString(path), start_seconds, times);
});
EM_JS(void, stardoor_sound_stop, (), { Module.stardoorSound.stop(); });
// clang-format on

}  // namespace

WebAudio::WebAudio(std::filesystem::path sounds_dir) : dir_(std::move(sounds_dir)) {}

std::string WebAudio::path_of(const std::string& sound) const {
    return (dir_ / (sound + ".ogg")).string();
}

void WebAudio::play(const std::string& sound) {
    if (volume_ <= 0) return;  // unheard anyway
    stardoor_sound_open();
    stardoor_sound_effect(path_of(sound).c_str());
}

engine::SoundHandle WebAudio::loop(const std::string& sound, double start_seconds, int repeats) {
    const engine::SoundHandle h = ++last_handle_;
    // Handles count up from 1, so starting new music makes the previous handle stale.
    music_handle_ = h;
    // A count this large outlasts any session: it plays forever (0).
    const int times = repeats >= INT_MAX - 1 ? 0 : repeats < 0 ? 1 : repeats + 1;
    // times counts plays in all, so repeats 2 gives 3 and a negative count gives 1. The music is
    // handed over even at volume 0; the open is then left to a later set_volume.
    stardoor_sound_music(path_of(sound).c_str(), start_seconds, times);
    if (volume_ > 0) stardoor_sound_open();
    return h;
}

void WebAudio::stop(engine::SoundHandle h) {
    // A stale handle is ignored, so a late stop cannot cut off the music that replaced it.
    if (h == engine::kIdleSound || h != music_handle_) return;
    music_handle_ = 0;
    stardoor_sound_stop();
}

void WebAudio::set_volume(double v) {
    volume_ = v;
    // music_handle_ is kept here, so the music can still be stopped by its handle while the volume
    // is 0.
    if (v <= 0) {
        stardoor_sound_close();
        return;
    }
    stardoor_sound_volume(v);
    stardoor_sound_open();
}

}  // namespace backends
