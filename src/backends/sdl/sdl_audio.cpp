/*
 * Plays short effects and one music track through SDL_mixer, loading an .ogg by name on first use
 * and keeping it until the destructor. The constructor settles open_; without an open device, play
 * and stop do nothing, loop just hands out a handle and set_volume just stores the value. Effects
 * can overlap on the mixer's channels, while a new loop replaces the current music.
 */
#include "backends/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cmath>

namespace backends {

SdlAudio::SdlAudio(std::filesystem::path sounds_dir) : dir_(std::move(sounds_dir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_OGG);
    open_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (open_) Mix_AllocateChannels(16);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [k, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [k, m] : music_)
        if (m) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
}

// A failed load is cached as null too, so a missing file is tried once and play then skips it.
Mix_Chunk* SdlAudio::chunk(const std::string& name) {
    auto it = chunks_.find(name);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV((dir_ / (name + ".ogg")).c_str());
    chunks_[name] = c;
    return c;
}

void SdlAudio::play(const std::string& sound) {
    if (!open_) return;
    if (Mix_Chunk* c = chunk(sound)) Mix_PlayChannel(-1, c, 0);
}

// The music streams from its file rather than sitting decoded in memory.
engine::SoundHandle SdlAudio::loop(const std::string& sound, double start_seconds, int repeats) {
    const engine::SoundHandle h = ++last_handle_;
    if (!open_) return h;
    auto it = music_.find(sound);
    if (it == music_.end())
        it = music_.emplace(sound, Mix_LoadMUS((dir_ / (sound + ".ogg")).c_str())).first;
    if (!it->second) return h;
    // A count this large outlasts any session; the mixer's own "forever" is the same.
    const int loops = repeats >= INT_MAX - 1 ? -1 : repeats + 1;
    // The mixer counts plays here, not repeats: repeats 2 becomes 3 plays.
    Mix_PlayMusic(it->second, loops);
    if (start_seconds > 0) Mix_SetMusicPosition(start_seconds);
    music_handle_ = h;
    return h;
}

void SdlAudio::stop(engine::SoundHandle h) {
    // Starting another loop overwrites music_handle_, so a late stop with the older handle leaves
    // the newer track playing.
    if (!open_ || h == engine::kIdleSound || h != music_handle_) return;
    Mix_HaltMusic();
    music_handle_ = 0;
}

void SdlAudio::set_volume(double v) {
    volume_ = v;
    if (!open_) return;
    const int vol = static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
    Mix_MasterVolume(vol);
    Mix_VolumeMusic(vol);
}

}  // namespace backends
