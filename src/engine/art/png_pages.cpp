#include "engine/art/png_pages.hpp"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

SDL_Surface* read_page(const std::filesystem::path& path, int shrink_by, std::string& error) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = "cannot read " + path.string();
        return nullptr;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory reading " + path.string();
        return nullptr;
    }
    const int shrink = shrink_by < 1 ? 1 : shrink_by;
    // libpng reports errors by longjmp, so everything it may skip over is plain memory.
    SDL_Surface* volatile out = nullptr;
    png_byte* volatile rows = nullptr;
    std::uint32_t* volatile acc = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (out) SDL_FreeSurface(out);
        std::free(rows);
        std::free(acc);
        error = path.string() + ": not a readable PNG";
        return nullptr;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    // Whatever the page holds, read it as 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const int w = static_cast<int>(png_get_image_width(png, info));
    const int h = static_cast<int>(png_get_image_height(png, info));
    const int ow = (w + shrink - 1) / shrink, oh = (h + shrink - 1) / shrink;
    out = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ABGR8888);
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    rows = static_cast<png_byte*>(std::malloc(stride * static_cast<std::size_t>(shrink)));
    acc = static_cast<std::uint32_t*>(
        std::malloc(static_cast<std::size_t>(ow) * 5 * sizeof(std::uint32_t)));
    if (!out || !rows || !acc) png_error(png, "out of memory");
    std::uint32_t* cnt = acc + static_cast<std::size_t>(ow) * 4;
    for (int oy = 0; oy < oh; ++oy) {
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
                ++cnt[x / shrink];
            }
        }
        for (int x = 0; x < ow; ++x) {
            const std::uint32_t* a = acc + static_cast<std::size_t>(x) * 4;
            std::uint8_t* d = dst + static_cast<std::size_t>(x) * 4;
            const std::uint32_t c = cnt[x];
            d[3] = static_cast<std::uint8_t>(c ? a[3] / c : 0);
            for (int k = 0; k < 3; ++k) d[k] = static_cast<std::uint8_t>(a[3] ? a[k] / a[3] : 0);
        }
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::free(rows);
    std::free(acc);
    return out;
}

}  // namespace engine
