// The frog buttons: sixteen picture tiles, shuffled at every entry, over the jewel frog; the four
// tapped in the books' order uncover it.
#pragma once

#include <memory>
#include <vector>

#include "engine/display/display_object.hpp"
#include "engine/display/geometry.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Puzzle11 : public Part {
  public:
    struct Visit {
        std::vector<engine::Point> p11_pos_array;
        std::vector<engine::DisplayPtr> p11_tileArray, p11_tileRandomArray, p11_check_array;
        int p11_action_count = 0;
    };
    using VisitPtr = std::shared_ptr<Visit>;

    explicit Puzzle11(GameRoot& root);
    void initialise_puzzle11(const VisitPtr& v);
    // Shuffles the tiles onto the spots, then shows the solved board or starts an attempt.
    void p11_RandomTiles(const VisitPtr& v);
    void p11_addListeners(const VisitPtr& v);
    void p11_action(const VisitPtr& v, const engine::Tap& tap);
    void check_p11_success(const VisitPtr& v);

  private:
    void setup(const VisitPtr& v);
};

}  // namespace game
