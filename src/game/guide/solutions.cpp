#include "game/guide/solutions.hpp"

#include "engine/display/clip.hpp"
#include "game/locations/final_chamber.hpp"
#include "game/locations/shrine.hpp"
#include "game/puzzles/button_order.hpp"
#include "game/shell/game_root.hpp"

namespace game {

bool lever_uncovers(GameRoot& root) {
    if (root.item_state("lever") != "used") return false;
    for (const char* book : {"redbook", "greenbook", "bluebook", "purplebook"})
        if (root.item_state(book) == "no_access") return true;
    return false;
}

Acts turn_shields(GameRoot& root) {
    Acts out;
    if (root.shown_label() != "scene11") return out;
    for (const auto& t : Shrine::s11_success_array) {
        const int now = root.screen().clip(t.shield).current_frame();
        const int taps = (t.frame - now + 4) % 4;
        if (taps) out.push_back({.kind = Act::Tap, .name = t.shield, .times = taps});
    }
    return out;
}

Acts lion_answer(GameRoot& root) {
    Acts out;
    const std::string& st = root.puzzle_state("p14");
    for (const auto& q : kLionQuestions) {
        if (q.state != st) continue;
        out.push_back({.kind = Act::Tap, .name = "s12_Lion"});
        out.push_back({.kind = Act::Wait, .x = 1.1});
        for (char c : q.code)
            for (const auto& b : FinalChamber::s12_button_array)
                if (b.code[0] == c) out.push_back({.kind = Act::Tap, .name = b.area});
    }
    return out;
}

Acts press_in_order(GameRoot&) {
    Acts out;
    for (auto b : kP10Solution) out.push_back({.kind = Act::Tap, .name = std::string(b)});
    return out;
}

}  // namespace game

namespace game {

void add_turns(Acts& acts, const std::string& name, long now, long goal, long period) {
    const long taps = ((goal - now) % period + period) % period;
    if (taps) acts.push_back({.kind = Act::Tap, .name = name, .times = static_cast<int>(taps)});
}

}  // namespace game
