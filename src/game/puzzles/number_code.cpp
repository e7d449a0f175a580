/*
 * Turns four dials of ten frames, one frame forward per tap, until together they show a fixed
 * code. The dials' current frames are the whole state of an attempt, and the check reads them
 * after every tap. Entry starts an attempt only while the item is out of reach; otherwise the
 * dials are set straight to the code. Solving disarms the dials and opens the item's own tap area.
 */
#include "game/puzzles/number_code.hpp"

#include <array>
#include <string>

#include "engine/display/clip.hpp"
#include "game/guide/solutions.hpp"
#include "game/shell/game_root.hpp"

namespace game {

namespace {
constexpr int kDials = 4;
constexpr int kFrames = 10;
// The code carved on the boulder: the frames of dials 1 to 4.
constexpr std::array<int, kDials> kCode{2, 8, 6, 3};

std::string dial(int n) {
    return "p02_Number" + std::to_string(n);
}
// The name is the dial's own behind "hs_"; p02_action relies on this to find the dial.
std::string dial_area(int n) {
    return "hs_p02_Number" + std::to_string(n);
}
}  // namespace

Puzzle02::Puzzle02(GameRoot& root) : Part(root) {
    root_.registry().setup("puzzle02", [this] { initialise_puzzle02(); });
    root_.registry().hints().puzzle({"p02", "puzzle02", "cu_Boulder", "p02", [this] {
        Acts a;
        // Starts from the dials as they stand when the hint is built. Frame 10 becomes 0, the step
        // before 1, which puts dial 1 two turns from its code 2.
        for (int n = 1; n <= kDials; ++n)
            add_turns(a, dial_area(n), root_.screen().clip(dial(n)).current_frame() % kFrames,
                      kCode[static_cast<std::size_t>(n - 1)], kFrames);
        return a;
    }});
}

void Puzzle02::initialise_puzzle02() {
    // The tables have made the areas transparent and shown the part by the state of
    // "doorpart" (hidden, waiting with its pick-up, or taken).
    if (root_.item_state("doorpart") == "no_access") {
        root_.show_dialogue_panel("p02_hint");
        p02_start();
        return;
    }
    // Solved earlier: the dials stand on the code that opened the niche.
    for (int n = 1; n <= kDials; ++n)
        root_.screen().clip(dial(n)).goto_frame(kCode[static_cast<std::size_t>(n - 1)]);
}

void Puzzle02::p02_start() {
    p02_addListeners();
}

void Puzzle02::p02_addListeners() {
    for (int n = 1; n <= kDials; ++n) root_.screen().clip(dial(n)).goto_frame(kFrames);
    // The item's area takes no taps until p02_removeListeners opens it.
    root_.screen().find("hs_p02_DoorPart").set_tappable(false);
    for (int n = 1; n <= kDials; ++n)
        root_.screen().find(dial_area(n)).attach(this, "p02_action", [this](const engine::Tap& t) {
            p02_action(t);
        });
}

void Puzzle02::p02_removeListeners() {
    root_.screen().find("hs_p02_DoorPart").set_tappable(true);
    for (int n = 1; n <= kDials; ++n) root_.screen().find(dial_area(n)).detach(this, "p02_action");
}

void Puzzle02::p02_action(const engine::Tap& tap) {
    root_.play_select();
    const std::string& area = tap.current->name();
    auto& d = root_.screen().clip(area.substr(3));  // "hs_p02_NumberN" turns "p02_NumberN"
    // Dials only turn forward and wrap from 10 to 1, so going from 6 to 3 takes seven taps.
    d.goto_frame(d.current_frame() == kFrames ? 1 : d.current_frame() + 1);
    check_p02_success();
}

void Puzzle02::check_p02_success() {
    // A wrong dial ends the check without any sign to the player; the dials keep their frames.
    for (int n = 1; n <= kDials; ++n)
        if (root_.screen().clip(dial(n)).current_frame() != kCode[static_cast<std::size_t>(n - 1)])
            return;
    root_.set_puzzle_state("p02", "solved");
    root_.play_magic();
    auto& part = root_.screen().clip("p02_DoorPart");
    part.set_visible(true);
    part.goto_frame(1);
    root_.set_item_state("doorpart", "access");
    // From here taps no longer turn the dials, so they stay on the code.
    p02_removeListeners();
    root_.arm_pickup(root_.screen().find("hs_p02_DoorPart"));
    root_.save_game();
}

}  // namespace game
