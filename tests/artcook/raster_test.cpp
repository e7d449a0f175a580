// Pictures: pixel bounds at scale 2, inherited painting, filters, captions, alpha.
#include "support.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using artcook::Node;
using artcook_test::child;
using artcook_test::cook;
using artcook_test::frame_pixel;
using artcook_test::svg;

// w and h are in pixels, ox and oy in the shape's own units, so at scale 2 a 40 by 20 rectangle at
// (-10, -5) gives 80 by 40 with origin (-10, -5).
struct BoundsCase {
    const char* shape;
    int w, h;
    double ox, oy;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case is shown by its
// SVG shape rather than as a dump of the struct's bytes.
void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << '"' << c.shape << '"';
}

class HotspotBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(HotspotBounds, MapToPixelsAtScaleTwo) {
    const BoundsCase& c = GetParam();
    auto cooked = cook(svg(
        std::string(R"~(<g id="hs_Door" data-class="HOTSPOT" transform="translate(300 200)">)~") +
        c.shape + "</g>"));
    const auto& img = child(cooked.tree.root, "hs_Door").frames[0].image;
    ASSERT_TRUE(img);
    EXPECT_EQ(img->w, c.w);
    EXPECT_EQ(img->h, c.h);
    EXPECT_DOUBLE_EQ(img->ox, c.ox);
    EXPECT_DOUBLE_EQ(img->oy, c.oy);
    // The middle pixel is fully covered in these shapes, even where an outer edge falls between
    // pixels. Its premultiplied red and blue equal its alpha, so undoing the premultiplication
    // gives exactly 255.
    auto px = frame_pixel(cooked, child(cooked.tree.root, "hs_Door").frames[0], c.w / 2, c.h / 2);
    EXPECT_EQ(px.r, 255);
    EXPECT_EQ(px.g, 0);
    EXPECT_EQ(px.b, 255);
    // 0.3 * 255 is 76.5, so the tolerance of 1 accepts both 76 and 77.
    EXPECT_NEAR(px.a, 0.3 * 255, 1);
}

// The second shape covers pixels 0.5 to 20.5 across. Its bounds round outward to 0 and 21, so it
// is 21 wide and its origin is 0 rather than 0.25.
INSTANTIATE_TEST_SUITE_P(
    Shapes, HotspotBounds,
    ::testing::Values(
        BoundsCase{
            R"~(<rect x="-10" y="-5" width="40" height="20" fill="#ff00ff" fill-opacity="0.3"/>)~",
            80, 40, -10, -5},
        BoundsCase{
            R"~(<rect x="0.25" y="0" width="10" height="10" fill="#ff00ff" fill-opacity="0.3"/>)~",
            21, 20, 0, 0},
        BoundsCase{R"~(<polygon points="0,0 60,0 60,80 0,80" fill="#ff00ff" fill-opacity="0.3"/>)~",
                   120, 160, 0, 0}));

