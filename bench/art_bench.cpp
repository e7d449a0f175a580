// Loading one cooked file into textures, as start-up does for the title, the bar and the menu.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/art/art.hpp"

namespace {

const char* const kFiles[] = {"screens/title", "symbols/INVENTORY_BAR", "symbols/INGAME_POPUP",
                              "water/forestWater"};

// range(0): which file; range(1): texture scale (1 for a 960x540 window, 2 for 1920x1080).
void BM_LoadArt(benchmark::State& state) {
    const std::string rel = kFiles[state.range(0)];
    const int scale = static_cast<int>(state.range(1));
    state.SetLabel(rel);
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 960 * scale, 540 * scale, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        engine::ArtLibrary art(STARDOOR_ASSETS "/art", sdl, scale);
        for (auto _ : state) {
            // The clip is dropped at once, so the library's cache never serves the next round.
            engine::ClipPtr clip = art.instance(rel);
            if (!clip) {
                state.SkipWithError(("cannot load " + rel).c_str());
                break;
            }
            benchmark::DoNotOptimize(clip.get());
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    IMG_Quit();
    SDL_Quit();
}
BENCHMARK(BM_LoadArt)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 2}})
    ->ArgNames({"file", "scale"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
