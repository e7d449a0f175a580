// The browser's WebP pages: the cooked ones give the game the very pixels of the PNG pages, and
// a damaged one is one error naming it, as a damaged PNG is.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <webp/encode.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/art/art.hpp"
#include "engine/art/png_pages.hpp"
#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::write_file;

// Reads art pages through the engine's page reader and compares the results, first over the cooked
// art on disk and then over small WebP files encoded here and damaged on purpose. Each surface the
// reader returns goes straight into this holder, which frees it at the end of its scope, also when
// an assertion leaves the test early. A refused page is a null surface, which SDL frees as a
// no-op. The holder must not be copied, as both copies would free the same surface.
struct Surface {
    SDL_Surface* s = nullptr;
    ~Surface() { SDL_FreeSurface(s); }
};

// Compares row by row because the pitch may hold padding after the pixels, and padding bytes may
// differ between equal pictures. It takes both surfaces as non-null with four bytes a pixel, so
// callers assert the reads first.
bool same_pixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(
                static_cast<const char*>(a->pixels) + static_cast<std::size_t>(y) * a->pitch,
                static_cast<const char*>(b->pixels) + static_cast<std::size_t>(y) * b->pitch,
                static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

// Every page of every cooked manifest, at both sizes and read shrunk as well: the WebP page reads
// exactly as the PNG page does.
TEST(CookedWebpPages, ReadAsThePngPages) {
    int pages = 0;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(STARDOOR_ASSETS) / "art")) {
        if (e.path().extension() != ".json") continue;
        const auto m = nlohmann::json::parse(read_file(e.path()));
        for (const auto& [png_key, webp_key] : {std::pair{"atlases", "atlases_webp"},
                                                std::pair{"atlases_half", "atlases_half_webp"}}) {
            // The manifest is const, and indexing a const JSON object by a key it lacks is
            // undefined, so the key is checked before its first use.
            ASSERT_TRUE(m.contains(webp_key)) << e.path();
            // The lists are paired by index, so equal lengths must be certain before the loop
            // reads both at i.
            ASSERT_EQ(m[png_key].size(), m[webp_key].size()) << e.path();
            for (std::size_t i = 0; i < m[png_key].size(); ++i) {
                const fs::path png = e.path().parent_path() / m[png_key][i].get<std::string>();
                const fs::path webp = e.path().parent_path() / m[webp_key][i].get<std::string>();
                // Shrunk only where it is cheap: the half pages.
                for (int shrink : {1, png_key == std::string("atlases") ? 1 : 2}) {
                    std::string err;
                    Surface want{engine::read_page(png, shrink, err)};
                    ASSERT_TRUE(want.s) << err;
                    Surface got{engine::read_page(webp, shrink, err)};
                    ASSERT_TRUE(got.s) << err;
                    EXPECT_TRUE(same_pixels(want.s, got.s)) << webp << " shrunk by " << shrink;
                }
                ++pages;
            }
        }
        // The middle size: three pixels for every four of the full page.
        ASSERT_TRUE(m.contains("atlases_mid_webp")) << e.path();
        ASSERT_EQ(m["atlases_mid_webp"].size(), m["atlases"].size()) << e.path();
        for (std::size_t i = 0; i < m["atlases"].size(); ++i) {
            const fs::path dir = e.path().parent_path();
            const std::string png = read_file(dir / m["atlases"][i].get<std::string>());
            // A PNG starts with an 8-byte signature, then the length and type of its first chunk;
            // width follows at byte 16 and height at 20, so 24 bytes must be there.
            ASSERT_GE(png.size(), 24u);
            // Each char is made unsigned before it is widened; a negative char would otherwise
            // spread its sign over the higher bytes.
            const auto be32 = [&](std::size_t at) {
                return (static_cast<unsigned char>(png[at]) << 24) |
                       (static_cast<unsigned char>(png[at + 1]) << 16) |
                       (static_cast<unsigned char>(png[at + 2]) << 8) |
                       static_cast<unsigned char>(png[at + 3]);
            };
            std::string err;
            Surface mid{
                engine::read_page(dir / m["atlases_mid_webp"][i].get<std::string>(), 1, err)};
            ASSERT_TRUE(mid.s) << err;
            // Adding 3 before dividing by 4 rounds up: a page 10 pixels wide needs 7.5, so (30 +
            // 3) / 4 gives 8.
            EXPECT_EQ(mid.s->w, (3 * be32(16) + 3) / 4) << e.path();
            EXPECT_EQ(mid.s->h, (3 * be32(20) + 3) / 4) << e.path();
        }
    }
    // Without this, a walk that found no manifests would pass having compared nothing.
    EXPECT_GT(pages, 0);
}

