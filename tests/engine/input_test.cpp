// Presses, holds and key names: a hold is never also a tap that did something.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/app/input.hpp"
#include "engine/display/stage.hpp"
#include "pictures.hpp"

namespace {

using engine::Key;
using engine::Pointer;
namespace tp = test_pictures;

// A button with a handler at (100..140, 100..140) over a plain floor that takes no taps.
struct Board {
    engine::Stage stage;
    engine::ClipPtr floor = tp::clip("floor", tp::rect(0, 0, 960, 540), 0, 0);
    engine::ClipPtr button = tp::clip("button", tp::rect(0, 0, 40, 40), 100, 100);
    // Declared after `stage`, since members are built in the order they are declared and this one
    // is given the stage.
    Pointer pointer{stage};
    int taps = 0, holds = 0, presses = 0;
    // Only its address is used, as the owner given with each handler.
    int owner = 0;
    Board() {
        // The floor goes in first, so the button lies over it and a press at (120, 120) meets the
        // button.
        stage.root().add_child(floor);
        stage.root().add_child(button);
        // The handlers capture `this`, so a board has to stay where it was built: those of a copy
        // would go on counting on the first board.
        button->attach(&owner, "press", [this](const engine::Tap&) { ++taps; });
        pointer.on_hold([this](engine::Point) { ++holds; });
        pointer.on_press([this] { ++presses; });
    }
    // 15 frames a second for `seconds`.
    void frames(double seconds) {
        // The 1e-9 keeps rounding in the running sum from adding a frame. 0.6 seconds gives 9
        // frames; 0.3 falls between 4 and 5 and gives 5, a third of a second.
        for (double t = 0; t + 1e-9 < seconds; t += 1.0 / 15) pointer.advance(1.0 / 15);
    }
};

TEST(Pointer, PressesTapHoldsOnlyWhereNothingIsTapped) {
    struct Case {
        const char* what;
        std::function<void(Board&)> act;
        int taps, holds;
    };
    // (120, 120) is on the button and (400, 300) on bare floor. The two numbers ending each case
    // are the taps and holds expected.
    const Case cases[] = {
        {"a press on a button taps it at once", [](Board& b) { b.pointer.press(120, 120); }, 1, 0},
        {"held on a button it stays one tap and no hold",
         [](Board& b) {
             b.pointer.press(120, 120);
             b.frames(2);
         },
         1, 0},
        {"held still on the floor for half a second it is a hold",
         [](Board& b) {
             b.pointer.press(400, 300);
             b.frames(0.6);
         },
         0, 1},
        {"one hold however long it lasts",
         [](Board& b) {
             b.pointer.press(400, 300);
             b.frames(3);
         },
         0, 1},
        {"lifted too soon it is nothing",
         [](Board& b) {
             b.pointer.press(400, 300);
             b.frames(0.3);
             b.pointer.release();
             // Long enough for a hold by itself, so a count of 0 shows that the release ended the
             // wait.
             b.frames(1);
         },
         0, 0},
        {"a small wobble still holds",
         [](Board& b) {
             b.pointer.press(400, 300);
             // About 7 units from the press, against 40 in the next case: the slack allowed lies
             // between the two.
             b.pointer.move(405, 305);
             b.frames(0.6);
         },
         0, 1},
        {"a finger that wanders off does not",
         [](Board& b) {
             b.pointer.press(400, 300);
             b.pointer.move(440, 300);
             b.frames(0.6);
         },
         0, 0},
        {"a press off the stage is nothing",
         [](Board& b) {
             b.pointer.press(-5, 300);
             b.frames(1);
         },
         0, 0},
        {"a press that is not a number is nothing",
         [](Board& b) {
             // NaN makes every ordered comparison false, so a check that only turned away x below
             // 0 or past the width would let it through.
             b.pointer.press(std::numeric_limits<double>::quiet_NaN(), 300);
             b.frames(1);
         },
         0, 0},
    };
    for (const auto& c : cases) {
        // A new board for each case, so the counts start at 0 and no press is carried over.
        Board b;
        c.act(b);
        EXPECT_EQ(b.taps, c.taps) << c.what;
        EXPECT_EQ(b.holds, c.holds) << c.what;
    }
}

TEST(Pointer, ThePressHookRunsBeforeTheTap) {
    Board b;
    int seen_at_tap = -1;
    // -1 would mean the tap never came, 0 that it ran ahead of the hook.
    b.button->attach(&b.owner, "look", [&](const engine::Tap&) { seen_at_tap = b.presses; });
    b.pointer.press(120, 120);
    EXPECT_EQ(seen_at_tap, 1);
}

TEST(Pointer, AButtonThatGoesAwayOnItsTapLeavesNoHold) {
    // Asked before the tap: what the finger came down on, not the floor the tap left under it.
    Board b;
    b.button->attach(&b.owner, "vanish", [&](const engine::Tap&) { b.button->set_visible(false); });
    b.pointer.press(120, 120);
    // Twice the half second a hold takes, with only the floor now showing at (120, 120).
    b.frames(1);
    EXPECT_EQ(b.taps, 1);
    EXPECT_EQ(b.holds, 0);
}

TEST(Keys, NamesAsScriptsWriteThem) {
    struct Case {
        const char* name;
        Key key;
        bool shift;
    };
    // Case counts, and a name not known gives Key::Other. The "Shift+" prefix is read apart from
    // the rest, so it sets shift even with nothing after it.
    const Case cases[] = {
        {"Tab", Key::Tab, false},          {"Shift+Tab", Key::Tab, true},
        {"Up", Key::Up, false},            {"Down", Key::Down, false},
        {"Left", Key::Left, false},        {"Right", Key::Right, false},
        {"Enter", Key::Enter, false},      {"Space", Key::Space, false},
        {"Escape", Key::Escape, false},    {"Backspace", Key::Backspace, false},
        {"A", Key::Other, false},          {"Shift+Z", Key::Other, true},
        {"tab", Key::Other, false},        {"", Key::Other, false},
        {"Shift+", Key::Other, true},
    };
    for (const auto& c : cases) {
        const auto k = engine::key_from_name(c.name);
        EXPECT_EQ(k.key, c.key) << c.name;
        EXPECT_EQ(k.shift, c.shift) << c.name;
    }
    EXPECT_EQ(engine::key_name(Key::Backspace), "Backspace");
}

}  // namespace
