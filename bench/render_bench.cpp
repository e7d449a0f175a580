// One displayed frame of a full game screen with SDL's software renderer, at both texture sizes.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/art/art.hpp"
#include "engine/display/renderer.hpp"
#include "engine/display/stage.hpp"

namespace {

// scale: texture pixels per stage unit; the surface is the stage at that scale.
void BM_RenderScreen(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 960 * scale, 540 * scale, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        engine::ArtLibrary art(STARDOOR_ASSETS "/art", sdl, scale);
        engine::Stage stage;
        engine::ClipPtr screen = art.screen("scene01");
        engine::ClipPtr bar = art.symbol("INVENTORY_BAR");
        if (!screen || !bar) {
            state.SkipWithError("cooked art missing: build the assets target first");
        } else {
            bar->set_x(800);
            stage.root().add_child(screen);
            stage.root().add_child(bar);
            engine::Renderer renderer(sdl, STARDOOR_ASSETS "/fonts");
            renderer.render(stage, surface->w,
                            surface->h);  // text and glow caches, as after the first frame
            SDL_RenderFlush(sdl);
            for (auto _ : state) {
                renderer.render(stage, surface->w, surface->h);
                SDL_RenderFlush(sdl);  // the software renderer may batch: make it draw now
                benchmark::DoNotOptimize(surface->pixels);
            }
            state.counters["fps_possible"] = benchmark::Counter(
                static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}
BENCHMARK(BM_RenderScreen)->Arg(1)->Arg(2)->ArgName("scale")->Unit(benchmark::kMillisecond);

}  // namespace
