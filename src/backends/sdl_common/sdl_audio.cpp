#include "backends/sdl_common/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cmath>

namespace backends {

SdlAudio::SdlAudio(std::filesystem::path sounds_dir, const engine::FileSource& files)
    : dir_(std::move(sounds_dir)), files_(files) {}

bool SdlAudio::ensure_open() {
    if (open_) return true;
    if (failed_) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        failed_ = true;  // no sound card: the game plays on in silence
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(16);
    open_ = true;
    const int vol = static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME));
    Mix_MasterVolume(vol);
    Mix_VolumeMusic(vol);
    return true;
}

void SdlAudio::close_device() {
    if (!open_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // Sounds are decoded for the device; they are decoded again when it opens again.
    for (auto& [k, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    chunks_.clear();
    for (auto& [k, m] : music_)
        if (m) Mix_FreeMusic(m);
    music_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

SdlAudio::~SdlAudio() {
    close_device();
}

bool SdlAudio::read_sound(const std::string& name, std::size_t max_bytes, std::string& bytes) {
    const std::filesystem::path path = dir_ / (name + ".ogg");
    files_.make_local(path);
    std::string error;
    if (engine::read_data_file(path, max_bytes, bytes, error) == engine::ReadResult::Ok)
        return true;
    if (told_.insert(name).second)
        SDL_Log("stardoor: no sound %s: %s", name.c_str(), error.c_str());
    return false;
}

Mix_Chunk* SdlAudio::chunk(const std::string& name) {
    auto it = chunks_.find(name);
    if (it != chunks_.end()) return it->second;
    std::string bytes;
    Mix_Chunk* c = nullptr;
    if (read_sound(name, engine::limits::kEffectBytes, bytes))
        c = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    chunks_[name] = c;
    return c;
}

Mix_Music* SdlAudio::music(const std::string& name) {
    auto it = music_.find(name);
    if (it != music_.end()) return it->second;
    // The music streams from its file (600 KB kept on disk, not in memory), so the file is
    // only checked here: a FIFO or a device would block the mixer's open, a huge file is no
    // music of ours.
    const std::filesystem::path path = dir_ / (name + ".ogg");
    files_.make_local(path);
    std::error_code ec;
    const auto st = std::filesystem::status(path, ec);
    const bool regular = !ec && std::filesystem::is_regular_file(st);
    const auto size = regular ? std::filesystem::file_size(path, ec) : 0;
    Mix_Music* m = nullptr;
    if (regular && !ec && size <= engine::limits::kMusicBytes)
        m = Mix_LoadMUS(path.c_str());
    else if (told_.insert(name).second)
        SDL_Log("stardoor: no music %s: %s", name.c_str(),
                regular                       ? "too big"
                : std::filesystem::exists(st) ? "not a regular file"
                                              : "missing");
    music_[name] = m;
    return m;
}

void SdlAudio::play(const std::string& sound) {
    if (volume_ <= 0 || !ensure_open()) return;  // unheard anyway
    if (Mix_Chunk* c = chunk(sound)) Mix_PlayChannel(-1, c, 0);
}

// The music streams from its file rather than sitting decoded in memory.
engine::SoundHandle SdlAudio::loop(const std::string& sound, double start_seconds, int repeats) {
    const engine::SoundHandle h = ++last_handle_;
    music_handle_ = h;
    music_name_ = sound;
    // A count this large outlasts any session; the mixer's own "forever" is the same.
    music_loops_ = repeats >= INT_MAX - 1 ? -1 : repeats + 1;
    music_pos_ = start_seconds;
    silent_since_ = SDL_GetTicks64();
    music_suspended_ = true;
    if (volume_ > 0) set_volume(volume_);  // starts it now
    return h;
}

void SdlAudio::stop(engine::SoundHandle h) {
    if (h == engine::kIdleSound || h != music_handle_) return;
    music_handle_ = 0;
    music_name_.clear();
    music_suspended_ = false;
    if (open_) Mix_HaltMusic();
}

void SdlAudio::set_volume(double v) {
    volume_ = v;
    if (v <= 0) {
        if (open_ && !music_name_.empty() && Mix_PlayingMusic()) {
            auto it = music_.find(music_name_);
            music_pos_ = it != music_.end() && it->second ? Mix_GetMusicPosition(it->second) : 0;
            silent_since_ = SDL_GetTicks64();
            music_suspended_ = true;
        }
        close_device();
        return;
    }
    if (!ensure_open()) return;
    const int vol = static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
    Mix_MasterVolume(vol);
    Mix_VolumeMusic(vol);
    if (music_suspended_ && !music_name_.empty()) {
        music_suspended_ = false;
        Mix_Music* m = music(music_name_);
        if (!m) return;
        // Heard again from wherever it would have got to meanwhile.
        const double length = Mix_MusicDuration(m);
        double pos = music_pos_ + (SDL_GetTicks64() - silent_since_) / 1000.0;
        if (length > 0) pos = std::fmod(pos, length);
        Mix_PlayMusic(m, music_loops_);
        if (pos > 0.01) Mix_SetMusicPosition(pos);
    }
}

}  // namespace backends
