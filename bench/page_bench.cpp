// Reading one atlas page as the game does, from its PNG and from the browser's WebP copies
// (full, middle and half size): what a screen entry spends decoding, per format.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/art/png_pages.hpp"

namespace {

void BM_ReadPage(benchmark::State& state, const char* file) {
    const std::string path = std::string(STARDOOR_ASSETS) + "/art/screens/" + file;
    for (auto _ : state) {
        std::string err;
        SDL_Surface* s = engine::read_page(path, 1, err);
        if (!s) {
            state.SkipWithError(err.c_str());
            break;
        }
        SDL_FreeSurface(s);
    }
}

BENCHMARK_CAPTURE(BM_ReadPage, main_screen_png, "main_screen.0.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPage, main_screen_webp, "main_screen.0.webp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPage, main_screen_mid_webp, "main_screen.0.mid.webp")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPage, main_screen_half_png, "main_screen.0.half.png")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPage, main_screen_half_webp, "main_screen.0.half.webp")
    ->Unit(benchmark::kMillisecond);

}  // namespace
