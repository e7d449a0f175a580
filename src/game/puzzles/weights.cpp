/*
 * Runs a puzzle of six weights, each turned by taps through six colours until its label matches
 * its target. Entry first builds the solving moves and keeps them in the visit, then either
 * replays them for a puzzle solved earlier or resets the weights and arms their tap areas. A tap
 * turns one weight and then checks all six. The tap that completes the match records the result,
 * disarms the areas and runs the prepared moves.
 */
#include "game/puzzles/weights.hpp"

#include "engine/display/clip.hpp"
#include "game/guide/solutions.hpp"
#include "game/shell/game_root.hpp"

namespace game {

namespace {

struct WeightRow {
    const char* weight;
    const char* area;
    const char* target;  // the frame label the weight must show
    double sinks;        // how far it goes down when solved
};

// Weight n is row n - 1 here, and the same index picks its tween in p04_W, so the rows must stay
// in weight order.
constexpr WeightRow kWeights[6] = {
    {"p04_Weight1", "hs_p04_Weight1", "blue", 200},
    {"p04_Weight2", "hs_p04_Weight2", "yellow", 50},
    {"p04_Weight3", "hs_p04_Weight3", "orange", 150},
    {"p04_Weight4", "hs_p04_Weight4", "purple", 300},
    {"p04_Weight5", "hs_p04_Weight5", "green", 250},
    {"p04_Weight6", "hs_p04_Weight6", "red", 100},
};
constexpr double kCandlesRise = 300;
constexpr double kSolvedSeconds = 1;
constexpr int kFrames = 6;
// The weights' frames, in order.
constexpr const char* kColours[kFrames] = {"blue", "yellow", "orange", "purple", "green", "red"};
// Gives the label's frame number counted from 1, so "purple" gives 4; a label not in the list
// gives 0.
int colour_frame(std::string_view label) {
    for (int f = 0; f < kFrames; ++f)
        if (label == kColours[f]) return f + 1;
    return 0;
}

}  // namespace

Puzzle04::Puzzle04(GameRoot& root) : Part(root) {
    root_.registry().visit<Visit>("puzzle04", [this](const VisitPtr& v) { entry(v); });
    // The frames are read when this runs, so the turns are worked out from what the weights show
    // at that moment.
    root_.registry().hints().puzzle({"p04", "puzzle04", "", "p04", [this] {
        Acts a;
        for (int n = 1; n <= 6; ++n)
            add_turns(a, kWeights[n - 1].area, weight(n).current_frame(),
                      colour_frame(kWeights[n - 1].target), kFrames);
        return a;
    }});
}

engine::Clip& Puzzle04::weight(int n) const {
    return root_.screen().clip(kWeights[n - 1].weight);
}

void Puzzle04::entry(const VisitPtr& visit) {
    using engine::Prop;
    Visit& v = *visit;
    auto& s = root_.screen();
    // Relative moves read their start when they first play, so they sink from wherever the
    // weights stand then.
    for (int n = 1; n <= 6; ++n)
        v.p04_W[n - 1] = engine::tween(weight(n).shared_from_this(), kSolvedSeconds,
                                       {{Prop::Y, kWeights[n - 1].sinks, std::nullopt, true}});
    v.p04_CandleTween = engine::tween(s.find("p04_Candles").shared_from_this(), kSolvedSeconds,
                                      {{Prop::Y, -kCandlesRise, std::nullopt, true}});
    v.p04_SolvedTween = engine::parallel({v.p04_W[0], v.p04_W[1], v.p04_W[2], v.p04_W[3],
                                          v.p04_W[4], v.p04_W[5], v.p04_CandleTween});
    // A solved puzzle gets its colours and the one-second moves again, and returns before any area
    // is armed.
    if (root_.puzzle_state("p04") == "solved") {
        for (int n = 1; n <= 6; ++n) weight(n).goto_label(kWeights[n - 1].target);
        root_.app().tweens().run(v.p04_SolvedTween);
        return;
    }
    initialise_puzzle04(visit);
}

void Puzzle04::initialise_puzzle04(const VisitPtr& v) {
    root_.show_dialogue_panel("p04_hint");
    // Frame 6 is red, so weight 6 starts on its target. Weight 1 needs one tap to wrap round to
    // blue, weight 5 needs five to reach green.
    for (int n = 1; n <= 6; ++n) weight(n).goto_frame(kFrames);
    p04_start(v);
}

void Puzzle04::p04_start(const VisitPtr& v) {
    p04_addListeners(v);
}

void Puzzle04::p04_addListeners(const VisitPtr& v) {
    for (int n = 1; n <= 6; ++n)
        root_.screen()
            .find(kWeights[n - 1].area)
            .attach(this, "p04_action",
                    root_.registry().in_visit(v, [this, n](const VisitPtr& v, const engine::Tap&) {
                        p04_action(*v, n);
                    }));
}

void Puzzle04::p04_removeListeners() {
    for (const auto& w : kWeights) root_.screen().find(w.area).detach(this, "p04_action");
}

void Puzzle04::p04_action(Visit& v, int n) {
    root_.play_select();
    auto& w = weight(n);
    w.goto_frame(w.current_frame() < kFrames ? w.current_frame() + 1 : 1);
    check_p04_success(v);
}

void Puzzle04::check_p04_success(Visit& v) {
    for (int n = 1; n <= 6; ++n)
        if (weight(n).current_label() != kWeights[n - 1].target) return;
    root_.set_puzzle_state("p04", "solved");
    root_.play_magic();
    root_.set_item_state("crystal", "access");
    // Disarmed before the moves start, so no later tap can turn a weight off its colour or solve
    // the puzzle twice.
    p04_removeListeners();
    // The message may land over the hall if the player went back meanwhile, but never in
    // another game.
    root_.app().tweens().run(engine::sequence(
        {v.p04_SolvedTween,
         engine::call(root_.in_this_game([this] { root_.show_dialogue_panel("p04_solved"); }))}));
    // The save does not wait for the moves: leaving during that second still keeps the solution
    // and the crystal's new state.
    root_.save_game();
}

}  // namespace game
