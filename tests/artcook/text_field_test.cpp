/*
 * Checks how a text element marked data-field becomes a Text node with a box, alignment, font,
 * colour and preview text. The tests wrap a snippet and build the instance tree without rendering,
 * except the last, which calls the colour normaliser directly. Mistakes are expected to surface as
 * a CookError whose message names the problem.
 */
#include "text_field.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

namespace {

using artcook::Node;
using artcook_test::child;
using artcook_test::error_of;
using artcook_test::structure;
using artcook_test::svg;

TEST(TextField, ReadsBoxAlignmentFontAndText) {
    auto tree = structure(svg(R"~(<g id="panel" transform="translate(480 270)">
        <rect width="10" height="10"/>
        <text id="dialogue" data-field="1" data-box="-250 -60 500 120" data-align="center"
              data-valign="middle" font-family="EB Garamond" font-size="22" fill="#3a2410"
              x="0" y="0" text-anchor="middle">Sample text</text></g>)~"));
    const Node& f = child(child(tree.root, "panel"), "dialogue");
    ASSERT_EQ(f.kind, Node::Kind::Text);
    // x, y, width and height in the panel's units: 500 wide from -250 and 120 high from -60, so
    // centred on the panel's origin.
    EXPECT_EQ(f.text.box, (std::array<double, 4>{-250, -60, 500, 120}));
    EXPECT_EQ(f.text.align, "center");
    EXPECT_EQ(f.text.valign, "middle");
    EXPECT_EQ(f.text.font, "EB Garamond");
    EXPECT_EQ(f.text.size, 22);
    EXPECT_EQ(f.text.color, "#3a2410");
    EXPECT_FALSE(f.text.bold);
    EXPECT_FALSE(f.text.italic);
    EXPECT_EQ(f.text.text, "Sample text");
    // A field is not part of the panel's picture.
    for (const auto& job : tree.jobs) EXPECT_EQ(job.content.find("Sample"), std::string::npos);
}

// Font, colour and weight come from p. The first family of the list is taken without its quotes,
// #ABC doubles its digits to #aabbcc, 700 counts as bold, and text-anchor end stands in for the
// missing data-align as right. With no data-valign the result is top.
TEST(TextField, InheritsAndDerivesProperties) {
    auto tree = structure(
        svg(R"~(<g id="p" style="font-family: 'EB Garamond', serif; fill:#ABC" font-weight="700">
        <text id="t" data-field="1" data-box="0,0,200,40" text-anchor="end" font-style="italic"
              style="font-size:24px">x</text></g>)~"));
    const Node& t = child(child(tree.root, "p"), "t");
    EXPECT_EQ(t.text.font, "EB Garamond");
    EXPECT_EQ(t.text.color, "#aabbcc");
    EXPECT_TRUE(t.text.bold);
    EXPECT_TRUE(t.text.italic);
    EXPECT_EQ(t.text.align, "right");
    EXPECT_EQ(t.text.valign, "top");
    EXPECT_EQ(t.text.size, 24);
}

TEST(TextField, PreviewTextBreaksLinesOnlyWhereAsked) {
    struct Case {
        const char* xml;  // element content as written in the file
        const char* want;
    };
    // In the raw strings \n is a backslash and an n, and asks for a break; in the second case it
    // is a real newline, which collapses with the spaces around it. &#10; also asks for a break,
    // although an XML parser decodes it to the same character as a plain newline, so the two must
    // be told apart in the source.
    const Case cases[] = {
        {"Sample text", "Sample text"},
        {"\n      Two   spaces\tand a tab\n    ", "Two spaces and a tab"},
        {R"~(one\ntwo)~", "one\ntwo"},
        {"one&#10;two", "one\ntwo"},
        {"one &#xA; two", "one\ntwo"},
        {R"~(a\n\nb)~", "a\n\nb"},
        {"<tspan>in</tspan> <tspan>spans</tspan>", "in spans"},
        {"caf&#233; &amp; tea", "caf\xc3\xa9 & tea"},
        {"", ""},
    };
    for (const Case& c : cases) {
        auto tree =
            structure(svg(std::string(R"~(<text id="t" data-field="1" data-box="0 0 9 9">)~") +
                          c.xml + "</text>"));
        EXPECT_EQ(child(tree.root, "t").text.text, c.want) << c.xml;
    }
}

TEST(TextField, MistakesAreErrors) {
    struct Case {
        const char* attrs;
        const char* message;
    };
    // A box needs four numbers. The word middle is valid for data-valign but not for data-align,
    // which uses center.
    const Case cases[] = {
        {R"~(id="t")~", "text field t: data-box is missing"},
        {R"~(id="t" data-box="0 0 10")~", "data-box must be"},
        {R"~(id="t" data-box="0 0 10 0")~", "positive width and height"},
        {R"~(id="t" data-box="0 0 10 10" data-align="middle")~", "data-align must be"},
        {R"~(id="t" data-box="0 0 10 10" data-valign="bottom")~", "data-valign must be"},
        {R"~(id="t" data-box="0 0 10 10" fill="url(#g)")~", "fill must be a #rrggbb colour"},
        {R"~(id="t" data-box="0 0 10 10" font-size="large")~", "font-size must be a number"},
        {R"~(data-box="0 0 10 10")~", "needs an id"},
    };
    for (const Case& c : cases) {
        std::string msg = error_of([&] {
            structure(svg(std::string("<text data-field=\"1\" ") + c.attrs + ">x</text>"));
        });
        EXPECT_NE(msg.find(c.message), std::string::npos) << c.attrs << " -> " << msg;
    }
}

// An empty result means the colour is refused: #12345 has five digits, #ggg has no hex digits, and
// red is a name that, unlike black and white, is not accepted. Surrounding spaces are dropped and
// letters lowered.
TEST(TextField, ColoursAreNormalised) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {{"#3A2410", "#3a2410"},
                          {"#fff", "#ffffff"},
                          {"black", "#000000"},
                          {" white ", "#ffffff"},
                          {"red", ""},
                          {"#12345", ""},
                          {"#ggg", ""}};
    for (const Case& c : cases) EXPECT_EQ(artcook::normalize_colour(c.in), c.out) << c.in;
}

}  // namespace
