// Pages as written by any PNG writer read back to the same pixels: each row filter, the IDAT
// data split into many chunks, and the kinds of PNG only libpng reads (RGB, palette, 16-bit,
// interlaced). A page whose deflate stream is broken under right CRCs is one error.
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/art/png_pages.hpp"
#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;

// Pixels that every filter predicts differently: gradients, noise and a transparent band.
std::vector<std::uint8_t> test_pixels(int w, int h) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    // A fixed seed, so that each run and each call of the same size gives the same pixels.
    std::uint32_t seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Unsigned arithmetic wraps at 32 bits, as this generator needs. Its low bits repeat
            // after short cycles, so the noise is taken from the top byte.
            seed = seed * 1103515245u + 12345u;
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            // The gradients run past a byte on purpose of the cast: at x = 36, y = 22 the sum 274
            // is stored as 18.
            p[0] = static_cast<std::uint8_t>(x * 7 + y);
            p[1] = static_cast<std::uint8_t>(seed >> 24);
            p[2] = static_cast<std::uint8_t>(y * 11 - x * 3);
            // Rows 2, 7, 12 and so on are fully transparent yet keep their colours, so a reader
            // that cleared colour under zero alpha would be caught.
            p[3] = y % 5 == 2 ? 0 : static_cast<std::uint8_t>(255 - x);
        }
    return px;
}

// The defaults are a plain 8-bit RGBA page; a test case names only the field it changes.
struct Written {
    int filters = PNG_ALL_FILTERS;
    int color = PNG_COLOR_TYPE_RGBA;
    int depth = 8;
    int interlace = PNG_INTERLACE_NONE;
    std::size_t idat_bytes = 8192;  // the size of each IDAT chunk
};

