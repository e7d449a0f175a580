// Writing atlas pages as lossless WebP: the same pixels as the PNG pages, in fewer bytes, for the
// browser, which downloads every page it shows.
#pragma once

#include "raster.hpp"

#include <filesystem>

namespace artcook {

// Un-premultiplies the page and writes it as lossless WebP, keeping the colour under fully
// transparent pixels exactly, so it decodes to the very bytes of the PNG page. Throws CookError.
void write_webp(const Image& page, const std::filesystem::path& path);

}  // namespace artcook
