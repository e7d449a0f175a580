// Where the stage lands on outputs of every shape, which art density that picks, and which
// window points are taps on the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/display/viewport.hpp"

namespace {

using engine::Point;
using engine::Viewport;

// Checks the arithmetic that fits the 960 x 540 stage into an output, and the state that says when
// to draw again. The first three tests are tables: output size to scale, bars, pixel box and art
// density; output and window sizes to pixels per point; window points to stage points and back.
// The last test instead takes one viewport through drawing, resizing and invalidating, so its
// lines depend on their order.
TEST(Viewport, LetterboxAndDensityFollowTheStageAsShown) {
    struct Case {
        const char* what;
        int w, h;
        double px_per_point;
        double scale, ox, oy;
        int clip_w, clip_h;
        double density;
    };
    // The smaller of the two ratios sets the scale. For the upright phone that is 1170 / 960 =
    // 1.21875, which makes the stage 658.125 pixels high. The box rounds up to 659, and the bar
    // above, (2532 - 658.125) / 2 = 936.9, rounds down to 936.
    const Case cases[] = {
        {"the stage's own size", 960, 540, 1, 1, 0, 0, 960, 540, 1},
        {"twice the stage", 1920, 1080, 1, 2, 0, 0, 1920, 1080, 2},
        // Wide but no taller than the stage: shown at 1:1 with bars, so the small art.
        {"wide and low", 1920, 540, 1, 1, 480, 0, 960, 540, 1},
        {"tall and narrow", 960, 1080, 1, 1, 0, 270, 960, 540, 1},
        // A phone held upright, 390 x 844 points at three pixels a point: the stage at 1.22:1
        // takes the middle size; held sideways, 2.17:1, the full size.
        {"a phone upright", 1170, 2532, 3, 1170 / 960.0, 0, 936, 1170, 659, 1.5},
        {"a phone sideways", 2532, 1170, 3, 1170 / 540.0, 226, 0, 2080, 1170, 2},
        {"a few pixels over 1:1", 1000, 562, 1, 562 / 540.0, 0, 0, 1000, 562, 1},
        {"just past the margin", 1020, 574, 1, 1020 / 960.0, 0, 0, 1020, 574, 1.5},
        {"1.5:1", 1440, 810, 1, 1.5, 0, 0, 1440, 810, 1.5},
        {"a few pixels over 1.5:1", 1500, 900, 1, 1500 / 960.0, 0, 28, 1500, 844, 1.5},
        {"just past the middle margin", 1520, 855, 1, 1520 / 960.0, 0, 0, 1520, 855, 2},
        {"one pixel", 1, 1, 1, 1 / 960.0, 0, 0, 1, 1, 1},
        {"nothing yet", 0, 0, 1, 0, 0, 0, 0, 0, 1},
        {"a size below nothing", -5, 540, 1, 0, 0, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        const Viewport v(c.w, c.h, c.px_per_point);
        EXPECT_NEAR(v.scale(), c.scale, 1e-12) << c.what;
        // Offsets are compared exactly, unlike the scale, because they are whole pixels; the casts
        // to int below therefore lose nothing.
        EXPECT_EQ(v.offset_x(), c.ox) << c.what;
        EXPECT_EQ(v.offset_y(), c.oy) << c.what;
        const auto box = v.stage_pixels();
        EXPECT_EQ(box.x, static_cast<int>(c.ox)) << c.what;
        EXPECT_EQ(box.y, static_cast<int>(c.oy)) << c.what;
        EXPECT_EQ(box.w, c.clip_w) << c.what;
        EXPECT_EQ(box.h, c.clip_h) << c.what;
        // The cases on each side of a margin pin the choice: 1.041 still takes density 1 but
        // 1.0625 takes 1.5, and 1.5625 still takes 1.5 but 1.583 takes 2.
        EXPECT_EQ(v.texture_scale(), c.density) << c.what;
    }
}

TEST(Viewport, PixelsPerPointComeFromTheWindow) {
    struct Case {
        int out_w, out_h, win_w, win_h;
        double px_per_point;
    };
    const Case cases[] = {
        {960, 540, 960, 540, 1},    // one pixel a point
        {1920, 1080, 960, 540, 2},  // a high-density screen
        {1170, 2532, 390, 844, 3},  // a phone
        {1920, 1080, 0, 0, 1},      // a window that has no size yet
        {0, 0, 960, 540, 1},        // nothing drawn yet: taken at one, never zero
    };
    // The ratio is output over window, as in 1170 / 390 = 3. A zero on either side gives 1, so
    // later conversions neither divide by zero nor multiply by it.
    for (const auto& c : cases)
        EXPECT_EQ(Viewport::of_window(c.out_w, c.out_h, c.win_w, c.win_h).px_per_point(),
                  c.px_per_point)
            << c.out_w << "x" << c.out_h << " in " << c.win_w << "x" << c.win_h;
}

TEST(Viewport, TapsOnTheBarsOrOffTheStageAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The cases below hold references to these four viewports, so they must be declared before the
    // table and outlive it.
    const Viewport wide(1920, 540), phone(1170, 2532, 3), twice(1920, 1080, 2), none(0, 0);
    struct Case {
        const char* what;
        const Viewport& v;
        Point window;
        std::optional<Point> stage;
    };
    // Points become pixels before the bar is taken off: on the phone y = 312 is pixel 936, the
    // stage's first row, while 311 is pixel 933, still bar. The left and top edges belong to the
    // stage and the right and bottom ones do not, so 1439.5 is a tap and 1440 is not.
    const Case cases[] = {
        {"left bar", wide, {479.5, 270}, std::nullopt},
        {"top left corner", wide, {480, 0}, Point{0, 0}},
        {"bottom right corner", wide, {1439.5, 539.5}, Point{959.5, 539.5}},
        {"right edge", wide, {1440, 270}, std::nullopt},
        {"below the output", wide, {700, 540}, std::nullopt},
        {"left of the window", wide, {-1, 10}, std::nullopt},
        {"phone, bar above", phone, {195, 311}, std::nullopt},
        {"phone, top left corner", phone, {0, 312}, Point{0, 0}},
        {"phone, middle", phone, {195, 422}, Point{480, (1266 - 936) / (1170 / 960.0)}},
        {"phone, bar below", phone, {195, 532}, std::nullopt},
        {"high density, points not pixels", twice, {480, 270}, Point{480, 270}},
        {"high density, last point", twice, {959.75, 539.75}, Point{959.75, 539.75}},
        {"an output of nothing", none, {0, 0}, std::nullopt},
        {"not a number", wide, {nan, 10}, std::nullopt},
        {"endless", wide, {std::numeric_limits<double>::infinity(), 10}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = c.v.to_stage(c.window);
        // This has to stop the test on a mismatch, since the lines below read the expected point,
        // which a refused case does not have.
        ASSERT_EQ(got.has_value(), c.stage.has_value()) << c.what;
        if (!got) continue;
        EXPECT_NEAR(got->x, c.stage->x, 1e-9) << c.what;
        EXPECT_NEAR(got->y, c.stage->y, 1e-9) << c.what;
        // And back: what a test aims at is where the tap lands.
        const Point back = c.v.to_window(*got);
        EXPECT_NEAR(back.x, c.window.x, 1e-9) << c.what;
        EXPECT_NEAR(back.y, c.window.y, 1e-9) << c.what;
    }
}

TEST(Viewport, PresentsWhenTheDisplayOrTheOutputChanged) {
    Viewport v(960, 540);
    EXPECT_TRUE(v.needs_present(0)) << "the first picture";
    // The number given here is what later calls are compared with: 7 again needs no drawing, 8
    // does.
    v.presented(7);
    EXPECT_FALSE(v.needs_present(7));
    EXPECT_TRUE(v.needs_present(8)) << "the display tree changed";
    v.presented(8);
    // Resizing to an equal viewport must leave the drawn state alone, or every repeated size
    // report would cost a redraw.
    EXPECT_FALSE(v.resize(Viewport(960, 540))) << "the same size";
    EXPECT_FALSE(v.needs_present(8));
    EXPECT_TRUE(v.resize(Viewport(1920, 1080)));
    EXPECT_EQ(v.scale(), 2);
    EXPECT_TRUE(v.needs_present(8)) << "a new size";
    v.presented(8);
    // Only the pixels per point differ here, and that must count as a change because the same tap
    // then lands elsewhere on the stage.
    EXPECT_TRUE(v.resize(Viewport(1920, 1080, 2))) << "the same pixels at another density";
    v.presented(8);
    // The number stays at 8 and the size is unchanged, so only the invalidation can make the next
    // check true.
    v.invalidate();
    EXPECT_TRUE(v.needs_present(8)) << "the window lost its picture";
}

}  // namespace
