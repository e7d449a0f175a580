// Reads a cooked manifest into definitions that are safe to build from: every value of its
// kind, every picture's rectangle inside its page, nesting and counts capped. Runs on the
// loader's worker; nothing here touches a renderer.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/picture.hpp"
#include "engine/display/text_field.hpp"

namespace engine {

namespace limits {
// Far above what the cooker writes (depth 3, 133 nodes and frames, 2 pages): a damaged file
// cannot make the reader recurse or allocate without bound.
constexpr int kManifestJsonDepth = 160;
constexpr int kManifestNodeDepth = 16;
constexpr std::size_t kManifestEntries = 65536;  // nodes and frames
constexpr std::size_t kManifestPages = 16;
}  // namespace limits

// Pixels per stage unit of the cooked pages and of every rectangle in a manifest.
constexpr double kCookedScale = 2.0;

// A picture's place on its page, in pixels of the page as decoded.
struct PageRect {
    int atlas = 0, x = 0, y = 0, w = 0, h = 0;
    double ox = 0, oy = 0, w_units = 0, h_units = 0;  // local units
};

struct ArtNode {
    bool is_text = false;
    std::string name, cls;
    double x = 0, y = 0, rotation = 0, sx = 1, sy = 1;
    bool tappable = true;
    std::vector<std::shared_ptr<ArtNode>> children;
    struct Frame {
        std::string label;
        std::optional<PageRect> rect;          // as read
        std::shared_ptr<const Picture> image;  // made from `rect` on the game's thread
        std::vector<std::shared_ptr<ArtNode>> children;
    };
    std::vector<Frame> frames;
    // Text fields.
    double bx = 0, by = 0, bw = 0, bh = 0;
    TextStyle style;
    std::string text;
};

// What is wrong with a manifest, without the file's name (the caller adds it).
struct ManifestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PageSize {
    std::string name;  // for messages
    int w = 0, h = 0;
};

// Each of these throws ManifestError saying what is wrong.
// The manifest's JSON object; its nesting is checked on the text, before the parser sees it.
nlohmann::json parse_manifest(const std::string& text);
// The names of its pages (the half-size ones when `half`): plain file names beside the manifest.
std::vector<std::string> manifest_pages(const nlohmann::json& manifest, bool half);
// The same for the list named `which` ("atlases", "atlases_mid", "atlases_half").
std::vector<std::string> manifest_pages(const nlohmann::json& manifest, const char* which);
// The tree under "root", every rectangle checked against `pages` as decoded, at `page_scale`
// pixels per stage unit.
std::shared_ptr<ArtNode> read_manifest_tree(const nlohmann::json& manifest,
                                            const std::vector<PageSize>& pages, double page_scale);

}  // namespace engine
