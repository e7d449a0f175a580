// The number code: four dials of the numeral script, set to the code carved on the boulder.
#pragma once

#include "engine/display/display_object.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Puzzle02 : public Part {
  public:
    explicit Puzzle02(GameRoot& root);

    void initialise_puzzle02();
    void p02_start();
    void p02_addListeners();
    void p02_removeListeners();
    void p02_action(const engine::Tap& tap);
    void check_p02_success();
};

}  // namespace game
