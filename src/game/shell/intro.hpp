// The intro: four pages of pictures and captions over "scene01", 28 seconds, then gone.
#pragma once

#include "engine/display/clip.hpp"
#include "engine/tween/tween.hpp"

namespace game {

class GameRoot;

class Intro {
  public:
    explicit Intro(GameRoot& root) : root_(root) {}

    // Makes a fresh overlay, lays it above everything and starts its first page.
    void begin();
    void show_letter();
    void show_amulet();
    void show_eyes();
    void show_tm();
    void goto_next_frame();
    void remove_intro();

    engine::ClipPtr intro;
    // Frame 1's chain and fades, frame 2's chain, frame 3's growth, frame 4's wait and fade.
    engine::ActionPtr a0, a1, a2, a3, a4, a5, a6, b1, b2, b3, c1, d1, d2;

  private:
    void enter(int frame);
    void show_picture(const char* picture, const char* previous_caption, const char* caption,
                      engine::ActionPtr& fade);
    engine::DisplayPtr part(const char* name);

    GameRoot& root_;
};

}  // namespace game
