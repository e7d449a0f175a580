// Hit testing and tap dispatch on the stage.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/display/stage.hpp"
#include "engine/display/text_field.hpp"
#include "pictures.hpp"

namespace {

using engine::Clip;
using engine::ClipPtr;
using engine::Stage;
using engine::Tap;
namespace tp = test_pictures;

// Builds small scenes on a stage, probes them at points and checks which object answers, mostly by
// comparing object names as text so that an empty result reads "(nothing)". The first group of
// tests changes one property of a scene and asks for the hit directly. The second sends taps
// through nested containers and checks which handlers ran, in what order and with what event data,
// including handlers that alter the scene during the tap. The last test checks that the point
// computed for aiming at an object by name lies on its visible part and really hits it.
std::string name_of(const engine::DisplayObject* o) {
    return o ? o->name() : "(nothing)";
}

// Two 20 x 20 squares overlapping over (110..120, 110..120); `over` sits in a container.
struct Overlap {
    // With no change applied, under spans 100..120 and over spans 110..130 on both axes. The point
    // (115, 115) lies in both, (105, 105) only in under.
    Stage stage;
    ClipPtr under = tp::clip("under", tp::rect(0, 0, 20, 20), 100, 100);
    ClipPtr box = std::make_shared<Clip>("box");
    ClipPtr over = tp::clip("over", tp::rect(0, 0, 20, 20), 110, 110);
    Overlap() {
        stage.root().add_child(under);
        // The box is added after under, so its contents are drawn on top. The overlap cases depend
        // on this order.
        stage.root().add_child(box);
        // The box stays at the origin with no scale or rotation, so the position of over inside it
        // is also its position on the stage.
        box->add_child(over);
    }
};

TEST(Hit, WhatTakesTheTap) {
    struct Case {
        const char* what;
        // Runs on a freshly built scene before the probe, so each case starts from the same
        // layout.
        std::function<void(Overlap&)> change;
        double x, y;
        const char* expected;
    };
    // Where the probe is (115, 115), "under" means that over refused the tap and the search went
    // on below it, while "over" means that the change made no difference.
    const Case cases[] = {
        {"the topmost of two overlapping objects", [](Overlap&) {}, 115, 115, "over"},
        {"the lower one where only it is painted", [](Overlap&) {}, 105, 105, "under"},
        {"nothing where nothing is painted", [](Overlap&) {}, 200, 200, "(nothing)"},
        {"the right and bottom edges lie outside", [](Overlap&) {}, 130, 130, "(nothing)"},
        {"alpha 0 still takes taps", [](Overlap& s) { s.over->set_alpha(0); }, 115, 115, "over"},
        {"a transparent parent does not matter", [](Overlap& s) { s.box->set_alpha(0); }, 115, 115,
         "over"},
        {"hidden takes none", [](Overlap& s) { s.over->set_visible(false); }, 115, 115, "under"},
        {"a hidden parent hides its children", [](Overlap& s) { s.box->set_visible(false); }, 115,
         115, "under"},
        {"untappable lets the tap through", [](Overlap& s) { s.over->set_tappable(false); }, 115,
         115, "under"},
        {"untappable parent lets its children's taps through",
         [](Overlap& s) { s.box->set_tappable(false); }, 115, 115, "under"},
        {"a pixel below 1/8 alpha takes none",
         [](Overlap& s) {
             // 31 of 255 is about 0.122, just short of 0.125. The case after this one uses 32,
             // about 0.1255, so the pair pins the threshold from both sides.
             s.over->set_frames({{"", tp::rect(0, 0, 20, 20, 31), {}}});
         },
         115, 115, "under"},
        {"a pixel at exactly 1/8 alpha takes it",
         [](Overlap& s) {
             s.over->set_frames({{"", tp::rect(0, 0, 20, 20, 32), {}}});
         },
         115, 115, "over"},
        {"scaled to nothing, it covers nothing", [](Overlap& s) { s.over->set_scale(0); }, 115,
         115, "under"},
        {"scaled to nothing, it takes no tap anywhere", [](Overlap& s) { s.over->set_scale(0); },
         300, 300, "(nothing)"},
        {"a parent squeezed flat hides its children's pictures",
         [](Overlap& s) { s.box->set_scale_x(0); }, 115, 115, "under"},
        {"drawing order decides, not the order of adding",
         [](Overlap& s) { s.stage.root().add_child_at(s.box, 0); }, 115, 115, "under"},
        {"only the frame on show counts",
         [](Overlap& s) {
             // A clip starts on its first frame, which has no picture here, so over covers nothing
             // even though its second frame would cover the point.
             s.over->set_frames({{"", nullptr, {}}, {"", tp::rect(0, 0, 20, 20), {}}});
         },
         115, 115, "under"},
        {"a frame shown later counts",
         [](Overlap& s) {
             s.over->set_frames({{"", nullptr, {}}, {"", tp::rect(0, 0, 20, 20), {}}});
             // Frames are numbered from 1, so 2 selects the second entry of the list, the one with
             // the picture.
             s.over->goto_frame(2);
         },
         115, 115, "over"},
        {"a child of a frame not on show takes none",
         [](Overlap& s) {
             // The kid would cover 50..55 on both axes, clear of the two squares, so the probe at
             // (52, 52) can find only the kid or nothing.
             auto kid = tp::clip("kid", tp::rect(0, 0, 5, 5), 50, 50);
             s.box->set_frames({{"", nullptr, {}}, {"", nullptr, {kid}}});
         },
         52, 52, "(nothing)"},
        {"a child of the frame on show takes it",
         [](Overlap& s) {
             auto kid = tp::clip("kid", tp::rect(0, 0, 5, 5), 50, 50);
             s.box->set_frames({{"", nullptr, {}}, {"", nullptr, {kid}}});
             s.box->goto_frame(2);
         },
         52, 52, "kid"},
        {"an empty text field takes none",
         [](Overlap& s) {
             // The field's box covers 100..150 and is added above over, so the result "over" shows
             // that the empty field was passed by, not that it lay underneath.
             s.box->add_child(std::make_shared<engine::TextField>("field", 100, 100, 50, 50,
                                                                  engine::TextStyle{}));
         },
         115, 115, "over"},
        {"a text field with text takes taps over its box",
         [](Overlap& s) {
             auto f = std::make_shared<engine::TextField>("field", 100, 100, 50, 50,
                                                          engine::TextStyle{});
             // Only the text differs from the case before. The probe moves to (145, 145), inside
             // the field's box but beyond under (ends at 120) and over (ends at 130), so no other
             // object can answer.
             f->set_text("CONTINUE GAME");
             s.box->add_child(f);
         },
         145, 145, "field"},
    };
    for (const auto& c : cases) {
        // A new scene for each case keeps one change from leaking into the next.
        Overlap s;
        c.change(s);
        EXPECT_EQ(name_of(s.stage.hit(c.x, c.y)), c.expected) << c.what;
    }
}

TEST(Hit, ThroughRotatedAndScaledParents) {
    // The child's picture is 6 wide and 2 high at its origin, placed at (10, 0) in a parent at
    // (100, 100). Each case lists points that must hit it and points that must not; the misses
    // are where the picture would lie if the transform were applied the wrong way round.
    struct Case {
        const char* what;
        double rot, sx, sy;
        // A local point is first moved by (10, 0), then scaled and rotated by the parent, then
        // moved by (100, 100). For "rotated 90 and scaled 2" the picture spans x 10..16, y 0..2 in
        // the parent, 20..32 by 0..4 after scaling, and x 96..100, y 120..132 on the stage. So
        // (98, 121) hits, (102, 121) lies on the wrong side and (98, 119) falls just before its
        // near end.
        std::vector<engine::Point> hits, misses;
    };
    const Case cases[] = {
        {"plain", 0, 1, 1, {{111, 101}, {115.5, 101.5}}, {{109.5, 101}, {116.5, 101}}},
        // Clockwise quarter turn: local +x runs down the screen, local +y runs left.
        {"rotated 90", 90, 1, 1, {{99, 111}, {99.5, 115.5}}, {{101, 111}, {111, 101}}},
        {"rotated -90", -90, 1, 1, {{101, 89}, {101.5, 84.5}}, {{99, 89}, {101, 111}}},
        {"rotated 180", 180, 1, 1, {{89, 99}, {84.5, 98.5}}, {{111, 101}, {89, 101}}},
        {"scaled 2", 0, 2, 2, {{121, 101}, {131.5, 103.5}}, {{111, 101}, {133, 101}}},
        {"scaled unevenly",
         0,
         3,
         0.5,
         {{131, 100.5}, {147.5, 100.9}},
         {{131, 101.5}, {149, 100.5}}},
        {"rotated 90 and scaled 2", 90, 2, 2, {{98, 121}, {96.5, 131.5}}, {{102, 121}, {98, 119}}},
        {"mirrored", 0, -1, 1, {{89, 101}, {84.5, 101.5}}, {{111, 101}, {83, 101}}},
    };
    for (const auto& c : cases) {
        Stage stage;
        auto parent = std::make_shared<Clip>("parent");
        parent->set_pos(100, 100);
        parent->set_rotation(c.rot);
        // The axes are set separately because the uneven and mirrored cases need different
        // factors. A factor of -1 on x puts the picture at x 84..90.
        parent->set_scale_x(c.sx);
        parent->set_scale_y(c.sy);
        auto child = tp::clip("child", tp::rect(0, 0, 6, 2), 10, 0);
        parent->add_child(child);
        stage.root().add_child(parent);
        for (const auto& p : c.hits)
            EXPECT_EQ(name_of(stage.hit(p.x, p.y)), "child")
                << c.what << " at " << p.x << "," << p.y;
        // The parent and the root have no picture of their own, so a miss on the child yields
        // nothing at all and not one of its containers.
        for (const auto& p : c.misses)
            EXPECT_EQ(name_of(stage.hit(p.x, p.y)), "(nothing)")
                << c.what << " at " << p.x << "," << p.y;
    }
}

TEST(Hit, OnlyFinitePointsOnTheStageCanHit) {
    // A picture under the whole stage and beyond it, with a handler: whatever it is offered off
    // the stage, it must neither take nor crash. A tiny scale maps a stage point far beyond any
    // int in the picture's own units.
    const double inf = std::numeric_limits<double>::infinity();
    // NaN makes every ordered comparison false, so a check that only rejects x < 0 or x >= 960
    // would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double x, y;
        const char* expected;
    };
    // The stage is 960 x 540 with the left and top edges included and the right and bottom edges
    // excluded: 959.99 hits, 960 does not.
    const Case cases[] = {
        {"a point on the stage", 480, 270, "floor"},
        {"the top-left corner", 0, 0, "floor"},
        {"the last point before the bottom-right", 959.99, 539.99, "floor"},
        {"the right edge", 960, 270, "(nothing)"},
        {"the bottom edge", 480, 540, "(nothing)"},
        {"left of the stage", -0.01, 270, "(nothing)"},
        {"above the stage", 480, -1, "(nothing)"},
        {"NaN", nan, nan, "(nothing)"},
        {"NaN in y only", 480, nan, "(nothing)"},
        {"infinity", inf, inf, "(nothing)"},
        {"minus infinity", -inf, 270, "(nothing)"},
        {"far beyond any int", 3e9, 3e9, "(nothing)"},
        {"far before any int", -3e9, -3e9, "(nothing)"},
        {"through a picture scaled to almost nothing", 900, 500, "floor"},
    };
    for (const auto& c : cases) {
        Stage stage;
        // The floor also lies under the points just past the edges, such as (960, 270), so a miss
        // there comes from the stage bounds and not from a gap in the picture.
        auto floor = tp::clip("floor", tp::rect(-100, -100, 1160, 740));
        auto speck = tp::clip("speck", tp::rect(0, 0, 4, 4), 1, 1);
        // At this scale the stage point (900, 500) maps to about 9e11 in the speck's own units,
        // beyond a 32-bit int. Converting that to int before a range check would be undefined
        // behaviour. The speck lies above the floor, so it has to be ruled out before the floor
        // can answer.
        speck->set_scale_x(1e-9);
        speck->set_scale_y(1e-9);
        stage.root().add_child(floor);
        stage.root().add_child(speck);
        int taps = 0, owner = 0;
        // The address of owner serves only as an identity for the handler; its value is not used.
        floor->attach(&owner, "count", [&](const Tap&) { ++taps; });
        EXPECT_EQ(name_of(stage.hit(c.x, c.y)), c.expected) << c.what;
        // Sends the same point through dispatch as well, so that a tap and a plain hit query must
        // agree on what lies off the stage.
        stage.tap(c.x, c.y);
        EXPECT_EQ(taps, std::string(c.expected) == "floor" ? 1 : 0) << c.what;
    }
}

