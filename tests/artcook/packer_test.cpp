/*
 * Feeds lists of sizes to the packer and judges the returned spots and pages by rules that hold
 * for whatever layout was chosen. The first test checks spacing, page limits and cropping, then
 * page counts; the second checks the error for a picture that fits no page. Sizes and labels
 * travel as parallel vectors, so index i means the same picture in sizes, what and spots.
 */
#include "packer.hpp"
#include "cook_error.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

namespace {

using artcook::PackSize;

bool overlap_with_gap(const artcook::PackSpot& a, PackSize sa, const artcook::PackSpot& b,
                      PackSize sb) {
    if (a.page != b.page) return false;
    const int g = artcook::kPackGap;
    // Boxes are widened by the gap on their right and bottom, so spots that merely touch count as
    // overlapping. If the gap were 2, a picture at x 0 with width 10 would need its neighbour at x
    // 12 or beyond.
    return a.x < b.x + sb.w + g && b.x < a.x + sa.w + g && a.y < b.y + sb.h + g &&
           b.y < a.y + sa.h + g;
}

std::vector<PackSize> many(int n, PackSize s) {
    return std::vector<PackSize>(static_cast<std::size_t>(n), s);
}

TEST(Packer, PlacesWithoutOverlapInsidePagesCroppedToContent) {
    std::vector<PackSize> background_and_props = {{1920, 1080}};
    for (int i = 0; i < 60; ++i)
        background_and_props.push_back({30 + (i * 37) % 200, 20 + (i * 53) % 180});
    const std::vector<std::vector<PackSize>> cases = {
        {},
        {{10, 10}},
        background_and_props,
        many(300, {300, 300}),  // more than one page
        {{2048, 4096}, {1, 1}},
    };
    for (const auto& sizes : cases) {
        std::vector<std::string> what(sizes.size(), "pic");
        artcook::PackResult r = artcook::pack(sizes, what);
        ASSERT_EQ(r.spots.size(), sizes.size());
        // Grows to the right and bottom edge of what each page holds, so a page with unused margin
        // there fails the comparison below.
        std::vector<PackSize> used(r.pages.size());
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const auto& s = r.spots[i];
            ASSERT_LT(static_cast<std::size_t>(s.page), r.pages.size());
            EXPECT_GE(s.x, 0);
            EXPECT_GE(s.y, 0);
            EXPECT_LE(s.x + sizes[i].w, artcook::kMaxPageWidth);
            EXPECT_LE(s.y + sizes[i].h, artcook::kMaxPageHeight);
            auto& u = used[static_cast<std::size_t>(s.page)];
            u.w = std::max(u.w, s.x + sizes[i].w);
            u.h = std::max(u.h, s.y + sizes[i].h);
            for (std::size_t j = 0; j < i; ++j)
                ASSERT_FALSE(overlap_with_gap(s, sizes[i], r.spots[j], sizes[j]))
                    << i << " and " << j;
        }
        for (std::size_t p = 0; p < r.pages.size(); ++p) {
            EXPECT_EQ(r.pages[p].w, used[p].w);
            EXPECT_EQ(r.pages[p].h, used[p].h);
        }
    }
    EXPECT_EQ(artcook::pack(background_and_props, std::vector<std::string>(61, "")).pages.size(),
              1u);
    // 300 pictures of 90,000 pixels need 27,000,000, while a 2048 by 4096 page has 8,388,608.
    EXPECT_GT(artcook::pack(many(300, {300, 300}), std::vector<std::string>(300, "")).pages.size(),
              1u);
}

TEST(Packer, PictureLargerThanAPageIsAnError) {
    for (PackSize s : {PackSize{2049, 10}, PackSize{10, 4097}}) {
        std::string msg = artcook_test::error_of([&] {
            artcook::pack({{5, 5}, s}, {"small", "instance huge"});
        });
        EXPECT_NE(msg.find("instance huge: picture is"), std::string::npos) << msg;
        EXPECT_NE(msg.find("larger than an atlas page"), std::string::npos) << msg;
    }
}

}  // namespace
