/*
 * Reads a text element into a TextField, throwing CookError when a value is missing or cannot be
 * used. parse_text_field takes the id first, because each later message names the field by it,
 * then the box, alignment, font, colour and text. Styling goes through inherited_property, which
 * asks own_property at the element and then at each ancestor; where nothing is set, the TextField
 * keeps its own default. The text is joined by collect_text and cleaned by field_text, which
 * counts on the document having been parsed with kLineBreakMark in place.
 */
#include "text_field.hpp"

#include "cook_error.hpp"
#include "svg_source.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <sstream>

namespace artcook {
namespace {

std::string trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Names are compared whole after trimming, so asking for "font-size" skips "font-size-adjust".
// With "fill: red; font-size: 12px" it returns "12px".
std::string style_property(const char* style, const char* name) {
    std::string s = style;
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::size_t end = s.find(';', pos);
        if (end == std::string::npos) end = s.size();
        std::string decl = s.substr(pos, end - pos);
        std::size_t colon = decl.find(':');
        if (colon != std::string::npos && trim(decl.substr(0, colon)) == name)
            return trim(decl.substr(colon + 1));
        pos = end + 1;
    }
    return "";
}

// The whole string must be consumed: "+12px" loses its unit and sign and gives 12, while "12pt"
// returns false because parsing stops at the "p". In that case out has already been set to 12, so
// use it only after a true result.
bool parse_number(std::string s, double& out) {
    s = trim(s);
    if (s.size() > 2 && s.compare(s.size() - 2, 2, "px") == 0) s.resize(s.size() - 2);
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && !s.empty();
}

// Goes depth first in document order and adds no separator, so "A<tspan>B</tspan>" gives "AB".
// Comments inside the element are skipped.
void collect_text(const pugi::xml_node& el, std::string& out) {
    for (pugi::xml_node c : el.children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            out += c.value();
        else if (c.type() == pugi::node_element)
            collect_text(c, out);
    }
}

std::string first_family(const std::string& list) {
    std::string f = trim(list.substr(0, list.find(',')));
    if (f.size() >= 2 && (f.front() == '\'' || f.front() == '"') && f.back() == f.front())
        f = f.substr(1, f.size() - 2);
    return f;
}

}  // namespace

// The presence of data-field is what counts; its value is not looked at.
bool is_text_field(const pugi::xml_node& el) {
    return std::strcmp(el.name(), "text") == 0 && el.attribute("data-field");
}

// A style declaration wins over the attribute of the same name, as in CSS.
std::string own_property(const pugi::xml_node& el, const char* name) {
    std::string v = style_property(el.attribute("style").value(), name);
    if (!v.empty()) return v;
    return trim(el.attribute(name).value());
}

std::string inherited_property(const pugi::xml_node& el, const char* name) {
    // An explicit "inherit" counts as unset, so the walk goes on to the parent. It ends at the
    // document node, which is not an element.
    for (pugi::xml_node n = el; n && n.type() == pugi::node_element; n = n.parent()) {
        std::string v = own_property(n, name);
        if (!v.empty() && v != "inherit") return v;
    }
    return "";
}

// Only black, white and hex forms are known; other names, rgb() and "none" give "", which
// parse_text_field reports as an error.
std::string normalize_colour(const std::string& value) {
    std::string v = trim(value);
    for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (v == "black") return "#000000";
    if (v == "white") return "#ffffff";
    auto hex = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(),
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    };
    if (v.size() == 7 && v[0] == '#' && hex(v.substr(1))) return v;
    // The short form doubles each digit: "#F0a" is lowercased to "#f0a" and becomes "#ff00aa".
    if (v.size() == 4 && v[0] == '#' && hex(v.substr(1)))
        return std::string{'#', v[1], v[1], v[2], v[2], v[3], v[3]};
    return "";
}

