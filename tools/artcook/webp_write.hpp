// Writing atlas pages as lossless WebP: the same pixels as the PNG pages, in fewer bytes, for the
// browser, which downloads every page it shows.
#pragma once

#include "raster.hpp"

#include <filesystem>

namespace artcook {

// Un-premultiplies the page and writes it as lossless WebP, keeping the colour under fully
// transparent pixels exactly, so it decodes to the very bytes of the PNG page. `effort` is the
// encoder's 0 (fastest) to 9 (smallest). Throws CookError.
void write_webp(const Image& page, const std::filesystem::path& path, int effort);

// The encoder's effort, measured over all our pages against its default (6): at 4 the full
// pages come out 8 % larger and the middle ones 1 %, for a fifth less time; at 9, 4 % smaller
// for ten times the time. Phones download the full pages, so they keep the default.
inline constexpr int kWebpEffort = 6;
inline constexpr int kWebpEffortMiddle = 4;

}  // namespace artcook
