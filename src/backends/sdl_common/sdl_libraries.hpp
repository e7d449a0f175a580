// SDL and the font library, started for as long as a platform needs them. Platforms may
// overlap (a script runner makes its next one before dropping the last): the libraries stop
// when the last holder goes.
#pragma once

#include <cstdint>

namespace backends {

class SdlLibraries {
  public:
    // `subsystems` as SDL_InitSubSystem takes them (0: offscreen drawing only).
    explicit SdlLibraries(std::uint32_t subsystems);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    // False when SDL could not start the subsystems (SDL_GetError says why).
    bool ok() const { return ok_; }

  private:
    std::uint32_t subsystems_;
    bool ok_ = false;
};

}  // namespace backends
