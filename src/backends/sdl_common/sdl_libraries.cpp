#include "backends/sdl_common/sdl_libraries.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

namespace backends {

namespace {
int holders = 0;  // platforms live on the main thread only
}

SdlLibraries::SdlLibraries(std::uint32_t subsystems) : subsystems_(subsystems) {
    ++holders;
    ok_ = SDL_InitSubSystem(subsystems_) == 0;
    // Counted by the library itself: one start, one stop.
    TTF_Init();
}

SdlLibraries::~SdlLibraries() {
    TTF_Quit();
    if (ok_) SDL_QuitSubSystem(subsystems_);
    if (--holders == 0) SDL_Quit();
}

}  // namespace backends
