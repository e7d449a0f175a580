#include "game/locations/ending.hpp"

#include "engine/display/clip.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/ingame_menu.hpp"

namespace game {

using engine::Prop;

Ending::Ending(GameRoot& root) : Part(root) {
    // The roll belongs to its visit: leaving the screen ends it, so a later visit's strip keeps
    // still through its own white fade.
    root_.registry().visit<Visit>(
        "end", [this](const VisitPtr& v) { initialise_end(v); },
        [this](Visit& v) { stop_roll(v); });
}

void Ending::initialise_end(const VisitPtr& v) {
    auto white = root_.screen().find("whiteScreen").shared_from_this();
    white->set_visible(true);
    v->endAppearTween =
        engine::tween(white, 5, {{Prop::Alpha, 0, 1.0}}, engine::Ease::Linear,
                      root_.registry().in_visit(v, [this](const VisitPtr& v) { show_credits(v); }));
    root_.app().tweens().run(v->endAppearTween);
}

void Ending::show_credits(const VisitPtr& v) {
    // The ending's one control, once the picture has come out of the white: the in-game menu,
    // whose way back to the main menu is the only way on from here.
    auto& menu = root_.menu();
    root_.screen()
        .find("end_menu_btn")
        .attach(&menu, "show_ingame_popup",
                [&menu](const engine::Tap& t) { menu.show_ingame_popup(t); });
    auto& s = root_.screen();
    s.find("whiteScreen").set_visible(false);
    v->credits = s.find("credits").shared_from_this();
    root_.app().set_frame_handler(
        root_.registry().in_visit(v, [this](const VisitPtr& v) { credits_roll(*v); }));
}

void Ending::credits_roll(Visit& v) {
    if (!v.credits) return;
    if (v.credits->x() >= kCreditsRest) {
        v.credits->set_x(v.credits->x() - kCreditsStep);
        return;
    }
    v.credits->set_x(kCreditsRest);
    stop_roll(v);
}

void Ending::stop_roll(Visit& v) {
    if (!v.credits) return;  // the slot is this part's only while its credits roll
    root_.app().set_frame_handler({});
    v.credits.reset();
}

}  // namespace game
