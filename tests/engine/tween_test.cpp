// Easings, tweens and their composition, advanced by elapsed time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/tween/tween.hpp"
#include "pictures.hpp"

namespace {

using engine::Ease;
using engine::Prop;
using engine::PropTo;
using engine::TweenPlayer;
namespace tp = test_pictures;

// Checks the easing curves against known values, then plays tweens, waits, calls and groups on a
// player that moves only when it is told how much time has passed. Actions are built first and
// handed to the player, and each advance changes clip properties and runs callbacks that record
// their order. The tests centre on time that does not line up with frames: how leftover time
// passes on to the next step, when start values are read and when callbacks fire. They also cover
// callbacks that start or stop tweens, and how long a tween holds on to its target.
TEST(Easing, EndsAndKnownValues) {
    const Ease all[] = {Ease::Linear, Ease::CubicIn, Ease::CubicOut, Ease::ElasticOut};
    struct Span {
        double b, c, d;
    };
    for (const Span s : {Span{0, 1, 1}, Span{10, -30, 0.8}, Span{-5, 120, 2.5}}) {
        for (Ease e : all) {
            EXPECT_DOUBLE_EQ(engine::ease(e, 0, s.b, s.c, s.d), s.b) << static_cast<int>(e);
            EXPECT_DOUBLE_EQ(engine::ease(e, s.d, s.b, s.c, s.d), s.b + s.c) << static_cast<int>(e);
        }
    }
    struct Case {
        Ease e;
        double t, expected;  // over b = 10, c = 80, d = 2
    };
    // Values come out as start plus change times a fraction. The elastic case has t/d = 0.2 / 2 =
    // 0.1 and gives 10 + 80 * (1 + 1/2 * 1/2) = 110, which is 20 beyond the end value of 90.
    const Case mids[] = {
        {Ease::Linear, 0.5, 30},
        {Ease::CubicIn, 1, 10 + 80.0 / 8},       // (1/2)^3
        {Ease::CubicIn, 0.5, 10 + 80.0 / 64},    // (1/4)^3
        {Ease::CubicOut, 1, 10 + 80.0 * 7 / 8},  // 1 - (1/2)^3
        {Ease::CubicOut, 1.5, 10 + 80.0 * 63 / 64},
        // At a tenth of the way: 2^-1 * sin(pi/6) above the end, with period 0.3 of the
        // duration and amplitude equal to the change.
        {Ease::ElasticOut, 0.2, 10 + 80 * 1.25},
    };
    for (const auto& m : mids)
        EXPECT_NEAR(engine::ease(m.e, m.t, 10, 80, 2), m.expected, 1e-9)
            << static_cast<int>(m.e) << " at " << m.t;
}

TEST(Easing, ElasticOutOvershootsAndSettles) {
    double highest = -1e9, lowest = 1e9;
    // Leaves out both ends, which are exact by rule and say nothing about the shape between them.
    for (int i = 1; i < 1000; ++i) {
        const double v = engine::ease(Ease::ElasticOut, i / 1000.0, 0, 100, 1);
        highest = std::max(highest, v);
        // The curve climbs from 0, so early values lie below 100 in any case. Skipping the first
        // fifth leaves only dips that follow the first overshoot.
        if (i > 200) lowest = std::min(lowest, v);
    }
    // A tenth of the way in, the curve is already at 125.
    EXPECT_GT(highest, 120);  // well past the end
    // At 0.3 the swing is 2^-3 * sin(3 pi/2), which puts the value at 87.5.
    EXPECT_LT(lowest, 100);   // and back below it
    // The swing is bounded by 100 * 2^-9.99, about 0.098, so the tolerance of 0.1 is only just
    // wide enough.
    EXPECT_NEAR(engine::ease(Ease::ElasticOut, 0.999, 0, 100, 1), 100, 0.1);
}

// One object, its state and what has run so far, sampled at a moment.
struct Sample {
    double x, y, alpha, rot, sx;
    std::vector<std::string> log;
};

// A busy animation: eases, a wait, a parallel group, calls and relative ends, with
// durations that a fixed frame step does not divide evenly.
struct Busy {
    engine::ClipPtr o = tp::frames("o", 1);
    std::vector<std::string> log;
    TweenPlayer player;
    Busy() {
        // The callbacks hold the address of this object, so a Busy must not be copied or moved
        // once it is built.
        auto note = [this](std::string s) { return [this, s] { log.push_back(s); }; };
        // The steps last 0.4, 0.25, 0.5 (the longer part of the group), 0.7 and 0.2 s, 2.05 s in
        // all.
        player.run(engine::sequence({
            engine::tween(o, 0.4, {{Prop::X, 100}}, Ease::CubicOut, note("slid")),
            engine::wait(0.25),
            engine::parallel({
                engine::tween(o, 0.5, {{Prop::Y, 50, std::nullopt, true}}, Ease::Linear,
                              note("dropped")),
                engine::tween(o, 0.35, {{Prop::Alpha, 0.2}}, Ease::CubicIn, note("faded")),
            }),
            engine::call(note("between")),
            engine::tween(o, 0.7, {{Prop::Rotation, 90}, {Prop::ScaleX, 2}}, Ease::ElasticOut,
                          note("turned")),
            engine::tween(o, 0.2, {{Prop::X, -40, std::nullopt, true}}, Ease::Linear, note("back")),
        }));
    }
    // Copies the log too, so a sample keeps the state of its moment while the animation goes on.
    Sample sample() const { return {o->x(), o->y(), o->alpha(), o->rotation(), o->scale_x(), log}; }
};

TEST(Tween, SameResultsAt15And30FramesPerSecond) {
    Busy slow, fast;
    // 45 steps of 1/15 s make 3 s, well past the 2.05 s the animation needs, so the final state is
    // compared as well.
    for (int frame = 1; frame <= 45; ++frame) {
        // The wait ends at 0.65 s, inside a frame at both rates. The results agree only if the
        // rest of that frame, about 0.017 s, is given to the next step and not dropped.
        slow.player.advance(1.0 / 15);
        fast.player.advance(1.0 / 30);
        fast.player.advance(1.0 / 30);
        const Sample a = slow.sample(), b = fast.sample();
        const double t = frame / 15.0;
        EXPECT_NEAR(a.x, b.x, 1e-9) << "at " << t;
        EXPECT_NEAR(a.y, b.y, 1e-9) << "at " << t;
        EXPECT_NEAR(a.alpha, b.alpha, 1e-9) << "at " << t;
        EXPECT_NEAR(a.rot, b.rot, 1e-9) << "at " << t;
        EXPECT_NEAR(a.sx, b.sx, 1e-9) << "at " << t;
        EXPECT_EQ(a.log, b.log) << "at " << t;
    }
    EXPECT_EQ(slow.log.size(), 6u);
    // The slide ends at 100 and the last step moves 40 back from there.
    EXPECT_DOUBLE_EQ(slow.o->x(), 60);
}

TEST(Tween, EndsOnTheFrameThatReachesItsDuration) {
    // Frame steps add up with rounding error; a tween as long as a whole number of frames
    // still ends on that frame, not one later.
    struct Case {
        double duration;
        int fps;
    };
    const Case cases[] = {{0.2, 30}, {0.4, 30}, {0.5, 30}, {0.9, 30},
                          {0.4, 15}, {0.2, 15}, {1.0, 15}, {3.0, 30}};
    for (const auto& c : cases) {
        // Rounds because the product may come out just below a whole number, which a plain cast
        // would cut to one frame too few.
        const int frames = static_cast<int>(std::lround(c.duration * c.fps));
        for (bool as_wait : {false, true}) {
            auto o = tp::frames("o", 1);
            int ended = 0;
            TweenPlayer player;
            auto step =
                as_wait ? engine::wait(c.duration) : engine::tween(o, c.duration, {{Prop::X, 10}});
            player.run(engine::sequence({step, engine::call([&] { ++ended; })}));
            for (int i = 0; i < frames - 1; ++i) player.advance(1.0 / c.fps);
            // Guards the other side: whatever tolerance absorbs the rounding error must not end
            // the step a whole frame early.
            EXPECT_EQ(ended, 0) << c.duration << " s at " << c.fps << (as_wait ? " wait" : "");
            player.advance(1.0 / c.fps);
            EXPECT_EQ(ended, 1) << c.duration << " s at " << c.fps << (as_wait ? " wait" : "");
            if (!as_wait) {
                EXPECT_DOUBLE_EQ(o->x(), 10);
            }
        }
    }
}

TEST(Tween, OneLongGapRunsEveryCallbackOnceInOrder) {
    auto o = tp::frames("o", 1);
    std::vector<std::string> log;
    auto note = [&](std::string s) { return [&log, s] { log.push_back(s); }; };
    TweenPlayer player;
    player.run(engine::sequence({
        engine::tween(o, 1, {{Prop::X, 100}}, Ease::CubicIn, note("a")),
        engine::call(note("b")),
        engine::parallel({
            engine::tween(o, 0.5, {{Prop::Y, 30}}, Ease::Linear, note("c short")),
            engine::sequence({engine::wait(1), engine::call(note("c seq"))}),
            engine::tween(o, 2, {{Prop::Alpha, 0}}, Ease::Linear, note("c long")),
        }),
        engine::wait(3),
        engine::sequence({engine::call(note("d")), engine::tween(o, 1, {{Prop::Rotation, 45}},
                                                                 Ease::ElasticOut, note("e"))}),
        engine::call(note("f")),
    }));
    // The sequence lasts 1 + 2 + 3 + 1 = 7 s, so this single advance crosses every boundary in it.
    // Inside the group the ends fall at 1.5, 2 and 3 s, which gives the order c short, c seq, c
    // long.
    player.advance(100);
    const std::vector<std::string> all{"a", "b", "c short", "c seq", "c long", "d", "e", "f"};
    EXPECT_EQ(log, all);
    EXPECT_DOUBLE_EQ(o->x(), 100);
    EXPECT_DOUBLE_EQ(o->y(), 30);
    EXPECT_DOUBLE_EQ(o->alpha(), 0);
    EXPECT_DOUBLE_EQ(o->rotation(), 45);
    EXPECT_EQ(player.size(), 0u);
    player.advance(100);
    // A finished sequence has left the player, so more time does not run its callbacks again.
    EXPECT_EQ(log, all);
}

TEST(Tween, StartValuesAreReadWhenTheTweenFirstPlays) {
    struct Case {
        const char* what;
        PropTo prop;
        double before_run;  // x set after building, before running
        double half, end;   // x after 0.5 s and after 1 s (linear over 1 s)
    };
    // After the property and the end value come an optional start and a flag that makes the end
    // relative to the start. A relative 20 from x = 40 passes 50 and ends at 60.
    const Case cases[] = {
        {"absolute end", {Prop::X, 100}, 40, 70, 100},
        {"relative end", {Prop::X, 20, std::nullopt, true}, 40, 50, 60},
        {"relative end, negative", {Prop::X, -120, std::nullopt, true}, 200, 140, 80},
        {"given start wins", {Prop::X, 100, 0.0}, 40, 50, 100},
    };
    for (const auto& c : cases) {
        auto o = tp::frames("o", 1);
        // A decoy: if the start were read while building, the relative case would run from 5 to 25
        // and not from 40 to 60.
        o->set_x(5);
        auto t = engine::tween(o, 1, {c.prop});
        o->set_x(c.before_run);
        TweenPlayer player;
        player.run(t);
        player.advance(0.5);
        EXPECT_NEAR(o->x(), c.half, 1e-9) << c.what;
        player.advance(0.5);
        EXPECT_NEAR(o->x(), c.end, 1e-9) << c.what;
    }

    // In a sequence, each step reads its start when the sequence reaches it.
    auto door = tp::frames("door", 1);
    door->set_y(300);
    TweenPlayer player;
    player.run(engine::sequence({
        engine::wait(1),
        engine::call([&] { door->set_y(500); }),
        engine::tween(door, 1, {{Prop::Y, -120, std::nullopt, true}}),
    }));
    // The wait uses 1 s, the call moves the door to 500 and the tween gets the remaining 0.5 s,
    // half of -120, hence 440. A start read when the sequence was built would give 240.
    player.advance(1.5);
    EXPECT_NEAR(door->y(), 440, 1e-9);
    player.advance(0.5);
    EXPECT_NEAR(door->y(), 380, 1e-9);
}

TEST(Tween, ParallelGroupsEndWithTheirLongestPart) {
    // The same group and follower, stepped in different ways: the follower always starts
    // when the longest part (1.5 s) ends.
    const std::vector<std::vector<double>> steppings = {
        {1.75}, {0.25, 1.5}, {0.5, 0.5, 0.5, 0.25}, {1.6, 0.15}, {1.0, 0.75},
    };
    for (const auto& steps : steppings) {
        auto o = tp::frames("o", 1);
        int group_done = 0;
        TweenPlayer player;
        player.run(engine::sequence({
            engine::parallel({engine::tween(o, 0.5, {{Prop::X, 10}}),
                              engine::tween(o, 1.5, {{Prop::Y, 10}}), engine::wait(1.0)}),
            engine::call([&] { ++group_done; }),
            engine::tween(o, 1, {{Prop::Alpha, 0}}),
        }));
        std::string pattern;
        double elapsed = 0;
        for (double s : steps) {
            pattern += std::to_string(s) + " ";
            player.advance(s);
            elapsed += s;
            // A step that lands exactly on 1.5 s must already count as the end of the group, as in
            // the stepping with three halves.
            EXPECT_EQ(group_done, elapsed >= 1.5 ? 1 : 0) << pattern;
        }
        // Every stepping adds up to 1.75 s, so the fade has had 0.25 s of its 1 s however the time
        // was cut. This fails if time past the end of the group is lost.
        EXPECT_NEAR(o->alpha(), 0.75, 1e-9) << pattern;
        EXPECT_DOUBLE_EQ(o->y(), 10) << pattern;
    }
}

TEST(Tween, ATweenStartedByACallbackStartsThenAndTakesTimeFromTheNextAdvance) {
    auto o = tp::frames("o", 1);
    TweenPlayer player;
    engine::ActionPtr started;
    player.run(engine::tween(o, 1, {{Prop::X, 100}}, Ease::Linear, [&] {
        started = engine::tween(o, 1, {{Prop::X, 100, std::nullopt, true}});
        // Adds to the player while it is in the middle of an advance, so the running pass has to
        // tolerate new entries.
        player.run(started);
        // Moved after the start: the new tween has read its start (100) already.
        o->set_x(0);
    }));
    player.advance(1.5);  // the first ends 0.5 s into this advance
    ASSERT_TRUE(started);
    EXPECT_TRUE(player.running(started));
    // The rest of that advance was not the new tween's time.
    player.advance(0.25);
    // A quarter of the way from 100 to 200. Counting the leftover 0.5 s would give 175, and
    // reading the start only now would give 25.
    EXPECT_NEAR(o->x(), 125, 1e-9);
    player.advance(0.75);
    EXPECT_NEAR(o->x(), 200, 1e-9);
    EXPECT_FALSE(player.running(started));
}

TEST(Tween, ACallbackMayStopAnotherRunningTween) {
    auto a = tp::frames("a", 1), b = tp::frames("b", 1);
    TweenPlayer player;
    // Built before the other tween so that its callback can name it.
    auto slow = engine::tween(b, 2, {{Prop::X, 100}});
    // This one is run first, so its callback fires before the advance gets to slow. In the
    // opposite order slow would already have moved to 50 when it was stopped.
    player.run(engine::tween(a, 0.5, {{Prop::X, 10}}, Ease::Linear, [&] { player.stop(slow); }));
    player.run(slow);
    player.advance(1);
    EXPECT_FALSE(player.running(slow));
    EXPECT_DOUBLE_EQ(b->x(), 0);  // stopped before this advance reached it
    player.advance(1);
    EXPECT_DOUBLE_EQ(b->x(), 0);
}

TEST(Tween, KeepsItsTargetAliveToTheEnd) {
    auto panel = tp::frames("panel", 1);
    std::weak_ptr<engine::Clip> watch = panel;
    bool ended = false;
    TweenPlayer player;
    player.run(engine::tween(panel, 1, {{Prop::ScaleX, 0}, {Prop::Alpha, 0}}, Ease::CubicOut, [&] {
        // Set before the assertion below, which on failure leaves only this callback and not the
        // test.
        ended = true;
        auto p = watch.lock();
        ASSERT_TRUE(p);
        // The end values are in place before the callback runs.
        EXPECT_DOUBLE_EQ(p->scale_x(), 0);
    }));
    // From here the running tween holds the only strong reference to the panel; the callback uses
    // just the weak one.
    panel.reset();  // the screen that held it is gone
    player.advance(0.5);
    ASSERT_FALSE(watch.expired());
    EXPECT_GT(watch.lock()->alpha(), 0);
    player.advance(0.5);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(watch.expired());  // and lets it go once it has ended
}

TEST(Tween, ZeroLengthTweensSetTheirEndAtOnce) {
    auto o = tp::frames("o", 1);
    int done = 0;
    TweenPlayer player;
    player.run(engine::tween(o, 0, {{Prop::X, 42}}, Ease::ElasticOut, [&] { ++done; }));
    // No advance has been made: running the tween is enough to apply its end, call back and leave
    // the player. Dividing elapsed time by a duration of 0 would give NaN here, not 42.
    EXPECT_DOUBLE_EQ(o->x(), 42);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(player.size(), 0u);
}

}  // namespace
