/*
 * Turns a finished node tree into JSON. manifest_json puts the file-level values around node_json,
 * which calls itself for child nodes and for the nodes inside each frame. Coordinates pass through
 * number_json, so whole values come out as integers.
 */
#include "manifest.hpp"

#include "raster.hpp"

#include <cmath>

namespace artcook {

nlohmann::ordered_json number_json(double v) {
    if (v == 0) return 0;
    // Below 1e15 a whole double converts to long long exactly; larger values, infinity and NaN
    // fall through and stay doubles. 312.0 becomes 312, while 0.5 stays 0.5.
    if (std::trunc(v) == v && std::abs(v) < 1e15) return static_cast<long long>(v);
    return v;
}

nlohmann::ordered_json node_json(const Node& node) {
    using nlohmann::ordered_json;
    // ordered_json keeps insertion order, so the order of these assignments is the order of the
    // keys in the output.
    ordered_json j;
    if (node.kind == Node::Kind::Text) {
        const TextField& t = node.text;
        j["type"] = "text";
        j["name"] = node.name;
        j["box"] = ordered_json::array();
        for (double v : t.box) j["box"].push_back(number_json(v));
        j["align"] = t.align;
        j["valign"] = t.valign;
        j["font"] = t.font;
        j["size"] = number_json(t.size);
        j["color"] = t.color;
        j["bold"] = t.bold;
        j["italic"] = t.italic;
        j["text"] = t.text;
        return j;
    }
    j["type"] = "clip";
    j["name"] = node.name;
    j["class"] = node.cls;
    j["x"] = number_json(node.place.x);
    j["y"] = number_json(node.place.y);
    j["rotation"] = number_json(node.place.rotation);
    j["scaleX"] = number_json(node.place.scaleX);
    j["scaleY"] = number_json(node.place.scaleY);
    j["tappable"] = node.tappable;
    // Starting from an empty array makes a clip without children write [] and not null.
    j["children"] = ordered_json::array();
    for (const Node& c : node.children) j["children"].push_back(node_json(c));
    j["frames"] = ordered_json::array();
    for (const Frame& f : node.frames) {
        ordered_json fj;
        fj["label"] = f.label;
        if (f.image) {
            const AtlasRect& r = *f.image;
            fj["image"] = {{"atlas", r.atlas},
                           {"x", r.x},
                           {"y", r.y},
                           {"w", r.w},
                           {"h", r.h},
                           {"ox", number_json(r.ox)},
                           {"oy", number_json(r.oy)}};
        } else {
            // An explicit null keeps the key present for a frame that has no picture.
            fj["image"] = nullptr;
        }
        fj["children"] = ordered_json::array();
        for (const Node& c : f.children) fj["children"].push_back(node_json(c));
        j["frames"].push_back(std::move(fj));
    }
    return j;
}

nlohmann::ordered_json manifest_json(const Node& root, const std::string& source,
                                     const std::vector<std::string>& atlases) {
    nlohmann::ordered_json j;
    j["source"] = source;
    j["scale"] = kScale;
    j["atlases"] = atlases;
    j["root"] = node_json(root);
    return j;
}

}  // namespace artcook
