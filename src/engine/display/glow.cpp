/*
 * Builds a glow by copying a picture's alpha into a larger empty image, blurring it along rows and
 * columns, and filling it with one colour whose alpha is the blurred value. Also holds the release
 * of textures owned by Texture.
 */
#include "engine/display/glow.hpp"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace engine {

Texture::~Texture() {
    if (tex_) SDL_DestroyTexture(tex_);
}

void Texture::reset(SDL_Texture* t) {
    // Handing in the texture already held must not destroy it.
    if (tex_ && tex_ != t) SDL_DestroyTexture(tex_);
    tex_ = t;
}

namespace {

// One box-blur pass of width `size` along rows (dx=1) or columns, in place.
void box_pass(std::vector<float>& v, int w, int h, double size, bool horizontal) {
    // The window is 2r + 1 cells wide: size 3 gives r = 2 and five cells, while a size below 1
    // gives r = 0 and no blur.
    const int r = std::max(0, static_cast<int>(std::lround(size / 2.0)));
    if (r == 0) return;
    const int n = horizontal ? w : h, lines = horizontal ? h : w;
    std::vector<float> line(static_cast<std::size_t>(n)), out(static_cast<std::size_t>(n));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& {
            return horizontal ? v[static_cast<std::size_t>(l) * w + i]
                              : v[static_cast<std::size_t>(i) * w + l];
        };
        // The line is copied first, because the running sum still needs old values after their
        // cells have new ones.
        for (int i = 0; i < n; ++i) line[i] = at(i);
        double sum = 0;
        // Cells past the ends count as empty but the divisor stays the same, so the blur fades at
        // the borders.
        for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < n) ? line[i] : 0.0f;
        const double k = 1.0 / (2 * r + 1);
        for (int i = 0; i < n; ++i) {
            out[i] = static_cast<float>(sum * k);
            // Slides the window one cell on, so the cost per cell does not grow with the radius.
            const int add = i + r + 1, sub = i - r;
            if (add < n) sum += line[add];
            if (sub >= 0) sum -= line[sub];
        }
        for (int i = 0; i < n; ++i) at(i) = out[i];
    }
}

}  // namespace

GlowImage make_glow(const Picture& pic, const Glow& glow) {
    GlowImage g;
    // Room for the blur to spread: blur 3 with one pass gives 2 + 2 = 4, so a 10 by 10 mask
    // becomes 18 by 18.
    const int margin = static_cast<int>(std::ceil(std::max(glow.blur_x, glow.blur_y) *
                                                  std::max(1, glow.passes) / 2.0)) +
                       2;
    g.w = pic.mask_w + 2 * margin;
    g.h = pic.mask_h + 2 * margin;
    g.ox = pic.ox - margin;
    g.oy = pic.oy - margin;
    std::vector<float> a(static_cast<std::size_t>(g.w) * g.h, 0.0f);
    for (int y = 0; y < pic.mask_h; ++y)
        for (int x = 0; x < pic.mask_w; ++x)
            a[static_cast<std::size_t>(y + margin) * g.w + x + margin] =
                pic.alpha[static_cast<std::size_t>(y) * pic.mask_w + x] / 255.0f;
    for (int p = 0; p < std::max(1, glow.passes); ++p) {
        box_pass(a, g.w, g.h, glow.blur_x, true);
        box_pass(a, g.w, g.h, glow.blur_y, false);
    }
    g.rgba.resize(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // A strength above 1 makes the core solid: at strength 2 and alpha 1, a blurred 0.5
        // already reaches 255.
        const double v = std::clamp(a[i] * glow.strength * glow.alpha, 0.0, 1.0);
        const auto alpha = static_cast<std::uint32_t>(std::lround(v * 255));
        g.rgba[i] = glow.r | (glow.g << 8) | (glow.b << 16) | (alpha << 24);
    }
    return g;
}

}  // namespace engine
