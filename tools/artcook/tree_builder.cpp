/*
 * Walks an SVG document from the root down and turns it into a tree of nodes plus a flat list of
 * render jobs, which frames point to by index. Builder::build_clip handles one instance: it
 * extends the chain of ancestor levels, then hands over to build_layers or build_frames, which
 * come back to it through add_child for nested instances. Drawing content is serialised to SVG
 * text, and wrap puts the ancestors' painting attributes back around it. The whole recursion
 * appends to one job list, and the root's clip rectangle is added once the walk is over.
 */
#include "tree_builder.hpp"
#include <cstdio>

#include "cook_error.hpp"
#include "svg_source.hpp"
#include "text_field.hpp"

#include <charconv>
#include <cstring>
#include <map>
#include <set>

namespace artcook {
namespace {

// One ancestor <g> (or the root) whose painting attributes the content must still see.
struct Level {
    Matrix m;           // its transform, relative to its parent
    std::string attrs;  // its presentation attributes, serialised
};

struct StringWriter : pugi::xml_writer {
    std::string out;
    // pugixml may deliver the text in several chunks, so each call appends.
    void write(const void* data, std::size_t size) override {
        out.append(static_cast<const char*>(data), size);
    }
};

std::string serialize(const pugi::xml_node& n) {
    StringWriter w;
    n.print(w, "", pugi::format_raw, pugi::encoding_utf8);
    return w.out;
}

// The value is written between double quotes, so these three characters would break the markup;
// others, such as ">" and the apostrophe, may stand as they are.
std::string escape_attr(const char* v) {
    std::string out;
    for (; *v; ++v) {
        switch (*v) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += *v;
        }
    }
    return out;
}

bool is_root_only_attr(const char* name) {
    static const char* const names[] = {
        "viewBox", "width", "height", "x", "y", "version", "preserveAspectRatio", "baseProfile"};
    if (std::strncmp(name, "xmlns", 5) == 0) return true;
    for (const char* n : names)
        if (std::strcmp(n, name) == 0) return true;
    return false;
}

// Painting attributes of an instance, frame or root; with_transform keeps a frame's transform.
std::string presentation_attrs(const pugi::xml_node& el, bool is_root, bool with_transform) {
    // Each attribute brings its own leading space, so the result can follow "<g" directly, and an
    // empty result tells the caller there is nothing to pass on.
    std::string out;
    for (pugi::xml_attribute a : el.attributes()) {
        const char* n = a.name();
        if (std::strcmp(n, "id") == 0 || std::strncmp(n, "data-", 5) == 0) continue;
        // Levels carry the transform as a matrix, which wrap writes out and cancels; a second copy
        // in the text would not be cancelled.
        if (std::strcmp(n, "transform") == 0 && !with_transform) continue;
        if (std::strchr(n, ':') && std::strncmp(n, "xml:", 4) != 0) continue;  // editor attributes
        if (is_root && is_root_only_attr(n)) continue;
        out += ' ';
        out += n;
        out += "=\"";
        out += escape_attr(a.value());
        out += '"';
    }
    return out;
}

// Exact comparison is enough here: a matrix that is off by a rounding error just gets its
// transform written out.
bool is_identity(const Matrix& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.e == 0 && m.f == 0;
}

// Content in the clip's local coordinates, under every ancestor's painting attributes. An
// ancestor's attributes apply in its own coordinates, so the chain of transforms is
// replayed inside an inverse that brings the result back to local coordinates.
std::string wrap(const std::vector<Level>& chain, const std::string& inner) {
    // Levels outside the first one with attributes paint nothing and are dropped, and so is the
    // transform of level k itself, which the inverse would only undo. For a root with a fill and
    // an instance moved by (10, 0), k is 0 and below is that move; the output nests the move by
    // (-10, 0), the root's <g>, the instance's <g> with its move, then the content, which ends up
    // where it began.
    std::size_t k = 0;
    while (k < chain.size() && chain[k].attrs.empty()) ++k;
    if (k == chain.size()) return inner;
    Matrix below;
    // Going from the innermost level outwards puts each outer matrix on the left, the order in
    // which nested <g> elements apply.
    for (std::size_t i = chain.size(); i-- > k + 1;) below = multiply(chain[i].m, below);
    std::string out, close;
    if (!is_identity(below)) {
        out += "<g transform=\"" + to_svg(invert(below)) + "\">";
        close += "</g>";
    }
    for (std::size_t i = k; i < chain.size(); ++i) {
        out += "<g";
        if (i > k && !is_identity(chain[i].m)) out += " transform=\"" + to_svg(chain[i].m) + "\"";
        out += chain[i].attrs + ">";
        close += "</g>";
    }
    return out + inner + close;
}

bool ignored_element(const pugi::xml_node& el) {
    const char* n = el.name();
    return std::strcmp(n, "title") == 0 || std::strcmp(n, "desc") == 0 ||
           std::strcmp(n, "metadata") == 0 || std::strcmp(n, "defs") == 0 ||
           std::strchr(n, ':') != nullptr;
}

// The nearest element with a value of its own decides, so a child can turn tapping back on inside
// a parent that has "none".
bool resolves_tappable(const pugi::xml_node& el, bool inherited) {
    std::string pe = own_property(el, "pointer-events");
    if (pe.empty() || pe == "inherit") return inherited;
    return pe != "none";
}

// Frame groups and text fields deep inside drawing content would silently become pictures.
void check_drawing(const pugi::xml_node& el, const std::string& owner) {
    for (pugi::xpath_node x :
         el.select_nodes("descendant-or-self::*[@data-frame or @data-field]")) {
        pugi::xml_node n = x.node();
        std::string id = n.attribute("id").value();
        if (n.attribute("data-frame"))
            throw CookError(owner + ": frame group " + (id.empty() ? "" : id + " ") +
                            "must sit directly inside its instance");
        throw CookError(owner + ": text field " + id +
                        " must sit directly inside an instance or frame");
    }
}

class Builder {
  public:
    // Jobs are only ever appended during the walk, so an index given out by add_job keeps pointing
    // at the same job.
    CookedTree tree;

