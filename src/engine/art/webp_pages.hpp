// Reads an atlas page written as lossless WebP (the browser's pages: the same pixels as the PNG
// ones in about half the bytes), with the same limits and the same shrinking as a PNG page.
#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

// Whether `bytes` begin as a WebP file.
bool is_webp(const std::string& bytes);

// An RGBA surface (SDL_PIXELFORMAT_ABGR8888) of the WebP file in `bytes`, reduced by `shrink`
// (1: as is, 2: each 2x2 block averaged). Null with `error` set, naming `name`, when the size in
// its header is over the largest page or the picture does not decode whole.
SDL_Surface* read_webp_page(const std::string& bytes, const std::string& name, int shrink,
                            std::string& error);

}  // namespace engine
