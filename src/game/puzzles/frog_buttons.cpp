#include "game/puzzles/frog_buttons.hpp"

#include <array>
#include <cmath>
#include <string>

#include "engine/display/clip.hpp"
#include "engine/tween/tween.hpp"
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
    root_.registry().setup("puzzle11", [this] { setup(); });
    // Held tiles would keep the screen's pictures in memory after it is left.
    root_.registry().leave("puzzle11", [this] {
        p11_tileArray.clear();
        p11_tileRandomArray.clear();
        p11_check_array.clear();
    });
}

void Puzzle11::setup() {
    auto& s = root_.screen();
    p11_pos_array.clear();
    for (int n = 1; n <= kTiles; ++n) {
        const auto& t = s.find(tile_name(n));
        p11_pos_array.push_back({t.x(), t.y()});
    }
    p11_tileArray.clear();
    p11_tileRandomArray.clear();
    p11_check_array.clear();
    initialise_puzzle11();
}

void Puzzle11::initialise_puzzle11() {
    root_.show_dialogue_panel("p11_hint");
    p11_RandomTiles();
}

void Puzzle11::p11_RandomTiles() {
    auto& s = root_.screen();
    for (int n = 1; n <= kTiles; ++n)
        p11_tileArray.push_back(s.find(tile_name(n)).shared_from_this());
    while (!p11_tileArray.empty()) {
        const auto n = static_cast<double>(p11_tileArray.size());
        const auto r = static_cast<std::size_t>(std::floor(root_.platform().random() * n));
        p11_tileRandomArray.push_back(p11_tileArray[r]);
        p11_tileArray.erase(p11_tileArray.begin() + static_cast<std::ptrdiff_t>(r));
    }
    if (root_.puzzle_state("p11") == "solved") {
        for (int i = 0; i < kTiles; ++i) {
            auto& t = *p11_tileRandomArray[static_cast<std::size_t>(i)];
            t.set_alpha(1);
            t.set_pos(p11_pos_array[static_cast<std::size_t>(i)].x,
                      p11_pos_array[static_cast<std::size_t>(i)].y);
        }
        for (int i : kMiddle) p11_tileRandomArray[static_cast<std::size_t>(i)]->set_visible(false);
        // The frog's look and its pick-up follow its item state (the pick-up table).
        return;
    }
    s.find("p11_Frog").set_visible(true);
    p11_addListeners();
}

void Puzzle11::p11_addListeners() {
    p11_action_count = 0;
    p11_check_array.clear();
    for (int i = 0; i < kTiles; ++i) {
        auto& t = *p11_tileRandomArray[static_cast<std::size_t>(i)];
        t.set_alpha(1);
        t.set_pos(p11_pos_array[static_cast<std::size_t>(i)].x,
                  p11_pos_array[static_cast<std::size_t>(i)].y);
        t.attach(this, "p11_action", [this](const engine::Tap& tap) { p11_action(tap); });
    }
}

void Puzzle11::p11_action(const engine::Tap& tap) {
    root_.play_select();
    tap.current->set_alpha(0.4);
    p11_check_array.push_back(tap.current->shared_from_this());
    ++p11_action_count;
    if (p11_action_count == 4) check_p11_success();
}

void Puzzle11::check_p11_success() {
    bool right = p11_check_array.size() == kSolution.size();
    for (std::size_t i = 0; right && i < kSolution.size(); ++i)
        right = p11_check_array[i]->name() == kSolution[i];
    if (!right) {
        p11_addListeners();
        return;
    }
    root_.set_puzzle_state("p11", "solved");
    root_.play_magic();
    using engine::Prop;
    for (int i : kMiddle) {
        root_.app().tweens().run(engine::tween(p11_tileRandomArray[static_cast<std::size_t>(i)], 1,
                                               {{Prop::ScaleX, 0, 1.0}, {Prop::ScaleY, 0, 1.0}}));
    }
    root_.set_item_state("frog", "access");
    root_.arm_pickup(root_.screen().find("p11_Frog"));
    root_.save_game();
}

}  // namespace game
