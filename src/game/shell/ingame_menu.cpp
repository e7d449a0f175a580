/*
 * Opens and closes the menu overlay, routes its buttons by name and drives the music and effects
 * through the platform's audio. The frame methods need the clip that show_ingame_popup makes
 * first. Mute lives in newvol, apart from the overlay, so it outlasts a closing.
 */
#include "game/shell/ingame_menu.hpp"

#include "game/interaction/panels.hpp"
#include "game/shell/game_root.hpp"

namespace game {

namespace {
constexpr int kForever = 2147483647;  // the music's repeat count, the largest 32-bit int
}

void IngameMenu::create() {
    // Its textures are the size of a screen's: made when the menu opens, gone when it closes.
    ingame_menu = root_.art().symbol("INGAME_POPUP");  // let go of in close()
    ingame_menu->set_name("ingame_menu");
}

void IngameMenu::close() {
    // Closing with no menu open does nothing.
    if (!ingame_menu) return;
    root_.remove_overlay(ingame_menu.get());
    ingame_menu.reset();
    root_.art().let_go("symbols/INGAME_POPUP");
}

void IngameMenu::create_sounds() {
    game_loop_channel = engine::kIdleSound;
    newvol = 100;
}

void IngameMenu::show_ingame_popup(const engine::Tap&) {
    // A menu still held is used again rather than made twice.
    if (!ingame_menu) create();
    root_.add_overlay(ingame_menu);
    show_menu_frame();
}

void IngameMenu::show_menu_frame() {
    ingame_menu->goto_label("menu");
    auto action = [this](const engine::Tap& t) { menu_action(t); };
    for (const char* b :
         {"sound_btn", "instruction_btn", "resume_btn", "main_menu_btn", "hint_btn"}) {
        auto& btn = ingame_menu->find(b);
        btn.set_tappable(true);
        btn.attach(this, "menu_action", action);
    }
}

void IngameMenu::show_instructions_frame() {
    ingame_menu->goto_label("instructions");
    auto& back = ingame_menu->find("hs_back");
    back.set_alpha(0);
    back.set_tappable(true);
    back.attach(this, "go_back", [this](const engine::Tap& t) { go_back(t); });
}

void IngameMenu::menu_action(const engine::Tap& tap) {
    const std::string& b = tap.current->name();
    if (b == "sound_btn") {
        mutestatus();
    } else if (b == "instruction_btn") {
        show_instructions_frame();
    } else if (b == "main_menu_btn") {
        // The new screen's entry runs inside show_screen, so the menu is dropped only after that
        // entry is done.
        root_.show_screen("main_screen");
        close();
    } else if (b == "resume_btn") {
        close();
    } else if (b == "hint_btn") {
        show_hint();
    }
}

void IngameMenu::show_hint() {
    // hint_tiers_ belongs to this object and not to the overlay, so closing first loses no hint
    // progress.
    close();
    root_.panels_part().show_text_panel(hint_tiers_.next(root_).text);
}

void IngameMenu::go_back(const engine::Tap&) {
    // show_instructions_frame turns it on again at the next visit to that page.
    ingame_menu->find("hs_back").set_tappable(false);
    show_menu_frame();
}

void IngameMenu::mutestatus() {
    // Flips between 100 and 0; with another value in newvol nothing changes.
    if (newvol == 100) {
        newvol = 0;
        setVol(newvol);
    } else if (newvol == 0) {
        newvol = 100;
        setVol(newvol);
    }
}

void IngameMenu::setVol(int percent) {
    // Dividing by 100.0 keeps the fraction: 50 gives 0.5, where whole-number division would give
    // 0.
    root_.platform().audio().set_volume(percent / 100.0);
}

void IngameMenu::restart_music() {
    auto& audio = root_.platform().audio();
    // Stopped before the handle is overwritten, or the old loop would play on with nothing left to
    // stop it by.
    audio.stop(game_loop_channel);
    game_loop_channel = audio.loop(loop_sound, 0, kForever);
}

void IngameMenu::play_select() {
    root_.platform().audio().play(select_sound);
}
void IngameMenu::play_inv() {
    root_.platform().audio().play(inv_sound);
}
void IngameMenu::play_magic() {
    root_.platform().audio().play(success_sound);
}

}  // namespace game
