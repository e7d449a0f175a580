// Shelf packing of pictures into atlas pages.
#pragma once

#include <string>
#include <vector>

namespace artcook {

inline constexpr int kMaxPageWidth = 2048;
inline constexpr int kMaxPageHeight = 4096;
inline constexpr int kPackGap = 2;  // pixels between pictures, so filtering never bleeds

struct PackSize {
    int w = 0, h = 0;
};

struct PackSpot {
    int page = 0, x = 0, y = 0;
};

struct PackResult {
    std::vector<PackSpot> spots;  // one per input, same order
    std::vector<PackSize> pages;  // each cropped to what it holds
};

// Deterministic for a given input. Throws CookError (naming what[i]) for a picture larger
// than a page.
PackResult pack(const std::vector<PackSize>& sizes, const std::vector<std::string>& what);

}  // namespace artcook
