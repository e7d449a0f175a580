// Reads the rule tables: the rows of a tapped area, the rows of a screen, and whether a row's
// conditions hold; and applies a screen's rows at its entry.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/interaction/rule_tables.hpp"

namespace game {

class GameRoot;

bool holds(const GameRoot& g, const When& w);
bool holds(const GameRoot& g, const Conds& c);

// The rows of a tap area of a screen; rows of other screens never answer its taps. In table
// order: the rows of one area are tried first to last.
const PickupRow* pickup_row(std::string_view screen, std::string_view area);
std::span<const UseRow* const> use_rows(std::string_view screen, std::string_view area);
std::span<const NavRow* const> nav_rows(std::string_view screen, std::string_view area);

class ScreenRules {
  public:
    explicit ScreenRules(GameRoot& root) : root_(root) {}

    // The part of a location's or puzzle's entry that the tables decide: every tap area made
    // transparent, then navigation, then what lies, what is placed and which spots want items.
    void apply_entry(std::string_view screen);
    // Shows a look on an object of the screen shown.
    void show_look(std::string_view object, const Look& look);

  private:
    GameRoot& root_;
};

}  // namespace game
