/*
 * Renders SVG fragments to pixel images with librsvg and cairo. A Rasterizer wraps each job's
 * markup in a complete document, measure finds the pixel area it needs, render_rows paints that
 * area or a band of it, and trim cuts away the transparent border. Coordinates move between three
 * systems: local stage units, the document's viewport shifted by kReach, and atlas pixels at
 * kScale per unit. BundledFonts sets up fontconfig through an environment variable and has to be
 * constructed before text is rendered.
 */
#include "raster.hpp"

#include "cook_error.hpp"
#include "svg_source.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

namespace artcook {
namespace {

// One viewport pixel per local unit, with local 0 at viewport 4096. The numbers must agree with
// kReach, which measure and render_rows use to undo the shift.
const std::string kWorldFrame = " viewBox=\"-4096 -4096 8192 8192\" width=\"8192\" height=\"8192\"";

// The picture document spans local -kReach..kReach; larger viewports make librsvg refuse
// filters. Its viewport starts at 0 because librsvg reports filter bounds from there.
constexpr double kReach = 4096;
constexpr int kMaxRenderSide = 8192;  // pixels, before trimming

// The deleters each drop one reference, so the C objects are released on the throwing paths too.
struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Takes ownership of err: the text is copied before the error is freed. A null err gives a generic
// message.
std::string take_error(GError* err) {
    std::string msg = err ? err->message : "unknown librsvg error";
    if (err) g_error_free(err);
    return msg;
}

// The search resumes after the inserted text, so replacing "&" with "&amp;" does not find its own
// result again.
void replace_all(std::string& s, const std::string& from, const std::string& to) {
    for (std::size_t pos = 0; (pos = s.find(from, pos)) != std::string::npos; pos += to.size())
        s.replace(pos, from.size(), to);
}

// to_chars writes the shortest text that reads back as the same double and ignores the locale, so
// a decimal comma can't get into a viewBox.
std::string number(double v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// Drops filter="..." attributes and filter: style declarations from serialised markup.
std::string without_filters(const std::string& markup) {
    std::string out;
    out.reserve(markup.size());
    std::size_t pos = 0;
    while (true) {
        std::size_t at = markup.find("filter", pos);
        if (at == std::string::npos) break;
        std::size_t after = at + 6;
        char before = at > 0 ? markup[at - 1] : '\0';
        std::size_t cut_from = at, cut_to = std::string::npos;
        // An attribute is cut together with the space before it: <g filter="url(#a)" id="b">
        // becomes <g id="b">.
        if (before == ' ' && markup.compare(after, 2, "=\"") == 0) {
            cut_from = at - 1;
            cut_to = markup.find('"', after + 2);
            if (cut_to != std::string::npos) ++cut_to;
        } else if (before == ';' || before == '"' || before == ' ') {
            // A style declaration is cut up to its semicolon or the closing quote, and that
            // character stays: style="filter:url(#a);fill:red" becomes style=";fill:red".
            std::size_t p = after;
            while (p < markup.size() && markup[p] == ' ') ++p;
            if (p < markup.size() && markup[p] == ':') cut_to = markup.find_first_of(";\"", p);
        }
        // Without a cut the word belongs to something else, such as a <filter> element or an id,
        // and is copied through.
        if (cut_to == std::string::npos) {
            out.append(markup, pos, after - pos);
            pos = after;
        } else {
            out.append(markup, pos, cut_from - pos);
            pos = cut_to;
        }
    }
    out.append(markup, pos, std::string::npos);
    return out;
}

std::unique_ptr<RsvgHandle, HandleDeleter> load(const std::string& doc, const std::string& what) {
    GError* err = nullptr;
    std::unique_ptr<RsvgHandle, HandleDeleter> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(doc.data()), doc.size(), &err));
    if (!handle) throw CookError(what + ": librsvg cannot read the picture: " + take_error(err));
    // At 96 dpi physical units follow CSS, so 12pt is 16 px.
    rsvg_handle_set_dpi(handle.get(), 96);
    return handle;
}

}  // namespace