// `px` (RGBA) written as a PNG of the given kind; colour types without alpha drop it, a
// palette keeps the red channel's top bits.
void write_png(const fs::path& file, int w, int h, const std::vector<std::uint8_t>& px,
               const Written& how) {
    FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_TRUE(f);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    // Caps the data in one IDAT chunk, and so has to be set before any image data is written.
    png_set_compression_buffer_size(png, how.idat_bytes);
    png_set_filter(png, 0, how.filters);
    png_set_IHDR(png, info, w, h, how.depth, how.color, how.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color palette[8];
    // Eight greys, 0, 32, 64 up to 224: entry i is the value whose top three bits are i.
    for (int i = 0; i < 8; ++i)
        palette[i] = {static_cast<png_byte>(i << 5), static_cast<png_byte>(i << 5),
                      static_cast<png_byte>(i << 5)};
    if (how.color == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 8);
    png_write_info(png, info);
    const int channels = how.color == PNG_COLOR_TYPE_RGBA ? 4 : how.color == PNG_COLOR_TYPE_RGB ? 3 : 1;
    const int bytes = how.depth / 8;
    // libpng is handed pointers into these rows, so they must outlive png_write_image. The outer
    // vector is sized once, and each pointer is taken only after its row is full, since push_back
    // may move the bytes.
    std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(h));
    std::vector<png_bytep> row_ptrs;
    for (int y = 0; y < h; ++y) {
        auto& row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            for (int c = 0; c < channels; ++c) {
                // A palette pixel is an index, not a colour: red 200 gives 200 >> 5 = 6, the entry
                // holding 192.
                const std::uint8_t v = how.color == PNG_COLOR_TYPE_PALETTE ? p[0] >> 5 : p[c];
                // At 16 bits the byte is written twice, 0x12 becoming 0x1212, so cutting the
                // sample back to 8 bits gives the same value.
                for (int b = 0; b < bytes; ++b) row.push_back(v);
            }
        }
        row_ptrs.push_back(row.data());
    }
    if (how.interlace != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
    png_write_image(png, row_ptrs.data());
    png_write_end(png, nullptr);
    // The file is closed last, as libpng writes through it until png_write_end returns.
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

// What a reader must give for `px` written as `how`.
std::vector<std::uint8_t> expected(const std::vector<std::uint8_t>& px, const Written& how) {
    // Depth, filter and interlacing lose nothing, so only the colour type changes what is
    // expected.
    std::vector<std::uint8_t> want = px;
    for (std::size_t i = 0; i < want.size(); i += 4) {
        if (how.color == PNG_COLOR_TYPE_PALETTE) {
            // Clears the low five bits as the palette does: 200 becomes 192.
            const std::uint8_t v = static_cast<std::uint8_t>((px[i] >> 5) << 5);
            want[i] = want[i + 1] = want[i + 2] = v;
        }
        if (how.color != PNG_COLOR_TYPE_RGBA) want[i + 3] = 255;
    }
    return want;
}

// The checksum PNG chunks carry, worked bit by bit: the register starts as all ones and is
// inverted at the end.
std::uint32_t crc32(const unsigned char* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in only when a 1 is shifted out.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

std::vector<std::uint8_t> pixels_of(SDL_Surface* s) {
    std::vector<std::uint8_t> out;
    for (int y = 0; y < s->h; ++y) {
        // Rows are found by pitch, which may be wider than the pixels; padding must not get into
        // the comparison.
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
        out.insert(out.end(), row, row + static_cast<std::size_t>(s->w) * 4);
    }
    return out;
}

TEST(PngPages, EveryKindOfPageReadsBackToItsPixels) {
    test_support::TempDir tmp{"png-pages"};
    ASSERT_FALSE(tmp.path().empty());
    // Both sides are odd, so shrinking by 2 also meets blocks cut short at the right and bottom
    // edges.
    const int w = 37, h = 23;
    const auto px = test_pixels(w, h);
    const struct {
        const char* what;
        Written how;
    } cases[] = {
        {"no filter", {.filters = PNG_FILTER_NONE}},
        {"sub", {.filters = PNG_FILTER_SUB}},
        {"up", {.filters = PNG_FILTER_UP}},
        {"average", {.filters = PNG_FILTER_AVG}},
        {"paeth", {.filters = PNG_FILTER_PAETH}},
        {"every filter, chosen by row", {}},
        {"IDAT data in chunks of 100 bytes", {.idat_bytes = 100}},
        {"RGB", {.color = PNG_COLOR_TYPE_RGB}},
        {"a palette", {.color = PNG_COLOR_TYPE_PALETTE}},
        {"16 bits a channel", {.depth = 16}},
        {"interlaced", {.interlace = PNG_INTERLACE_ADAM7}},
    };
    // The first entry comes from the unfiltered RGBA page and is what later RGBA pages are held
    // against.
    std::vector<std::vector<std::uint8_t>> shrunk;
    for (const auto& c : cases) {
        const fs::path file = tmp.path() / "page.png";
        write_png(file, w, h, px, c.how);
        std::string error;
        SDL_Surface* s = engine::read_page(file, 1, error);
        ASSERT_TRUE(s) << c.what << ": " << error;
        EXPECT_EQ(s->w, w) << c.what;
        EXPECT_EQ(s->h, h) << c.what;
        // On a little-endian machine this format lies in memory as R, G, B, A, the order of `px`,
        // so the bytes compare directly.
        EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_ABGR8888) << c.what;
        EXPECT_EQ(pixels_of(s), expected(px, c.how)) << c.what;
        SDL_FreeSurface(s);
        // Shrunk while read: the same, whichever way the page came in.
        if (SDL_Surface* half = engine::read_page(file, 2, error)) {
            shrunk.push_back(pixels_of(half));
            SDL_FreeSurface(half);
        } else {
            ADD_FAILURE() << c.what << ": " << error;
        }
        // Pages of other colour types have lost alpha or colour, so their shrunk pixels may
        // rightly differ.
        if (c.how.color == PNG_COLOR_TYPE_RGBA) {
            EXPECT_EQ(shrunk.back(), shrunk.front()) << c.what;
        }
    }
}

TEST(PngPages, ABrokenStreamUnderRightChecksumsIsOneError) {
    test_support::TempDir tmp{"png-pages"};
    ASSERT_FALSE(tmp.path().empty());
    const fs::path file = tmp.path() / "page.png";
    write_png(file, 16, 16, test_pixels(16, 16), {});
    std::string png = test_support::read_file(file);
    // The first IDAT (after the 33 bytes of signature and header): its deflate data garbled,
    // its CRC made right again.
    ASSERT_EQ(png.substr(37, 4), "IDAT");
    // A chunk's length is big-endian and counts its data alone, here starting at byte 41. Going
    // through unsigned char keeps a byte above 127 from being sign-extended over the others.
    const std::uint32_t len = (std::uint32_t{static_cast<unsigned char>(png[33])} << 24) |
                              (std::uint32_t{static_cast<unsigned char>(png[34])} << 16) |
                              (std::uint32_t{static_cast<unsigned char>(png[35])} << 8) |
                              std::uint32_t{static_cast<unsigned char>(png[36])};
    // Bytes 41 and 42, the zlib header, are left alone so that the fault lies in the deflate data
    // itself. The low three bits of 0xFF announce a block of the reserved type 3, which no decoder
    // accepts.
    for (std::size_t i = 43; i < 41 + len; ++i) png[i] = static_cast<char>(0xFF);
    // The CRC covers the four type bytes and the data but not the length, hence the start at 37
    // and len + 4.
    const std::uint32_t crc = crc32(reinterpret_cast<const unsigned char*>(png.data()) + 37, len + 4);
    // Stored high byte first, right after the data: the shifts are 24, 16, 8 and 0.
    for (int i = 0; i < 4; ++i) png[41 + len + i] = static_cast<char>(crc >> (24 - 8 * i));
    test_support::write_file(file, png);
    std::string error;
    SDL_Surface* s = engine::read_page(file, 1, error);
    EXPECT_FALSE(s);
    if (s) SDL_FreeSurface(s);
    // rfind from position 0 can match only at the start, so this checks the beginning of the
    // message and leaves its ending free.
    EXPECT_EQ(error.rfind(file.string() + ": not a readable PNG", 0), 0u) << error;
}

}  // namespace
