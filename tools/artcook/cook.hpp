// Cooking one art file: load, build the tree, rasterise, pack, write manifest and pages.
#pragma once

#include "model.hpp"
#include "raster.hpp"
#include "svg_source.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace artcook {

struct Cooked {
    CookedTree tree;                 // frames carry their atlas rectangles
    std::vector<Image> pages;        // atlas pages, premultiplied like every Image
    std::vector<std::string> files;  // symbol files used
};

// Everything but the writing; throws CookError.
Cooked cook_svg(const std::string& svg_text, SymbolLibrary& symbols);

// Writes OUT/STEM.json and OUT/STEM.N.png (straight alpha) and removes stale pages of STEM.
// `webp` false leaves out the browser's WebP pages (a build that makes no browser version).
void write_cooked(const Cooked& cooked, const std::filesystem::path& out_dir,
                  const std::string& stem, const std::string& source, bool webp = true);

// The manifest's "source": relative to root when given, else to the working folder when the
// file lies below it, else from its "assets" folder on, else as given.
std::string source_name(const std::filesystem::path& file, const std::filesystem::path& root);

}  // namespace artcook
