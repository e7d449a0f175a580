// Writing atlas pages as PNG with straight alpha.
#pragma once

#include "raster.hpp"

#include <filesystem>

namespace artcook {

// Un-premultiplies the page (as cairo does when it writes PNGs) and writes an RGBA PNG.
// Throws CookError.
void write_png(const Image& page, const std::filesystem::path& path);

}  // namespace artcook
