// Where the stage sits on an output of any size: letterboxed at the largest scale that fits,
// centred on whole pixels. Every backend, the renderer and the browser's tests go through it,
// so a tap, a drawn pixel and the size of the art loaded always agree.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/display/geometry.hpp"

namespace engine {

class Viewport {
  public:
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };

    // An output of nothing: it shows no stage and takes no taps.
    Viewport() = default;
    // out_w x out_h output pixels, px_per_point output pixels per window (or CSS) point.
    Viewport(int out_w, int out_h, double px_per_point = 1);
    // For a window whose drawable is out_w x out_h pixels and whose size is win_w x win_h points.
    static Viewport of_window(int out_w, int out_h, int win_w, int win_h);

    int out_w() const { return out_w_; }
    int out_h() const { return out_h_; }
    double px_per_point() const { return px_per_point_; }
    // Output pixels per stage unit, and where the stage's top left corner lies (whole pixels).
    double scale() const { return scale_; }
    double offset_x() const { return off_x_; }
    double offset_y() const { return off_y_; }
    // The output pixels the stage covers, for clipping what is drawn.
    PixelRect stage_pixels() const;

    // A point of the window (points from its top left corner) in stage units; none on the bars
    // beside the stage or off the output.
    std::optional<Point> to_stage(Point window_point) const;
    // A stage point in window points.
    Point to_window(Point stage_point) const;

    // Texture pixels per stage unit for art loaded now: the cooked full size (2) where the
    // letterboxed stage is shown larger than 1.5:1, the middle size (1.5) down to 1:1, half size
    // (1) at 1:1 or smaller.
    double texture_scale() const;

    // Present-on-change: whether the output must be drawn again, the display tree being at
    // `revision`. A new output size, or an output that lost its picture, draws again.
    bool needs_present(std::uint64_t revision) const;
    void presented(std::uint64_t revision);
    // The window system asks for the picture again (exposed, restored).
    void invalidate() { stale_ = true; }
    // Takes the output's size now; true (and a present due) when it differs.
    bool resize(const Viewport& now);

  private:
    int out_w_ = 0, out_h_ = 0;
    double px_per_point_ = 1;
    double scale_ = 0, off_x_ = 0, off_y_ = 0;
    std::uint64_t drawn_revision_ = 0;
    bool stale_ = true;
};

}  // namespace engine
