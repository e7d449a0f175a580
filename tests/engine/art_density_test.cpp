// Which cooked pages a density reads: the smallest size at or above it that the manifest lists
// (the middle size only where it is listed, as in the browser's manifests), shrunk below half.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/art/art.hpp"
#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

void write_png(const fs::path& file, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
}

TEST(ArtDensity, TheSmallestListedPagesAtOrAboveTheDensityAreRead) {
    test_support::TempDir tmp("art-density");
    // An 8x8 full page, 6x6 middle and 4x4 half, each a size of its own to tell them apart.
    write_png(tmp.path() / "full.png", 8, 8);
    write_png(tmp.path() / "mid.png", 6, 6);
    write_png(tmp.path() / "half.png", 4, 4);
    const json base = json::parse(R"({
      "source": "thing.svg", "scale": 2, "atlases": ["full.png"],
      "root": {"type": "clip", "name": "", "class": "", "x": 0, "y": 0, "rotation": 0,
        "scaleX": 1, "scaleY": 1, "tappable": true, "children": [],
        "frames": [{"label": "", "children": [],
                    "image": {"atlas": 0, "x": 0, "y": 0, "w": 8, "h": 8, "ox": 0, "oy": 0}}]}
    })");
    struct Case {
        const char* what;
        bool mid, half;
        double density;
        int page_w;
        double page_scale;
    };
    const Case cases[] = {
        {"full size", true, true, 2, 8, 2},
        {"the middle size", true, true, 1.5, 6, 1.5},
        {"between middle and full", true, true, 1.8, 8, 2},
        {"the middle size where no half is listed", true, false, 1, 6, 1.5},
        {"no middle size: the full one, not the half", false, true, 1.5, 8, 2},
        {"half size", true, true, 1, 4, 1},
        {"below half: the half page shrunk", true, true, 0.5, 2, 0.5},
        {"nothing but the full size", false, false, 1, 4, 1},
    };
    for (const auto& c : cases) {
        json m = base;
        if (c.mid) m["atlases_mid"] = {"mid.png"};
        if (c.half) m["atlases_half"] = {"half.png"};
        test_support::write_file(tmp.path() / "thing.json", m.dump());
        const auto d =
            engine::decode_art(tmp.path() / "thing.json", c.density, engine::files_on_disk());
        ASSERT_EQ(d->error, "") << c.what;
        ASSERT_EQ(d->pages.size(), 1u) << c.what;
        EXPECT_EQ(d->pages[0]->w, c.page_w) << c.what;
        EXPECT_EQ(d->page_scale, c.page_scale) << c.what;
    }
}

}  // namespace
