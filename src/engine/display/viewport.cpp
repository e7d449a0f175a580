#include "engine/display/viewport.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/stage.hpp"

namespace engine {

namespace {

// Art is cooked at two pixels per unit; where the stage is shown at 1:1 or smaller, half-size
// textures look the same, cost a quarter of the memory and draw faster, and up to 1.5:1 the
// middle size does (a phone held upright; art that has no middle size reads the full one). The
// margin keeps a window a few pixels larger than the stage on the smaller art.
constexpr double kCookedScale = 2;
constexpr double kMiddleScale = 1.5;
constexpr double kMargin = 1.05;

}  // namespace

Viewport::Viewport(int out_w, int out_h, double px_per_point)
    : out_w_(std::max(out_w, 0)),
      out_h_(std::max(out_h, 0)),
      px_per_point_(std::isfinite(px_per_point) && px_per_point > 0 ? px_per_point : 1) {
    if (out_w_ == 0 || out_h_ == 0) return;
    scale_ = std::min(out_w_ / kStageWidth, out_h_ / kStageHeight);
    off_x_ = std::floor((out_w_ - kStageWidth * scale_) / 2);
    off_y_ = std::floor((out_h_ - kStageHeight * scale_) / 2);
}

Viewport Viewport::of_window(int out_w, int out_h, int win_w, int win_h) {
    // A window that reports no size yet is taken at one pixel per point.
    const double ppp = win_w > 0   ? static_cast<double>(out_w) / win_w
                       : win_h > 0 ? static_cast<double>(out_h) / win_h
                                   : 1.0;
    return Viewport(out_w, out_h, ppp);
}

Viewport::PixelRect Viewport::stage_pixels() const {
    return {static_cast<int>(off_x_), static_cast<int>(off_y_),
            static_cast<int>(std::ceil(kStageWidth * scale_)),
            static_cast<int>(std::ceil(kStageHeight * scale_))};
}

std::optional<Point> Viewport::to_stage(Point p) const {
    if (scale_ <= 0) return std::nullopt;
    const double sx = (p.x * px_per_point_ - off_x_) / scale_;
    const double sy = (p.y * px_per_point_ - off_y_) / scale_;
    // Written so that a NaN is refused too.
    if (!(sx >= 0 && sx < kStageWidth && sy >= 0 && sy < kStageHeight)) return std::nullopt;
    return Point{sx, sy};
}

Point Viewport::to_window(Point s) const {
    return {(s.x * scale_ + off_x_) / px_per_point_, (s.y * scale_ + off_y_) / px_per_point_};
}

double Viewport::texture_scale() const {
    if (scale_ > kMiddleScale * kMargin) return kCookedScale;
    return scale_ > kMargin ? kMiddleScale : kCookedScale / 2;
}

bool Viewport::needs_present(std::uint64_t revision) const {
    return stale_ || revision != drawn_revision_;
}

void Viewport::presented(std::uint64_t revision) {
    drawn_revision_ = revision;
    stale_ = false;
}

bool Viewport::resize(const Viewport& now) {
    if (now.out_w_ == out_w_ && now.out_h_ == out_h_ && now.px_per_point_ == px_per_point_)
        return false;
    const std::uint64_t drawn = drawn_revision_;
    *this = now;
    drawn_revision_ = drawn;
    stale_ = true;
    return true;
}

}  // namespace engine
