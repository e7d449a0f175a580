/*
 * Turns the text of a cooked manifest into a tree of ArtNode, refusing bad input with a
 * ManifestError that says what is wrong. parse_manifest comes first and gives the JSON object,
 * manifest_pages takes the page names from it, and read_manifest_tree needs the sizes of those
 * pages before it can check a picture against them. Below it, one TreeReader walks the nodes
 * recursively and carries the page list, the scale and a running count of entries. The small
 * readers at the top fetch one key each and stop at a value of the wrong kind.
 */
#include "engine/art/manifest.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

namespace {

// It throws and never returns, so the code after a check can use the value without testing it
// again.
[[noreturn]] void fail(const std::string& what) {
    throw ManifestError(what);
}

const char* kind(const json& j) {
    return j.type_name();
}

// Values where the cooker writes them, of its kinds; an absent key takes the cooker's default.
double number(const json& j, const char* key, double fallback) {
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    // Only an absent key gets the fallback: "x": null is present but not a number, so it fails.
    if (!it->is_number() || !std::isfinite(it->get<double>()))
        fail(std::string("\"") + key + "\" is " + kind(*it) + ", not a finite number");
    return it->get<double>();
}

std::string text(const json& j, const char* key, const char* fallback) {
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_string()) fail(std::string("\"") + key + "\" is " + kind(*it) + ", not text");
    return it->get<std::string>();
}

bool flag(const json& j, const char* key, bool fallback) {
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_boolean())
        fail(std::string("\"") + key + "\" is " + kind(*it) + ", not true or false");
    return it->get<bool>();
}

// A whole number from 0 to `most`.
int whole(const json& j, const char* key, int most) {
    const auto it = j.find(key);
    if (it == j.end()) fail(std::string("a picture without \"") + key + "\"");
    // 3.0 is refused, being stored as a float. An unsigned value too big for std::int64_t turns
    // negative in the conversion, so the test against 0 catches it as well.
    if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > most)
        fail(std::string("a picture's \"") + key + "\" is not a whole number from 0 to " +
             std::to_string(most));
    return static_cast<int>(it->get<std::int64_t>());
}

// Null means the key is absent, while an empty list gives a pointer to it. The pointer looks into
// `j`, so it is good only while `j` lives.
const json* list(const json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end()) return nullptr;
    if (!it->is_array()) fail(std::string("\"") + key + "\" is " + kind(*it) + ", not a list");
    return &*it;
}

// -1 marks a character that is no hex digit; read_text tests for it before using the values.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr int kMostPixels = 1 << 20;  // far beyond any page, small enough for int sums
constexpr double kMostTextSize = 512;

// One reader serves one manifest: `entries` runs on across all branches of the tree, so the cap is
// on the total, not on each node. `pages` is a reference and must outlive the reader.
struct TreeReader {
    const std::vector<PageSize>& pages;
    double page_scale;
    std::size_t entries = 0;

    void count() {
        // Counts before comparing, so entry 65536 is still accepted and the next one fails.
        if (++entries > limits::kManifestEntries)
            fail("more than " + std::to_string(limits::kManifestEntries) + " nodes and frames");
    }

    std::shared_ptr<ArtNode> node(const json& j, int depth) {
        // The root is at depth 0, so depth 16 is still read and 17 fails. This test comes before
        // anything else is done with the node, which bounds the recursion through nodes().
        if (depth > limits::kManifestNodeDepth)
            fail("nodes nested deeper than " + std::to_string(limits::kManifestNodeDepth));
        if (!j.is_object()) fail(std::string("a node is ") + kind(j) + ", not an object");
        count();
        auto n = std::make_shared<ArtNode>();
        n->name = text(j, "name", "");
        // A text node returns early: its class, position, children and frames are not read, and
        // its `frames` stays empty. Any other type word is read as a clip.
        if (text(j, "type", "clip") == "text") {
            read_text(j, *n);
            return n;
        }
        n->cls = text(j, "class", "");
        n->x = number(j, "x", 0.0);
        n->y = number(j, "y", 0.0);
        n->rotation = number(j, "rotation", 0.0);
        n->sx = number(j, "scaleX", 1.0);
        n->sy = number(j, "scaleY", 1.0);
        n->tappable = flag(j, "tappable", true);
        n->children = nodes(j, depth);
        if (const json* frames = list(j, "frames")) {
            for (const auto& f : *frames) {
                if (!f.is_object()) fail(std::string("a frame is ") + kind(f) + ", not an object");
                count();
                ArtNode::Frame fr;
                fr.label = text(f, "label", "");
                // An absent or null image is allowed and leaves `rect` empty, so the frame has no
                // picture of its own.
                if (const auto im = f.find("image"); im != f.end() && !im->is_null())
                    fr.rect = rect(*im);
                // Children of a frame get the same depth as the node's own children; the frame
                // itself adds no level.
                fr.children = nodes(f, depth);
                n->frames.push_back(std::move(fr));
            }
        }
        // A clip without frames gets one blank frame, so every clip node leaves here with at least
        // one.
        if (n->frames.empty()) n->frames.resize(1);
        return n;
    }

