// Outer glow drawn beneath a clip's picture, in the manner of a soft blurred outline.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/display_object.hpp"
#include "engine/display/picture.hpp"

namespace engine {

struct Glow {
    std::uint8_t r = 0, g = 0, b = 0;
    double alpha = 1;
    double blur_x = 3, blur_y = 3;
    double strength = 2;
    int passes = 1;  // quality: how often the box blur is applied

    bool operator==(const Glow&) const = default;
};

// The glow of a picture as a straight-alpha RGBA image at one pixel per unit, with its margin.
struct GlowImage {
    std::vector<std::uint32_t> rgba;  // 0xAABBGGRR little-endian bytes R,G,B,A
    int w = 0, h = 0;
    double ox = 0, oy = 0;                 // local units of the top-left pixel
    std::uint64_t serial = next_serial();  // keys the renderer's texture of this image
};
GlowImage make_glow(const Picture& pic, const Glow& glow);

}  // namespace engine
