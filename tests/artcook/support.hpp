// Helpers shared by the cooker's tests: wrapping SVG snippets, cooking them, finding nodes.
#pragma once

#include "cook.hpp"
#include "cook_error.hpp"
#include "svg_source.hpp"
#include "tree_builder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace artcook_test {

inline const std::filesystem::path kFixtures = ARTCOOK_FIXTURES;

inline std::string svg(const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "viewBox=\"0 0 960 540\">" +
           body + "</svg>";
}

inline artcook::SymbolLibrary& symbols() {
    static artcook::SymbolLibrary lib(kFixtures / "symbols");
    return lib;
}

// The instance tree only, without rendering.
inline artcook::CookedTree structure(const std::string& doc) {
    artcook::LoadedFile file;
    artcook::load_art(file, doc, symbols());
    return artcook::build_tree(file.doc.document_element());
}

inline artcook::Cooked cook(const std::string& doc) {
    return artcook::cook_svg(doc, symbols());
}

// The CookError message of fn, or "" when it does not throw one.
inline std::string error_of(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const artcook::CookError& e) {
        return e.what();
    }
    return "";
}

inline const artcook::Node& child(const artcook::Node& node, const std::string& name) {
    for (const artcook::Node& c : node.children)
        if (c.name == name) return c;
    for (const artcook::Frame& f : node.frames)
        for (const artcook::Node& c : f.children)
            if (c.name == name) return c;
    ADD_FAILURE() << "no child " << name;
    static artcook::Node none;
    return none;
}

// Straight-alpha RGBA of an atlas pixel from premultiplied cairo ARGB32.
struct Rgba {
    int r, g, b, a;
};
inline Rgba pixel(const artcook::Image& img, int x, int y) {
    std::uint32_t p = img.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(img.w) +
                             static_cast<std::size_t>(x)];
    int a = static_cast<int>(p >> 24);
    auto un = [&](int c) { return a ? (c * 255 + a / 2) / a : 0; };
    return {un(static_cast<int>((p >> 16) & 0xff)), un(static_cast<int>((p >> 8) & 0xff)),
            un(static_cast<int>(p & 0xff)), a};
}

// The picture of a frame, cut out of its atlas page.
inline Rgba frame_pixel(const artcook::Cooked& c, const artcook::Frame& f, int x, int y) {
    const artcook::AtlasRect& r = *f.image;
    return pixel(c.pages[static_cast<std::size_t>(r.atlas)], r.x + x, r.y + y);
}

}  // namespace artcook_test
