// Art whose pixels live only in its textures: pages decoded straight into them, textures let go
// of and made again, hit masks taken from the same pixels as before.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/art/art.hpp"
#include "engine/display/renderer.hpp"
#include "engine/display/stage.hpp"
#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A 9x7 page whose alpha and colours change from pixel to pixel, so that a mask or a page
// shrunk from the wrong pixels shows.
void write_page(const fs::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 9, 7, 32, SDL_PIXELFORMAT_ABGR8888);
    auto* px = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            std::uint8_t* p = px + y * s->pitch + x * 4;
            p[0] = static_cast<std::uint8_t>(x * 31);
            p[1] = static_cast<std::uint8_t>(y * 37);
            p[2] = static_cast<std::uint8_t>(x * y * 5);
            p[3] = static_cast<std::uint8_t>((x * 29 + y * 53) % 256);
        }
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
}

// The whole page as the root's picture and an odd-sized cut of it, whose mask blocks are cut
// short at its right and bottom edges.
const char* kManifest = R"({
  "source": "thing.svg", "scale": 2, "atlases": ["thing.0.png"],
  "root": {"type": "clip", "name": "", "class": "", "x": 0, "y": 0, "rotation": 0,
    "scaleX": 1, "scaleY": 1, "tappable": true,
    "children": [
      {"type": "clip", "name": "lever", "class": "LEVER", "x": 20, "y": 10,
       "frames": [{"label": "up", "children": [],
                   "image": {"atlas": 0, "x": 1, "y": 2, "w": 7, "h": 5, "ox": 0, "oy": 0}}]}],
    "frames": [{"label": "", "children": [],
                "image": {"atlas": 0, "x": 0, "y": 0, "w": 9, "h": 7, "ox": 0, "oy": 0}}]}
})";

class ArtTextures : public ::testing::Test {
  protected:
    void SetUp() override {
        write_page(tmp.path() / "thing.0.png");
        test_support::write_file(tmp.path() / "thing.json", kManifest);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 96, 54, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(sdl);
    }
    void TearDown() override {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    // What the display shows of `clip`, pixel by pixel, the clip blown up to fill it.
    std::vector<std::uint32_t> draw(const engine::ClipPtr& clip) {
        engine::Renderer renderer(sdl, tmp.path());
        engine::Stage stage;
        clip->set_scale_x(100);
        clip->set_scale_y(100);
        stage.root().add_child(clip);
        renderer.render(stage, 96, 54);
        stage.root().remove_child(clip.get());
        const auto* px = static_cast<const std::uint32_t*>(surface->pixels);
        return {px, px + surface->w * surface->h};
    }

    test_support::TempDir tmp{"art-textures"};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
};

TEST_F(ArtTextures, PagesDecodedIntoTexturesDrawAndHitAsPagesDecodedApart) {
    for (double scale : {2.0, 1.0}) {
        SCOPED_TRACE(scale);
        // The way a water or a worker's load goes: the page decoded apart, then made a texture.
        const auto d = engine::decode_art(tmp.path() / "thing.json", scale, engine::files_on_disk());
        ASSERT_EQ(d->error, "");
        engine::ArtLibrary apart_lib(tmp.path(), sdl, scale);
        const auto apart = engine::ArtLibrary::instantiate(*apart_lib.finish(*d), "thing");
        // The way a screen goes: the tree from the headers, each page straight into its texture.
        engine::ArtLibrary lib(tmp.path(), sdl, scale);
        const auto direct = lib.instance("thing");
        for (const char* name : {"", "lever"}) {
            const auto& a = *(*name ? apart->clip(name) : *apart).image();
            const auto& b = *(*name ? direct->clip(name) : *direct).image();
            EXPECT_EQ(a.mask_w, b.mask_w) << name;
            EXPECT_EQ(a.mask_h, b.mask_h) << name;
            EXPECT_EQ(a.alpha, b.alpha) << name;
            ASSERT_TRUE(b.page && b.page->get()) << name;
        }
        EXPECT_EQ(draw(apart), draw(direct));
    }
    // At the cooked scale each sample is the mean alpha of a 2x2 block, a 7x5 cut ending in
    // blocks of one column and one row.
    engine::ArtLibrary lib(tmp.path(), sdl, 2.0);
    const auto thing = lib.instance("thing");
    const auto& lever = *thing->clip("lever").image();
    ASSERT_EQ(lever.mask_w, 4);
    ASSERT_EQ(lever.mask_h, 3);
    const auto alpha = [](int x, int y) { return (x * 29 + y * 53) % 256; };
    for (int my = 0; my < 3; ++my)
        for (int mx = 0; mx < 4; ++mx) {
            int sum = 0, n = 0;
            for (int y = 2 + 2 * my; y < std::min(4 + 2 * my, 7); ++y)
                for (int x = 1 + 2 * mx; x < std::min(3 + 2 * mx, 8); ++x, ++n) sum += alpha(x, y);
            EXPECT_EQ(lever.alpha[my * 4 + mx], sum / n) << mx << "," << my;
        }
}

TEST_F(ArtTextures, TexturesLetGoOfAreMadeAgainWhenTheArtIsAskedForAgain) {
    engine::ArtLibrary lib(tmp.path(), sdl, 2.0);
    const auto held = lib.instance("thing");
    const auto before = draw(held);
    const auto mask = held->clip("lever").image()->alpha;
    lib.let_go("thing");
    // A clip still held (a tap running on it) draws nothing now, and keeps its hit mask.
    EXPECT_EQ(held->image()->page->get(), nullptr);
    EXPECT_EQ(held->clip("lever").image()->alpha, mask);
    EXPECT_NE(draw(held), before);
    // Asked for again while that clip lives: the same art, its textures back.
    const auto again = lib.instance("thing");
    EXPECT_EQ(again->image()->page, held->image()->page);
    EXPECT_EQ(draw(again), before);
}

TEST_F(ArtTextures, ArtReadWithoutPixelsKnowsItsPagesAndMakesTexturesOnFirstNeed) {
    for (double scale : {2.0, 1.0, 0.5}) {
        SCOPED_TRACE(scale);
        const auto with = engine::decode_art(tmp.path() / "thing.json", scale, engine::files_on_disk());
        const auto without =
            engine::decode_art(tmp.path() / "thing.json", scale, engine::files_on_disk(), false);
        ASSERT_EQ(without->error, "");
        EXPECT_TRUE(without->pages.empty());
        ASSERT_EQ(with->page_sizes, without->page_sizes);
        EXPECT_EQ(with->page_sizes[0][0], with->pages[0]->w);
        EXPECT_EQ(with->page_sizes[0][1], with->pages[0]->h);
    }
    engine::ArtLibrary lib(tmp.path(), sdl, 2.0);
    const auto d = engine::decode_art(tmp.path() / "thing.json", 2, engine::files_on_disk(), false);
    const auto asset = lib.finish(*d, false);
    const auto clip = engine::ArtLibrary::instantiate(*asset, "thing");
    EXPECT_EQ(clip->image()->page->get(), nullptr);
    lib.make_textures(*asset);
    EXPECT_NE(clip->image()->page->get(), nullptr);
    engine::ArtLibrary::drop_textures(*asset);
    EXPECT_EQ(clip->image()->page->get(), nullptr);
    // A page gone or damaged by the time it is needed stops the game naming it.
    test_support::write_file(tmp.path() / "thing.0.png", "not a page");
    EXPECT_EXIT(lib.make_textures(*asset), ::testing::ExitedWithCode(1),
                "stardoor: art error: .*thing.0.png: not a PNG");
}

}  // namespace
