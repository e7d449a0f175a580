#include "game/puzzles/stone_sequence.hpp"

#include "game/guide/solutions.hpp"
#include "game/shell/game_root.hpp"

namespace game {

namespace {
constexpr std::array<int, 7> kOrder{6, 2, 1, 5, 3, 4, 7};
constexpr int kHintFrame = 80;
}  // namespace

Puzzle01::Puzzle01(GameRoot& root) : Part(root) {
    auto& r = root_.registry();
    r.visit<Visit>(
        "puzzle01", [this](const VisitPtr& v) { enter(v); }, [this](Visit& v) { leave(v); });
    // The stones the frog hopped, from the one the player is at.
    r.hints().puzzle({"p01", "puzzle01", "", "p01", [this] {
        Acts a;
        const auto v = root_.registry().current<Visit>("puzzle01");
        for (std::size_t i = v ? static_cast<std::size_t>(v->p01_action_count) : kOrder.size();
             i < kOrder.size(); ++i)
            a.push_back({.kind = Act::Tap, .name = "hs_p01_Stone" + std::to_string(kOrder[i])});
        return a;
    }});
    r.effect("p01_start", [this](engine::DisplayObject&) {
        if (auto v = root_.registry().current<Visit>("puzzle01")) p01_start(v);
    });
}

void Puzzle01::enter(const VisitPtr& v) {
    v->p01_success_array[0] = v->p01_stones_array[0] = "none";
    for (std::size_t i = 0; i < kOrder.size(); ++i) {
        const std::string n = std::to_string(kOrder[i]);
        v->p01_success_array[i + 1] = "hs_p01_Stone" + n;
        v->p01_stones_array[i + 1] = "p01_Stone" + n;
    }
    // Made hidden: only the frog's own frames show it, so it never traps a screen at rest.
    auto& block = v->p01_block_screen;
    block = root_.art().symbol("BLOCK_SCREEN");
    block->set_name("p01_block_screen");
    block->set_alpha(0);
    block->set_visible(false);
    root_.add_overlay(block);
    frog_frame_actions(v, root_.screen().clip("p01_Frog"));
    initialise_puzzle01(v);
}

// The overlay lies above the screen, not in it: it goes with its visit.
void Puzzle01::leave(Visit& v) {
    root_.remove_overlay(v.p01_block_screen.get());
}

// The actions belong to this visit's frog and this visit's blocking screen.
void Puzzle01::frog_frame_actions(const VisitPtr& v, engine::Clip& frog) {
    auto& r = root_.registry();
    std::weak_ptr<engine::DisplayObject> self = frog.shared_from_this();
    frog.set_frame_action(1, r.in_visit(v, [self](const VisitPtr& v) {
        if (auto f = self.lock()) f->as_clip().stop();
        v->p01_block_screen->set_visible(false);
    }));
    frog.set_frame_action(
        2, r.in_visit(v, [](const VisitPtr& v) { v->p01_block_screen->set_visible(true); }));
    frog.set_frame_action(kHintFrame, r.in_visit(v, [this](const VisitPtr&) {
        root_.show_dialogue_panel("p01_hint");
    }));
}

void Puzzle01::initialise_puzzle01(const VisitPtr& v) {
    // The tables have made the areas transparent, shown stone 7 by the copper key's state with
    // its pick-up, and armed the use rule on stone 7 while the frog is not placed.
    auto& frog = root_.screen().find("p01_Frog");
    const bool placed = root_.item_state("frog") == "used";
    if (placed && root_.item_state("copperkey") == "no_access") {
        frog.set_visible(true);
        p01_start(v);
    } else {
        frog.set_visible(false);
    }
}

void Puzzle01::p01_start(const VisitPtr& visit) {
    Visit& v = *visit;
    auto& frog = root_.screen().clip("p01_Frog");
    frog.goto_frame(2);
    frog.play();
    v.p01_action_count = 0;
    auto action = root_.registry().in_visit(
        visit, [this](const VisitPtr& v, const engine::Tap& t) { p01_action(v, t); });
    for (std::size_t i = 1; i < v.p01_success_array.size(); ++i) {
        root_.screen().find(v.p01_stones_array[i]).set_visible(true);
        root_.screen().find(v.p01_success_array[i]).attach(this, "p01_action", action);
    }
}

void Puzzle01::p01_action(const VisitPtr& visit, const engine::Tap& tap) {
    Visit& v = *visit;
    root_.play_select();
    tap.current->detach(this, "p01_action");
    ++v.p01_action_count;
    const auto n = static_cast<std::size_t>(v.p01_action_count);
    if (n < v.p01_success_array.size() && tap.current->name() == v.p01_success_array[n]) {
        if (n == 7)
            check_p01_success();
        else
            root_.screen().find(v.p01_stones_array[n]).set_visible(false);
    } else {
        p01_start(visit);
    }
}

void Puzzle01::check_p01_success() {
    root_.set_puzzle_state("p01", "solved");
    root_.play_magic();
    root_.screen().find("p01_Frog").set_visible(false);
    root_.set_item_state("copperkey", "access");
    // The key lies on the seventh stone, which never vanishes; its pick-up answers next tap.
    root_.screen().clip("p01_Stone7").goto_frame(2);
    root_.arm_pickup(root_.screen().find("hs_p01_Stone7"));
    root_.save_game();
}

}  // namespace game
