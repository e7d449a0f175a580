// The rotating tiles: a picture cut into square tiles, each started a random quarter, half or
// three-quarter turn away from upright; one class serves "p07" and "p08" from one table.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/registry.hpp"

namespace engine {
class Clip;
}

namespace game {

// One member of the family: what differs between the two puzzles.
struct RotatingTilesRow {
    std::string_view puzzle;         // "p07"
    std::string_view screen;         // "puzzle07"
    std::string_view tile_prefix;    // the tiles are named prefix + 1 .. prefix + tiles
    int tiles;                       // how many tiles the picture is cut into
    std::string_view hint;           // shown at every unsolved entry; "" for none
    std::string_view solved_screen;  // shown on success
    std::string_view solved_message;
    std::string_view tap_handler;  // the tap handler's name on the tiles
};

inline constexpr std::array<RotatingTilesRow, 2> kRotatingTiles{{
    {"p07", "puzzle07", "p07_T", 25, "", "scene06", "p07_solved", "p07_select_tile_to_rotate"},
    {"p08", "puzzle08", "p08_R", 4, "p08_hint", "scene10", "p08_solved",
     "p08_select_tile_to_rotate"},
}};

// The number of quarter turns clockwise a tile starts away from upright, for a uniform u in
// [0, 1): 1, 2 or 3 with equal chance, never 0.
int random_quarter_turns(double u);

class RotatingTiles : public Part {
  public:
    explicit RotatingTiles(GameRoot& root);

    // The working fields of one visit of either puzzle: p07_tileArray / p08_tileArray and the
    // success count.
    struct Visit {
        const RotatingTilesRow* row = nullptr;
        std::vector<engine::Clip*> tileArray;  // this visit's tiles, in order
        int correctTileCount = 0;
    };
    using VisitPtr = std::shared_ptr<Visit>;

    // initialise_puzzle07 / initialise_puzzle08: fills the tile list, starts while "access".
    void initialise(const VisitPtr& p);
    // pNN_start only arms; arming turns every tile to a random wrong orientation.
    void start(const VisitPtr& p);
    void add_listeners(const VisitPtr& p);
    void remove_listeners(Visit& p);
    // pNN_select_tile_to_rotate: a quarter turn clockwise, then the success test.
    void select_tile_to_rotate(Visit& p, const engine::Tap& tap);
    // check_p07_success / check_p08_success.
    void check_success(Visit& p);
};

}  // namespace game
