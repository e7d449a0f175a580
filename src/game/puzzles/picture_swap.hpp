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

    // One visit's picture. A swap that ends after its visit finishes on this picture, never on
    // the picture of a later visit.
    struct Board {
        std::vector<engine::DisplayPtr> tiles;  // p06_T1 .. p06_T30; also p06_correctTileArray
        std::vector<int> p06_tileArray, p06_tileRandomArray;
        std::optional<Choice> p06_Tile1, p06_Tile2;
        int p06_correctTileCount = 0;
    };

    explicit Puzzle06(GameRoot& root);

    void initialise_puzzle06();
    // Scrambles the picture once the painted tile is in place.
    void p06_start();
    void p06_RandomTiles();
    void p06_addListeners(Board& b);
    void p06_removeListeners(Board& b);
    // A tap on tile i (0 for p06_T1).
    void p06_select_tile_to_move(int i);
    void check_p06_success(Board& b);

  private:
    void entry();

    std::shared_ptr<Board> board_;
};

}  // namespace game
