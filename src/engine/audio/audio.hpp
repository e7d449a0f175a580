// The sound interface: one-shot sounds, loops with a repeat count, stop by handle, one volume.
#pragma once

#include <string>

namespace engine {

using SoundHandle = int;  // 0 is the idle handle: stopping it does nothing
constexpr SoundHandle kIdleSound = 0;

class Audio {
  public:
    virtual ~Audio() = default;
    virtual void play(const std::string& sound) = 0;
    // Starts `sound` at `start_seconds`, played 1 + `repeats` times.
    virtual SoundHandle loop(const std::string& sound, double start_seconds, int repeats) = 0;
    virtual void stop(SoundHandle h) = 0;
    // Applies to every sound, music included.
    virtual void set_volume(double v) = 0;
    virtual double volume() const = 0;
};

}  // namespace engine