    // The chain is a copy: the level pushed here reaches this instance's content and descendants,
    // but not its siblings.
    Node build_clip(const pugi::xml_node& el, std::vector<Level> chain, bool parent_tappable,
                    bool is_root) {
        Node node;
        node.name = is_root ? "" : instance_name(el);
        node.cls = el.attribute("data-class").value();
        const std::string who = is_root ? "root" : "instance " + node.name;
        if (!is_root) {
            try {
                node.place = parse_placement(el.attribute("transform").value());
            } catch (const CookError& e) {
                throw CookError(who + ": " + e.what());
            }
        }
        node.tappable = resolves_tappable(el, parent_tappable);
        chain.push_back({to_matrix(node.place), presentation_attrs(el, is_root, false)});

        std::map<int, pugi::xml_node> frame_groups;
        for (pugi::xml_node c : el.children()) {
            if (c.type() != pugi::node_element || !is_frame_group(c)) continue;
            int number = 0;
            std::string v = c.attribute("data-frame").value();
            // Parsing stops at the first character that is no digit, so the end must be checked as
            // well: "2x" yields 2 but is refused, as are an empty value and "0".
            auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), number);
            if (ec != std::errc() || ptr != v.data() + v.size() || number < 1)
                throw CookError(who + ": data-frame=\"" + v +
                                "\" is not a frame number (1, 2, ...)");
            if (!frame_groups.emplace(number, c).second)
                throw CookError(who + ": frame " + v + " appears twice");
        }
        // The keys are distinct and at least 1, so the highest equals the count only when there is
        // no gap. Frames 1, 2 and 4 give 4 against 3, and the search below reports 3.
        if (!frame_groups.empty() &&
            frame_groups.rbegin()->first != static_cast<int>(frame_groups.size())) {
            int missing = 1;
            while (frame_groups.count(missing)) ++missing;
            throw CookError(who + ": frames must be numbered 1.." +
                            std::to_string(frame_groups.rbegin()->first) + " without gaps (frame " +
                            std::to_string(missing) + " is missing)");
        }