// A w x h lossless WebP, fully transparent but for an opaque first column.
std::string webp_of(int w, int h) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* p = &px[static_cast<std::size_t>(y) * w * 4];
        p[0] = 200, p[1] = 120, p[2] = 40, p[3] = 255;
    }
    std::uint8_t* out = nullptr;
    // The encoder allocates the output itself, so the bytes are copied into a string and the
    // buffer given back with WebPFree.
    const std::size_t n = WebPEncodeLosslessRGBA(px.data(), w, h, w * 4, &out);
    std::string bytes(reinterpret_cast<const char*>(out), n);
    WebPFree(out);
    return bytes;
}

TEST(WebpPageDamage, EveryDamagedPageIsOneErrorNamingIt) {
    test_support::TempDir tmp("webp-damage");
    const fs::path page = tmp.path() / "thing.0.webp";
    const std::string good = webp_of(8, 8);
    write_file(page, good);
    std::string err;
    {
        // The undamaged page must read first; otherwise the refusals below could come from the
        // encoder or the path and not from the damage.
        Surface s{engine::read_page(page, 1, err)};
        ASSERT_TRUE(s.s) << err;
        EXPECT_EQ(s.s->w, 8);
        Surface half{engine::read_page(page, 2, err)};
        ASSERT_TRUE(half.s) << err;
        EXPECT_EQ(half.s->w, 4);
        // The opaque column averaged with its transparent neighbour: half the alpha, the
        // colour kept.
        const auto* p = static_cast<const std::uint8_t*>(half.s->pixels);
        // Alpha is (255 + 0) / 2 = 127, rounded down. Colour is weighted by alpha, so the
        // transparent black neighbour adds nothing and red stays 200; a plain average would give
        // 100 and darken the edges of pictures.
        EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}),
                  (std::vector<int>{200, 120, 40, 127}));
    }
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    // The noise case keeps the first 12 bytes, the RIFF and WEBP marks, so it is still taken for a
    // WebP. Four bytes of RIFF alone are not, and get the PNG reader's message. The two oversized
    // pages are valid files just one pixel past a limit.
    const Case cases[] = {
        {"a page cut in half", good.substr(0, good.size() / 2), "not a readable WebP"},
        {"a page with its header only", good.substr(0, 30), "not a readable WebP"},
        {"a page of noise after its header", good.substr(0, 12) + std::string(400, '\x5a'),
         "not a readable WebP"},
        {"a page wider than the largest", webp_of(2049, 1),
         "a page of 2049x1 pixels (at most 2048x4096)"},
        {"a page higher than the largest", webp_of(1, 4097), "a page of 1x4097 pixels"},
        {"a page that says RIFF and nothing more", "RIFF", "not a PNG"},
    };
    for (const auto& c : cases) {
        write_file(page, c.bytes);
        for (int shrink : {1, 2}) {
            // Cleared each time, so that a message left by the previous read cannot pass for this
            // one's.
            err.clear();
            Surface s{engine::read_page(page, shrink, err)};
            EXPECT_FALSE(s.s) << c.what;
            // Searching backwards from position 0 can only match at the start, so this asks that
            // the message begin with the page's path.
            EXPECT_EQ(err.rfind(page.string() + ": ", 0), 0u) << c.what << ": " << err;
            EXPECT_NE(err.find(c.says), std::string::npos) << c.what << ": " << err;
        }
    }
}

}  // namespace
