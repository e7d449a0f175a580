/*
 * Reads an atlas page from a file into an RGBA surface, shrinking it as it goes. The whole file is
 * loaded first; WebP data is handed to its own reader, and a PNG has its header checked before
 * libpng sees it. Rows are then decoded in bands of `shrink`, and each band is averaged into one
 * row of the surface. From setjmp on, failures jump back to one block that frees everything and
 * fills in `error`.
 */
#include "engine/art/png_pages.hpp"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/app/files.hpp"
#include "engine/art/webp_pages.hpp"

namespace engine {

namespace {

// Widened before shifting, so a high first byte cannot run into an int's sign bit. The bytes 00 00
// 08 00 give 2048.
std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// libpng reads from the bytes in memory and reports through here: whatever it finds wrong ends
// as one message, never a word of its own on stderr nor an abort.
struct Source {
    const unsigned char* data;
    std::size_t size, pos = 0;
    char message[160] = "";
};

void on_png_error(png_structp png, png_const_charp msg) {
    auto* src = static_cast<Source*>(png_get_error_ptr(png));
    // Copied into a fixed buffer, cut to fit, because the jump below would skip the destructor of
    // a string made here.
    std::snprintf(src->message, sizeof src->message, "%s", msg ? msg : "");
    // libpng requires that its error handler does not return; this lands in the setjmp block of
    // read_page.
    png_longjmp(png, 1);
}
void on_png_warning(png_structp, png_const_charp) {}

void read_bytes(png_structp png, png_bytep out, png_size_t n) {
    auto* src = static_cast<Source*>(png_get_io_ptr(png));
    // `pos` never passes `size`, so the subtraction cannot wrap, whereas pos + n might.
    if (n > src->size - src->pos) png_error(png, "the file ends early");
    std::memcpy(out, src->data + src->pos, n);
    src->pos += n;
}

}  // namespace

SDL_Surface* read_page(const std::filesystem::path& path, int shrink_by, std::string& error) {
    std::string bytes;
    if (read_data_file(path, limits::kPageBytes, bytes, error) != ReadResult::Ok) return nullptr;
    const std::string name = path.string();
    // The browser's pages are WebP; the reader goes by what the file is, not by its name.
    if (is_webp(bytes)) return read_webp_page(bytes, name, shrink_by, error);
    // The size comes from the header, before libpng allocates or decodes anything.
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
    // 33 bytes are the signature and the complete IHDR chunk, so the reads at 16 and 20 below stay
    // inside the data.
    if (bytes.size() < 33 || std::memcmp(head, kSignature, 8) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0) {
        error = name + ": not a PNG";
        return nullptr;
    }
    const std::uint32_t head_w = be32(head + 16), head_h = be32(head + 20);
    // Refusing zero here means the surface has at least one pixel each way, and the upper limits
    // keep the later size sums small.
    if (head_w == 0 || head_h == 0 || head_w > kMaxPageWidth || head_h > kMaxPageHeight) {
        error = name + ": a page of " + std::to_string(head_w) + "x" + std::to_string(head_h) +
                " pixels (at most " + std::to_string(kMaxPageWidth) + "x" +
                std::to_string(kMaxPageHeight) + ")";
        return nullptr;
    }
    Source src{head, bytes.size()};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &src, on_png_error, on_png_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        // Reached with either struct missing; libpng accepts a null `png` here.
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory reading " + name;
        return nullptr;
    }
    // Anything below 1 counts as 1, since `shrink` is divided by below.
    const int shrink = shrink_by < 1 ? 1 : shrink_by;
    // libpng reports errors by longjmp, so everything it may skip over is plain memory.
    SDL_Surface* volatile out = nullptr;
    // These are assigned after setjmp, and without volatile their values would be indeterminate
    // after the jump. Null means not yet allocated, which the clean-up can free harmlessly.
    png_byte* volatile rows = nullptr;
    std::uint32_t* volatile acc = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (out) SDL_FreeSurface(out);
        std::free(rows);
        std::free(acc);
        error = name + ": not a readable PNG (" + src.message + ")";
        return nullptr;
    }
    png_set_read_fn(png, &src, read_bytes);
    png_set_user_limits(png, kMaxPageWidth, kMaxPageHeight);
    png_read_info(png, info);
    // Whatever the page holds, read it as 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Applies only to pages with no alpha of their own; transparency expanded above is kept.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const int w = static_cast<int>(png_get_image_width(png, info));
    const int h = static_cast<int>(png_get_image_height(png, info));
    // Rounded up so a partial block at the edge keeps its pixel: 101 wide at shrink 2 gives 51.
    const int ow = (w + shrink - 1) / shrink, oh = (h + shrink - 1) / shrink;
    // ABGR8888 names the pixel from its high bits down, so on a little-endian machine the bytes
    // lie as R, G, B, A, the order libpng writes.
    out = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ABGR8888);
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    // `rows` is sized from `stride`, so a longer row would be written past its end.
    if (png_get_rowbytes(png, info) != stride) png_error(png, "not 8-bit RGBA after expanding");
    rows = static_cast<png_byte*>(std::malloc(stride * static_cast<std::size_t>(shrink)));
    // Five numbers per output column: four running sums, then the pixel counts, which `cnt` points
    // at. At shrink 2 a colour sum is at most 4 * 255 * 255 = 260100, well within 32 bits.
    acc = static_cast<std::uint32_t*>(
        std::malloc(static_cast<std::size_t>(ow) * 5 * sizeof(std::uint32_t)));
    if (!out || !rows || !acc) png_error(png, "out of memory");
    std::uint32_t* cnt = acc + static_cast<std::size_t>(ow) * 4;
    for (int oy = 0; oy < oh; ++oy) {
        // The last band may be short: h = 5 at shrink 2 gives 3 output rows, the last made from 1
        // source row.
        const int n = std::min(shrink, h - oy * shrink);
        for (int r = 0; r < n; ++r)
            png_read_row(png, rows + stride * static_cast<std::size_t>(r), nullptr);
        auto* dst =
            static_cast<std::uint8_t*>(out->pixels) + static_cast<std::size_t>(oy) * out->pitch;
        if (shrink == 1) {
            std::memcpy(dst, rows, stride);
            continue;
        }
        // Straight alpha: colours are weighted by their alpha so transparent edges don't darken.
        std::memset(acc, 0, static_cast<std::size_t>(ow) * 5 * sizeof(std::uint32_t));
        for (int r = 0; r < n; ++r) {
            const png_byte* row = rows + stride * static_cast<std::size_t>(r);
            for (int x = 0; x < w; ++x) {
                const png_byte* p = row + static_cast<std::size_t>(x) * 4;
                std::uint32_t* a = acc + static_cast<std::size_t>(x / shrink) * 4;
                a[0] += p[0] * p[3];
                a[1] += p[1] * p[3];
                a[2] += p[2] * p[3];
                a[3] += p[3];
                // Counts the pixels really added, because blocks at the right and bottom edges can
                // hold fewer than shrink * shrink.
                ++cnt[x / shrink];
            }
        }
        for (int x = 0; x < ow; ++x) {
            const std::uint32_t* a = acc + static_cast<std::size_t>(x) * 4;
            std::uint8_t* d = dst + static_cast<std::size_t>(x) * 4;
            const std::uint32_t c = cnt[x];
            // One opaque red pixel with three clear ones sums to a[0] = 65025 and a[3] = 255:
            // alpha is 255 / 4 = 63, and red stays 65025 / 255 = 255.
            d[3] = static_cast<std::uint8_t>(c ? a[3] / c : 0);
            // A block with no alpha at all becomes zero, which also avoids dividing by zero.
            for (int k = 0; k < 3; ++k) d[k] = static_cast<std::uint8_t>(a[3] ? a[k] / a[3] : 0);
        }
    }
    // Reads on to the end of the file, so a page cut off after its last row still fails; it must
    // come before the structs and buffers are freed, as it can still jump.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::free(rows);
    std::free(acc);
    // The caller owns the surface and must free it.
    return out;
}

}  // namespace engine
