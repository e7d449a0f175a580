// The targets of the stage: what a tap can really reach, each with a point that reaches it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/display/stage.hpp"
#include "pictures.hpp"

namespace {

using engine::Clip;
using engine::ClipPtr;
using engine::Stage;
using engine::Tap;
namespace tp = test_pictures;

// A 40 x 40 button with a 10 x 10 label in it, a 20 x 20 lid that may lie over the button's
// centre, and a plain picture without handlers.
struct Scene {
    Stage stage;
    // Covers 100 to 140 both ways on the stage, so its centre is 120, 120. The label inside it
    // covers 115 to 125 and so lies over that centre.
    ClipPtr button = tp::clip("button", tp::rect(0, 0, 40, 40), 100, 100);
    ClipPtr label = tp::clip("label", tp::rect(15, 15, 10, 10));
    ClipPtr plain = tp::clip("plain", tp::rect(0, 0, 30, 30), 300, 300);
    // Built with the scene but not on the stage until a case adds it.
    ClipPtr lid = tp::clip("lid", tp::rect(0, 0, 20, 20), 110, 110);
    // Only its address matters: it stands for whoever attached the handler.
    int owner = 0;
    Scene() {
        stage.root().add_child(button);
        button->add_child(label);
        stage.root().add_child(plain);
        // The button alone gets a handler. The label has none, so a tap on it has to count for the
        // button beneath.
        button->attach(&owner, "press", [](const Tap&) {});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& t : stage.targets()) out.push_back(t.object->name());
        return out;
    }
};

TEST(StageTargets, WhatCountsAsATarget) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        std::vector<std::string> expected;
    };
    // The sheet covers 50 to 250 both ways, so all of the button lies under it. It has no handlers
    // and is no target itself, yet it still blocks taps, hence the empty list.
    const Case cases[] = {
        {"an object with handlers; a picture without none", [](Scene&) {}, {"button"}},
        {"a hidden one is none", [](Scene& s) { s.button->set_visible(false); }, {}},
        {"an untappable one is none", [](Scene& s) { s.button->set_tappable(false); }, {}},
        {"a child with handlers of its own is one too",
         [](Scene& s) { s.label->attach(&s.owner, "read", [](const Tap&) {}); },
         {"button", "label"}},
        {"one off the stage is none", [](Scene& s) { s.button->set_pos(-100, -100); }, {}},
        {"one wholly under another is none",
         [](Scene& s) {
             s.stage.root().add_child(tp::clip("sheet", tp::rect(0, 0, 200, 200), 50, 50));
         },
         {}},
        {"alpha 0 still takes taps", [](Scene& s) { s.button->set_alpha(0); }, {"button"}},
        {"scaled to nothing is none", [](Scene& s) { s.button->set_scale(0); }, {}},
    };
    for (const auto& c : cases) {
        // A new scene for each case, so one change can't carry over into the next.
        Scene s;
        c.change(s);
        EXPECT_EQ(s.names(), c.expected) << c.what;
    }
}

TEST(StageTargets, ThePointReallyReachesTheTarget) {
    struct Case {
        const char* what;
        bool lid;
        double x, y;
    };
    // An x of -1 means that no exact point is expected, only one that works.
    const Case cases[] = {
        {"open: the painted centre", false, 120, 120},
        // The lid covers 110..130; the nearest reachable painted point lies beside it.
        {"covered in the middle: a point beside the lid", true, -1, -1},
    };
    for (const auto& c : cases) {
        Scene s;
        if (c.lid) s.stage.root().add_child(s.lid);
        const auto t = s.stage.targets();
        // t[0] is read below, so an empty list must stop the test here.
        ASSERT_EQ(t.size(), 1u) << c.what;
        if (c.x >= 0) {
            // Half a pixel of room, so either the edge or the middle of the centre pixel will do.
            EXPECT_NEAR(t[0].at.x, c.x, 0.51) << c.what;
            EXPECT_NEAR(t[0].at.y, c.y, 0.51) << c.what;
        }
        // A real tap there runs the button's handler.
        int taps = 0;
        // Added beside "press" under another owner, after the targets were taken, so it can't
        // affect which point was chosen.
        s.button->attach(&taps, "count", [&](const Tap&) { ++taps; });
        s.stage.tap(t[0].at.x, t[0].at.y);
        EXPECT_EQ(taps, 1) << c.what;
        if (c.lid) {
            const bool under_lid =
                t[0].at.x >= 110 && t[0].at.x < 130 && t[0].at.y >= 110 && t[0].at.y < 130;
            EXPECT_FALSE(under_lid) << c.what;
        }
    }
}

}  // namespace
