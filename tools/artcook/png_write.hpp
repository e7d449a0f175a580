// Writing atlas pages as PNG with straight alpha.
#pragma once

#include "raster.hpp"

#include <cstdint>
#include <filesystem>

namespace artcook {

// One row of cairo's premultiplied pixels as straight RGBA bytes (w pixels, 4w bytes).
void straight_rgba(const std::uint32_t* src, int w, unsigned char* dst);

// Un-premultiplies the page (as cairo does when it writes PNGs) and writes an RGBA PNG.
// Throws CookError.
void write_png(const Image& page, const std::filesystem::path& path);

}  // namespace artcook
