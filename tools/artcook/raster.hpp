// Rasterising pictures with librsvg at the cooked scale, trimmed to their painted pixels.
#pragma once

#include "model.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace artcook {

inline constexpr int kScale = 2;  // atlas pixels per stage unit

// A trimmed picture; pixels are cairo ARGB32 (premultiplied, native endian), row-major.
struct Image {
    int w = 0, h = 0;
    double ox = 0, oy = 0;  // local coordinates of the top-left pixel's corner
    std::vector<std::uint32_t> px;
    bool empty() const { return w == 0 || h == 0; }
};

// Where a picture's pixels lie before trimming: pixel (0, 0) is local (px0, py0) / kScale.
struct RenderPlan {
    int px0 = 0, py0 = 0, w = 0, h = 0;
    bool empty() const { return w == 0 || h == 0; }
};

// Renders jobs of one file: every picture sees the same definitions and namespaces.
// Const members are safe to call from several threads at once.
class Rasterizer {
  public:
    // defs: a serialised <defs> element; namespaces: extra xmlns:prefix="uri" attributes.
    Rasterizer(std::string defs, std::string namespaces);

    // All three throw CookError naming job.what.
    RenderPlan measure(const RenderJob& job) const;
    // Renders plan rows [y0, y1) into rows (plan.w pixels each, cleared). Rows of a picture
    // without filters can be rendered in separate bands; a filtered one needs all rows.
    void render_rows(const RenderJob& job, const RenderPlan& plan, int y0, int y1,
                     std::uint32_t* rows) const;
    Image render(const RenderJob& job) const;  // measure, render, trim

  private:
    std::string document(const std::string& content, const std::string& frame) const;
    std::string head_, body_, tail_;
};

// Cuts the fully transparent border off a rendered plan (plan.w * plan.h pixels).
Image trim(const std::vector<std::uint32_t>& pixels, const RenderPlan& plan);

// Points fontconfig at a folder of bundled fonts for the life of the object, so text
// renders the same on every machine. Must exist before the first render.
class BundledFonts {
  public:
    explicit BundledFonts(const std::filesystem::path& dir);
    ~BundledFonts();
    BundledFonts(const BundledFonts&) = delete;
    BundledFonts& operator=(const BundledFonts&) = delete;

  private:
    std::filesystem::path temp_;
};

}  // namespace artcook
