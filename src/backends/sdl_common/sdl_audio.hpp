// Sounds through SDL2_mixer; when no audio device opens, the game plays on in silence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/app/files.hpp"
#include "engine/audio/audio.hpp"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace backends {

class SdlAudio : public engine::Audio {
  public:
    // Each sound file is made local through `files` before it is read.
    SdlAudio(std::filesystem::path sounds_dir, const engine::FileSource& files);
    ~SdlAudio() override;

    void play(const std::string& sound) override;
    engine::SoundHandle loop(const std::string& sound, double start_seconds, int repeats) override;
    void stop(engine::SoundHandle h) override;
    void set_volume(double v) override;
    double volume() const override { return volume_; }

  private:
    Mix_Chunk* chunk(const std::string& name);
    Mix_Music* music(const std::string& name);
    // An effect's bytes, or nothing (told once) when its file is missing, not a regular file
    // or too big: a damaged install plays on without that sound.
    bool read_sound(const std::string& name, std::size_t max_bytes, std::string& bytes);
    // The device is opened at the first sound and closed while the volume is 0, so a silent
    // game (the title, the background, muted) keeps no audio thread awake.
    bool ensure_open();
    void close_device();

    std::filesystem::path dir_;
    const engine::FileSource& files_;
    bool open_ = false, failed_ = false;
    // The music keeps its place while the device is closed: where it was, and since when.
    std::string music_name_;
    int music_loops_ = 0;
    double music_pos_ = 0;
    std::uint64_t silent_since_ = 0;
    bool music_suspended_ = false;
    double volume_ = 1;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> music_;
    std::set<std::string> told_;
    engine::SoundHandle music_handle_ = 0, last_handle_ = 0;
};

}  // namespace backends
