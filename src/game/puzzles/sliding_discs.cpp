#include "game/puzzles/sliding_discs.hpp"

#include <string>

#include "engine/display/clip.hpp"
#include "game/guide/solutions.hpp"
#include "game/shell/game_root.hpp"

namespace game {

namespace {
constexpr double kTopStop = -1024;
constexpr double kBottomStop = -24;
// Each disc's target, in steps of 200 from where the layout rests it.
constexpr std::array<double, 6> kTargetFromRest{400, -600, 0, 200, -400, -200};
// The sideways slides of discs 2 to 6 that uncover the key: distance left, seconds.
constexpr std::array<std::pair<double, double>, 5> kReveal{
    {{80, 0.5}, {160, 0.1}, {240, 1.5}, {320, 2}, {400, 2.5}}};

std::string disc_name(int n) {
    return "p13_D" + std::to_string(n);
}
}  // namespace

Puzzle13::Puzzle13(GameRoot& root) : Part(root) {
    root_.registry().visit<Visit>("puzzle13", [this](const VisitPtr& v) { setup(v); });
    // The discs' heights and the shared direction, moved as p13_action moves them.
    root_.registry().hints().puzzle({"p13", "puzzle13", "", "p13", [this] {
        Acts a;
        const auto v = root_.registry().current<Visit>("puzzle13");
        if (!v || v->p13_pos_array.size() != 6) return a;
        std::vector<double> start;
        for (const auto& [disc, target] : v->p13_pos_array) start.push_back(disc->y());
        start.push_back(v->p13_direction);
        const auto tap = [&](std::vector<double> s, int i) {
            if (s[i] == kBottomStop) s[6] = -1;
            if (s[i] == kTopStop) s[6] = 1;
            s[i] += v->p13_offset * s[6];
            return s;
        };
        const auto done = [&](const std::vector<double>& s) {
            for (std::size_t i = 0; i < 6; ++i)
                if (s[i] != v->p13_pos_array[i].second) return false;
            return true;
        };
        for (int i : fewest_taps(start, 6, tap, done))
            a.push_back({.kind = Act::Tap, .name = disc_name(i + 1)});
        return a;
    }});
}

void Puzzle13::setup(const VisitPtr& v) {
    for (int n = 1; n <= 6; ++n) {
        auto& d = root_.screen().find(disc_name(n));
        v->p13_pos_array.emplace_back(d.shared_from_this(),
                                      d.y() + kTargetFromRest[static_cast<std::size_t>(n - 1)]);
    }
    initialise_puzzle13(v);
}

void Puzzle13::initialise_puzzle13(const VisitPtr& v) {
    const std::string& key = root_.item_state("starkey");
    if (key == "no_access") {
        root_.show_dialogue_panel("p13_hint");
        root_.screen().find("p13_StarKey").set_visible(true);
        p13_addListeners(v);
    } else {
        // The key's own look and pick-up follow its state (the pick-up table).
        p13_reveal_key(*v);
    }
}

void Puzzle13::p13_addListeners(const VisitPtr& v) {
    auto action = root_.registry().in_visit(
        v, [this](const VisitPtr& v, const engine::Tap& tap) { p13_action(v, tap); });
    for (auto& [disc, target] : v->p13_pos_array) disc->attach(this, "p13_action", action);
}

void Puzzle13::p13_removeListeners(Visit& v) {
    for (auto& [disc, target] : v.p13_pos_array) disc->detach(this, "p13_action");
}

void Puzzle13::p13_action(const VisitPtr& visit, const engine::Tap& tap) {
    Visit& v = *visit;
    root_.play_select();
    p13_removeListeners(v);
    auto disc = tap.current->shared_from_this();
    const double y = disc->y();
    if (y == kBottomStop) v.p13_direction = -1;
    if (y == kTopStop) v.p13_direction = 1;
    // The slide finishes, and is tested, even if the player has left meanwhile: on this visit's
    // discs, which the test keeps until then. A new game or the main menu drops it. The test
    // follows the slide rather than living in it, so the visit never holds what holds it.
    v.p13_Dtween = engine::tween(disc, 0.5, {{engine::Prop::Y, y + v.p13_offset * v.p13_direction}},
                                 engine::Ease::CubicOut);
    root_.app().tweens().run(engine::sequence(
        {v.p13_Dtween,
         engine::call(root_.in_this_game([this, visit] { check_p13_success(visit); }))}));
}

void Puzzle13::check_p13_success(const VisitPtr& visit) {
    Visit& v = *visit;
    const bool here = root_.registry().shown(visit.get());
    v.p13_correctCount = 0;
    for (const auto& [disc, target] : v.p13_pos_array)
        if (disc->y() == target) ++v.p13_correctCount;
    if (v.p13_correctCount != 6) {
        if (here) p13_addListeners(visit);
        return;
    }
    root_.set_puzzle_state("p13", "solved");
    root_.play_magic();
    root_.set_item_state("starkey", "access");
    // Solved after the player left: the key waits for the next entry.
    if (here) {
        p13_reveal_key(v);
        root_.arm_pickup(root_.screen().find("p13_StarKey"));
    }
    root_.save_game();
}

void Puzzle13::p13_reveal_key(Visit& v) {
    for (int n = 2; n <= 6; ++n) {
        const auto i = static_cast<std::size_t>(n - 2);
        auto& disc = root_.screen().find(disc_name(n));
        v.p13_D2Tween_to_D6Tween[i] =
            engine::tween(disc.shared_from_this(), kReveal[i].second,
                          {{engine::Prop::X, -kReveal[i].first, std::nullopt, true}});
        root_.app().tweens().run(v.p13_D2Tween_to_D6Tween[i]);
    }
}

}  // namespace game
