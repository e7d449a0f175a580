// The weights and candles: each weight must show the colour of the candle above it.
#pragma once

#include <memory>

#include "engine/tween/tween.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Puzzle04 : public Part {
  public:
    struct Visit {
        engine::ActionPtr p04_W[6];
        engine::ActionPtr p04_CandleTween, p04_SolvedTween;
    };
    using VisitPtr = std::shared_ptr<Visit>;

    explicit Puzzle04(GameRoot& root);

    void initialise_puzzle04(const VisitPtr& v);
    void p04_start(const VisitPtr& v);
    void p04_addListeners(const VisitPtr& v);
    void p04_removeListeners();
    // A tap on the area of weight n (1 to 6) turns that weight to its next colour.
    void p04_action(Visit& v, int n);
    void check_p04_success(Visit& v);

  private:
    void entry(const VisitPtr& v);
    engine::Clip& weight(int n) const;
};

}  // namespace game
