// Sound in the browser: a mixer on the browser's audio thread (page/audio_worklet.js) holds the
// decoded sounds and plays them by itself, so frames that take long never starve it. Same rules
// as the desktop: the device opens at the first sound and closes while the volume is 0, and the
// music comes back from wherever it would have got to meanwhile.
#pragma once

#include <filesystem>
#include <string>

#include "engine/audio/audio.hpp"

namespace backends {

class WebAudio : public engine::Audio {
  public:
    explicit WebAudio(std::filesystem::path sounds_dir);

    void play(const std::string& sound) override;
    engine::SoundHandle loop(const std::string& sound, double start_seconds, int repeats) override;
    void stop(engine::SoundHandle h) override;
    void set_volume(double v) override;
    double volume() const override { return volume_; }

  private:
    std::string path_of(const std::string& sound) const;

    std::filesystem::path dir_;
    double volume_ = 1;
    engine::SoundHandle music_handle_ = 0, last_handle_ = 0;
};

}  // namespace backends
