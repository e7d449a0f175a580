/*
 * Carries the game from its first frame to the title and main menu, and does the work of entering
 * each kind of screen. Start-up is a chain of callbacks, each queuing the next a frame later; its
 * last link makes the title tappable, and the title leads to the menu, whose buttons share one
 * handler. Water is kept in two maps by stem: water_ holds an empty clip from start-up on, and the
 * loader's callback swaps in the animation and files its art in water_art_. An entry makes a
 * water's textures, and water_leave drops those the next screen does not need.
 */
#include "game/shell/screen_flow.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/display/text_field.hpp"
#include "game/guide/key_play.hpp"
#include "game/guide/marks.hpp"
#include "game/interaction/panels.hpp"
#include "game/interaction/screen_rules.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/ingame_menu.hpp"
#include "game/shell/intro.hpp"
#include "game/shell/saved_game.hpp"

namespace game {

ScreenFlow::ScreenFlow(GameRoot& root) : root_(root) {
    glow_black = {0, 0, 0, 1.0, 3, 3, 2, 3};
    glow_white = {255, 255, 255, 1.0, 20, 20, 2, 1};
}

void ScreenFlow::start() {
    root_.app().on_next_frame([this] { step1(); });
}

void ScreenFlow::step1() {
    step_ = 1;
    root_.create_bar();
    root_.menu().create_sounds();
    if (root_.platform().cpu_family() == "ARM") {
        root_.platform().on_app_event([this](engine::AppEvent e) {
            switch (e) {
                case engine::AppEvent::Activate:
                    handleActivate();
                    break;
                case engine::AppEvent::Deactivate:
                    handleDeactivate();
                    break;
                case engine::AppEvent::Key:
                    exit_app();
                    break;
            }
        });
    }
    root_.spots().listen();
    // There a key quits; elsewhere keys play.
    if (root_.platform().cpu_family() != "ARM") root_.keys().listen();
    // The stems come in load order: forestWater, lakeWater, boatWater, shrineWater. Each gets an
    // empty clip before any load is submitted, so water() has something to give for a stem whose
    // file is late or missing.
    const auto stems = water_loads();
    for (const auto stem : stems)
        water_[std::string(stem)] = std::make_shared<engine::Clip>(std::string(stem) + "Container");
    for (const auto stem : stems) preload_water(stem);
    root_.initialise_new_game_objects();
    // Step 2 only moves the counter; the nested callback leaves one more frame before step3 runs.
    root_.app().on_next_frame([this] {
        step_ = 2;
        root_.app().on_next_frame([this] { step3(); });
    });
}

void ScreenFlow::step3() {
    step_ = 3;
    root_.panels_part().fill_messages();
    root_.app().on_next_frame([this] { step4(); });
}

void ScreenFlow::step4() {
    auto& title = root_.screen().find("title_screen");
    title.set_tappable(true);
    title.attach(this, "goto_main", [this](const engine::Tap& t) { goto_main(t); });
    // Until something in the game sets it, play runs at the normal rate.
    root_.set_frame_rate(15);
    // Set last, so started() turns true only when the title takes taps and the frame rate is in
    // place.
    step_ = 4;
}

void ScreenFlow::goto_main(const engine::Tap&) {
    // Switched off before the screen changes, so a second tap on the title cannot ask for the main
    // screen again.
    root_.screen().find("title_screen").set_tappable(false);
    root_.show_screen("main_screen");
}

// Ends any running game before the menu is set up. The store has to be opened before
// has_saved_game() is asked, because that answers false while `so` is empty.
void ScreenFlow::main_menu_entry() {
    root_.end_game();
    root_.menu().restart_music();
    auto& s = root_.screen();
    auto nav = [this](const engine::Tap& t) { navigate(t); };
    for (const char* name : {"new_game_btn", "more_btn"}) {
        auto& b = s.find(name);
        b.set_tappable(true);
        b.attach(this, "navigate", nav);
    }
    root_.saved().open_store();
    auto& load = s.find("load_game_btn");
    auto& caption = s.text("lg_text");
    caption.set_tappable(false);
    // With no saved game the button is hidden and its caption blanked, and the return skips the
    // handler and the loading below.
    if (!root_.saved().has_saved_game()) {
        load.set_visible(false);
        caption.set_text("");
        return;
    }
    load.set_visible(true);
    caption.set_text("CONTINUE GAME");
    load.set_tappable(true);
    load.attach(this, "navigate", nav);
    root_.load_game_variables_populate();
}

// Tells the buttons apart by the name of the object that was tapped; a name not listed here does
// nothing.
void ScreenFlow::navigate(const engine::Tap& tap) {
    const std::string& button = tap.current->name();
    if (button == "new_game_btn") {
        new_game_variables_populate();
    } else if (button == "load_game_btn") {
        // Continue shows whatever current_scene holds after this call, so the loading must come
        // first.
        root_.load_game_variables_populate();
        root_.show_screen(root_.current_scene);
    } else if (button == "more_btn") {
        root_.platform().open_url(more_games_url());
    }
}

std::string ScreenFlow::more_games_url() const {
    return "https://" + root_.settings().store_host +
           "/store/apps/developer?id=" + percent_encode(root_.settings().developer_id);
}

void ScreenFlow::new_game_variables_populate() {
    root_.end_game();
    root_.initialise_new_game_objects();
    root_.intro_part().begin();
    root_.set_frame_rate(30);
    // The screen to show is read from current_scene, so this stays last, after the new objects are
    // made and the intro has begun.
    root_.show_screen(root_.current_scene);
}

void ScreenFlow::show_end_pic() {
    root_.show_screen("end");
}

engine::ClipPtr ScreenFlow::water(std::string_view stem) const {
    auto it = water_.find(stem);
    return it == water_.end() ? nullptr : it->second;
}

// A `next` without water has the stem "", which matches no key, so every loaded water gives up its
// textures. Going from scene02 to scene10 drops forestWater and leaves lakeWater alone.
void ScreenFlow::water_leave(const ScreenRow& next) {
    for (auto& [stem, asset] : water_art_)
        if (stem != next.water.stem) engine::ArtLibrary::drop_textures(*asset);
}

// Puts the water in its holder, then records, saves and sets up the screen. A screen without water
// gets nullptr from water() and skips the first part.
void ScreenFlow::standard_entry(const ScreenRow& screen) {
    if (auto w = water(screen.water.stem))
        if (auto* holder = root_.screen().find_opt(std::string(screen.water.holder))) {
            // No art is filed while the file is still loading; the empty clip then goes into the
            // holder without textures.
            if (auto it = water_art_.find(screen.water.stem); it != water_art_.end())
                root_.art().make_textures(*it->second);
            holder->as_clip().add_child(w);
        }
    // Changed before the save, so the save already sees the new screen. Entry rules and setup come
    // after the save; they run again when continue shows the screen.
    root_.current_scene = std::string(screen.label);
    root_.save_game();
    if (screen.kind == ScreenKind::Location || screen.kind == ScreenKind::Puzzle)
        root_.rules().apply_entry(screen.label);
    root_.registry().run_setup(screen.label);
}

// A close-up only becomes the current screen: nothing is saved here and no rules or setup run.
void ScreenFlow::close_up_entry(const std::string& label) {
    root_.current_scene = label;
}

void ScreenFlow::handleActivate() {
    // Sound comes back only if the menu's volume stood at 100; at another value the volume is left
    // as it is.
    if (root_.menu().newvol == 100) root_.menu().setVol(100);
    root_.set_frame_rate(15);
}

void ScreenFlow::handleDeactivate() {
    root_.platform().audio().set_volume(0);
    // A rate of 0.01 is one frame in 100 seconds, so play all but stops without the rate being
    // zero.
    root_.set_frame_rate(0.01);
}

void ScreenFlow::exit_app() {
    root_.platform().quit();
}

// Loads in two parts: the first function decodes the file and touches nothing of this object, the
// second takes the result and changes the maps. The scale is capped at 1, so a texture scale of 2
// loads at 1 and one of 0.5 stays 0.5.
void ScreenFlow::preload_water(std::string_view stem) {
    const auto path = root_.art().dir() / "water" / (std::string(stem) + ".json");
    root_.app().loader().submit(
        // Ripples are soft: half-size textures are plenty on any display.
        // Only the tree and the pages' sizes now: the pixels are read when a screen shows it.
        [path, scale = std::min(1.0, root_.art().texture_scale()), &files = root_.art().files()]()
            -> std::shared_ptr<void> { return engine::decode_art(path, scale, files, false); },
        [this, stem = std::string(stem)](std::shared_ptr<void> result) {
            // The result travels as a shared_ptr<void>; this cast holds only as long as the first
            // function returns a DecodedArt.
            auto decoded = std::static_pointer_cast<engine::DecodedArt>(result);
            auto asset = root_.art().finish(*decoded, false);  // water never takes taps
            if (!asset) return;  // a missing file leaves its holder empty
            auto clip = engine::ArtLibrary::instantiate(*asset, stem);
            clip->keep_alive(asset);
            clip->set_tappable(false);
            // The ripples loop by themselves.
            for (const auto& child : clip->shared_children())
                if (auto* c = dynamic_cast<engine::Clip*>(child.get()); c && c->total_frames() > 1)
                    c->play();
            if (clip->total_frames() > 1) clip->play();
            // A holder that shows the placeholder now shows the animation from its next entry.
            water_[stem] = clip;
            // Filed together with the clip: from now on standard_entry finds the art and makes its
            // textures before the clip goes on stage.
            water_art_[stem] = asset;
        });
}

std::string percent_encode(const std::string& s) {
    std::string out;
    // The byte must be unsigned: std::isalnum is undefined for negative values, and a
    // sign-extended byte would print more than two hex digits. "a b&c" becomes "a%20b%26c".
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the closing zero.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

}  // namespace game