struct TapScene {
    Stage stage;
    ClipPtr outer = std::make_shared<Clip>("outer");
    ClipPtr inner = std::make_shared<Clip>("inner");
    ClipPtr button = tp::clip("button", tp::rect(0, 0, 10, 10), 50, 50);
    std::vector<std::string> log;
    TapScene() {
        stage.root().add_child(outer);
        outer->add_child(inner);
        inner->add_child(button);
    }
    std::function<void(const Tap&)> note(const std::string& what) {
        // The closure holds the address of this scene, so the scene must stay in place for as long
        // as its handlers may run. The text is captured by value because the caller's string may
        // be a temporary.
        return [this, what](const Tap&) { log.push_back(what); };
    }
    void tap() { stage.tap(55, 55); }
};

TEST(Tap, BubblesFromTheHitObjectUpInAttachmentOrder) {
    TapScene s;
    int owner = 0;
    // Handlers are attached with the levels mixed on purpose: the expected log is ordered by level
    // first, from the button outwards, and by attachment only within one object.
    s.outer->attach(&owner, "o1", s.note("outer 1"));
    s.button->attach(&owner, "b1", s.note("button 1"));
    s.inner->attach(&owner, "i1", s.note("inner 1"));
    s.button->attach(&owner, "b2", s.note("button 2"));
    s.outer->attach(&owner, "o2", s.note("outer 2"));
    std::vector<std::pair<std::string, std::string>> seen;
    s.inner->attach(&owner, "who", [&](const Tap& t) {
        // The target stays the object that was hit while current names the object whose handlers
        // are running, so on inner the pair is button and inner.
        seen.push_back({name_of(t.target), name_of(t.current)});
        // The event carries the stage position. Measured from the button's own corner it would be
        // 5, not 55.
        EXPECT_DOUBLE_EQ(t.x, 55);
        EXPECT_DOUBLE_EQ(t.y, 55);
    });
    s.tap();
    EXPECT_EQ(s.log,
              (std::vector<std::string>{"button 1", "button 2", "inner 1", "outer 1", "outer 2"}));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (std::pair<std::string, std::string>{"button", "inner"}));

    // A tap that hits nothing runs nothing, not even the handlers of the stage root.
    s.log.clear();
    s.stage.root().attach(&owner, "root", s.note("root"));
    // The point is on the stage but outside the button, so there is no hit object for the tap to
    // climb from and the root is not reached.
    s.stage.tap(500, 500);
    EXPECT_TRUE(s.log.empty());
}

