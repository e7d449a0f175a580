// Text fields: <text data-field="1"> elements that code fills in and the engine lays out.
#pragma once

#include "model.hpp"

#include <pugixml.hpp>
#include <string>

namespace artcook {

bool is_text_field(const pugi::xml_node& el);

// Reads a field's box, alignment, font and preview text; throws CookError naming the field.
TextField parse_text_field(const pugi::xml_node& el);

// A presentation property from the element, its style, or the nearest ancestor that sets it.
std::string inherited_property(const pugi::xml_node& el, const char* name);
// The property as set on the element itself (attribute or style), "" when not set.
std::string own_property(const pugi::xml_node& el, const char* name);

// SVG whitespace handling for the preview text: runs of spaces collapse, while "\n" (two
// characters) and &#10; break lines.
std::string field_text(const std::string& raw);

std::string normalize_colour(const std::string& value);  // "#rrggbb", or "" when not a colour

}  // namespace artcook
