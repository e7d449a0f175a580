// A text field: code sets its text; the renderer lays it out in the field's box.
#pragma once

#include <cstdint>
#include <string>

#include "engine/display/display_object.hpp"

namespace engine {

struct TextStyle {
    std::string font;  // family, as the art names it; "" for the fonts' default
    double size = 20;
    std::uint8_t r = 0, g = 0, b = 0;
    bool bold = false, italic = false;
    enum class Align { Left, Center, Right } align = Align::Left;
    enum class VAlign { Top, Middle } valign = VAlign::Top;
};

class TextField : public DisplayObject {
  public:
    TextField(std::string name, double bx, double by, double bw, double bh, TextStyle style)
        : DisplayObject(std::move(name)),
          bx_(bx),
          by_(by),
          bw_(bw),
          bh_(bh),
          style_(std::move(style)) {}

    const std::string& text() const { return text_; }
    void set_text(std::string t);
    const TextStyle& style() const { return style_; }
    double box_x() const { return bx_; }
    double box_y() const { return by_; }
    double box_w() const { return bw_; }
    double box_h() const { return bh_; }
    // Bumped whenever the text changes, so renderers know to lay it out again.
    std::uint64_t version() const { return version_; }

    bool hits_own(double lx, double ly) const override;
    void painted_points(std::vector<Point>& out) const override;

  private:
    double bx_, by_, bw_, bh_;
    TextStyle style_;
    std::string text_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
