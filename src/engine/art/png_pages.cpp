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

#ifdef STARDOOR_LIBDEFLATE
#include <libdeflate.h>
#endif

namespace engine {

namespace {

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
    std::snprintf(src->message, sizeof src->message, "%s", msg ? msg : "");
    png_longjmp(png, 1);
}
void on_png_warning(png_structp, png_const_charp) {}

void read_bytes(png_structp png, png_bytep out, png_size_t n) {
    auto* src = static_cast<Source*>(png_get_io_ptr(png));
    if (n > src->size - src->pos) png_error(png, "the file ends early");
    std::memcpy(out, src->data + src->pos, n);
    src->pos += n;
}

#ifdef STARDOOR_LIBDEFLATE
// The pages the cooker writes (8-bit RGBA, not interlaced, nothing but IHDR, IDAT, IEND and
// ancillary chunks, every CRC right) inflate in one call straight into the page's own memory,
// then are unfiltered row by row in place: twice as fast as zlib by rows, and no more memory
// than the page. Null for anything else and for anything wrong, left to libpng to read or to
// say what is wrong. `bytes` is the whole file; its IDAT data is moved together.
SDL_Surface* read_plain_rgba(std::string& bytes, std::uint32_t w, std::uint32_t h, bool& moved) {
    auto* d = reinterpret_cast<unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    if (be32(d + 8) != 13 || d[24] != 8 || d[25] != 6 || d[26] || d[27] || d[28]) return nullptr;
    // Every chunk checked before anything is moved.
    bool ended = false;
    std::size_t first_idat = 0;
    for (std::size_t pos = 8; !ended;) {
        if (n - pos < 12) return nullptr;
        const std::uint32_t len = be32(d + pos);
        if (len > n - pos - 12) return nullptr;
        const unsigned char* type = d + pos + 4;
        if (libdeflate_crc32(0, type, 4 + std::size_t{len}) != be32(type + 4 + len)) return nullptr;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            if (!first_idat) first_idat = pos;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        } else if ((type[0] & 0x20) == 0 && (pos != 8 || std::memcmp(type, "IHDR", 4) != 0)) {
            return nullptr;  // a critical chunk of another kind (a palette, say)
        }
        pos += 12 + std::size_t{len};
    }
    if (!first_idat) return nullptr;
    std::size_t z = first_idat + 8, zlen = 0;
    moved = true;
    for (std::size_t pos = first_idat; std::memcmp(d + pos + 4, "IEND", 4) != 0;) {
        const std::uint32_t len = be32(d + pos);
        if (std::memcmp(d + pos + 4, "IDAT", 4) == 0) {
            std::memmove(d + z + zlen, d + pos + 8, len);
            zlen += len;
        }
        pos += 12 + std::size_t{len};
    }
    const std::size_t stride = std::size_t{w} * 4, raw = (stride + 1) * h;
    auto* px = static_cast<unsigned char*>(SDL_malloc(raw));
    libdeflate_decompressor* inflater = px ? libdeflate_alloc_decompressor() : nullptr;
    const bool whole = inflater && libdeflate_zlib_decompress(inflater, d + z, zlen, px, raw,
                                                               nullptr) == LIBDEFLATE_SUCCESS;
    libdeflate_free_decompressor(inflater);
    // Row y's filtered bytes sit y + 1 bytes after where its pixels go, so writing a pixel
    // never overwrites a byte not yet read, and the row above is already in place.
    for (std::uint32_t y = 0; whole && y < h; ++y) {
        const unsigned char* in = px + y * (stride + 1);
        const unsigned filter = *in++;
        unsigned char* out = px + y * stride;
        if (filter > 4) {
            SDL_free(px);
            return nullptr;
        }
        // Above the first row lie zeros.
        static const unsigned char kZeros[4 * kMaxPageWidth] = {};
        const unsigned char* up = y ? out - stride : kZeros;
        const auto put = [&](auto predict) {
            for (std::size_t i = 0; i < 4; ++i)
                out[i] = static_cast<unsigned char>(in[i] + predict(0u, unsigned{up[i]}, 0u));
            for (std::size_t i = 4; i < stride; ++i)
                out[i] = static_cast<unsigned char>(
                    in[i] + predict(unsigned{out[i - 4]}, unsigned{up[i]}, unsigned{up[i - 4]}));
        };
        switch (filter) {
            case 0: std::memmove(out, in, stride); break;
            case 1: put([](unsigned a, unsigned, unsigned) { return a; }); break;
            case 2: put([](unsigned, unsigned b, unsigned) { return b; }); break;
            case 3: put([](unsigned a, unsigned b, unsigned) { return (a + b) / 2; }); break;
            default:
                put([](unsigned a, unsigned b, unsigned c) {
                    const int p = static_cast<int>(a) + static_cast<int>(b) - static_cast<int>(c);
                    const int pa = std::abs(p - static_cast<int>(a));
                    const int pb = std::abs(p - static_cast<int>(b));
                    const int pc = std::abs(p - static_cast<int>(c));
                    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                });
        }
    }
    if (!whole) {
        SDL_free(px);
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px, static_cast<int>(w), static_cast<int>(h),
                                                        32, static_cast<int>(stride),
                                                        SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        SDL_free(px);
        return nullptr;
    }
    s->flags &= ~SDL_PREALLOC;  // the surface owns its pixels from here: SDL_FreeSurface frees them
    return s;
}
#endif

}  // namespace

