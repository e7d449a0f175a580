// The picture swap: the lion picture, scrambled once the painted tile is in place, is put right
// by swapping two tiles at a time.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/display_object.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Puzzle06 : public Part {
  public:
    // A chosen tile and where it stood when it was chosen.
    struct Choice {
        int tile;  // 0 for p06_T1 .. 29 for p06_T30
        double x, y;
    };

    // One visit's picture. A swap that ends after its visit keeps it and finishes on it, never
    // on the picture of a later visit.
    struct Visit {
        std::vector<engine::DisplayPtr> tiles;  // p06_T1 .. p06_T30; also p06_correctTileArray
        std::vector<int> p06_tileArray, p06_tileRandomArray;
        std::optional<Choice> p06_Tile1, p06_Tile2;
        int p06_correctTileCount = 0;
    };

    using VisitPtr = std::shared_ptr<Visit>;

    explicit Puzzle06(GameRoot& root);

    void initialise_puzzle06(const VisitPtr& v);
    // Scrambles the picture once the painted tile is in place.
    void p06_start(const VisitPtr& v);
    void p06_RandomTiles(const VisitPtr& v);
    void p06_addListeners(const VisitPtr& v);
    void p06_removeListeners(Visit& v);
    // A tap on tile i (0 for p06_T1).
    void p06_select_tile_to_move(const VisitPtr& v, int i);
    void check_p06_success(const VisitPtr& v);

  private:
    void entry(const VisitPtr& v);
};

}  // namespace game
