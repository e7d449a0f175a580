// Clip frames, labels, playing, frame actions and angles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/stage.hpp"
#include "pictures.hpp"

namespace {

using engine::Clip;
using engine::ClipPtr;
namespace tp = test_pictures;

TEST(Clip, FrameNumbersOutsideTheRangeShowTheNearestEnd) {
    struct Case {
        int asked, shown;
    };
    const Case cases[] = {{1, 1}, {3, 3}, {4, 4}, {5, 4}, {100, 4}, {0, 1}, {-7, 1}};
    for (const auto& c : cases) {
        auto clip = tp::frames("c", 4, {"one", "two", "three", "four"});
        clip->goto_frame(2);
        clip->goto_frame(c.asked);
        EXPECT_EQ(clip->current_frame(), c.shown) << "asked for frame " << c.asked;
        EXPECT_EQ(clip->current_label(),
                  (std::vector<std::string>{"one", "two", "three", "four"}[c.shown - 1]));
    }
}

TEST(Clip, GotoLabelShowsTheLabelledFrame) {
    auto clip = tp::frames("light", 3, {"off", "green", "red"});
    EXPECT_TRUE(clip->has_label("red"));
    EXPECT_FALSE(clip->has_label("blue"));
    clip->goto_label("red");
    EXPECT_EQ(clip->current_frame(), 3);
    clip->goto_label("off");
    EXPECT_EQ(clip->current_frame(), 1);
    EXPECT_EQ(clip->current_label(), "off");
    clip->goto_label("green");
    EXPECT_EQ(clip->current_label(), "green");
}

TEST(ClipDeathTest, GotoAMissingLabelNamesTheClip) {
    auto clip = tp::frames("lion", 2, {"a", "b"});
    EXPECT_DEATH(clip->goto_label("nowhere"), "lion.*nowhere");
}

TEST(Clip, PlayingWrapsFromTheLastFrameToTheFirst) {
    engine::Stage stage;
    auto holder = std::make_shared<Clip>("holder");
    auto water = tp::frames("water", 3);
    holder->add_child(water);
    stage.root().add_child(holder);

    water->play();
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        stage.advance_clips();
        seen.push_back(water->current_frame());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2, 3, 1, 2}));

    // Stopped, it stays; a one-frame clip that plays stays on its frame.
    water->stop();
    stage.advance_clips();
    EXPECT_EQ(water->current_frame(), 2);
    auto still = tp::frames("still", 1);
    stage.root().add_child(still);
    still->play();
    stage.advance_clips();
    EXPECT_EQ(still->current_frame(), 1);
}

TEST(Clip, FrameActionsRunOnArrival) {
    engine::Stage stage;
    auto clip = tp::frames("frog", 4);
    stage.root().add_child(clip);
    std::vector<std::string> log;
    clip->set_frame_action(2, [&] { log.push_back("2"); });
    clip->set_frame_action(4, [&] { log.push_back("4"); });

    // By playing: each arrival runs the action, also after wrapping round.
    clip->play();
    for (int i = 0; i < 5; ++i) stage.advance_clips();  // 2 3 4 1 2
    EXPECT_EQ(log, (std::vector<std::string>{"2", "4", "2"}));

    // By a jump, including a jump past the end, which arrives at the last frame.
    log.clear();
    clip->stop();
    clip->goto_frame(4);
    clip->goto_frame(1);
    clip->goto_frame(99);
    EXPECT_EQ(log, (std::vector<std::string>{"4", "4"}));

    // An action removed no longer runs.
    log.clear();
    clip->set_frame_action(4, nullptr);
    clip->goto_frame(1);
    clip->goto_frame(4);
    EXPECT_TRUE(log.empty());
}

TEST(Clip, AFrameActionThatStopsTheClipHoldsItThere) {
    engine::Stage stage;
    auto intro = tp::frames("intro", 5);
    stage.root().add_child(intro);
    intro->set_frame_action(3, [&] { intro->stop(); });
    intro->play();
    for (int i = 0; i < 6; ++i) stage.advance_clips();
    EXPECT_EQ(intro->current_frame(), 3);
    EXPECT_FALSE(intro->playing());
}