bool read_page_size(const std::filesystem::path& path, int shrink_by, int& w, int& h,
                    std::string& error) {
    std::string bytes;
    if (read_data_file(path, limits::kPageBytes, bytes, error) != ReadResult::Ok) return false;
    if (is_webp(bytes)) return webp_page_size(bytes, path.string(), shrink_by, w, h, error);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 33 || std::memcmp(head, kSignature, 8) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0) {
        error = path.string() + ": not a PNG";
        return false;
    }
    const std::uint32_t head_w = be32(head + 16), head_h = be32(head + 20);
    if (head_w == 0 || head_h == 0 || head_w > kMaxPageWidth || head_h > kMaxPageHeight) {
        error = path.string() + ": a page of " + std::to_string(head_w) + "x" +
                std::to_string(head_h) + " pixels (at most " + std::to_string(kMaxPageWidth) + "x" +
                std::to_string(kMaxPageHeight) + ")";
        return false;
    }
    const int shrink = shrink_by < 1 ? 1 : shrink_by;
    w = (static_cast<int>(head_w) + shrink - 1) / shrink;
    h = (static_cast<int>(head_h) + shrink - 1) / shrink;
    return true;
}

SDL_Surface* read_page(const std::filesystem::path& path, int shrink_by, std::string& error,
                       const PageTarget& into) {
    std::string bytes;
    if (read_data_file(path, limits::kPageBytes, bytes, error) != ReadResult::Ok) return nullptr;
    const std::string name = path.string();
    // The browser's pages are WebP; the reader goes by what the file is, not by its name.
    if (is_webp(bytes)) return read_webp_page(bytes, name, shrink_by, error, into);
    // The size comes from the header, before libpng allocates or decodes anything.
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const unsigned char* head = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 33 || std::memcmp(head, kSignature, 8) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0) {
        error = name + ": not a PNG";
        return nullptr;
    }
    const std::uint32_t head_w = be32(head + 16), head_h = be32(head + 20);
    if (head_w == 0 || head_h == 0 || head_w > kMaxPageWidth || head_h > kMaxPageHeight) {
        error = name + ": a page of " + std::to_string(head_w) + "x" + std::to_string(head_h) +
                " pixels (at most " + std::to_string(kMaxPageWidth) + "x" +
                std::to_string(kMaxPageHeight) + ")";
        return nullptr;
    }
