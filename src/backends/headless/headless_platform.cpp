/*
 * Sets up SDL's offscreen surface and software renderer for a run without a window, and supplies
 * repeatable random numbers. Platforms may overlap, so they share a count of PNG library users.
 */
#include "backends/headless/headless_platform.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace backends {

namespace {
int image_users = 0;  // IMG_Quit stops it for everyone
}

HeadlessPlatform::HeadlessPlatform(HeadlessOptions opt) : opt_(std::move(opt)) {
    // Any scale other than 2 becomes 1.
    opt_.scale = opt_.scale == 2 ? 2 : 1;
    if (image_users++ == 0) IMG_Init(IMG_INIT_PNG);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 960 * opt_.scale, 540 * opt_.scale, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

HeadlessPlatform::~HeadlessPlatform() {
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (--image_users == 0) IMG_Quit();
}

double HeadlessPlatform::random() {
    if (!random_values_.empty()) {
        const double v = random_values_[random_index_];
        random_index_ = (random_index_ + 1) % random_values_.size();
        return v;
    }
    // splitmix64: the same run gives the same draws.
    std::uint64_t z = (seed_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits fill a double exactly, giving values from 0 up to but not including 1.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

}  // namespace backends
