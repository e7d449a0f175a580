// The coloured sliding tiles: 24 tiles on a 5 x 5 board slide into a colour pattern around an
// empty centre, which then shows the keyhole.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/display_object.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Puzzle05 : public Part {
  public:
    struct Spot {
        double x, y;
        bool operator==(const Spot&) const = default;
    };

    // One visit's board. A slide that ends after its visit keeps it and still tests it, never
    // the board of a later visit.
    struct Visit {
        std::vector<engine::DisplayPtr> tiles;  // p05_Y1..Y12, p05_B1..B4, p05_G1..G4, p05_R1..R4
        engine::DisplayPtr keyhole, keyhole_area;
        Spot p05_blankSpot{375, 250};
        std::string p05_moveDir = "none";
        std::vector<int> p05_tileArray, p05_tileRandomArray;  // indexes into tiles
        int blue_count = 0, green_count = 0, red_count = 0;
    };

    using VisitPtr = std::shared_ptr<Visit>;

    explicit Puzzle05(GameRoot& root);

    void initialise_puzzle05(const VisitPtr& v);
    void p05_start(const VisitPtr& v);
    void p05_RandomTiles(const VisitPtr& v);
    // A tap on tile i (its index in the layout's order).
    void p05_select_tile_to_move(const VisitPtr& v, int i);
    void p05_check_move(const VisitPtr& v, int i);
    void p05_tile_move(const VisitPtr& v, int i, const std::string& dir);
    void check_p05_success(Visit& b);

  private:
    void entry(const VisitPtr& v);
    Acts slides();
    void check_blues(Visit& b, const engine::DisplayObject& tile);
    void check_greens(Visit& b, const engine::DisplayObject& tile);
    void check_reds(Visit& b, const engine::DisplayObject& tile);
    void check_p05_final(Visit& b);

    static constexpr double p05_Offset = 100;
};

}  // namespace game