Image trim(const std::vector<std::uint32_t>& pixels, const RenderPlan& plan) {
    const int w = plan.w, h = plan.h;
    auto row = [&](int y) {
        return &pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)];
    };
    // The box starts inside out, so the first painted pixel sets all four sides, and x1 still at
    // -1 means that nothing was painted.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* r = row(y);
        for (int x = 0; x < w; ++x) {
            // Alpha is the top byte of a pixel; even alpha 1 counts as painted.
            if (r[x] >> 24) {
                if (x < x0) x0 = x;
                if (x > x1) x1 = x;
                if (y < y0) y0 = y;
                y1 = y;
            }
        }
    }
    Image img;
    if (x1 < 0) return img;
    img.w = x1 - x0 + 1;
    img.h = y1 - y0 + 1;
    // Back to local units: with px0 = -17 and x0 = 3 the left edge is -14 / 2 = -7.
    img.ox = static_cast<double>(plan.px0 + x0) / kScale;
    img.oy = static_cast<double>(plan.py0 + y0) / kScale;
    img.px.resize(static_cast<std::size_t>(img.w) * static_cast<std::size_t>(img.h));
    for (int y = 0; y < img.h; ++y)
        std::copy_n(row(y0 + y) + x0, img.w,
                    &img.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(img.w)]);
    return img;
}

// head_ leaves the <svg> tag open and body_ starts with its closing bracket, so document can
// insert the frame attributes between them. The __c group holds the content without the
// definitions, which lets measure ask for its bounds alone.
Rasterizer::Rasterizer(std::string defs, std::string namespaces) {
    head_ =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"" +
        namespaces;
    body_ = ">" + defs + "<g id=\"__c\">";
    tail_ = "</g></svg>";
}

// Line break marks set by parse_svg turn back into character references here, just before librsvg
// parses the text.
std::string Rasterizer::document(const std::string& content, const std::string& frame) const {
    std::string doc = head_ + frame + body_ + content + tail_;
    replace_all(doc, kLineBreakMark, "&#10;");
    return doc;
}

RenderPlan Rasterizer::measure(const RenderJob& job) const {
    // librsvg sizes filter surfaces by the viewport, so filtered pictures are measured
    // without their filters (the padding covers the spread) and rendered in a tight frame.
    auto handle =
        load(document(job.uses_filter ? without_filters(job.content) : job.content, kWorldFrame),
             job.what);
    GError* err = nullptr;
    RsvgRectangle world{0, 0, 2 * kReach, 2 * kReach};
    RsvgRectangle ink{};
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), "#__c", &world, &ink, nullptr, &err))
        throw CookError(job.what + ": librsvg cannot measure the picture: " + take_error(err));
    // Nothing to paint gives an empty plan, which render turns into an empty image.
    if (ink.width <= 0 || ink.height <= 0) return {};
    // Bounds leave out blur spread, and antialiasing may spill a little.
    const double pad = job.uses_filter ? 40 : 8;
    // Subtracting kReach turns viewport positions into local ones. Ink from 4106 to 4126 is local
    // 10 to 30, padded by 8 to 2 and 38, which gives px0 = 4 and w = 76 - 4 = 72.
    double x0 = ink.x - kReach - pad, y0 = ink.y - kReach - pad;
    double x1 = ink.x + ink.width - kReach + pad, y1 = ink.y + ink.height - kReach + pad;
    if (job.clip) {
        x0 = std::max(x0, job.clip_x);
        y0 = std::max(y0, job.clip_y);
        x1 = std::min(x1, job.clip_x + job.clip_w);
        y1 = std::min(y1, job.clip_y + job.clip_h);
        if (x1 <= x0 || y1 <= y0) return {};
    }
    RenderPlan plan;
    // Rounding outwards keeps partly covered edge pixels. floor matters for negative positions:
    // -0.5 must become -1, where a plain cast would give 0.
    plan.px0 = static_cast<int>(std::floor(x0 * kScale));
    plan.py0 = static_cast<int>(std::floor(y0 * kScale));
    plan.w = static_cast<int>(std::ceil(x1 * kScale)) - plan.px0;
    plan.h = static_cast<int>(std::ceil(y1 * kScale)) - plan.py0;
    // Checked before a caller allocates pixels for the plan; at kScale 2 the limit is 4096 units a
    // side.
    if (plan.w > kMaxRenderSide || plan.h > kMaxRenderSide)
        throw CookError(job.what + ": picture too large to render (" + std::to_string(plan.w) +
                        " x " + std::to_string(plan.h) +
                        " px before trimming; clip paths do not shrink this)");
    return plan;
}