    std::vector<std::shared_ptr<ArtNode>> nodes(const json& j, int depth) {
        std::vector<std::shared_ptr<ArtNode>> out;
        if (const json* children = list(j, "children"))
            for (const auto& c : *children) out.push_back(node(c, depth + 1));
        return out;
    }

    void read_text(const json& j, ArtNode& n) {
        n.is_text = true;
        const auto box = j.find("box");
        // Unlike the style keys, the box has no default: a text field without it is refused.
        if (box == j.end() || !box->is_array() || box->size() != 4)
            fail("a text field's \"box\" is not four numbers");
        double b[4];
        for (int i = 0; i < 4; ++i) {
            if (!(*box)[i].is_number() || !std::isfinite((*box)[i].get<double>()))
                fail("a text field's \"box\" is not four numbers");
            b[i] = (*box)[i].get<double>();
        }
        n.bx = b[0];
        n.by = b[1];
        n.bw = b[2];
        n.bh = b[3];
        n.style.font = text(j, "font", "");
        n.style.size = number(j, "size", 20.0);
        // Zero and negative sizes fail here too, not just those above the maximum.
        if (!(n.style.size > 0 && n.style.size <= kMostTextSize))
            fail("a text size of " + std::to_string(n.style.size) + " (at most " +
                 std::to_string(static_cast<int>(kMostTextSize)) + ")");
        const std::string col = text(j, "color", "#000000");
        if (col.size() == 7) {
            int v[6];
            for (int i = 0; i < 6; ++i) v[i] = hex_digit(col[i + 1]);
            for (int d : v)
                if (col[0] != '#' || d < 0) fail("the colour \"" + col + "\" is not #RRGGBB");
            // Each pair of digits makes one byte: "#FF8000" gives v = 15, 15, 8, 0, 0, 0, and so
            // 255, 128, 0.
            n.style.r = static_cast<std::uint8_t>(v[0] * 16 + v[1]);
            n.style.g = static_cast<std::uint8_t>(v[2] * 16 + v[3]);
            n.style.b = static_cast<std::uint8_t>(v[4] * 16 + v[5]);
        }
        n.style.bold = flag(j, "bold", false);
        n.style.italic = flag(j, "italic", false);
        const std::string al = text(j, "align", "left");
        // An unknown word falls back to left, and below to top; only a value that is not text
        // fails.
        n.style.align = al == "center"  ? TextStyle::Align::Center
                        : al == "right" ? TextStyle::Align::Right
                                        : TextStyle::Align::Left;
        n.style.valign = text(j, "valign", "top") == "middle" ? TextStyle::VAlign::Middle
                                                              : TextStyle::VAlign::Top;
        n.text = text(j, "text", "");
    }

