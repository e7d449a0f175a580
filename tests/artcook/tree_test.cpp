// The instance tree: frames, shared and frame children, layers, tappability, names.
#include "support.hpp"

#include <gtest/gtest.h>

namespace {

using artcook::Node;
using artcook_test::child;
using artcook_test::error_of;
using artcook_test::structure;
using artcook_test::svg;

// Keeps the order of the nodes and gives "" for an unnamed one, so a comparison checks order and
// layers as well as names.
std::vector<std::string> names(const std::vector<Node>& nodes) {
    std::vector<std::string> out;
    for (const Node& n : nodes) out.push_back(n.name);
    return out;
}

TEST(Tree, InstancesCarryNameClassAndPlacement) {
    auto tree = structure(
        svg(R"~(<g id="s01_Lever" data-class="S01_LEVER" transform="translate(312 401) rotate(-12)">
                                   <rect width="4" height="4"/></g>)~"));
    const Node& lever = child(tree.root, "s01_Lever");
    EXPECT_EQ(lever.cls, "S01_LEVER");
    EXPECT_EQ(lever.place.x, 312);
    EXPECT_EQ(lever.place.y, 401);
    EXPECT_EQ(lever.place.rotation, -12);
    // An instance without frame groups still has one frame, with an empty label, that holds its
    // picture. The job is an index into tree.jobs, and a negative one would mean that nothing was
    // drawn.
    ASSERT_EQ(lever.frames.size(), 1u);
    EXPECT_EQ(lever.frames[0].label, "");
    EXPECT_GE(lever.frames[0].job, 0);
    EXPECT_EQ(tree.root.name, "");
}

// An id makes a group an instance when it sits directly in the root or in another instance. Here
// deco and deco2 each have a plain group in between, so they count as drawing and do not appear as
// children.
TEST(Tree, GroupsThatAreNotDirectChildrenAreDrawing) {
    auto tree = structure(svg(R"~(<g><g id="deco"><rect width="4" height="4"/></g></g>
                                 <g id="outer"><g><g id="deco2"/></g></g>)~"));
    EXPECT_EQ(names(tree.root.children), std::vector<std::string>{"outer"});
    EXPECT_TRUE(child(tree.root, "outer").children.empty());
}

// The groups are written in the order 2, 3, 1, so frames[0] must be the last one in the source.
// Frame 2 has no data-label and reads back with an empty label.
TEST(Frames, AreOrderedByNumberWithLabels) {
    auto tree = structure(svg(R"~(<g id="clip">
        <g data-frame="2"><rect width="3" height="3"/></g>
        <g data-frame="3" data-label="broken"><rect width="3" height="3"/></g>
        <g data-frame="1" data-label="whole"><rect width="3" height="3"/></g></g>)~"));
    const Node& clip = child(tree.root, "clip");
    // Stops the test here if a frame is lost, since the lines below index up to frames[2].
    ASSERT_EQ(clip.frames.size(), 3u);
    EXPECT_EQ(clip.frames[0].label, "whole");
    EXPECT_EQ(clip.frames[1].label, "");
    EXPECT_EQ(clip.frames[2].label, "broken");
}

TEST(Frames, BadNumberingIsAnError) {
    struct Case {
        const char* frames;
        const char* message;
    };
    // The highest number sets the range that must be filled: 1 and 3 give 1..3 with frame 2
    // missing, and a lone 2 leaves frame 1 missing. Zero and words are refused as numbers, before
    // any question of gaps.
    const Case cases[] = {
        {R"~(<g data-frame="1"/><g data-frame="3"/>)~",
         "instance clip: frames must be numbered 1..3 without gaps (frame 2 is missing)"},
        {R"~(<g data-frame="2"/>)~", "frame 1 is missing"},
        {R"~(<g data-frame="1"/><g data-frame="1"/>)~", "instance clip: frame 1 appears twice"},
        {R"~(<g data-frame="0"/>)~", "is not a frame number"},
        {R"~(<g data-frame="one"/>)~", "is not a frame number"},
    };
    for (const Case& c : cases) {
        std::string msg = error_of(
            [&] { structure(svg(std::string(R"~(<g id="clip">)~") + c.frames + "</g>")); });
        EXPECT_NE(msg.find(c.message), std::string::npos) << c.frames << " -> " << msg;
    }
}

// What lies outside the frame groups, here the rectangle and lid, is shared by both frames, and
// lid is listed on the chest itself. The note and the coin belong to one frame each. Frame 2 is
// written first, so frames[0] is the shut one.
TEST(Frames, SharedAndFrameChildrenAreKeptApart) {
    auto tree = structure(svg(R"~(<g id="chest">
        <rect width="10" height="10"/>
        <g id="lid" transform="translate(0 -5)"><rect width="10" height="2"/></g>
        <g data-frame="2" data-label="open"><g id="coin"><circle r="2"/></g></g>
        <g data-frame="1" data-label="shut">
          <text id="note" data-field="1" data-box="0 0 50 20">Shut</text>
        </g></g>)~"));
    const Node& chest = child(tree.root, "chest");
    EXPECT_EQ(names(chest.children), std::vector<std::string>{"lid"});
    EXPECT_EQ(names(chest.frames[0].children), std::vector<std::string>{"note"});
    EXPECT_EQ(chest.frames[0].children[0].kind, Node::Kind::Text);
    EXPECT_EQ(names(chest.frames[1].children), std::vector<std::string>{"coin"});
    // The shared rectangle is in both frames' pictures, so neither is empty.
    EXPECT_GE(chest.frames[0].job, 0);
    EXPECT_GE(chest.frames[1].job, 0);
}

// A plain group in between turns an ordinary id into drawing without complaint, but a frame group
// or a text field in that place must fail, and the message names the instance or the field.
TEST(Frames, FrameGroupsAndFieldsMustSitDirectlyInInstances) {
    EXPECT_NE(error_of([] {
                  structure(svg(R"~(<g id="a"><g><g data-frame="1"/></g></g>)~"));
              }).find("instance a: frame group must sit directly inside its instance"),
              std::string::npos);
    EXPECT_NE(
        error_of([] {
            structure(
                svg(R"~(<g id="a"><g><text id="t" data-field="1" data-box="0 0 1 1"/></g></g>)~"));
        }).find("text field t must sit directly inside"),
        std::string::npos);
}

// Content before the first child stays in the root's own picture. After that, each run of drawing
// between two named children becomes one unnamed node, so the order of the list is still the order
// of painting: the rectangle and the circle after a form one run, and the field f ends it.
TEST(Layers, ContentAfterAChildBecomesUnnamedLayersInOrder) {
    auto tree = structure(svg(R"~(
        <rect width="800" height="540"/>
        <g id="a"><rect width="5" height="5"/></g>
        <rect x="10" width="5" height="5"/>
        <circle r="3"/>
        <text id="f" data-field="1" data-box="0 0 100 30">x</text>
        <rect x="20" width="5" height="5" pointer-events="none"/>
        <g id="b"/>)~"));
    const std::vector<Node>& kids = tree.root.children;
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(names(kids), (std::vector<std::string>{"a", "", "f", "", "b"}));
    ASSERT_EQ(kids.size(), 5u);
    // A layer has no class and no offset of its own; its content keeps the coordinates of the
    // parent.
    EXPECT_EQ(kids[1].cls, "");
    EXPECT_EQ(kids[1].place.x, 0);
    EXPECT_TRUE(kids[1].tappable);
    EXPECT_FALSE(kids[3].tappable);  // every element of that run ignores taps
    // Background, layer 1 and layer 2 are three separate pictures.
    EXPECT_EQ(tree.jobs.size(), 4u);  // + instance a
    // Finding the circle in the job of the first layer shows that it was merged with the rectangle
    // before it. The cast is needed because job is signed, with -1 for no picture.
    EXPECT_NE(tree.jobs[static_cast<std::size_t>(kids[1].frames[0].job)].content.find("circle"),
              std::string::npos);
    // The background of the root takes the first job, ahead of those of its children.
    EXPECT_EQ(tree.root.frames[0].job, 0);
}

// The rectangle follows a child, which would make it a layer in an instance without frames. With a
// frame group present it goes into the frame's picture instead, so kid stays the sole child.
TEST(Layers, InstancesWithFramesAreNotSplit) {
    auto tree = structure(
        svg(R"~(<g id="a"><g id="kid"/><rect width="5" height="5"/><g data-frame="1"/></g>)~"));
    const Node& a = child(tree.root, "a");
    EXPECT_EQ(names(a.children), std::vector<std::string>{"kid"});
    EXPECT_GE(a.frames[0].job, 0);
}

// A title is not drawing. The frame still exists, but with job -1, and no job is queued.
TEST(Layers, NothingDrawnMeansNoPicture) {
    auto tree = structure(svg(R"~(<g id="empty"><title>note</title></g>)~"));
    EXPECT_EQ(child(tree.root, "empty").frames[0].job, -1);
    EXPECT_TRUE(tree.jobs.empty());
}

// The nearest setting wins: inherits takes none from vignette, while overrides sets its own value
// and can be tapped inside a parent that cannot. The property counts in a style attribute too.
TEST(Tappable, FollowsPointerEventsWithInheritance) {
    auto tree = structure(svg(R"~(
        <g id="plain"/>
        <g id="vignette" pointer-events="none">
          <g id="inherits"/>
          <g id="overrides" pointer-events="visiblePainted"/>
        </g>
        <g id="styled" style="opacity:1; pointer-events: none"/>)~"));
    EXPECT_TRUE(child(tree.root, "plain").tappable);
    const Node& v = child(tree.root, "vignette");
    EXPECT_FALSE(v.tappable);
    EXPECT_FALSE(child(v, "inherits").tappable);
    EXPECT_TRUE(child(v, "overrides").tappable);
    EXPECT_FALSE(child(tree.root, "styled").tappable);
}

TEST(Names, DuplicateSiblingsAreAnError) {
    struct Case {
        const char* body;
        const char* message;
    };
    // Shared children are present together with those of each frame, so the same id in both places
    // collides. Text fields and instances draw on one set of names.
    const Case cases[] = {
        {R"~(<g id="a"/><g id="a"/>)~", "root: two children are named a"},
        {R"~(<g id="p"><g id="a"/><g data-frame="1"><g id="a"/></g></g>)~",
         "instance p: two children of frame 1 are named a"},
        {R"~(<g id="p"><g id="t"/><text id="t" data-field="1" data-box="0 0 1 1"/></g>)~",
         "two children are named t"},
    };
    for (const Case& c : cases) {
        std::string msg = error_of([&] { structure(svg(c.body)); });
        EXPECT_NE(msg.find(c.message), std::string::npos) << c.body << " -> " << msg;
    }
    // The same name in different frames, or under different parents, is fine.
    EXPECT_EQ(
        error_of([] {
            structure(svg(
                R"~(<g id="p"><g data-frame="1"><g id="a"/></g><g data-frame="2"><g id="a"/></g></g>
                                   <g id="q"><g id="a"/></g>)~"));
        }),
        "");
}

TEST(Load, MalformedXmlNamesTheLine) {
    std::string msg = error_of(
        [] { structure("<svg xmlns=\"http://www.w3.org/2000/svg\">\n<g id=\"a\">\n</svg>"); });
    EXPECT_NE(msg.find("not well-formed XML (line 3)"), std::string::npos) << msg;
    EXPECT_NE(error_of([] { structure("<html/>"); }).find("expected <svg>"), std::string::npos);
}

}  // namespace
