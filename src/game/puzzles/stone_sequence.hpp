// The stone sequence: the frog hops the order, the player taps it back.
#pragma once

#include <array>
#include <string>

#include "engine/display/clip.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Puzzle01 : public Part {
  public:
    explicit Puzzle01(GameRoot& root);

    void initialise_puzzle01();
    // Starts (or restarts) an attempt: the frog shows the way, all seven stones take taps.
    void p01_start();
    void p01_action(const engine::Tap& tap);
    void check_p01_success();

  private:
    void enter();
    void leave();
    void frog_frame_actions(engine::Clip& frog);

    // The order, with a placeholder at 0 so that the stones of the order count from 1.
    std::array<std::string, 8> p01_success_array;
    std::array<std::string, 8> p01_stones_array;
    int p01_action_count = 0;
    // Takes every tap while the frog's animation plays; lives only while "puzzle01" is shown.
    engine::ClipPtr p01_block_screen;
};

}  // namespace game