// A handler is identified by its owner's address together with its operation name. Both must match
// for a second attach to count as a repeat.
TEST(Tap, AttachingTheSameHandlerTwiceRunsItOnce) {
    TapScene s;
    int a = 0, b = 0;
    s.button->attach(&a, "pick", s.note("a pick"));
    // The earlier callback stays, in its earlier place: the log shows "a pick" and never "a pick
    // again".
    s.button->attach(&a, "pick", s.note("a pick again"));  // changes nothing
    s.button->attach(&b, "pick", s.note("b pick"));        // another owner: its own handler
    s.button->attach(&a, "use", s.note("a use"));          // another operation: its own handler
    s.tap();
    EXPECT_EQ(s.log, (std::vector<std::string>{"a pick", "b pick", "a use"}));

    // Detach removes exactly one identity; attaching it again puts it at the end.
    s.log.clear();
    // Only the pair (a, "pick") goes. The handlers that share just its owner or just its name
    // stay, and they now run ahead of the one attached again.
    s.button->detach(&a, "pick");
    EXPECT_FALSE(s.button->has_handler(&a, "pick"));
    s.button->attach(&a, "pick", s.note("a pick"));
    s.tap();
    EXPECT_EQ(s.log, (std::vector<std::string>{"b pick", "a use", "a pick"}));
}

