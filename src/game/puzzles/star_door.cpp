/*
 * Runs the last door: six parts are turned upright, bolts and doors slide away, and a ray leads to
 * the ending. Entry builds the ray in the visit, then picks a stage from the saved puzzle and item
 * states. Turning parts leads to check_p15_success, which opens the door and arms the key slot.
 * Two named effects let the arming and the ray be started later in the same visit.
 */
#include "game/puzzles/star_door.hpp"

#include <array>
#include <cmath>

#include "engine/display/clip.hpp"
#include "game/guide/solutions.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/screen_flow.hpp"

namespace game {

namespace {
using engine::Prop;

constexpr std::array kParts{"p15_R1", "p15_R2", "p15_R3", "p15_L1", "p15_L2", "p15_L3"};
constexpr std::array kLeftBolts{"p15_1L", "p15_2L", "p15_3L"};
constexpr std::array kRightBolts{"p15_1R", "p15_2R", "p15_3R"};

// The move is relative to where the object stands, so a second run would push it further.
engine::ActionPtr slide_x(engine::DisplayObject& o, double by, double secs) {
    return engine::tween(o.shared_from_this(), secs, {{Prop::X, by, std::nullopt, true}});
}
}  // namespace

Puzzle15::Puzzle15(GameRoot& root) : Part(root) {
    auto& r = root_.registry();
    r.visit<Visit>("puzzle15", [this](const VisitPtr& v) { setup(v); });
    // Each part turned on by quarters until it stands upright.
    r.hints().puzzle({"p15", "puzzle15", "", "p15", [this] {
        Acts a;
        for (const char* p : kParts)
            if (auto* part = root_.screen().find_opt(p))
                add_turns(a, p, std::lround(part->rotation() / 90), 0, 4);
        return a;
    }});
    // Both effects look up the visit when they run, and do nothing if puzzle15 has none.
    r.effect("p15_addListeners", [this](engine::DisplayObject&) {
        if (auto v = root_.registry().current<Visit>("puzzle15")) p15_addListeners(v);
    });
    r.effect("p15_play_ray", [this](engine::DisplayObject&) {
        if (auto v = root_.registry().current<Visit>("puzzle15")) p15_play_ray(*v);
    });
}

void Puzzle15::setup(const VisitPtr& v) {
    auto& s = root_.screen();
    // The parts and the ray must be in the visit before initialise_puzzle15, which may arm the
    // parts or play the ray at once.
    for (const char* p : kParts) v->p15_parts_array.push_back(s.find(p).shared_from_this());
    // The ending waits for the ray, in this game only: a new game or the main menu drops it.
    v->p15_rayTween = engine::tween(
        s.find("p15_Ray").shared_from_this(), 0.8, {{Prop::ScaleX, 1, 0.0}, {Prop::ScaleY, 1, 0.0}},
        engine::Ease::Linear, root_.in_this_game([this] { root_.flow().show_end_pic(); }));
    initialise_puzzle15(v);
}

void Puzzle15::initialise_puzzle15(const VisitPtr& v) {
    auto& s = root_.screen();
    s.find("p15_Ray").set_visible(false);
    auto& key = s.find("p15_StarKey");
    if (root_.puzzle_state("p15") == "solved") {
        // The layout has the door closed, so a solved door slides open again on each entry.
        p15_reveal_key_slot(*v);
        if (root_.item_state("starkey") == "used") {
            // The key went in but the ending never came (the app quit during the ray): the
            // door goes on to it, or the game could never be finished.
            key.set_alpha(1);
            p15_play_ray(*v);
        } else {
            key.set_alpha(0);  // the use table arms the slot
        }
        return;
    }
    key.set_alpha(0);
    // Until the metal part is used, no part is turned or armed here, so the puzzle cannot be
    // solved without it.
    if (root_.item_state("doorpart") == "used") {
        s.find("p15_L1").set_alpha(1);
        p15_addListeners(v);
    } else {
        s.find("p15_L1").set_alpha(0);  // the use table waits there for the metal part
    }
}

void Puzzle15::p15_addListeners(const VisitPtr& v) {
    auto action = root_.registry().in_visit(
        v, [this](const VisitPtr& v, const engine::Tap& tap) { p15_action(v, tap); });
    for (auto& part : v->p15_parts_array) {
        // A random value of 0.4 gives floor(1.2) + 1 = 2, so 180 degrees. The result is 1, 2 or 3
        // quarters, so no part starts upright; arming again scrambles them all.
        const double r = std::floor(root_.platform().random() * 3) + 1;
        part->set_rotation(90 * r);
        part->attach(this, "p15_action", action);
    }
}

void Puzzle15::p15_removeListeners(Visit& v) {
    for (auto& part : v.p15_parts_array) part->detach(this, "p15_action");
}

void Puzzle15::p15_action(const VisitPtr& v, const engine::Tap& tap) {
    root_.play_select();
    tap.current->set_rotation(tap.current->rotation() + 90);
    check_p15_success(v);
}

void Puzzle15::check_p15_success(const VisitPtr& visit) {
    Visit& v = *visit;
    v.p15_correctCount = 0;
    // Quarter turns are whole numbers, so the exact test for 0 works as long as a full turn reads
    // back as 0.
    for (auto& part : v.p15_parts_array)
        if (part->rotation() == 0) ++v.p15_correctCount;
    if (v.p15_correctCount != 6) return;
    p15_removeListeners(v);
    root_.set_puzzle_state("p15", "solved");
    root_.play_magic();
    p15_reveal_key_slot(v);
    // The slot is armed here because initialise_puzzle15 has already run for this visit; the save
    // follows once the solved state is set.
    root_.arm_use(root_.screen().find("p15_StarKey"));
    root_.save_game();
}

void Puzzle15::p15_reveal_key_slot(Visit& v) {
    auto& s = root_.screen();
    std::vector<engine::ActionPtr> bolts;
    for (const char* b : kLeftBolts) bolts.push_back(slide_x(s.find(b), -75, 1));
    for (const char* b : kRightBolts) bolts.push_back(slide_x(s.find(b), 78, 1));
    // The bolts are listed by index, three left and then three right, so a bolt added to the
    // arrays must be added here too.
    auto p15_DTween =
        engine::parallel({bolts[0], bolts[1], bolts[2], bolts[3], bolts[4], bolts[5]});
    auto p15_Door1Tween = slide_x(s.find("p15_Door1"), -400, 4);
    auto p15_Door2Tween = slide_x(s.find("p15_Door2"), 400, 4);
    auto p15_openDoorTween = engine::parallel({p15_Door1Tween, p15_Door2Tween});
    // The bolts take 1 second and the doors 4 after them, so the door stands open after 5.
    v.p15_seqTween = engine::sequence({p15_DTween, p15_openDoorTween});
    root_.app().tweens().run(v.p15_seqTween);
}

// Shown first because entry hid it; the tween then grows it from scale 0 to 1 in 0.8 seconds, and
// its end starts the ending.
void Puzzle15::p15_play_ray(Visit& v) {
    root_.screen().find("p15_Ray").set_visible(true);
    root_.app().tweens().run(v.p15_rayTween);
}

}  // namespace game
