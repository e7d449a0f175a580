// Start-up, the title and main menu, screen entries, frame rates, app events and the water.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/app/platform.hpp"
#include "engine/art/art.hpp"
#include "engine/display/clip.hpp"
#include "engine/display/glow.hpp"
#include "game/shell/screens.hpp"

namespace game {

class GameRoot;

class ScreenFlow {
  public:
    explicit ScreenFlow(GameRoot& root);

    // Queues the four start-up steps, one per displayed frame.
    void start();
    bool started() const { return step_ >= 4; }

    void goto_main(const engine::Tap& tap);
    void navigate(const engine::Tap& tap);
    void new_game_variables_populate();
    void show_end_pic();

    // Entries, run by GameRoot::show_screen for the label shown.
    void main_menu_entry();
    void standard_entry(const ScreenRow& screen);
    void close_up_entry(const std::string& label);

    void handleActivate();
    void handleDeactivate();
    void exit_app();

    // The address the more-games button opens.
    std::string more_games_url() const;

    // What a water of the screen table holds now, by its stem: an empty placeholder until its
    // file has loaded, then the animation. nullptr for a stem no screen names.
    engine::ClipPtr water(std::string_view stem) const;
    // Called once the old screen is off the stage: the waters that `next` does not show give
    // up their textures (their clips keep playing where they were when they come back).
    void water_leave(const ScreenRow& next);

    engine::Glow glow_white, glow_black;

  private:
    void step1();
    void step3();
    void step4();
    void preload_water(std::string_view stem);

    GameRoot& root_;
    int step_ = 0;
    std::map<std::string, engine::ClipPtr, std::less<>> water_;
    // The loaded waters' art, whose textures exist only while a screen shows them.
    std::map<std::string, std::shared_ptr<engine::ArtAsset>, std::less<>> water_art_;
};

// Percent-encodes everything but unreserved characters, for a query value.
std::string percent_encode(const std::string& s);

}  // namespace game
