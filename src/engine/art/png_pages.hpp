// Reads an atlas page, shrinking it while it decodes, so a half-size page never exists at full
// size.
#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace engine {

// The cooker's largest page; a header that says more is refused before anything is decoded.
constexpr unsigned kMaxPageWidth = 2048, kMaxPageHeight = 4096;

// An RGBA surface (SDL_PIXELFORMAT_ABGR8888) of the PNG (or WebP, webp_pages.hpp) at `path`, reduced by `shrink`
// (1: as is, 2: each 2x2 block averaged). Null with `error` set, naming the file, when it
// cannot be read: not a regular file, over limits::kPageBytes or the largest page, not a whole PNG.
SDL_Surface* read_page(const std::filesystem::path& path, int shrink, std::string& error);

}  // namespace engine
