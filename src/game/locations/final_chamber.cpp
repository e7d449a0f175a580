#include "game/locations/final_chamber.hpp"

#include <algorithm>

#include "engine/display/clip.hpp"
#include "engine/display/text_field.hpp"
#include "game/guide/solutions.hpp"
#include "game/shell/game_root.hpp"

namespace game {

using engine::Ease;
using engine::Prop;

namespace {

const LionQuestion* question_of(std::string_view state) {
    auto it = std::find_if(kLionQuestions.begin(), kLionQuestions.end(),
                           [&](const LionQuestion& q) { return q.state == state; });
    return it == kLionQuestions.end() ? nullptr : &*it;
}

}  // namespace

FinalChamber::FinalChamber(GameRoot& root) : Part(root) {
    auto& r = root_.registry();
    r.visit<Visit>("scene12", [this](const VisitPtr& v) { initialise_scene12(*v); });
    r.handler("s12_ask_question", this, [this](const engine::Tap& t) {
        if (auto v = root_.registry().current<Visit>("scene12")) s12_ask_question(v, t);
    });
    r.hints().way("scene12", "s12_Exit", [this] { return root_.puzzle_state("p14") == "solved"; });
    r.hints().puzzle({"p14", "scene12", "cu_Letter", "p14", [this] { return lion_answer(root_); }});
}

// The dust's look and its use rule, the lion's frame and the keyhole come from the rows.
void FinalChamber::initialise_scene12(Visit& v) {
    auto& s = root_.screen();
    if (root_.item_state("acid") == "used") {
        root_.registry().attach("s12_ask_question", s.find("s12_Lion"));
    } else {
        // Taps on the symbols' spots reach the dust beneath them.
        for (const auto& b : s12_button_array) s.find(b.area).set_tappable(false);
    }
    if (root_.puzzle_state("p14") == "solved") s12_open_doors(v);
}

void FinalChamber::s12_ask_question(const VisitPtr& v, const engine::Tap& tap) {
    // Nothing more from the lion until this question is answered right.
    root_.registry().detach("s12_ask_question", *tap.current);
    const LionQuestion* q = question_of(root_.puzzle_state("p14"));
    if (!q) return;
    auto& panel = root_.screen().find("s12_Question");
    panel.as_clip().text("dialogue").set_text(std::string(q->text));
    // A slide-in begun on an earlier visit must not arm the symbols of a later one.
    v->s12_QIntween = engine::tween(
        panel.shared_from_this(), 1, {{Prop::Y, 10, -150.0}}, Ease::CubicOut,
        root_.registry().in_visit(v, [this](const VisitPtr& v) { s12_addListeners(v); }));
    root_.app().tweens().run(v->s12_QIntween);
}

void FinalChamber::s12_addListeners(const VisitPtr& v) {
    v->s12_answer.clear();
    v->s12_answerCount = 0;
    auto& s = root_.screen();
    auto action = root_.registry().in_visit(
        v, [this](const VisitPtr& v, const engine::Tap& t) { s12_action(v, t); });
    for (const auto& b : s12_button_array) {
        auto& area = s.find(b.area);
        area.set_tappable(true);
        s.find(b.picture).set_visible(true);
        area.attach(this, "s12_action", action);
    }
}

void FinalChamber::s12_action(const VisitPtr& v, const engine::Tap& tap) {
    root_.play_select();
    const std::string& area = tap.current->name();
    for (const auto& b : s12_button_array) {
        if (area != b.area) continue;
        // The spot stays armed: tapping it again adds its code again.
        root_.screen().find(b.picture).set_visible(false);
        v->s12_answer += b.code;
    }
    ++v->s12_answerCount;
    check_s12_success(v);
}

void FinalChamber::check_s12_success(const VisitPtr& v) {
    const LionQuestion* q = question_of(root_.puzzle_state("p14"));
    if (!q || v->s12_answerCount != q->code.size()) return;
    if (v->s12_answer != q->code) {
        s12_addListeners(v);  // the same question, afresh
        return;
    }
    auto& s = root_.screen();
    // It leaves from -10, not from 10 where it came to rest.
    v->s12_QOuttween = engine::tween(s.find("s12_Question").shared_from_this(), 1,
                                     {{Prop::Y, -150, -10.0}}, Ease::CubicOut);
    root_.app().tweens().run(v->s12_QOuttween);
    root_.set_puzzle_state("p14", std::string(q->next));
    if (q->next != "solved") {
        root_.save_game();
        auto& lion = s.clip("s12_Lion");
        lion.goto_frame(q->lion_frame);
        root_.registry().attach("s12_ask_question", lion);
        return;
    }
    root_.play_magic();
    root_.set_puzzle_state("p15", "access");
    root_.save_game();
    s12_open_doors(*v);
}

void FinalChamber::s12_open_doors(Visit& v) {
    auto& s = root_.screen();
    // Relative to where the doors stand: every entry once solved shows them opening again.
    v.s12_Door1Tween = engine::tween(s.find("s12_Door1").shared_from_this(), 4,
                                     {{Prop::X, -300, std::nullopt, true}});
    v.s12_Door2Tween = engine::tween(s.find("s12_Door2").shared_from_this(), 4,
                                     {{Prop::X, 300, std::nullopt, true}});
    s.find("s12_Lion").set_visible(false);
    for (const auto& b : s12_button_array) s.find(b.picture).set_visible(false);
    root_.app().tweens().run(engine::parallel({v.s12_Door1Tween, v.s12_Door2Tween}));
    root_.arm_navigation(s.find("s12_Exit"));
}

}  // namespace game
