// Turns a loaded art file into the instance tree, with one render job per picture.
#pragma once

#include "model.hpp"

#include <pugixml.hpp>

namespace artcook {

// Throws CookError naming the instance when the structure is wrong.
CookedTree build_tree(const pugi::xml_node& svg_root);

}  // namespace artcook
