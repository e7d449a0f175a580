// A screen visit's working fields live exactly as long as the visit: made at entry, dropped when
// the screen is left, fresh on every return; whatever outlives a visit (a tap on a stale object,
// a tween's end) never acts on a later one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/stage.hpp"
#include "game/interaction/panels.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/registry.hpp"
#include "support/headless_game.hpp"

namespace {

struct Count {
    int alive = 0, made = 0, left = 0;
};

struct Fields {
    explicit Fields(Count* c = nullptr) : count(c) {}
    ~Fields() {
        if (count) --count->alive;
    }
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;
    Count* count;
    int taps = 0;
};

// The registry as the screen entries drive it: `a` keeps fields, `b` keeps none.
struct Visits {
    Visits() {
        r.visit<Fields>(
            "a",
            [this](const std::shared_ptr<Fields>& f) {
                f->count = &count;
                ++count.alive;
                ++count.made;
                seen.push_back(f);
            },
            [this](Fields&) { ++count.left; });
        r.setup("b", [this] { ++plain; });
    }
    void show(const std::string& next) {
        r.run_leave(shown);
        shown = next;
        r.run_setup(next);
    }
    game::Registry r;
    Count count;
    int plain = 0;
    std::string shown = "title";
    std::vector<std::weak_ptr<Fields>> seen;
};

TEST(Visits, StateIsMadeAtEntryHeldWhileShownAndDroppedAtLeave) {
    Visits v;
    v.show("a");
    ASSERT_EQ(v.count.made, 1);
    auto held = v.r.current<Fields>("a");
    ASSERT_TRUE(held);
    EXPECT_EQ(held, v.seen[0].lock()) << "the set-up works on the visit the registry holds";
    EXPECT_TRUE(v.r.shown(held.get()));
    EXPECT_FALSE(v.r.current<Fields>("b")) << "only the screen shown has a visit";
    held.reset();

    // Left for a screen without fields, for a close-up or menu (no set-up at all), or for
    // itself: each time the visit goes, after its leave step.
    struct Case {
        const char* next;
        int plain_runs;
    };
    for (const Case& c : {Case{"b", 1}, Case{"cu_Letter", 0}, Case{"a", 0}}) {
        Visits w;
        w.show("a");
        w.show(c.next);
        EXPECT_EQ(w.count.left, 1) << c.next;
        EXPECT_TRUE(w.seen[0].expired()) << "dropped when left for " << c.next;
        EXPECT_EQ(w.plain, c.plain_runs) << c.next;
        EXPECT_EQ(w.count.alive, std::string(c.next) == "a" ? 1 : 0) << c.next;
    }
}

TEST(Visits, EachEntryStartsFromFreshState) {
    Visits v;
    v.show("a");
    v.r.current<Fields>("a")->taps = 5;
    v.show("b");
    v.show("a");
    ASSERT_EQ(v.count.made, 2);
    EXPECT_EQ(v.r.current<Fields>("a")->taps, 0);
    EXPECT_EQ(v.count.alive, 1) << "the first visit's state is gone, not kept beside the new";
}

TEST(Visits, WhatOutlivesAVisitNeverActsOnALaterOne) {
    Visits v;
    v.show("a");
    auto first = v.r.current<Fields>("a");
    int ran = 0;
    // A tap handler (with its argument) and a tween's end, both made on the first visit.
    auto tap = v.r.in_visit(first, [&](const std::shared_ptr<Fields>& f, int by) {
        f->taps += by;
        ++ran;
    });
    auto done = v.r.in_visit(first, [&](const std::shared_ptr<Fields>& f) {
        ++f->taps;
        ++ran;
    });
    tap(2);
    done();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(first->taps, 3);

    // A late completion may keep its own visit to finish on: that visit is no longer shown.
    std::shared_ptr<Fields> kept = std::move(first);
    v.show("b");
    v.show("a");
    tap(2);
    done();
    EXPECT_EQ(ran, 2) << "left and entered again: the old visit's wrappers do nothing";
    EXPECT_EQ(kept->taps, 3);
    const auto second = v.r.current<Fields>("a");
    EXPECT_NE(second, kept);
    EXPECT_EQ(second->taps, 0) << "nothing of the old visit reached the new one";
    EXPECT_FALSE(v.r.shown(kept.get()));
    EXPECT_TRUE(v.r.shown(second.get()));
    kept.reset();
    EXPECT_EQ(v.count.alive, 1);
}

// ---- Late completions in the game ---------------------------------------------------------------

struct Game : test_support::HeadlessGame {
    Game() : HeadlessGame(test_support::temp_store("visits")) {
        root.initialise_new_game_objects();
    }
    engine::DisplayObject& find(const std::string& name) { return root.screen().find(name); }
    void tap_at(double x, double y) {
        app.frame(1.0 / 15);
        app.stage().tap(x, y);
    }
    // One displayed frame, then the tap (as every tap here).
    void tap_at(const engine::DisplayObject& o) {
        const auto c = engine::Stage::painted_centre(o);
        ASSERT_TRUE(c) << o.name();
        tap_at(c->x, c->y);
    }
    void close_panel() {
        ASSERT_FALSE(root.panels_part().open().empty());
        tap_at(*root.panels_part().open().back().panel);
        EXPECT_TRUE(root.panels_part().open().empty());
    }
    // Leaves for `via` and comes straight back: the same screen, a new visit.
    void leave_and_return(const std::string& via) {
        const std::string here = root.shown_label();
        root.show_screen(via);
        root.show_screen(here);
    }
};

// Where a player taps a disc: low on the slat, which lies on the stage at every height. A
// slide and a swap take 0.5 s: they end on the 8th frame after the tap that starts them.
constexpr double kDiscTapY = 270;

TEST(Visits, ASlideBegunBeforeLeavingArmsNoDiscOfTheNextVisit) {
    Game g;
    g.root.show_screen("puzzle13");
    g.close_panel();
    const double d2 = g.find("p13_D2").x(), d3 = g.find("p13_D3").x(), d4 = g.find("p13_D4").x();
    g.tap_at(d2, kDiscTapY);  // frame 0: the old visit's slide
    g.leave_and_return("scene12");
    g.close_panel();  // frame 1
    g.frames(2);
    g.tap_at(d3, kDiscTapY);  // frame 4: this visit's slide, until frame 12
    const double d3_from = g.find("p13_D3").y();
    const double d4_rest = g.find("p13_D4").y();
    g.frames(4);
    g.tap_at(d4, kDiscTapY);  // frame 9: the old slide has ended, this one has not
    g.frames(10);
    EXPECT_EQ(g.find("p13_D4").y(), d4_rest) << "the old slide's end armed this visit's discs";
    EXPECT_NE(g.find("p13_D3").y(), d3_from) << "this visit's own slide ends as usual";
    g.tap_at(d4, kDiscTapY);
    g.frames(10);
    EXPECT_NE(g.find("p13_D4").y(), d4_rest) << "this visit's own slide arms the discs again";
}

TEST(Visits, ASwapBegunBeforeLeavingArmsNoTileOfTheNextVisit) {
    Game g;
    g.root.set_item_state("block", "used");
    g.root.show_screen("puzzle06");
    g.tap_at(g.find("p06_T1"));
    g.tap_at(g.find("p06_T2"));  // frame 0: the old visit's swap
    g.leave_and_return("scene06");
    g.frames(1);
    g.tap_at(g.find("p06_T3"));
    g.tap_at(g.find("p06_T4"));  // frame 3: this visit's swap, until frame 11
    g.frames(5);
    g.tap_at(g.find("p06_T5"));  // frame 9: the old swap has ended, this one has not
    EXPECT_EQ(g.find("p06_T5").alpha(), 1) << "the old swap's end armed this visit's tiles";
    g.frames(4);
    g.tap_at(g.find("p06_T5"));
    EXPECT_NE(g.find("p06_T5").alpha(), 1) << "this visit's own swap arms the tiles again";
}

}  // namespace
