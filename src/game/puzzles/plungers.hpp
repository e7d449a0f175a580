// The pressure plungers of the machine room: six plungers, each moving its liquid level one step
// at a time, in one direction shared by all six that lasts from visit to visit.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "game/shell/registry.hpp"

namespace engine {
class DisplayObject;
}

namespace game {

struct PlungerRow {
    std::string_view plunger;  // p09_P1
    std::string_view area;     // hs_p09_P1
    std::string_view level;    // p09_L1
    int target;                // the level's height when solved
    int steps_up;              // from the rest at 512 to the target
};

// p09_solution, with the plunger and tap area of each level.
inline constexpr std::array<PlungerRow, 6> kPlungers{{
    {"p09_P1", "hs_p09_P1", "p09_L1", 472, 1},
    {"p09_P2", "hs_p09_P2", "p09_L2", 512, 0},
    {"p09_P3", "hs_p09_P3", "p09_L3", 352, 4},
    {"p09_P4", "hs_p09_P4", "p09_L4", 392, 3},
    {"p09_P5", "hs_p09_P5", "p09_L5", 312, 5},
    {"p09_P6", "hs_p09_P6", "p09_L6", 432, 2},
}};

inline constexpr int kP09Top = 312;     // the top stop
inline constexpr int kP09Bottom = 512;  // the bottom stop, where every level rests

class Puzzle09 : public Part {
  public:
    struct Visit {
        int p09_offset = 40;
        int p09_correctCount = 0;
        std::array<engine::DisplayObject*, 6> p09_hotspots{};  // in this visit's screen
    };
    using VisitPtr = std::shared_ptr<Visit>;

    explicit Puzzle09(GameRoot& root);

    void initialise_puzzle09(const VisitPtr& v);
    void p09_start(const VisitPtr& v);
    void p09_addListeners(const VisitPtr& v);
    void p09_removeListeners(Visit& v);
    void p09_select_plunger(Visit& v, const engine::Tap& tap);
    void check_p09_success(Visit& v);

    // -1 for up, +1 for down; one value for all six plungers that the game keeps from visit to
    // visit, so it lives in the part.
    int p09_direction = -1;
};

}  // namespace game
