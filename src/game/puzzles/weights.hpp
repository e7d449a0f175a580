// The weights and candles: each weight must show the colour of the candle above it.
#pragma once

#include "engine/tween/tween.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Puzzle04 : public Part {
  public:
    explicit Puzzle04(GameRoot& root);

    void initialise_puzzle04();
    void p04_start();
    void p04_addListeners();
    void p04_removeListeners();
    // A tap on the area of weight n (1 to 6) turns that weight to its next colour.
    void p04_action(int n);
    void check_p04_success();

  private:
    void entry();
    engine::Clip& weight(int n) const;

    engine::ActionPtr p04_W[6];
    engine::ActionPtr p04_CandleTween, p04_SolvedTween;
};

}  // namespace game
