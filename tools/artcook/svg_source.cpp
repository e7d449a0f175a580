/*
 * Loads SVG text into a pugixml document and makes it self-contained. load_art parses the text,
 * gathers the definitions into one <defs>, fills each data-use instance with its symbol's content
 * and copies <use> targets into <defs>. SymbolLibrary::get prepares a symbol in much the same way,
 * recursing through expand_uses for nested symbols, then prefixes its ids so that they can't clash
 * in the file that receives them. Finished symbols are cached, and a stack of the classes being
 * loaded detects cycles.
 */
#include "svg_source.hpp"

#include "cook_error.hpp"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

namespace artcook {
namespace {

// An empty string counts as blank.
bool is_blank(const char* s) {
    for (; *s; ++s)
        if (!std::strchr(" \t\r\n", *s)) return false;
    return true;
}

// Replaces url(#id), url('#id') and url("#id") for ids in the map.
std::string rewrite_urls(const std::string& value, const std::map<std::string, std::string>& ids) {
    std::string out;
    std::size_t pos = 0;
    while (true) {
        std::size_t at = value.find("url(", pos);
        if (at == std::string::npos) break;
        std::size_t p = at + 4;
        while (p < value.size() && (value[p] == ' ' || value[p] == '\'' || value[p] == '"')) ++p;
        // Not a reference into this document, or the text ended: copy what was scanned and look
        // for the next url(.
        if (p >= value.size() || value[p] != '#') {
            out.append(value, pos, p - pos);
            pos = p;
            continue;
        }
        std::size_t start = p + 1, end = start;
        while (end < value.size() && !std::strchr(" '\")", value[end])) ++end;
        out.append(value, pos, start - pos);
        auto it = ids.find(value.substr(start, end - start));
        // An id missing from the map stays as written. With a mapped to btn__a, url('#a') becomes
        // url('#btn__a'); the closing quote and bracket are copied by the next append.
        out += it != ids.end() ? it->second : value.substr(start, end - start);
        pos = end;
    }
    out.append(value, pos, std::string::npos);
    return out;
}

bool is_href(const char* name) {
    return std::strcmp(name, "href") == 0 || std::strcmp(name, "xlink:href") == 0;
}

// Whether an instance <g> is empty apart from comments, whitespace and browser-only notes.
bool is_empty_instance(const pugi::xml_node& el) {
    for (pugi::xml_node c : el.children()) {
        if (c.type() == pugi::node_comment) continue;
        if ((c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) && is_blank(c.value()))
            continue;
        if (c.type() == pugi::node_element &&
            (std::strcmp(c.name(), "title") == 0 || std::strcmp(c.name(), "desc") == 0))
            continue;
        return false;
    }
    return true;
}

// The class becomes part of a file name and of an id prefix, so slashes, dots and spaces are
// refused. The cast is needed because isalnum is undefined for negative char values.
bool is_valid_class(const std::string& cls) {
    return !cls.empty() && std::all_of(cls.begin(), cls.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

// Root attributes that describe the file, not how its content is painted.
bool is_document_attr(const char* name) {
    static const char* const names[] = {"id",          "viewBox",  "width",   "height",
                                        "x",           "y",        "version", "preserveAspectRatio",
                                        "baseProfile", "transform"};
    // expand_uses does not copy these to the instance. Prefixed attributes count as editor data
    // except xml: ones, so xml:space still carries over.
    if (std::strncmp(name, "xmlns", 5) == 0 || std::strncmp(name, "data-", 5) == 0) return true;
    if (std::strchr(name, ':') && std::strncmp(name, "xml:", 4) != 0) return true;  // inkscape:...
    return std::any_of(std::begin(names), std::end(names),
                       [&](const char* n) { return std::strcmp(n, name) == 0; });
}

void collect_namespaces(const pugi::xml_node& root, std::map<std::string, std::string>& out) {
    for (pugi::xml_attribute a : root.attributes()) {
        std::string name = a.name();
        // Rasterizer declares xlink in its own document head, and declaring it twice would make
        // that document malformed.
        if (name.rfind("xmlns:", 0) != 0 || name == "xmlns:xlink") continue;
        // Keyed by the bare prefix, so xmlns:inkscape is stored as inkscape. emplace keeps the
        // first address seen for a prefix.
        out.emplace(name.substr(6), a.value());
    }
}

// Definitions that only a <use> elsewhere in the content refers to are copied into <defs>,
// because each picture is rendered on its own.
void copy_use_targets(pugi::xml_node root, pugi::xml_node defs) {
    // by_id collects elements outside <defs>, the first one winning if an id repeats; in_defs
    // lists the ids that need no copy.
    std::map<std::string, pugi::xml_node> by_id;
    std::set<std::string> in_defs;
    struct Walker : pugi::xml_tree_walker {
        pugi::xml_node defs;
        std::map<std::string, pugi::xml_node>* by_id;
        std::set<std::string>* in_defs;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() != pugi::node_element) return true;
            const char* id = n.attribute("id").value();
            if (!*id) return true;
            bool inside = false;
            // Walks up the ancestors to learn whether the element lies below <defs>.
            for (pugi::xml_node p = n.parent(); p; p = p.parent())
                if (p == defs) inside = true;
            if (inside)
                in_defs->insert(id);
            else
                by_id->emplace(id, n);
            return true;
        }
    } walker;
    walker.defs = defs;
    walker.by_id = &by_id;
    walker.in_defs = &in_defs;
    root.traverse(walker);

    std::vector<pugi::xml_node> uses;
    for (pugi::xpath_node x : root.select_nodes("//*[local-name()='use']"))
        uses.push_back(x.node());
    // A worklist, because a copied target may itself contain <use>: if a uses b, copying a queues
    // the reference to b. Recording each copied id in in_defs ends the loop even when targets
    // refer to each other.
    while (!uses.empty()) {
        pugi::xml_node use = uses.back();
        uses.pop_back();
        std::string ref = use.attribute("href").value();
        if (ref.empty()) ref = use.attribute("xlink:href").value();
        // Skips a missing reference, a bare "#" and links to other documents.
        if (ref.size() < 2 || ref[0] != '#') continue;
        std::string id = ref.substr(1);
        if (in_defs.count(id)) continue;
        auto it = by_id.find(id);
        if (it == by_id.end()) continue;
        // The original stays where it is, since it may also be painted there.
        pugi::xml_node copy = defs.append_copy(it->second);
        in_defs.insert(id);
        for (pugi::xpath_node x : copy.select_nodes("descendant-or-self::*[local-name()='use']"))
            uses.push_back(x.node());
    }
}

// Copies each used symbol's content into its instance and merges the symbol's definitions, file
// list and namespaces into the receiving document. Symbols come back from get already expanded and
// normalised, so their content holds no open data-use and their definitions sit in a single
// <defs>.
void expand_uses(pugi::xml_node root, pugi::xml_node defs, SymbolLibrary& symbols,
                 std::vector<std::string>& stack, std::vector<std::string>& files,
                 std::map<std::string, std::string>& namespaces) {
    // Collected before any change, because filling an instance adds nodes to the tree being
    // walked.
    std::vector<pugi::xml_node> users;
    for_each_instance(root, [&](pugi::xml_node inst) {
        if (inst.attribute("data-use")) users.push_back(inst);
    });
    std::set<std::string> merged;
    for (pugi::xml_node inst : users) {
        std::string cls = inst.attribute("data-use").value();
        std::string who = "instance " + instance_name(inst);
        if (!is_valid_class(cls))
            throw CookError(who + ": data-use=\"" + cls + "\" is not a class name");
        if (!is_empty_instance(inst)) throw CookError(who + ": uses " + cls + " but is not empty");
        const Symbol* sym = nullptr;
        // Catching here adds the instance's name, so the message tells which use of the symbol
        // failed.
        try {
            sym = &symbols.get(cls, stack);
        } catch (const CookError& e) {
            throw CookError(who + ": " + e.what());
        }
        pugi::xml_node sroot = sym->doc.document_element();
        for (pugi::xml_node c : sroot.children()) {
            // Definitions are merged once per class further down; copying them here would repeat
            // them for each instance.
            if (c.type() == pugi::node_element && std::strcmp(c.name(), "defs") == 0) continue;
            inst.append_copy(c);
        }
        for (pugi::xml_attribute a : sroot.attributes()) {
            // The instance's own attributes win: one with fill="blue" keeps it even if the
            // symbol's root says fill="red".
            if (!is_document_attr(a.name()) && !inst.attribute(a.name()))
                inst.append_attribute(a.name()) = a.value();
        }
        // An explicit data-class is kept, so an instance can take a symbol's art under another
        // class name.
        if (!inst.attribute("data-class")) inst.append_attribute("data-class") = cls.c_str();
        // Removing the attribute marks the instance as done; the stray check below relies on it.
        inst.remove_attribute("data-use");
        // Two instances of one class share its definitions, since their ids carry the same class
        // prefix and a second copy would duplicate them.
        if (merged.insert(cls).second) {
            for (pugi::xml_node d : sroot.child("defs").children()) defs.append_copy(d);
            for (const std::string& f : sym->files)
                if (std::find(files.begin(), files.end(), f) == files.end()) files.push_back(f);
            for (const auto& [k, v] : sym->namespaces) namespaces.emplace(k, v);
        }
    }
    // A data-use still present here sat on an element that the instance walk did not visit, and
    // would otherwise silently draw nothing.
    if (pugi::xpath_node stray = root.select_node("//*[@data-use]")) {
        std::string what = stray.node().attribute("id").value();
        throw CookError("data-use=\"" + std::string(stray.node().attribute("data-use").value()) +
                        "\"" + (what.empty() ? std::string() : " on " + what) +
                        " is not on an instance (a <g> with an id directly inside the root, an "
                        "instance or a frame)");
    }
}

}  // namespace

// These elements paint nothing where they stand, so normalize_defs can move them without changing
// the picture.
bool is_definition(const pugi::xml_node& el) {
    static const char* const names[] = {"linearGradient", "radialGradient", "filter",
                                        "clipPath",       "mask",           "pattern",
                                        "marker",         "symbol",         "style"};
    return std::any_of(std::begin(names), std::end(names),
                       [&](const char* n) { return std::strcmp(n, el.name()) == 0; });
}

bool is_frame_group(const pugi::xml_node& el) {
    return std::strcmp(el.name(), "g") == 0 && el.attribute("data-frame");
}

// A frame group is not an instance even when it has an id. pugixml returns an empty string for a
// missing attribute, so reading the first character of the id is fine without a check.
bool is_instance(const pugi::xml_node& el) {
    return std::strcmp(el.name(), "g") == 0 && !el.attribute("data-frame") &&
           (*el.attribute("id").value() || el.attribute(kNameAttr));
}

// The name attribute goes first because rename_ids changes ids; SymbolLibrary::get saves the
// original id in that attribute beforehand.
std::string instance_name(const pugi::xml_node& el) {
    if (pugi::xml_attribute a = el.attribute(kNameAttr)) return a.value();
    return el.attribute("id").value();
}

// Works in two passes, ids first and references second, so a reference may come before its target.
// With prefix btn__ the id g1 becomes btn__g1, and #g1 and url(#g1) follow it. References to ids
// outside root stay unchanged.
void rename_ids(pugi::xml_node root, const std::string& prefix) {
    std::map<std::string, std::string> ids;
    for (pugi::xpath_node x : root.select_nodes("descendant-or-self::*[@id]")) {
        pugi::xml_attribute id = x.node().attribute("id");
        std::string renamed = prefix + id.value();
        // The old id must be stored before set_value overwrites it.
        ids.emplace(id.value(), renamed);
        id.set_value(renamed.c_str());
    }
    if (ids.empty()) return;
    for (pugi::xpath_node x : root.select_nodes("descendant-or-self::*")) {
        pugi::xml_node el = x.node();
        for (pugi::xml_attribute a : el.attributes()) {
            std::string v = a.value();
            if (is_href(a.name()) && v.size() > 1 && v[0] == '#') {
                auto it = ids.find(v.substr(1));
                if (it != ids.end()) a.set_value(("#" + it->second).c_str());
            } else if (v.find("url(") != std::string::npos) {
                a.set_value(rewrite_urls(v, ids).c_str());
            }
        }
        // Style sheets hold their references in text nodes, not in attributes.
        if (std::strcmp(el.name(), "style") == 0) {
            for (pugi::xml_node t : el.children())
                if (t.type() == pugi::node_pcdata || t.type() == pugi::node_cdata)
                    t.set_value(rewrite_urls(t.value(), ids).c_str());
        }
    }
}

// Returns the root's <defs>, created at the front if absent, after moving in the content of nested
// <defs> and any loose definitions. Both loaders call it before expand_uses, which skips and
// merges exactly one <defs> per symbol.
pugi::xml_node normalize_defs(pugi::xml_node root) {
    pugi::xml_node defs = root.child("defs");
    if (!defs) defs = root.prepend_child("defs");

    // Collect first, then move: moving while walking would skip nodes.
    std::vector<pugi::xml_node> nested_defs, found;
    struct Walker : pugi::xml_tree_walker {
        pugi::xml_node defs;
        std::vector<pugi::xml_node>* nested_defs;
        std::vector<pugi::xml_node>* found;
        int skip_below = -1;
        bool for_each(pugi::xml_node& n) override {
            // skip_below is the depth of a node whose subtree is left alone: its content is
            // already in place or moves along with it. The first node at that depth or above ends
            // the skipping.
            if (skip_below >= 0 && depth() > skip_below) return true;
            skip_below = -1;
            if (n.type() != pugi::node_element) return true;
            if (n == defs) {
                skip_below = depth();
            } else if (std::strcmp(n.name(), "defs") == 0) {
                nested_defs->push_back(n);
                skip_below = depth();
            } else if (is_definition(n)) {
                found->push_back(n);
                skip_below = depth();
            }
            return true;
        }
    } walker;
    walker.defs = defs;
    walker.nested_defs = &nested_defs;
    walker.found = &found;
    root.traverse(walker);

    // Children move out one at a time until the nested <defs> is empty, then the shell is removed.
    for (pugi::xml_node d : nested_defs) {
        while (pugi::xml_node c = d.first_child()) defs.append_move(c);
        d.parent().remove_child(d);
    }
    for (pugi::xml_node n : found) defs.append_move(n);
    return defs;
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CookError("cannot read " + path.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Swaps references to a line feed for kLineBreakMark before parsing. pugixml would decode them to
// plain newlines, no longer distinct from those that merely lay out the source;
// Rasterizer::document restores them.
void parse_svg(pugi::xml_document& doc, const std::string& text) {
    std::string marked;
    marked.reserve(text.size());
    static const char* const refs[] = {"&#10;", "&#xA;", "&#xa;", "&#x0A;", "&#x0a;", "&#010;"};
    for (std::size_t i = 0; i < text.size();) {
        bool hit = false;
        if (text[i] == '&') {
            for (const char* r : refs) {
                // Each round consumes either one whole reference or a single character, so other
                // entities pass through unchanged.
                std::size_t n = std::strlen(r);
                if (text.compare(i, n, r) == 0) {
                    marked += kLineBreakMark;
                    i += n;
                    hit = true;
                    break;
                }
            }
        }
        if (!hit) marked += text[i++];
    }
    // parse_ws_pcdata keeps text nodes made only of whitespace, which the default drops although a
    // space between two text spans is visible.
    pugi::xml_parse_result res =
        doc.load_buffer(marked.data(), marked.size(), pugi::parse_default | pugi::parse_ws_pcdata,
                        pugi::encoding_utf8);
    if (!res) {
        std::size_t line =
            1 + std::count(marked.begin(),
                           marked.begin() + std::min<std::ptrdiff_t>(res.offset, marked.size()),
                           '\n');
        throw CookError("not well-formed XML (line " + std::to_string(line) +
                        "): " + res.description());
    }
    if (std::strcmp(doc.document_element().name(), "svg") != 0)
        throw CookError("root element is <" + std::string(doc.document_element().name()) +
                        ">, expected <svg>");
}

// Returns a prepared symbol, loading it on first use. The reference remains valid while the cache
// grows, because the cache holds pointers to the symbols.
const Symbol& SymbolLibrary::get(const std::string& cls, std::vector<std::string>& stack) {
    if (auto it = cache_.find(cls); it != cache_.end()) return *it->second;
    // A symbol enters the cache only when finished, so one still loading is found on the stack
    // instead. With a and b loading, asking for a reports a -> b -> a.
    if (std::find(stack.begin(), stack.end(), cls) != stack.end()) {
        std::string chain;
        for (const std::string& s : stack) chain += s + " -> ";
        throw CookError("symbols use each other in a cycle: " + chain + cls);
    }
    if (dir_.empty())
        throw CookError("data-use of symbol " + cls +
                        ", but no symbol folder was given (--symbols)");
    std::filesystem::path path = dir_ / (cls + ".svg");
    if (!std::filesystem::exists(path))
        throw CookError("data-use of missing symbol " + cls + " (" + path.string() + ")");

    auto sym = std::make_unique<Symbol>();
    sym->files.push_back(path.string());
    // Pushed before the content is expanded, so nested lookups see this class; both the normal
    // path and the CookError path pop it again.
    stack.push_back(cls);
    try {
        parse_svg(sym->doc, read_file(path));
        pugi::xml_node root = sym->doc.document_element();
        collect_namespaces(root, sym->namespaces);
        pugi::xml_node defs = normalize_defs(root);
        // Runs before rename_ids, so ids from a nested symbol gain a second prefix: x of inner,
        // used by outer, ends as outer__inner__x.
        expand_uses(root, defs, *this, stack, sym->files, sym->namespaces);
        // Saves each instance's id as its name before the renaming below, so the names in the
        // output carry no prefix.
        for_each_instance(root, [](pugi::xml_node inst) {
            if (!inst.attribute(kNameAttr))
                inst.append_attribute(kNameAttr) = inst.attribute("id").value();
        });
        rename_ids(root, cls + "__");
    } catch (const CookError& e) {
        stack.pop_back();
        std::string msg = e.what();
        // Nested symbol errors already name their file.
        if (msg.rfind("in symbol ", 0) == 0) throw;
        throw CookError("in symbol " + cls + " (" + path.string() + "): " + msg);
    }
    stack.pop_back();
    return *cache_.emplace(cls, std::move(sym)).first->second;
}

// The order matters: normalising first gives expand_uses a place for symbol definitions, and
// copy_use_targets comes last because the symbols' content may bring <use> elements of its own.
// The file's own ids are not renamed.
void load_art(LoadedFile& out, const std::string& text, SymbolLibrary& symbols) {
    parse_svg(out.doc, text);
    pugi::xml_node root = out.doc.document_element();
    collect_namespaces(root, out.namespaces);
    pugi::xml_node defs = normalize_defs(root);
    // Starts empty because the art file is not a symbol; the stack holds only the classes being
    // loaded.
    std::vector<std::string> stack;
    expand_uses(root, defs, symbols, stack, out.files, out.namespaces);
    copy_use_targets(root, defs);
}

}  // namespace artcook