void Rasterizer::render_rows(const RenderJob& job, const RenderPlan& plan, int y0, int y1,
                             std::uint32_t* rows) const {
    std::unique_ptr<RsvgHandle, HandleDeleter> handle;
    RsvgRectangle vp{};
    if (job.uses_filter) {
        // The filtered path frames the document on the whole plan, so it has no way to place a
        // band.
        if (y0 != 0 || y1 != plan.h)
            throw CookError(job.what + ": a filtered picture cannot be rendered in bands");
        auto units = [](int px) { return number(static_cast<double>(px) / kScale); };
        // The viewBox is in units and the size in pixels, which produces the scaling: px0 = 4 and
        // w = 72 give a viewBox from 2, 36 wide, shown 72 px wide.
        handle =
            load(document(job.content, " viewBox=\"" + units(plan.px0) + " " + units(plan.py0) +
                                           " " + units(plan.w) + " " + units(plan.h) +
                                           "\" width=\"" + std::to_string(plan.w) + "\" height=\"" +
                                           std::to_string(plan.h) + "\""),
                 job.what);
        vp = {0, 0, static_cast<double>(plan.w), static_cast<double>(plan.h)};
    } else {
        // With px0 = 4 the viewport starts at -4 - 8192 = -8196. Local 2 lies at 4098 in the
        // document, 8196 after scaling, and so lands on pixel 0.
        handle = load(document(job.content, kWorldFrame), job.what);
        // Maps local u to pixel kScale * u - px0 (and the band's first row to row 0).
        vp = {-plan.px0 - kScale * kReach, -(plan.py0 + y0) - kScale * kReach, 2 * kScale * kReach,
              2 * kScale * kReach};
    }
    // The surface draws straight into the caller's memory and doesn't own it, so rows must outlive
    // this call.
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(rows), CAIRO_FORMAT_ARGB32, plan.w, y1 - y0, plan.w * 4));
    // cairo reports a failed creation through the status and not by a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw CookError(job.what + ": cannot make a " + std::to_string(plan.w) + " x " +
                        std::to_string(y1 - y0) + " surface");
    GError* err = nullptr;
    {
        std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
        if (!rsvg_handle_render_document(handle.get(), cr.get(), &vp, &err))
            throw CookError(job.what + ": librsvg cannot render the picture: " + take_error(err));
    }
    // Pending drawing must reach the memory before the caller reads it directly.
    cairo_surface_flush(surface.get());
}

Image Rasterizer::render(const RenderJob& job) const {
    RenderPlan plan = measure(job);
    if (plan.empty()) return {};
    // The zero fill matters: painting blends over what is already in the buffer.
    std::vector<std::uint32_t> pixels(
        static_cast<std::size_t>(plan.w) * static_cast<std::size_t>(plan.h), 0);
    render_rows(job, plan, 0, plan.h, pixels.data());
    return trim(pixels, plan);
}

BundledFonts::BundledFonts(const std::filesystem::path& dir) {
    if (!std::filesystem::is_directory(dir))
        throw CookError("font folder " + dir.string() + " does not exist");
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "artcook-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw CookError("cannot create a temporary folder for fonts.conf");
    temp_ = pattern;
    std::string fonts = std::filesystem::absolute(dir).string();
    // The ampersand goes first; the other way round, the "&lt;" made from "<" would be escaped
    // again.
    replace_all(fonts, "&", "&amp;");
    replace_all(fonts, "<", "&lt;");
    // The cache lies outside temp_, so the destructor leaves it for later runs to reuse.
    std::string cache = (std::filesystem::temp_directory_path() / "artcook-fontcache").string();
    std::ofstream conf(temp_ / "fonts.conf");
    // The bold face covers fewer characters than the regular one, so plain matching would pick
    // the regular face for bold text; the game draws its own text with the bold file, and so
    // must the cooked art.
    conf << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n  "
            "<dir>"
         << fonts << "</dir>\n  <cachedir>" << cache << "</cachedir>\n"
         << "  <match target=\"pattern\"><test name=\"family\"><string>EB Garamond</string></test>"
         << "<test name=\"weight\" compare=\"more_eq\"><const>bold</const></test>"
         << "<edit name=\"file\" mode=\"assign\"><string>" << fonts
         << "/EBGaramond12-Bold.otf</string></edit></match>\n"
         << "</fontconfig>\n";
    conf.close();
    // Checked after close, so a failure while flushing is caught as well.
    if (!conf) throw CookError("cannot write " + (temp_ / "fonts.conf").string());
    setenv("FONTCONFIG_FILE", (temp_ / "fonts.conf").c_str(), 1);
}

BundledFonts::~BundledFonts() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(temp_, ec);
}

}  // namespace artcook
