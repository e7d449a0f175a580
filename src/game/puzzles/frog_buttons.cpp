/*
 * Deals sixteen tiles at random onto sixteen fixed spots and waits for four of them to be tapped
 * in a set order. Setup reads the spots from the layout before the shuffle moves anything; the
 * shuffled list is then indexed by spot for the rest of the visit. The order is judged by tile
 * name, so where a tile lies does not matter. Entering the solved puzzle arms no tile and leaves
 * the middle spots open.
 */
#include "game/puzzles/frog_buttons.hpp"

#include <array>
#include <cmath>
#include <string>

#include "engine/display/clip.hpp"
#include "engine/tween/tween.hpp"
#include "game/guide/solutions.hpp"
#include "game/shell/game_root.hpp"

namespace game {

namespace {
constexpr int kTiles = 16;
// The four middle spots, where the frog rests.
constexpr std::array kMiddle{5, 6, 9, 10};
constexpr std::array<const char*, 4> kSolution{"p11_T8", "p11_T2", "p11_T9", "p11_T15"};

std::string tile_name(int n) {
    return "p11_T" + std::to_string(n);
}
}  // namespace

Puzzle11::Puzzle11(GameRoot& root) : Part(root) {
    root_.registry().visit<Visit>("puzzle11", [this](const VisitPtr& v) { setup(v); });
    root_.registry().hints().puzzle({"p11", "puzzle11", "cu_RedBook", "p11", [] {
        Acts a;
        // Taps go by tile name, so the same list serves every shuffle.
        for (const char* t : kSolution) a.push_back({.kind = Act::Tap, .name = t});
        return a;
    }});
}

void Puzzle11::setup(const VisitPtr& v) {
    auto& s = root_.screen();
    // Entry n - 1 is the layout place of tile n, which is lost once the tiles have been dealt.
    for (int n = 1; n <= kTiles; ++n) {
        const auto& t = s.find(tile_name(n));
        v->p11_pos_array.push_back({t.x(), t.y()});
    }
    initialise_puzzle11(v);
}

void Puzzle11::initialise_puzzle11(const VisitPtr& v) {
    root_.show_dialogue_panel("p11_hint");
    p11_RandomTiles(v);
}

void Puzzle11::p11_RandomTiles(const VisitPtr& visit) {
    Visit& v = *visit;
    auto& s = root_.screen();
    for (int n = 1; n <= kTiles; ++n)
        v.p11_tileArray.push_back(s.find(tile_name(n)).shared_from_this());
    // Draws without replacement: with 16 tiles left, a random value of 0.5 gives index 8, the
    // ninth in the list. The first tile drawn goes to spot 0.
    while (!v.p11_tileArray.empty()) {
        const auto n = static_cast<double>(v.p11_tileArray.size());
        const auto r = static_cast<std::size_t>(std::floor(root_.platform().random() * n));
        v.p11_tileRandomArray.push_back(v.p11_tileArray[r]);
        v.p11_tileArray.erase(v.p11_tileArray.begin() + static_cast<std::ptrdiff_t>(r));
    }
    if (root_.puzzle_state("p11") == "solved") {
        for (int i = 0; i < kTiles; ++i) {
            auto& t = *v.p11_tileRandomArray[static_cast<std::size_t>(i)];
            t.set_alpha(1);
            t.set_pos(v.p11_pos_array[static_cast<std::size_t>(i)].x,
                      v.p11_pos_array[static_cast<std::size_t>(i)].y);
        }
        // These indexes are spots, not tile numbers: whichever tiles were dealt there are hidden.
        for (int i : kMiddle)
            v.p11_tileRandomArray[static_cast<std::size_t>(i)]->set_visible(false);
        // The frog's look and its pick-up follow its item state (the pick-up table).
        return;
    }
    s.find("p11_Frog").set_visible(true);
    p11_addListeners(visit);
}

void Puzzle11::p11_addListeners(const VisitPtr& visit) {
    Visit& v = *visit;
    v.p11_action_count = 0;
    v.p11_check_array.clear();
    auto action = root_.registry().in_visit(
        visit, [this](const VisitPtr& v, const engine::Tap& tap) { p11_action(v, tap); });
    // A retry keeps the deal: each tile loses its dimming and returns to the spot it already had.
    for (int i = 0; i < kTiles; ++i) {
        auto& t = *v.p11_tileRandomArray[static_cast<std::size_t>(i)];
        t.set_alpha(1);
        t.set_pos(v.p11_pos_array[static_cast<std::size_t>(i)].x,
                  v.p11_pos_array[static_cast<std::size_t>(i)].y);
        t.attach(this, "p11_action", action);
    }
}

void Puzzle11::p11_action(const VisitPtr& v, const engine::Tap& tap) {
    root_.play_select();
    tap.current->set_alpha(0.4);
    v->p11_check_array.push_back(tap.current->shared_from_this());
    ++v->p11_action_count;
    // The test is for exactly 4, so taps after a right order do not run the check again.
    if (v->p11_action_count == 4) check_p11_success(v);
}

void Puzzle11::check_p11_success(const VisitPtr& visit) {
    Visit& v = *visit;
    // The size test keeps the indexing in range, and the loop stops at the first mismatch: T8, T2,
    // T15, T9 fails at the third.
    bool right = v.p11_check_array.size() == kSolution.size();
    for (std::size_t i = 0; right && i < kSolution.size(); ++i)
        right = v.p11_check_array[i]->name() == kSolution[i];
    if (!right) {
        p11_addListeners(visit);
        return;
    }
    root_.set_puzzle_state("p11", "solved");
    root_.play_magic();
    using engine::Prop;
    for (int i : kMiddle) {
        // Each entry gives the property, its end and its start, so the tiles shrink from full size
        // to nothing.
        root_.app().tweens().run(engine::tween(v.p11_tileRandomArray[static_cast<std::size_t>(i)],
                                               1,
                                               {{Prop::ScaleX, 0, 1.0}, {Prop::ScaleY, 0, 1.0}}));
    }
    root_.set_item_state("frog", "access");
    root_.arm_pickup(root_.screen().find("p11_Frog"));
    root_.save_game();
}

}  // namespace game
