#include "game/locations/ending.hpp"

#include "engine/display/clip.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/ingame_menu.hpp"

namespace game {

using engine::Prop;

Ending::Ending(GameRoot& root) : Part(root) {
    auto& r = root_.registry();
    r.setup("end", [this] { initialise_end(); });
    // The roll belongs to its visit: leaving the screen ends it, so a later visit's strip keeps
    // still through its own white fade.
    r.leave("end", [this] { stop_roll(); });
}

void Ending::initialise_end() {
    auto white = root_.screen().find("whiteScreen").shared_from_this();
    white->set_visible(true);
    endAppearTween = engine::tween(white, 5, {{Prop::Alpha, 0, 1.0}}, engine::Ease::Linear,
                                   root_.in_this_visit([this] { show_credits(); }));
    root_.app().tweens().run(endAppearTween);
}

void Ending::show_credits() {
    // The ending's one control, once the picture has come out of the white: the in-game menu,
    // whose way back to the main menu is the only way on from here.
    auto& menu = root_.menu();
    root_.screen()
        .find("end_menu_btn")
        .attach(&menu, "show_ingame_popup",
                [&menu](const engine::Tap& t) { menu.show_ingame_popup(t); });
    auto& s = root_.screen();
    s.find("whiteScreen").set_visible(false);
    credits_ = s.find("credits").shared_from_this();
    root_.app().set_frame_handler([this] { credits_roll(); });
}

void Ending::credits_roll() {
    if (!credits_) return;
    if (credits_->x() >= kCreditsRest) {
        credits_->set_x(credits_->x() - kCreditsStep);
        return;
    }
    credits_->set_x(kCreditsRest);
    stop_roll();
}

void Ending::stop_roll() {
    if (!credits_) return;  // the slot is this part's only while its credits roll
    root_.app().set_frame_handler({});
    credits_.reset();
}

}  // namespace game
