// The shrine: the boat that brought the player, the statue's head and the four shields that
// open the door to the final chamber (puzzle p12, played in the location itself).
#pragma once

#include <array>

#include "engine/tween/tween.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Shrine : public Part {
  public:
    struct Visit {
        engine::ActionPtr s11_boatTween;
    };

    explicit Shrine(GameRoot& root);

    // The entry's own steps: the boat glides in, the shields start on frame 1 and are armed
    // while the head is on the statue and the door is still shut.
    void initialise_scene11(Visit& v);
    // Every shield back on frame 1 and armed; also run by the head's use rule.
    void s11_addListeners();
    // A tapped shield turns on to its next colouring (from 4 back to 1).
    void s11_action(const engine::Tap& tap);
    // All four on their target colourings open the door, as often as the pattern is set.
    void check_s11_success();

    struct Target {
        const char* shield;
        int frame;
    };
    // The shields in order with their target frames (the pillar close-ups show them).
    static constexpr std::array<Target, 4> s11_success_array{
        {{"s11_S1", 2}, {"s11_S2", 4}, {"s11_S3", 4}, {"s11_S4", 2}}};
};

}  // namespace game