TEST(Tap, ChangesDuringATapCountFromTheNextTap) {
    TapScene s;
    int owner = 0;
    // The first handler attaches one handler, detaches a later one on the same object and
    // one on the parent, and disarms itself: this tap still runs what was attached when it
    // arrived, and only that.
    s.button->attach(&owner, "first", [&](const Tap&) {
        s.log.push_back("first");
        // The closure goes on using its captures after this line, so the callable being run has to
        // outlive its own removal.
        s.button->detach(&owner, "first");
        s.button->detach(&owner, "second");
        s.inner->detach(&owner, "parent");
        s.button->attach(&owner, "late", s.note("late"));
        s.inner->attach(&owner, "late parent", s.note("late parent"));
    });
    s.button->attach(&owner, "second", s.note("second"));
    s.inner->attach(&owner, "parent", s.note("parent"));
    s.tap();
    EXPECT_EQ(s.log, (std::vector<std::string>{"first", "second", "parent"}));

    s.log.clear();
    // By now only the two late handlers are attached, one on the button and one on inner, so this
    // tap shows both that the removals took effect and that the additions did.
    s.tap();
    EXPECT_EQ(s.log, (std::vector<std::string>{"late", "late parent"}));
}

TEST(Tap, HandlersMayHideOrRemoveWhatWasTapped) {
    TapScene s;
    int owner = 0;
    // The button leaves the display and its only owner drops it during its own tap; the
    // handlers snapshotted for this tap still run, on live objects.
    std::weak_ptr<Clip> watch = s.button;
    // Captures the scene by reference. Capturing the button's shared pointer by value would make
    // the button own itself through its handler, and it would never be released.
    s.button->attach(&owner, "remove", [&](const Tap& t) {
        // Must come before the reset, since the raw pointer is taken from s.button, which is null
        // afterwards.
        s.inner->remove_child(s.button.get());
        s.button.reset();
        s.log.push_back("removed " + name_of(t.target));
    });
    s.button->attach(&owner, "after",
                     [&](const Tap& t) { s.log.push_back("after " + name_of(t.target)); });
    s.inner->attach(&owner, "parent", s.note("parent"));
    s.tap();
    EXPECT_EQ(s.log, (std::vector<std::string>{"removed button", "after button", "parent"}));
    // The dispatch held the last reference during the tap, so the button is freed when the tap
    // ends, not before and not later.
    EXPECT_TRUE(watch.expired());

    s.log.clear();
    s.tap();
    EXPECT_TRUE(s.log.empty());
}