std::string field_text(const std::string& raw) {
    std::string s;
    const std::size_t mark_len = std::strlen(kLineBreakMark);
    // Real line breaks must be settled before spaces collapse, since source newlines turn into
    // spaces here while marks and backslash-n pairs turn into '\n'. The mark is three bytes long,
    // so it is compared and skipped as a unit; other bytes are copied one by one.
    for (std::size_t i = 0; i < raw.size();) {
        if (raw.compare(i, mark_len, kLineBreakMark) == 0) {
            s += '\n';
            i += mark_len;
        } else if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
            s += '\n';
            i += 2;
        } else {
            char c = raw[i++];
            s += (c == '\r' || c == '\n' || c == '\t') ? ' ' : c;
        }
    }
    // Collapse spaces, and drop those at the ends and around line breaks.
    std::string out;
    bool pending_space = false;
    for (char c : s) {
        if (c == ' ') {
            pending_space = true;
            continue;
        }
        // A space is written only once a visible character follows, which drops trailing ones. "
        // Hi \n  big  cat " with a real break after "Hi" becomes "Hi", a break, then "big cat".
        // Consecutive breaks are kept.
        if (pending_space && c != '\n' && !out.empty() && out.back() != '\n') out += ' ';
        pending_space = false;
        out += c;
    }
    return out;
}

TextField parse_text_field(const pugi::xml_node& el) {
    std::string name = el.attribute("id").value();
    if (name.empty()) throw CookError("a text field (data-field) needs an id");
    auto fail = [&](const std::string& why) { throw CookError("text field " + name + ": " + why); };

    TextField f;
    std::string token, all = el.attribute("data-box").value();
    for (char& c : all)
        if (c == ',') c = ' ';
    std::istringstream parts(all);
    int n = 0;
    while (parts >> token) {
        double v = 0;
        // The count is tested first, so a fifth number fails before it could be stored past the
        // end of the box.
        if (n >= 4 || !parse_number(token, v)) fail("data-box must be \"x y w h\"");
        f.box[static_cast<std::size_t>(n++)] = v;
    }
    if (n != 4)
        fail(el.attribute("data-box") ? "data-box must be \"x y w h\"" : "data-box is missing");
    if (f.box[2] <= 0 || f.box[3] <= 0) fail("data-box needs a positive width and height");

    if (pugi::xml_attribute a = el.attribute("data-align")) {
        f.align = a.value();
    } else {
        // Without data-align, middle maps to center and end to right; anything else, including an
        // unset anchor, means left.
        std::string anchor = inherited_property(el, "text-anchor");
        f.align = anchor == "middle" ? "center" : anchor == "end" ? "right" : "left";
    }
    if (f.align != "left" && f.align != "center" && f.align != "right")
        fail("data-align must be left, center or right");
    if (pugi::xml_attribute a = el.attribute("data-valign")) f.valign = a.value();
    if (f.valign != "top" && f.valign != "middle") fail("data-valign must be top or middle");

    if (std::string fam = inherited_property(el, "font-family"); !fam.empty())
        f.font = first_family(fam);
    if (std::string size = inherited_property(el, "font-size"); !size.empty()) {
        if (!parse_number(size, f.size) || f.size <= 0)
            fail("font-size must be a number of stage units");
    }
    if (std::string fill = inherited_property(el, "fill"); !fill.empty()) {
        f.color = normalize_colour(fill);
        if (f.color.empty()) fail("fill must be a #rrggbb colour, not \"" + fill + "\"");
    }
    std::string weight = inherited_property(el, "font-weight");
    double w = 0;
    // An empty or non-numeric weight fails parse_number and so is not bold; numeric weights count
    // from 600 up.
    f.bold = weight == "bold" || weight == "bolder" || (parse_number(weight, w) && w >= 600);
    std::string style = inherited_property(el, "font-style");
    f.italic = style == "italic" || style == "oblique";

    std::string raw;
    collect_text(el, raw);
    f.text = field_text(raw);
    return f;
}

}  // namespace artcook
