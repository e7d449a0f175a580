// The pointers: four needles turned in eighths until each points at the corner of its symbol.
#pragma once

#include "engine/display/display_object.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Puzzle03 : public Part {
  public:
    explicit Puzzle03(GameRoot& root);

    void initialise_puzzle03();
    void p03_start();
    void p03_addListeners();
    void p03_removeListeners();
    void p03_action(const engine::Tap& tap);
    void check_p03_success();
};

}  // namespace game