        if (frame_groups.empty())
            build_layers(node, el, chain, who);
        else
            build_frames(node, el, chain, frame_groups, who);
        check_unique_names(node, who);
        return node;
    }

  private:
    int add_job(std::string what, const std::vector<Level>& chain, const std::string& inner) {
        // An index of -1 marks a frame that has no picture.
        if (inner.empty()) return -1;
        RenderJob job;
        job.what = std::move(what);
        job.content = wrap(chain, inner);
        // The search covers the wrapped text, so a filter set on an ancestor counts too.
        job.uses_filter = job.content.find("filter") != std::string::npos;
        tree.jobs.push_back(std::move(job));
        return static_cast<int>(tree.jobs.size()) - 1;
    }

    // Appends a child instance or text field, or returns false for drawing content.
    bool add_child(std::vector<Node>& out, const pugi::xml_node& c, const std::vector<Level>& chain,
                   bool tappable) {
        if (is_text_field(c)) {
            Node t;
            t.kind = Node::Kind::Text;
            t.text = parse_text_field(c);
            t.name = c.attribute("id").value();
            out.push_back(std::move(t));
            return true;
        }
        if (is_instance(c)) {
            out.push_back(build_clip(c, chain, tappable, false));
            return true;
        }
        return false;
    }

    // Without frames: content after a child is drawn above it, so each later run of content
    // becomes an unnamed layer in the children list.
    void build_layers(Node& node, const pugi::xml_node& el, const std::vector<Level>& chain,
                      const std::string& who) {
        // A path, an instance, a path, a text field and a path become: the frame's own job, then
        // the children instance, layer 1, text field, layer 2. The node gets exactly one frame,
        // even when nothing is drawn before the first child.
        Frame frame;
        std::string run;
        bool run_tappable = false, seen_child = false;
        int layer = 0;
        auto flush = [&] {
            if (run.empty()) return;
            if (!seen_child) {
                frame.job = add_job(who, chain, run);
            } else {
                Node l;
                l.tappable = run_tappable;
                Frame lf;
                lf.job = add_job(who + " layer " + std::to_string(++layer), chain, run);
                l.frames.push_back(std::move(lf));
                node.children.push_back(std::move(l));
            }
            run.clear();
            run_tappable = false;
        };
        for (pugi::xml_node c : el.children()) {
            if (c.type() != pugi::node_element || ignored_element(c)) continue;
            if (is_text_field(c) || is_instance(c)) {
                // Flushing first puts the finished run below this child in the list. seen_child
                // must change only afterwards, or the run before the first child would become a
                // layer instead of the frame's picture.
                flush();
                add_child(node.children, c, chain, node.tappable);
                seen_child = true;
                continue;
            }
            check_drawing(c, who);
            run += serialize(c);
            // A run becomes a single picture, so one tappable element makes the whole layer
            // tappable.
            run_tappable = run_tappable || resolves_tappable(c, node.tappable);
        }
        flush();
        node.frames.push_back(std::move(frame));
    }

    void build_frames(Node& node, const pugi::xml_node& el, const std::vector<Level>& chain,
                      const std::map<int, pugi::xml_node>& groups, const std::string& who) {
        // Content outside the frame groups is repeated in every frame's job, beneath the frame's
        // own, wherever it stands in the document.
        std::string shared;
        for (pugi::xml_node c : el.children()) {
            if (c.type() != pugi::node_element || ignored_element(c) || is_frame_group(c)) continue;
            if (add_child(node.children, c, chain, node.tappable)) continue;
            check_drawing(c, who);
            shared += serialize(c);
        }
        // The map is sorted by number, so frame n lands at index n - 1 whatever the order of the
        // groups in the file.
        for (const auto& [number, g] : groups) {
            const std::string fwho = who + " frame " + std::to_string(number);
            Frame frame;
            frame.label = g.attribute("data-label").value();
            std::vector<Level> fchain = chain;
            // Children of a frame must see its painting attributes as one more level. The identity
            // matrix is right because a group with both children and a transform is refused below.
            fchain.push_back({Matrix{}, presentation_attrs(g, false, false)});
            std::string own;
            for (pugi::xml_node c : g.children()) {
                if (c.type() != pugi::node_element || ignored_element(c)) continue;
                if (add_child(frame.children, c, fchain, node.tappable)) {
                    if (g.attribute("transform"))
                        throw CookError(fwho +
                                        ": a frame group holding instances or text fields cannot "
                                        "have a transform");
                    continue;
                }
                check_drawing(c, fwho);
                own += serialize(c);
            }
            std::string frame_attrs = presentation_attrs(g, false, true);
            // The group's attributes and transform go around its own content only; the shared
            // content must not pick them up.
            if (!own.empty() && !frame_attrs.empty()) own = "<g" + frame_attrs + ">" + own + "</g>";
            frame.job = add_job(fwho, chain, shared + own);
            node.frames.push_back(std::move(frame));
        }
    }

    static void check_unique_names(const Node& node, const std::string& who) {
        // A name in the shared children is taken for every frame, while two different frames may
        // use the same name, since own starts empty for each.
        std::set<std::string> shared;
        for (const Node& c : node.children)
            if (!c.name.empty() && !shared.insert(c.name).second)
                throw CookError(who + ": two children are named " + c.name);
        for (std::size_t i = 0; i < node.frames.size(); ++i) {
            std::set<std::string> own;
            for (const Node& c : node.frames[i].children)
                if (!c.name.empty() && (shared.count(c.name) || !own.insert(c.name).second))
                    throw CookError(who + ": two children of frame " + std::to_string(i + 1) +
                                    " are named " + c.name);
        }
    }
};

}  // namespace

CookedTree build_tree(const pugi::xml_node& svg_root) {
    Builder b;
    b.tree.root = b.build_clip(svg_root, {}, true, true);
    double vx = 0, vy = 0, vw = 0, vh = 0;
    // The suppressed separators are not counted, so 4 means that all the numbers were read.
    // Without a usable viewBox the jobs keep their default clip settings.
    if (std::sscanf(svg_root.attribute("viewBox").value(), "%lf%*[ ,]%lf%*[ ,]%lf%*[ ,]%lf", &vx,
                    &vy, &vw, &vh) == 4 &&
        vw > 0 && vh > 0) {
        for (auto& job : b.tree.jobs) {
            // Job descriptions start with "root" or "instance", so this prefix picks the root's
            // picture, layers and frames; changing those texts would break the choice.
            if (job.what.rfind("root", 0) != 0) continue;
            job.clip = true;
            job.clip_x = vx;
            job.clip_y = vy;
            job.clip_w = vw;
            job.clip_h = vh;
        }
    }
    // The tree is a member of b, not a local variable, so without std::move it would be copied.
    return std::move(b.tree);
}

}  // namespace artcook
