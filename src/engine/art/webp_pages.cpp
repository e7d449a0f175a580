/*
 * Decodes a WebP page held in memory into an RGBA surface, with the same size limits and the same
 * rounding and averaging as the PNG reader. The header is checked first, then the surface is made
 * at its final size. An unshrunk page is decoded straight into it; otherwise a full-size copy is
 * decoded and shrink_into averages its blocks into the surface.
 */
#include "engine/art/webp_pages.hpp"

#include <SDL.h>
#include <webp/decode.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/art/png_pages.hpp"

namespace engine {

bool is_webp(const std::string& bytes) {
    // The length is tested first so both comparisons stay inside the data. Bytes 4 to 7 hold a
    // length and are not looked at.
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WEBP", 4) == 0;
}

namespace {

// Straight alpha: colours weighted by their alpha, as the PNG reader shrinks.
void shrink_into(const std::uint8_t* src, int w, int h, int k, SDL_Surface* out) {
    // Expects `out` to be sized by rounding up, so that x / k stays below out->w: with w = 5 and k
    // = 2 the last x is 4 and falls in column 2 of 3. The counts follow the four sums of each
    // column.
    std::vector<std::uint32_t> acc(static_cast<std::size_t>(out->w) * 5);
    std::uint32_t* cnt = acc.data() + static_cast<std::size_t>(out->w) * 4;
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    for (int oy = 0; oy < out->h; ++oy) {
        // The sums belong to one output row and must start again from zero for the next.
        std::fill(acc.begin(), acc.end(), 0u);
        for (int y = oy * k; y < std::min(h, oy * k + k); ++y) {
            const std::uint8_t* row = src + stride * static_cast<std::size_t>(y);
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
                std::uint32_t* a = acc.data() + static_cast<std::size_t>(x / k) * 4;
                for (int c = 0; c < 3; ++c) a[c] += std::uint32_t{p[c]} * p[3];
                a[3] += p[3];
                ++cnt[x / k];
            }
        }
        auto* dst =
            static_cast<std::uint8_t*>(out->pixels) + static_cast<std::size_t>(oy) * out->pitch;
        for (int x = 0; x < out->w; ++x) {
            const std::uint32_t* a = acc.data() + static_cast<std::size_t>(x) * 4;
            std::uint8_t* d = dst + static_cast<std::size_t>(x) * 4;
            // Divides by the pixels actually counted, so a partial block at the edge does not come
            // out too transparent.
            d[3] = static_cast<std::uint8_t>(cnt[x] ? a[3] / cnt[x] : 0);
            for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>(a[3] ? a[c] / a[3] : 0);
        }
    }
}

}  // namespace

SDL_Surface* read_webp_page(const std::string& bytes, const std::string& name, int shrink_by,
                            std::string& error) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // The size comes from the header, before anything is allocated or decoded.
    int w = 0, h = 0;
    if (!is_webp(bytes) || !WebPGetInfo(data, bytes.size(), &w, &h)) {
        error = name + ": not a readable WebP";
        return nullptr;
    }
    // The signs are tested before the casts, which would turn a negative size into a huge one.
    if (w <= 0 || h <= 0 || static_cast<unsigned>(w) > kMaxPageWidth ||
        static_cast<unsigned>(h) > kMaxPageHeight) {
        error = name + ": a page of " + std::to_string(w) + "x" + std::to_string(h) +
                " pixels (at most " + std::to_string(kMaxPageWidth) + "x" +
                std::to_string(kMaxPageHeight) + ")";
        return nullptr;
    }
    const int k = shrink_by < 1 ? 1 : shrink_by;
    // Rounds up exactly as the PNG reader does, so a page has the same size in either format and
    // the manifest's rectangles fit both.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, (w + k - 1) / k, (h + k - 1) / k, 32,
                                                      SDL_PIXELFORMAT_ABGR8888);
    if (!out) {
        error = "out of memory reading " + name;
        return nullptr;
    }
    bool ok = false;
    if (k == 1) {
        // Straight into the surface: the page exists once.
        ok = WebPDecodeRGBAInto(data, bytes.size(), static_cast<std::uint8_t*>(out->pixels),
                                static_cast<std::size_t>(out->pitch) * static_cast<std::size_t>(h),
                                out->pitch) != nullptr;
    } else {
        // The decoder delivers the whole picture in one call, so shrinking needs it at full size
        // for a moment, up to 2048 * 4096 * 4 bytes = 32 MiB. It is freed at the end of this
        // block.
        std::vector<std::uint8_t> full(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) *
                                       4);
        // Rows are packed at w * 4 bytes, the stride shrink_into assumes.
        ok = WebPDecodeRGBAInto(data, bytes.size(), full.data(), full.size(), w * 4) != nullptr;
        if (ok) shrink_into(full.data(), w, h, k, out);
    }
    if (!ok) {
        // A failed decode may have filled part of the surface, so it is dropped rather than
        // returned.
        SDL_FreeSurface(out);
        error = name + ": not a readable WebP (the picture does not decode whole)";
        return nullptr;
    }
    // Ownership passes to the caller.
    return out;
}

}  // namespace engine
