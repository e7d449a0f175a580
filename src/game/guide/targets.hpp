// What can be tapped on the screen now, and what each tap would do, told from the rule tables
// and the registry: the one place that knows it, for hints, the monkey and the browser's tests.
#pragma once

#include <string>
#include <vector>

#include "engine/display/stage.hpp"
#include "game/interaction/rule_tables.hpp"

namespace game {

class GameRoot;

enum class TargetKind {
    Way,      // leads to another screen, or is shut for now
    Item,     // an item lying there, to be picked up
    Spot,     // wants an item
    Opener,   // opens to show an item (a cupboard, a table)
    Piece,    // a puzzle's piece or a part's own interaction
    Panel,    // an open message or pick-up panel
    Control,  // the bar's or a menu's control
};
const char* kind_name(TargetKind k);

struct GameTarget {
    engine::DisplayObject* object = nullptr;
    engine::Point at;  // a tap here reaches the object
    TargetKind kind = TargetKind::Piece;
    std::string to;         // Way: where a tap leads now ("" while shut)
    Conds shut_until{};     // Way: what must hold before it leads anywhere
    std::string item;       // Item and Opener: what lies there; Spot: what it wants
    std::string otherwise;  // Spot: the message it shows without its item
    std::string op;         // the handler a tap runs first
};

// Every target of the stage in drawing order (bottom first), described.
std::vector<GameTarget> describe_targets(GameRoot& root);
// The one reaching `name`, if it is a target now (the topmost of that name).
const GameTarget* find_target(const std::vector<GameTarget>& all, const std::string& name);

}  // namespace game