TEST(Clip, AFrameActionMayTakeItsClipOffTheDisplay) {
    // The last frame of a one-shot animation removes it; the stage drops its last reference
    // while stepping it, and stepping must go on safely with the other clips.
    engine::Stage stage;
    auto before = tp::frames("before", 3);
    auto shot = tp::frames("shot", 2);
    auto after = tp::frames("after", 3);
    auto inside = tp::frames("shot_child", 2);
    shot->add_child(inside);
    for (auto& c : {before, shot, after}) {
        stage.root().add_child(c);
        c->play();
    }
    Clip* raw = shot.get();
    raw->set_frame_action(2, [raw] { raw->remove_from_parent(); });
    // Watched through its child: a weak pointer to the clip itself would keep its memory.
    std::weak_ptr<Clip> watch = inside;
    inside.reset();
    shot.reset();

    stage.advance_clips();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(stage.root().child_count(), 2u);
    EXPECT_EQ(before->current_frame(), 2);
    EXPECT_EQ(after->current_frame(), 2);
    stage.advance_clips();
    EXPECT_EQ(after->current_frame(), 3);
}

TEST(Clip, AChildThatOutlivesItsParentCanBePlacedAgain) {
    // Game code keeps some clips (the water) across screens, while each screen is a fresh
    // instance and the old one goes away with the holder the clip sat in.
    auto water = tp::clip("water", tp::rect(0, 0, 10, 10));
    auto on_frame = tp::clip("on_frame", tp::rect(0, 0, 10, 10), 50, 0);
    engine::Stage stage;
    for (int visit = 0; visit < 3; ++visit) {
        auto screen = std::make_shared<Clip>("screen");
        auto holder = std::make_shared<Clip>("holder");
        holder->set_pos(100 + visit, 50);
        holder->set_frames({{"", nullptr, {on_frame}}});
        screen->add_child(holder);
        holder->add_child(water);
        stage.root().add_child(screen);
        EXPECT_EQ(water->parent(), holder.get());
        EXPECT_EQ(on_frame->parent(), holder.get());
        EXPECT_EQ(stage.hit(105 + visit, 55), water.get());
        EXPECT_DOUBLE_EQ(water->world_transform().e, 100 + visit);

        stage.root().remove_child(screen.get());
        screen.reset();
        holder.reset();
        EXPECT_EQ(water->parent(), nullptr) << "visit " << visit;
        EXPECT_EQ(on_frame->parent(), nullptr) << "visit " << visit;
        EXPECT_TRUE(water->effectively_visible());
        EXPECT_DOUBLE_EQ(water->world_transform().e, 0);
    }

    // Frames replaced by others let go of the children they held.
    auto clip = std::make_shared<Clip>("c");
    clip->set_frames({{"", nullptr, {on_frame}}});
    clip->set_frames({{"", nullptr, {}}});
    EXPECT_EQ(on_frame->parent(), nullptr);
}

TEST(Clip, RotationReadsBackWithinMinus180To180) {
    struct Case {
        double set, read;
    };
    const Case cases[] = {{270, -90},     {180, 180},       {-180, 180}, {540, 180}, {-540, 180},
                          {-90.5, -90.5}, {0, 0},           {360, 0},    {-270, 90}, {720.25, 0.25},
                          {179.5, 179.5}, {-179.5, -179.5}, {181, -179}, {-181, 179}};
    for (const auto& c : cases) {
        Clip clip("dial");
        clip.set_rotation(c.set);
        EXPECT_DOUBLE_EQ(clip.rotation(), c.read) << "set " << c.set;
    }
}

TEST(Clip, NamedChildrenAreFoundOnTheFrameOnShowOrAnywhereBelow) {
    auto door = tp::frames("door", 1);
    auto open_only = tp::frames("handle", 1);
    auto screen = std::make_shared<Clip>("screen");
    screen->set_frames({{"closed", nullptr, {}}, {"open", nullptr, {open_only}}});
    screen->add_child(door);
    auto knob = tp::frames("knob", 1);
    door->add_child(knob);

    EXPECT_EQ(screen->child_opt("door"), door.get());
    EXPECT_EQ(screen->child_opt("knob"), nullptr);    // a grandchild, not a child
    EXPECT_EQ(screen->child_opt("handle"), nullptr);  // on a frame not on show
    EXPECT_EQ(screen->find_opt("knob"), knob.get());
    EXPECT_EQ(screen->find_opt("handle"), open_only.get());
    screen->goto_label("open");
    EXPECT_EQ(screen->child_opt("handle"), open_only.get());
    EXPECT_EQ(open_only->parent(), screen.get());
}

}  // namespace
