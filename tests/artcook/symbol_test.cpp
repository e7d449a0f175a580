// data-use: symbols are inlined with their ids renamed, nested, and guarded against cycles.
#include "support.hpp"

#include <gtest/gtest.h>

namespace {

using artcook::Node;
using artcook_test::child;
using artcook_test::error_of;
using artcook_test::svg;

// Renaming puts the prefix on the ids found under the given root and on references to them:
// url(...) in attributes, inline styles and style elements, and both href spellings. References to
// ids outside that tree, #other and #elsewhere, stay as they were, since prefixing them would
// break the link.
TEST(RenameIds, RewritesEveryKindOfReference) {
    pugi::xml_document doc;
    artcook::parse_svg(
        doc, R"~(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">
        <linearGradient id="g1"/><path id="p"/>
        <rect fill="url(#g1)" style="stroke:url('#g1');fill-opacity:.5" clip-path="url(#other)"/>
        <use href="#p"/><use xlink:href="#p"/><use href="#elsewhere"/>
        <style>.a { fill: url(#g1) }</style></svg>)~");
    artcook::rename_ids(doc.document_element(), "GEM__");
    pugi::xml_node root = doc.document_element();
    EXPECT_STREQ(root.child("linearGradient").attribute("id").value(), "GEM__g1");
    EXPECT_STREQ(root.child("rect").attribute("fill").value(), "url(#GEM__g1)");
    EXPECT_STREQ(root.child("rect").attribute("style").value(),
                 "stroke:url('#GEM__g1');fill-opacity:.5");
    EXPECT_STREQ(root.child("rect").attribute("clip-path").value(),
                 "url(#other)");  // not one of its ids
    auto use = root.child("use");
    EXPECT_STREQ(use.attribute("href").value(), "#GEM__p");
    EXPECT_STREQ(use.next_sibling("use").attribute("xlink:href").value(), "#GEM__p");
    EXPECT_STREQ(use.next_sibling("use").next_sibling("use").attribute("href").value(),
                 "#elsewhere");
    EXPECT_STREQ(root.child("style").text().get(), ".a { fill: url(#GEM__g1) }");
}

TEST(DataUse, TwoSymbolsWithTheSameIdsDoNotClash) {
    // Both symbols fill with a gradient called g1; the file has its own g1 too.
    auto cooked = artcook_test::cook(svg(R"~(
        <defs><linearGradient id="g1"><stop stop-color="#00ff00"/></linearGradient></defs>
        <rect width="20" height="20" fill="url(#g1)"/>
        <g id="red" transform="translate(100 100)" data-use="RED_GEM"/>
        <g id="blue" transform="translate(200 100)" data-use="BLUE_GEM"/>)~"));
    const Node& root = cooked.tree.root;
    // The frame is a reference into cooked's tree, so cooked has to stay alive and unchanged while
    // the table is used.
    struct Case {
        const artcook::Frame& frame;
        int r, g, b;
    };
    // Each picture must show its own g1: green from the file, red and blue from the two symbols.
    // If the ids clashed, url(#g1) would resolve to one gradient for several shapes.
    const Case cases[] = {{root.frames[0], 0, 255, 0},
                          {child(root, "red").frames[0], 255, 0, 0},
                          {child(root, "blue").frames[0], 0, 0, 255}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.frame.image);
        auto px =
            artcook_test::frame_pixel(cooked, c.frame, c.frame.image->w / 2, c.frame.image->h / 2);
        EXPECT_EQ(px.r, c.r);
        EXPECT_EQ(px.g, c.g);
        EXPECT_EQ(px.b, c.b);
        EXPECT_EQ(px.a, 255);
    }
}

TEST(DataUse, BringsFramesNestedSymbolsAndTheClass) {
    auto cooked =
        artcook_test::cook(svg(R"~(<g id="lamp" transform="translate(50 60)" data-use="LAMP"/>
                                            <g id="lamp2" data-class="BIG_LAMP" data-use="LAMP"/>)~"));
    const Node& lamp = child(cooked.tree.root, "lamp");
    // The symbol's name serves as the class unless data-class is given, as on lamp2.
    EXPECT_EQ(lamp.cls, "LAMP");
    EXPECT_EQ(child(cooked.tree.root, "lamp2").cls, "BIG_LAMP");
    EXPECT_EQ(lamp.place.x, 50);
    ASSERT_EQ(lamp.frames.size(), 2u);
    EXPECT_EQ(lamp.frames[0].label, "off");
    EXPECT_EQ(lamp.frames[1].label, "on");
    // The flame belongs to the "on" frame, so it sits in that frame's children and not in the
    // node's own.
    ASSERT_EQ(lamp.frames[1].children.size(), 1u);
    const Node& flame = lamp.frames[1].children[0];
    EXPECT_EQ(flame.name, "flame");  // instance names survive the renaming of ids
    EXPECT_EQ(flame.cls, "RED_GEM");
    // The place is relative to the lamp, so the lamp's own y of 60 is not added in.
    EXPECT_EQ(flame.place.y, -20);
    ASSERT_TRUE(flame.frames[0].image);
    EXPECT_EQ(artcook_test::frame_pixel(cooked, flame.frames[0], 5, 5).r, 255);
    // The symbol's root stroke reaches its content: the base is outlined.
    ASSERT_TRUE(lamp.frames[0].image);
    EXPECT_EQ(lamp.frames[0].image->w, 2 * 31);
    // LAMP is inlined twice and its flame has class RED_GEM, yet the symbol's path is listed in
    // files just once.
    EXPECT_EQ(std::count(cooked.files.begin(), cooked.files.end(),
                         (artcook_test::kFixtures / "symbols" / "RED_GEM.svg").string()),
              1);
}

TEST(DataUse, Errors) {
    struct Case {
        const char* body;
        const char* message;
    };
    // The cycle message spells out the chain with the repeated symbol at its end. In the last case
    // neither group has an id, so there is no instance to carry data-use.
    const Case cases[] = {
        {R"~(<g id="x" data-use="NOPE"/>)~", "instance x: data-use of missing symbol NOPE"},
        {R"~(<g id="x" data-use="LOOP_A"/>)~", "cycle: LOOP_A -> LOOP_B -> LOOP_A"},
        {R"~(<g id="x" data-use="../secret"/>)~", "is not a class name"},
        {R"~(<g id="x" data-use="RED_GEM"><rect/></g>)~", "uses RED_GEM but is not empty"},
        {R"~(<g><g data-use="RED_GEM"/></g>)~", "is not on an instance"},
    };
    for (const Case& c : cases) {
        // Building the tree is enough to raise these errors; nothing is rendered. error_of returns
        // an empty string when no CookError is thrown, so input that is wrongly accepted fails the
        // search below.
        std::string msg = error_of([&] { artcook_test::structure(svg(c.body)); });
        EXPECT_NE(msg.find(c.message), std::string::npos) << c.body << " -> " << msg;
    }
}

}  // namespace
