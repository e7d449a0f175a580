// The cooked instance tree of one art file, before and after its pictures are packed.
#pragma once

#include "transform.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace artcook {

struct TextField {
    std::array<double, 4> box{};  // x, y, w, h in the parent's coordinates
    std::string align = "left";   // left | center | right
    std::string valign = "top";   // top | middle
    std::string font = "EB Garamond";
    double size = 16;
    std::string color = "#000000";
    bool bold = false, italic = false;
    std::string text;
};

// Where a frame's picture ended up in the atlas pages.
struct AtlasRect {
    int atlas = 0, x = 0, y = 0, w = 0, h = 0;
    double ox = 0, oy = 0;  // local coordinates of the top-left pixel's corner
};

struct Node;

struct Frame {
    std::string label;
    int job = -1;  // index into CookedTree::jobs, -1 when the frame draws nothing itself
    std::optional<AtlasRect> image;
    std::vector<Node> children;
};

struct Node {
    enum class Kind { Clip, Text };
    Kind kind = Kind::Clip;
    std::string name;
    std::string cls;
    Placement place;
    bool tappable = true;
    std::vector<Node> children;
    std::vector<Frame> frames;
    TextField text;
};

// One picture to rasterise: SVG content in the clip's local coordinates.
struct RenderJob {
    std::string what;     // names the picture in error messages
    std::string content;  // markup placed inside the picture's document
    bool uses_filter = false;
    // The file's own drawing is cut to its viewBox: nothing outside the stage is ever seen.
    bool clip = false;
    double clip_x = 0, clip_y = 0, clip_w = 0, clip_h = 0;
};

struct CookedTree {
    Node root;
    std::vector<RenderJob> jobs;
};

}  // namespace artcook
