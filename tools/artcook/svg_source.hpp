// Loading art files: parsing, gathering definitions, and expanding data-use symbols.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace artcook {

// Stands in for an XML line feed character reference (&#10;) while the document is parsed,
// so that text fields can tell it from a line break that is only source formatting.
inline constexpr const char* kLineBreakMark = "\xEE\x80\x80";  // U+E000

// Internal attribute keeping an instance's name once its id has been renamed.
inline constexpr const char* kNameAttr = "data-artcook-name";

bool is_definition(const pugi::xml_node& el);  // gradient, filter, clipPath, ...

// Instance structure: a <g> with an id directly in a container (root, instance or frame).
bool is_frame_group(const pugi::xml_node& el);
bool is_instance(const pugi::xml_node& el);
std::string instance_name(const pugi::xml_node& el);

// Calls fn(instance) for every instance below container, in document order, parents first.
template <class Fn>
void for_each_instance(const pugi::xml_node& container, Fn&& fn) {
    for (pugi::xml_node child : container.children()) {
        if (child.type() != pugi::node_element) continue;
        if (is_frame_group(child)) {
            for_each_instance(child, fn);
        } else if (is_instance(child)) {
            fn(child);
            for_each_instance(child, fn);
        }
    }
}

// Renames every id below root to prefix + id and rewrites url(#id) and href="#id" to match.
void rename_ids(pugi::xml_node root, const std::string& prefix);

// Moves every definition found outside the root's <defs> into it (creating it when missing)
// and folds nested <defs> in, so content never carries definitions.
pugi::xml_node normalize_defs(pugi::xml_node root);

// Parses an SVG file (or text) with the line-break mark in place; throws CookError.
void parse_svg(pugi::xml_document& doc, const std::string& text);
std::string read_file(const std::filesystem::path& path);

// A symbol file after its own data-use were expanded and its ids prefixed with CLASS__.
struct Symbol {
    pugi::xml_document doc;
    std::vector<std::string> files;  // its own file and every file it used
    std::map<std::string, std::string> namespaces;
};

// Symbols of one symbol folder, loaded once each.
class SymbolLibrary {
  public:
    explicit SymbolLibrary(std::filesystem::path dir) : dir_(std::move(dir)) {}
    const Symbol& get(const std::string& cls, std::vector<std::string>& stack);

  private:
    std::filesystem::path dir_;
    std::map<std::string, std::unique_ptr<Symbol>> cache_;
};

// An art file ready for the tree builder: symbols expanded, definitions gathered in the
// root's <defs>.
struct LoadedFile {
    pugi::xml_document doc;
    std::vector<std::string> files;                 // symbol files it used (for the depfile)
    std::map<std::string, std::string> namespaces;  // prefix -> uri, beyond svg and xlink
};

void load_art(LoadedFile& out, const std::string& text, SymbolLibrary& symbols);

}  // namespace artcook
