#include "engine/display/text_field.hpp"

namespace engine {

void TextField::set_text(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    ++version_;
    touch_display();
}

// A field takes taps over its whole box while it holds text.
bool TextField::hits_own(double lx, double ly) const {
    return !text_.empty() && lx >= bx_ && ly >= by_ && lx < bx_ + bw_ && ly < by_ + bh_;
}

void TextField::painted_points(std::vector<Point>& out) const {
    if (text_.empty()) return;
    for (double y = by_ + 0.5; y < by_ + bh_; y += 1)
        for (double x = bx_ + 0.5; x < bx_ + bw_; x += 1) out.push_back({x, y});
}

}  // namespace engine
