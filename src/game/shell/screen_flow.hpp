// Start-up, the title and main menu, screen entries, frame rates, app events and the water.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/app/platform.hpp"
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

    void preload_forest_water();
    void preload_lake_water();
    void preload_boat_water();
    void preload_shrine_water();

    // The address the more-games button opens.
    std::string more_games_url() const;

    engine::Glow glow_white, glow_black;
    engine::ClipPtr forestWaterContainer, lakeWaterContainer, boatWaterContainer,
        shrineWaterContainer;

  private:
    void step1();
    void step3();
    void step4();
    void preload_water(const std::string& stem, engine::ClipPtr& field);
    // The holder field of a water animation, by its stem.
    engine::ClipPtr* water(std::string_view stem);

    GameRoot& root_;
    int step_ = 0;
};

// Percent-encodes everything but unreserved characters, for a query value.
std::string percent_encode(const std::string& s);

}  // namespace game
