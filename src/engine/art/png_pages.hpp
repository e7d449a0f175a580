// Reads an atlas page, shrinking it while it decodes, so a half-size page never exists at full
// size.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

struct SDL_Surface;

namespace engine {

// The cooker's largest page; a header that says more is refused before anything is decoded.
constexpr unsigned kMaxPageWidth = 2048, kMaxPageHeight = 4096;

// An RGBA surface (SDL_PIXELFORMAT_ABGR8888) of the PNG (or WebP, webp_pages.hpp) at `path`, reduced by `shrink`
// (1: as is, 2: each 2x2 block averaged). Null with `error` set, naming the file, when it
// cannot be read: not a regular file, over limits::kPageBytes or the largest page, not a whole PNG.
// With `into`, the pixels go straight into the surface it makes for the page's size (one
// that wraps a texture's memory, say); null from it is out of memory.
using PageTarget = std::function<SDL_Surface*(int w, int h)>;
SDL_Surface* read_page(const std::filesystem::path& path, int shrink, std::string& error,
                       const PageTarget& into = {});

// The size read_page would give, from the PNG's header alone, checked as read_page checks it.
bool read_page_size(const std::filesystem::path& path, int shrink, int& w, int& h,
                    std::string& error);

}  // namespace engine
