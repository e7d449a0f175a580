// Where the journey stands: from the game's state alone, the useful things a player can do next
// and the ways that are still shut, derived from the rule tables and what the parts registered.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/guide/facts.hpp"
#include "game/interaction/rule_tables.hpp"

namespace game {

class GameRoot;

enum class StepKind { Use, Take, Open, Deed, Puzzle };

struct JourneyStep {
    StepKind kind = StepKind::Take;
    std::string screen{};  // where it is done
    std::string area{};    // what is tapped there ("" for a puzzle)
    std::string item{};    // Use: the held item; Take and Open: the item it gives
    std::string puzzle{};  // Puzzle: its id
    std::string hint{};    // Deed: its hint row
    int distance = 0;      // screens to pass from the one shown
    // Same step, same id: a hint asked again for it goes one tier deeper.
    std::string id() const;
};

struct ShutWay {
    std::string screen, area, to;
    Conds until{};
};

struct Journey {
    std::string from;                  // the screen it is reckoned from
    std::map<std::string, int> reach;  // every screen reachable now, by its distance
    std::vector<JourneyStep> steps;    // nearest first
    std::vector<ShutWay> shut;         // ways on reachable screens that lead nowhere yet
};

Journey journey(GameRoot& root);

// The taps that walk from one reachable screen to another, one per screen passed; empty when
// already there or when no way leads there now.
Acts route(GameRoot& root, const std::string& from, const std::string& to);

// The puzzle played on a screen, "" for none.
std::string puzzle_on(GameRoot& root, const std::string& screen);

}  // namespace game
