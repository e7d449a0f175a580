#include "backends/sdl_common/sdl_libraries.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace backends {

namespace {
int holders = 0;  // platforms live on the main thread only

// A page or a texture is megabytes. Left to itself the C library raises its mmap threshold
// past that size after the first such block is freed, and from then on serves them from the
// heap, where a freed page stays resident behind whatever was allocated after it: memory then
// grows with the screens seen, not with the one shown. A fixed threshold keeps every large
// block mapped on its own and handed back when it is freed.
void keep_large_blocks_returnable() {
#if defined(__GLIBC__)
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
        return true;
    }();
    (void)done;
#endif
}
}  // namespace

SdlLibraries::SdlLibraries(std::uint32_t subsystems) : subsystems_(subsystems) {
    keep_large_blocks_returnable();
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
