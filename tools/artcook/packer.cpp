/*
 * Places rectangles on pages in rows called shelves, each as tall as the picture that opened it.
 * pack refuses oversized pictures, sorts the rest by height, gives each the closest-fitting shelf
 * or opens a new one, and finally measures the pages. Work runs in sorted order, but spots are
 * stored by input index, so callers can match them to their pictures.
 */
#include "packer.hpp"

#include "cook_error.hpp"

#include <algorithm>
#include <numeric>

namespace artcook {
namespace {

// next_x is the first free column and already counts the gap after the last picture.
struct Shelf {
    int y = 0, h = 0, next_x = 0;
};

struct Page {
    std::vector<Shelf> shelves;
    int next_y = 0;
};

}  // namespace

PackResult pack(const std::vector<PackSize>& sizes, const std::vector<std::string>& what) {
    PackResult result;
    result.spots.resize(sizes.size());
    // Checking sizes first guarantees that a fresh page can hold whatever is placed on it below.
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i].w > kMaxPageWidth || sizes[i].h > kMaxPageHeight)
            throw CookError(what[i] + ": picture is " + std::to_string(sizes[i].w) + " x " +
                            std::to_string(sizes[i].h) + " px, larger than an atlas page (" +
                            std::to_string(kMaxPageWidth) + " x " + std::to_string(kMaxPageHeight) +
                            ")");
    }

    // Tallest first keeps shelves full; ties fall back to input order for determinism.
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (sizes[a].h != sizes[b].h) return sizes[a].h > sizes[b].h;
        return sizes[a].w > sizes[b].w;
    });

    std::vector<Page> pages;
    for (std::size_t i : order) {
        const PackSize s = sizes[i];
        // The shelf that wastes the least height, on any page.
        int best_page = -1, best_shelf = -1, best_waste = 0;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            for (std::size_t k = 0; k < pages[p].shelves.size(); ++k) {
                const Shelf& sh = pages[p].shelves[k];
                // After a 1000 px picture next_x is 1002, so one of 1046 px still fits in 2048 and
                // one of 1047 px does not.
                if (sh.h < s.h || sh.next_x + s.w > kMaxPageWidth) continue;
                int waste = sh.h - s.h;
                // The strict comparison keeps the earliest shelf when the waste is equal.
                if (best_page < 0 || waste < best_waste) {
                    best_page = static_cast<int>(p);
                    best_shelf = static_cast<int>(k);
                    best_waste = waste;
                }
            }
        }
        if (best_page < 0) {
            // A new shelf goes on the first page with enough height left; a page is added when
            // none has it.
            for (std::size_t p = 0; p < pages.size() && best_page < 0; ++p) {
                if (pages[p].next_y + s.h <= kMaxPageHeight) best_page = static_cast<int>(p);
            }
            if (best_page < 0) {
                pages.emplace_back();
                best_page = static_cast<int>(pages.size()) - 1;
            }
            Page& pg = pages[static_cast<std::size_t>(best_page)];
            pg.shelves.push_back({pg.next_y, s.h, 0});
            pg.next_y += s.h + kPackGap;
            best_shelf = static_cast<int>(pg.shelves.size()) - 1;
        }
        Shelf& sh = pages[static_cast<std::size_t>(best_page)]
                        .shelves[static_cast<std::size_t>(best_shelf)];
        result.spots[i] = {best_page, sh.next_x, sh.y};
        sh.next_x += s.w + kPackGap;
    }

    // Extents come from the pictures, so the trailing gap is left out: widths 100 and 60 on one
    // shelf give a page 162 wide.
    result.pages.resize(pages.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        PackSize& page = result.pages[static_cast<std::size_t>(result.spots[i].page)];
        page.w = std::max(page.w, result.spots[i].x + sizes[i].w);
        page.h = std::max(page.h, result.spots[i].y + sizes[i].h);
    }
    return result;
}

}  // namespace artcook