TEST(Tap, OnlyTheTopmostObjectAndItsAncestorsRun) {
    TapScene s;
    int owner = 0;
    auto cover = tp::clip("cover", tp::rect(0, 0, 100, 100), 0, 0);
    // Added to the root after outer, so it lies above the button at (55, 55). The button is not an
    // ancestor of the cover and hears nothing.
    s.stage.root().add_child(cover);
    s.button->attach(&owner, "button", s.note("button"));
    cover->attach(&owner, "cover", s.note("cover"));
    s.tap();
    EXPECT_EQ(s.log, (std::vector<std::string>{"cover"}));

    // Made untappable, the cover lets the button below take the tap.
    s.log.clear();
    cover->set_tappable(false);
    s.tap();
    EXPECT_EQ(s.log, (std::vector<std::string>{"button"}));
}

}  // namespace

// Scripts aim by name where a player would tap: only the painted pixels on the stage count.
TEST(PaintedCentre, AimsAtWhatLiesOnTheStage) {
    struct Case {
        const char* what;
        double x, y;  // the 20 x 400 slat's top-left corner
        // False when no part of the slat is on the stage, in which case there is no point to aim
        // at.
        bool aimed;
        engine::Point centre;
    };
    // The centre is that of the visible part, not of the whole picture. At y = -300 the slat spans
    // -300..100, of which 0..100 shows, so the aim is y = 50; the full centre, -100, could not be
    // tapped. The last two cases only touch an edge: one starts at 540, the other ends at 0.
    const Case cases[] = {
        {"wholly on the stage", 100, 100, true, {110, 300}},
        {"half above the stage", 100, -300, true, {110, 50}},
        {"half past the left edge", -10, 100, true, {5, 300}},
        {"below the stage", 100, 540, false, {}},
        {"above the stage", 100, -400, false, {}},
    };
    for (const auto& c : cases) {
        Stage stage;
        auto slat = tp::clip("slat", tp::rect(0, 0, 20, 400), c.x, c.y);
        stage.root().add_child(slat);
        const auto at = Stage::painted_centre(*slat);
        ASSERT_EQ(at.has_value(), c.aimed) << c.what;
        if (!at) continue;
        EXPECT_NEAR(at->x, c.centre.x, 0.01) << c.what;
        EXPECT_NEAR(at->y, c.centre.y, 0.01) << c.what;
        // Feeds the point back into the hit test, so an aim that is numerically right but would
        // not select the slat still fails.
        EXPECT_EQ(name_of(stage.hit(at->x, at->y)), "slat") << c.what;
    }
}
