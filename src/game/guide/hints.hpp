// Hints: the present step of the journey told in three tiers, each in the explorer's words, and
// what the deepest tier tells a player to do, as taps.
#pragma once

#include <cstdint>
#include <string>

#include "game/guide/facts.hpp"
#include "game/guide/journey.hpp"

namespace game {

class GameRoot;

enum class HintTier { Nudge = 1, Place = 2, Exact = 3 };

struct Hint {
    std::string step;  // the step's id; "" when nothing is left to do
    HintTier tier = HintTier::Nudge;
    std::string text;
    // Exact tier: the taps that do the step from the screen shown (the way there first). Empty
    // where a puzzle cannot say its taps from the pieces as they lie.
    Acts acts;
    bool known = true;  // false for a puzzle without taps of its own
};

// The hint of a tier for the present step; reads the game, changes nothing.
Hint hint_for(GameRoot& root, HintTier tier);

// Which tier comes next: asking again for the same step goes one deeper (the last repeats), a
// new step or a new game starts at the nudge.
class HintTiers {
  public:
    Hint next(GameRoot& root);

  private:
    std::string step_;
    std::uint64_t game_ = 0;
    int tier_ = 0;
};

}  // namespace game
