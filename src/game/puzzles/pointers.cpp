/*
 * Turns four pointers by an eighth per tap on their buttons and solves the puzzle when all four
 * match their goals. No board is stored: the rotations on the screen are the whole state, read by
 * the success test and the hint alike. Each entry puts the pointers back to their start, and
 * success detaches the buttons before changing the screen.
 */
#include "game/puzzles/pointers.hpp"

#include <array>
#include <cmath>
#include <string>

#include "engine/display/clip.hpp"
#include "game/guide/solutions.hpp"
#include "game/shell/game_root.hpp"

namespace game {

namespace {
constexpr int kPointers = 4;
constexpr double kStep = 45;
// Rotations as they read back, in (-180, 180].
constexpr std::array<double, kPointers> kStart{90, -135, 0, 180};
// In eighths the start is 2, -3, 0, 4 and the goal 3, -3, -1, 1. Turning one way round a circle of
// 8, that takes 1, 0, 7 and 5 taps.
constexpr std::array<double, kPointers> kGoal{135, -135, -45, 45};

std::string pointer(int n) {
    return "p03_Pointer" + std::to_string(n);
}
std::string button(int n) {
    return "p03_B" + std::to_string(n);
}
// Every rotation the puzzle reaches is a whole number of eighths.
long eighths(double deg) {
    // Rounding lets the rotations be compared as whole numbers, so a small floating-point error
    // cannot spoil a match.
    return std::lround(deg / kStep);
}
}  // namespace

Puzzle03::Puzzle03(GameRoot& root) : Part(root) {
    root_.registry().setup("puzzle03", [this] { initialise_puzzle03(); });
    root_.registry().hints().puzzle({"p03", "puzzle03", "", "p03", [this] {
        Acts a;
        for (int n = 1; n <= kPointers; ++n)
            add_turns(a, button(n), eighths(root_.screen().find(pointer(n)).rotation()),
                      eighths(kGoal[static_cast<std::size_t>(n - 1)]), 8);
        return a;
    }});
}

void Puzzle03::initialise_puzzle03() {
    root_.show_dialogue_panel("p03_hint");
    for (int n = 1; n <= kPointers; ++n) root_.screen().clip(pointer(n)).goto_frame(n);
    p03_start();
}

void Puzzle03::p03_start() {
    p03_addListeners();
}

// Arming also resets the rotations, so calling this in the middle of play would lose the player's
// progress.
void Puzzle03::p03_addListeners() {
    for (int n = 1; n <= kPointers; ++n) {
        root_.screen().find(pointer(n)).set_rotation(kStart[static_cast<std::size_t>(n - 1)]);
        root_.screen().find(button(n)).attach(this, "p03_action",
                                              [this](const engine::Tap& t) { p03_action(t); });
    }
}

void Puzzle03::p03_removeListeners() {
    for (int n = 1; n <= kPointers; ++n) root_.screen().find(button(n)).detach(this, "p03_action");
}

void Puzzle03::p03_action(const engine::Tap& tap) {
    root_.play_select();
    const std::string& b = tap.current->name();  // "p03_BN" turns "p03_PointerN"
    // The prefix "p03_B" is 5 characters long, so "p03_B3" leaves "3". A button name without a
    // number there would make stoi throw.
    auto& p = root_.screen().find(pointer(std::stoi(b.substr(5))));
    p.set_rotation(p.rotation() + kStep);
    check_p03_success();
}

void Puzzle03::check_p03_success() {
    for (int n = 1; n <= kPointers; ++n)
        if (eighths(root_.screen().find(pointer(n)).rotation()) !=
            eighths(kGoal[static_cast<std::size_t>(n - 1)]))
            return;
    root_.set_puzzle_state("p03", "solved");
    root_.play_magic();
    // Buttons are looked up on the current screen, so this has to come before show_screen.
    p03_removeListeners();
    // The entry of "scene04" runs at once and shows the tile slid aside.
    root_.show_screen("scene04");
    root_.show_dialogue_panel("p03_solved");
    root_.save_game();
}

}  // namespace game
