// The frog buttons: sixteen picture tiles, shuffled at every entry, over the jewel frog; the four
// tapped in the books' order uncover it.
#pragma once

#include <vector>

#include "engine/display/display_object.hpp"
#include "engine/display/geometry.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Puzzle11 : public Part {
  public:
    explicit Puzzle11(GameRoot& root);
    void initialise_puzzle11();
    // Shuffles the tiles onto the spots, then shows the solved board or starts an attempt.
    void p11_RandomTiles();
    void p11_addListeners();
    void p11_action(const engine::Tap& tap);
    void check_p11_success();

  private:
    void setup();

    std::vector<engine::Point> p11_pos_array;
    std::vector<engine::DisplayPtr> p11_tileArray, p11_tileRandomArray, p11_check_array;
    int p11_action_count = 0;
};

}  // namespace game
