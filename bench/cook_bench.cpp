// Cooking one screen from its SVG: what a changed screen costs the build.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "cook.hpp"
#include "cook_error.hpp"

namespace {

namespace fs = std::filesystem;

void BM_CookScreen(benchmark::State& state) {
    std::string tmpl = (fs::temp_directory_path() / "stardoor-cook-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        state.SkipWithError("no temp dir");
        return;
    }
    const fs::path out = tmpl;
    const fs::path src = STARDOOR_SOURCE "/assets";
    try {
        // Fonts are set up once per cooker run, as the command does.
        static artcook::BundledFonts fonts(src / "fonts");
        const std::string svg = artcook::read_file(src / "art/screens/scene01.svg");
        for (auto _ : state) {
            // A fresh symbol library per cook: the build runs one cooker per file.
            artcook::SymbolLibrary symbols(src / "art/symbols");
            artcook::Cooked cooked = artcook::cook_svg(svg, symbols);
            artcook::write_cooked(cooked, out, "scene01", "assets/art/screens/scene01.svg");
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    fs::remove_all(out);
}
BENCHMARK(BM_CookScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