// The rect has no fill of its own and takes green from p, two levels up, though p and c are
// separate nodes. Without the inheritance it would be black, SVG's default fill.
TEST(Raster, InstancePaintingAttributesReachTheContent) {
    auto cooked = cook(svg(R"~(<g id="p" fill="#00ff00" transform="translate(100 100)">
                                <g id="c" transform="translate(50 0) rotate(30)"><rect width="10" height="10"/></g></g>)~"));
    const Node& c = child(child(cooked.tree.root, "p"), "c");
    auto px = frame_pixel(cooked, c.frames[0], 10, 10);
    EXPECT_EQ(px.g, 255);
    EXPECT_EQ(px.r, 0);
    // The child is rendered unrotated in its own coordinates.
    EXPECT_EQ(c.frames[0].image->w, 20);
    EXPECT_EQ(c.frames[0].image->h, 20);
}

TEST(Raster, AncestorClipPathAppliesInItsOwnCoordinates) {
    // The parent clips to x < 0 of its own space; the child sits 10 units right of the
    // parent's origin, so only its part left of local x = -10 survives.
    auto cooked = cook(svg(
        R"~(<defs><clipPath id="left"><rect x="-100" y="-100" width="100" height="200"/></clipPath></defs>
        <g id="p" clip-path="url(#left)" transform="translate(200 200)">
          <g id="c" transform="translate(10 0)"><rect x="-20" y="-5" width="40" height="10" fill="#000"/></g></g>)~"));
    const auto& img = child(child(cooked.tree.root, "p"), "c").frames[0].image;
    ASSERT_TRUE(img);
    // The rect spans local x -20 to 20 and the clip keeps -20 to -10: 10 units, so 20 pixels.
    EXPECT_EQ(img->w, 20);
    EXPECT_DOUBLE_EQ(img->ox, -20);
}

TEST(Raster, FrameGroupTransformMovesOnlyItsOwnContent) {
    auto cooked = cook(svg(
        R"~(<g id="a"><g data-frame="1" transform="translate(5 0)"><rect width="10" height="10"/></g></g>)~"));
    // The frame group's shift shows up in the picture's origin: the rect starts at 5 instead of 0.
    EXPECT_DOUBLE_EQ(child(cooked.tree.root, "a").frames[0].image->ox, 5);
}

// The red rect stands between the two frame groups in the document, yet it is painted under both.
// At pixel (5, 5), 2.5 units in, frame 1 leaves it visible and frame 2 covers it with green.
TEST(Raster, SharedContentIsBeneathEachFrame) {
    auto cooked = cook(svg(R"~(<g id="a" transform="translate(100 100)">
        <g data-frame="1"><rect x="20" width="10" height="10" fill="#0000ff"/></g>
        <rect width="10" height="10" fill="#ff0000"/>
        <g data-frame="2"><rect width="10" height="10" fill="#00ff00"/></g></g>)~"));
    const Node& a = child(cooked.tree.root, "a");
    EXPECT_EQ(a.frames[0].image->w, 60);  // shared 0..10 plus frame 20..30
    EXPECT_EQ(frame_pixel(cooked, a.frames[0], 5, 5).r, 255);
    EXPECT_EQ(frame_pixel(cooked, a.frames[1], 5, 5).g, 255);  // frame content on top
}

TEST(Raster, BlurIsNotCutOff) {
    auto cooked = cook(svg(R"~(<defs><filter id="soft" x="-50%" y="-50%" width="200%" height="200%">
        <feGaussianBlur stdDeviation="6"/></filter></defs>
        <g id="glow" transform="translate(400 270)"><circle r="20" fill="#ffd98a" filter="url(#soft)"/></g>)~"));
    const artcook::Frame& f = child(cooked.tree.root, "glow").frames[0];
    ASSERT_TRUE(f.image);
    // The circle alone is 80 pixels across; 12 units, two standard deviations, on either side add
    // 48, so the picture must exceed 128.
    EXPECT_GT(f.image->w, 2 * 2 * 20 + 2 * 2 * 12);  // spreads well past the circle
    int edge_alpha = 0;
    for (int y = 0; y < f.image->h; ++y)
        edge_alpha = std::max(edge_alpha, frame_pixel(cooked, f, 0, y).a);
    EXPECT_LT(edge_alpha, 8);  // fades out instead of ending at a hard edge
}

TEST(Raster, CaptionsRenderWithTheBundledFont) {
    auto cooked = cook(svg(
        R"~(<g id="cap"><text font-family="EB Garamond" font-size="30" fill="#000">Shrine</text></g>)~"));
    const auto& img = child(cooked.tree.root, "cap").frames[0].image;
    ASSERT_TRUE(img);
    EXPECT_GT(img->w, 100);
    EXPECT_LT(img->oy, -15);  // glyphs stand above the baseline
}

TEST(Raster, FileDrawingIsCutToTheViewBoxButKeepsItsBlur) {
    auto cooked = cook(svg(R"~(<defs><filter id="soft" x="-50%" y="-50%" width="200%" height="200%">
        <feGaussianBlur stdDeviation="6"/></filter></defs>
        <rect x="-50" y="-50" width="100" height="100" fill="#000"/>
        <circle cx="400" cy="270" r="20" fill="#fff" filter="url(#soft)"/>)~"));
    const artcook::Frame& f = cooked.tree.root.frames[0];
    ASSERT_TRUE(f.image);
    EXPECT_DOUBLE_EQ(f.image->ox, 0);  // nothing left of the stage
    EXPECT_DOUBLE_EQ(f.image->oy, 0);
    EXPECT_GT(f.image->w, 2 * (400 + 20 + 12));  // the glow reaches well past the circle
    // The rightmost column belongs to the glow alone; the leftmost holds the black rect, which is
    // opaque right up to the cut.
    int edge_alpha = 0;
    for (int y = 0; y < f.image->h; ++y)
        edge_alpha = std::max(edge_alpha, frame_pixel(cooked, f, f.image->w - 1, y).a);
    EXPECT_LT(edge_alpha, 8);
    // Instances are not cut: code may move them into view.
    auto moved = cook(
        svg(R"~(<g id="a" transform="translate(-100 0)"><rect width="20" height="20"/></g>)~"));
    // The rect lies wholly left of the stage, at x -100 to -80, and still gets its full 20 units,
    // or 40 pixels.
    EXPECT_EQ(child(moved.tree.root, "a").frames[0].image->w, 40);
}

TEST(Raster, InvisibleContentHasNoPicture) {
    auto cooked = cook(svg(R"~(<g id="a"><rect width="10" height="10" fill="none"/></g>)~"));
    // The node and its frame still exist; it is the image that stays unset, and with nothing to
    // pack no atlas page is made.
    EXPECT_FALSE(child(cooked.tree.root, "a").frames[0].image);
    EXPECT_TRUE(cooked.pages.empty());
}

TEST(Raster, IdenticalPicturesShareAtlasPixels) {
    auto cooked = cook(svg(R"~(<g id="a" transform="translate(10 10)" data-use="RED_GEM"/>
                              <g id="b" transform="translate(90 10)" data-use="RED_GEM"/>)~"));
    const auto& a = *child(cooked.tree.root, "a").frames[0].image;
    const auto& b = *child(cooked.tree.root, "b").frames[0].image;
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.atlas, b.atlas);
}

TEST(Raster, BigPicturesRenderedInBandsHaveNoSeams) {
    // A background large enough to be split across threads: every row of a flat fill
    // must come out the same.
    auto cooked =
        cook(svg(R"~(<rect width="960" height="540" fill="#1f6b55" fill-opacity="0.5"/>)~"));
    const artcook::Frame& f = cooked.tree.root.frames[0];
    ASSERT_TRUE(f.image);
    EXPECT_EQ(f.image->w, 1920);
    EXPECT_EQ(f.image->h, 1080);
    const artcook::Image& page = cooked.pages[0];
    // Column 700 of each row is compared with row 0. At half opacity a row painted twice, where
    // bands meet, would come out denser than its neighbours. ASSERT stops at the first bad row
    // instead of reporting hundreds.
    for (int y = 0; y < 1080; ++y)
        ASSERT_EQ(page.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(page.w) + 700],
                  page.px[700])
            << y;
}

}  // namespace
