// The stone sequence: the frog hops the order, the player taps it back.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/display/clip.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Puzzle01 : public Part {
  public:
    struct Visit {
        // The order, with a placeholder at 0 so that the stones of the order count from 1.
        std::array<std::string, 8> p01_success_array;
        std::array<std::string, 8> p01_stones_array;
        int p01_action_count = 0;
        // Takes every tap while the frog's animation plays.
        engine::ClipPtr p01_block_screen;
    };
    using VisitPtr = std::shared_ptr<Visit>;

    explicit Puzzle01(GameRoot& root);

    void initialise_puzzle01(const VisitPtr& v);
    // Starts (or restarts) an attempt: the frog shows the way, all seven stones take taps.
    void p01_start(const VisitPtr& v);
    void p01_action(const VisitPtr& v, const engine::Tap& tap);
    void check_p01_success();

  private:
    void enter(const VisitPtr& v);
    void leave(Visit& v);
    void frog_frame_actions(const VisitPtr& v, engine::Clip& frog);
};

}  // namespace game