#ifdef STARDOOR_LIBDEFLATE
    // Not into another's memory: the one call needs a row's filter byte more per row than a
    // page holds, and a second page's worth beside it is what decoding into a texture saves.
    if (shrink_by <= 1 && !into) {
        bool moved = false;
        if (SDL_Surface* page = read_plain_rgba(bytes, head_w, head_h, moved)) return page;
        // Its IDAT data was moved together: libpng reads the file as it is on disk.
        if (moved && read_data_file(path, limits::kPageBytes, bytes, error) != ReadResult::Ok)
            return nullptr;
        head = reinterpret_cast<const unsigned char*>(bytes.data());
        if (bytes.size() < 33 || std::memcmp(head, kSignature, 8) != 0) {
            error = name + ": not a PNG";
            return nullptr;
        }
    }
#endif
    Source src{head, bytes.size()};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &src, on_png_error, on_png_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory reading " + name;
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
        error = name + ": not a readable PNG (" + src.message + ")";
        return nullptr;
    }
    png_set_read_fn(png, &src, read_bytes);
    png_set_user_limits(png, kMaxPageWidth, kMaxPageHeight);
#if defined(PNG_SET_OPTION_SUPPORTED) && defined(PNG_IGNORE_ADLER32)
    // Every chunk's CRC is still checked, and it already covers the compressed bytes: the
    // stream's own checksum over the inflated pixels cost a tenth of a page's decode.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    // Whatever the page holds, read it as 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE
                           ? png_set_interlace_handling(png)
                           : 1;
    png_read_update_info(png, info);
    const int w = static_cast<int>(png_get_image_width(png, info));
    const int h = static_cast<int>(png_get_image_height(png, info));
    const int ow = (w + shrink - 1) / shrink, oh = (h + shrink - 1) / shrink;
    out = into ? into(ow, oh)
               : SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ABGR8888);
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    if (png_get_rowbytes(png, info) != stride) png_error(png, "not 8-bit RGBA after expanding");
    // An interlaced page comes in passes over all its rows: it is read whole first.
    const bool whole = passes > 1;
    rows = static_cast<png_byte*>(
        std::malloc(stride * static_cast<std::size_t>(whole ? h : shrink)));
    acc = static_cast<std::uint32_t*>(
        std::malloc(static_cast<std::size_t>(ow) * 5 * sizeof(std::uint32_t)));
    if (!out || !rows || !acc) png_error(png, "out of memory");
    if (shrink == 1 && static_cast<std::size_t>(out->pitch) < stride)
        png_error(png, "a row wider than its page");
    std::uint32_t* cnt = acc + static_cast<std::size_t>(ow) * 4;
    for (int pass = 0; whole && pass < passes; ++pass)
        for (int y = 0; y < h; ++y) png_read_row(png, rows + stride * static_cast<std::size_t>(y), nullptr);
    for (int oy = 0; oy < oh; ++oy) {
        auto* dst =
            static_cast<std::uint8_t*>(out->pixels) + static_cast<std::size_t>(oy) * out->pitch;
        if (shrink == 1) {
            // Straight into the page: a copy of every row cost as much as the checksum.
            if (whole)
                std::memcpy(dst, rows + stride * static_cast<std::size_t>(oy), stride);
            else
                png_read_row(png, dst, nullptr);
            continue;
        }
        const int n = std::min(shrink, h - oy * shrink);
        const png_byte* band = whole ? rows + stride * static_cast<std::size_t>(oy) * shrink : rows;
        for (int r = 0; r < n && !whole; ++r)
            png_read_row(png, rows + stride * static_cast<std::size_t>(r), nullptr);
        // Straight alpha: colours are weighted by their alpha so transparent edges don't darken.
        std::memset(acc, 0, static_cast<std::size_t>(ow) * 5 * sizeof(std::uint32_t));
        for (int r = 0; r < n; ++r) {
            const png_byte* row = band + stride * static_cast<std::size_t>(r);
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