    // Rectangles are in cooked pixels; the pages may have been shrunk since. Whatever the
    // numbers say, the rectangle read must lie on its page.
    PageRect rect(const json& im) {
        if (!im.is_object()) fail(std::string("a frame's \"image\" is ") + kind(im));
        PageRect r;
        r.atlas = whole(im, "atlas", kMostPixels);
        // whole() has already refused negative numbers, so the cast cannot wrap, and the index
        // must be proved good before `pages` is read with it below.
        if (static_cast<std::size_t>(r.atlas) >= pages.size())
            fail("a picture on page " + std::to_string(r.atlas) + " of " +
                 std::to_string(pages.size()));
        const int x = whole(im, "x", kMostPixels), y = whole(im, "y", kMostPixels);
        const int w = whole(im, "w", kMostPixels), h = whole(im, "h", kMostPixels);
        r.ox = number(im, "ox", 0);
        r.oy = number(im, "oy", 0);
        // number() hides an absent key behind its fallback of 0, so presence has to be tested
        // separately.
        if (im.find("ox") == im.end() || im.find("oy") == im.end())
            fail("a picture without \"ox\" and \"oy\"");
        // Taken from the cooked size, not the shrunk one, so a picture keeps its size on the stage
        // whatever scale its page was read at: 63 pixels are 31.5 units.
        r.w_units = w / kCookedScale;
        r.h_units = h / kCookedScale;
        const double k = page_scale / kCookedScale;
        r.x = static_cast<int>(std::floor(x * k));
        r.y = static_cast<int>(std::floor(y * k));
        // The start is rounded down and the end up, so the rectangle covers every pixel the
        // picture touches. With page_scale 1, k is 0.5: x = 5 and w = 4 give r.x = 2, an end of
        // ceil(4.5) = 5 and r.w = 3. A width of 0 becomes 1.
        r.w = std::max(1, static_cast<int>(std::ceil((x + w) * k)) - r.x);
        r.h = std::max(1, static_cast<int>(std::ceil((y + h) * k)) - r.y);
        const PageSize& page = pages[static_cast<std::size_t>(r.atlas)];
        // Compared with the page as decoded. The page readers round sizes up as well, so a picture
        // reaching the edge still fits: 101 pixels halved make a page of 51, and ceil(50.5) is 51.
        if (r.x + r.w > page.w || r.y + r.h > page.h)
            fail("a picture at " + std::to_string(x) + "," + std::to_string(y) + " size " +
                 std::to_string(w) + "x" + std::to_string(h) + " lies outside page " +
                 std::to_string(r.atlas) + " (" + page.name + ", " + std::to_string(page.w) + "x" +
                 std::to_string(page.h) + " pixels as read)");
        return r;
    }
};

}  // namespace

nlohmann::json parse_manifest(const std::string& bytes) {
    // The depth of brackets outside strings, so the parser and everything after it only ever
    // see a shallow tree.
    int depth = 0;
    bool in_string = false, escaped = false;
    for (const char c : bytes) {
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limits::kManifestJsonDepth)
                fail("nested deeper than " + std::to_string(limits::kManifestJsonDepth));
        } else if (c == ']' || c == '}') {
            // Surplus closing brackets can take the count below zero, but the parser stops at the
            // first of them, so nothing behind them is built.
            --depth;
        }
    }
    // The last argument turns the parser's exceptions off: bad text comes back as a discarded
    // value and is reported as a ManifestError like the rest.
    json m = json::parse(bytes, nullptr, false);
    if (m.is_discarded()) fail("not JSON");
    if (!m.is_object() || !m.contains("root")) fail("not a cooked manifest");
    return m;
}

std::vector<std::string> manifest_pages(const json& m, bool half) {
    // The conditional gives a const char*, which matches the overload below exactly; it is not
    // converted to bool, so this does not call itself.
    return manifest_pages(m, half ? "atlases_half" : "atlases");
}

std::vector<std::string> manifest_pages(const json& m, const char* which) {
    const json* pages = list(m, which);
    // An absent list is an error, but an empty one passes and gives no pages; any picture in the
    // tree then fails its page check.
    if (!pages) fail("not a cooked manifest (no \"" + std::string(which) + "\")");
    if (pages->size() > limits::kManifestPages)
        fail("more than " + std::to_string(limits::kManifestPages) + " pages");
    std::vector<std::string> out;
    for (const auto& p : *pages) {
        // A page lies beside its manifest, as the cooker writes it.
        if (!p.is_string() || p.get<std::string>().empty() ||
            p.get<std::string>().find('/') != std::string::npos || p.get<std::string>() == "." ||
            p.get<std::string>() == "..")
            fail("a page name that is not a file name beside the manifest");
        // The order of the list is kept, since a picture names its page by index.
        out.push_back(p.get<std::string>());
    }
    return out;
}

std::shared_ptr<ArtNode> read_manifest_tree(const json& m, const std::vector<PageSize>& pages,
                                            double page_scale) {
    TreeReader reader{pages, page_scale};
    // Expects an object that parse_manifest has passed: without "root", at() would throw the JSON
    // library's own exception instead of a ManifestError.
    return reader.node(m.at("root"), 0);
}

}  // namespace engine
