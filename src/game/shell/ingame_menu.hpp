// The in-game menu overlay and the game's sound: the four sounds, the music, mute.
#pragma once

#include "engine/audio/audio.hpp"
#include "engine/display/clip.hpp"
#include "game/guide/hints.hpp"

namespace game {

class GameRoot;

class IngameMenu {
  public:
    explicit IngameMenu(GameRoot& root) : root_(root) {}

    // The overlay is made each time it opens and dropped when it closes.
    void create();
    void close();
    void create_sounds();

    void show_ingame_popup(const engine::Tap& tap);
    void menu_action(const engine::Tap& tap);
    void go_back(const engine::Tap& tap);
    void mutestatus();
    void setVol(int percent);
    // Main menu entry: stop the music and start it again from its beginning.
    void restart_music();

    void play_select();
    void play_inv();
    void play_magic();

    // The hint button: the menu gives way to a message panel with the next hint.
    void show_hint();
    HintTiers& hint_tiers() { return hint_tiers_; }

    engine::ClipPtr ingame_menu;
    engine::SoundHandle game_loop_channel = engine::kIdleSound;
    int newvol = 100;
    // The sounds by name, as the platform knows them.
    const char* select_sound = "SELECT";
    const char* inv_sound = "INV";
    const char* success_sound = "MAGIC";
    const char* loop_sound = "LOOP";

  private:
    void show_menu_frame();
    void show_instructions_frame();

    GameRoot& root_;
    HintTiers hint_tiers_;
};

}  // namespace game
