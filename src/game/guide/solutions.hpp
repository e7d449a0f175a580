// The hint facts that read a part's own data: its solution, given the pieces as they lie now.
#pragma once

#include "game/guide/facts.hpp"

namespace game {

class GameRoot;

// The mounted lever would still uncover a book.
bool lever_uncovers(GameRoot& root);
// Each shield of the shrine turned on to its colouring.
Acts turn_shields(GameRoot& root);
// The lion asked, and the answer of its present question tapped in numerals.
Acts lion_answer(GameRoot& root);
// The console's buttons in the map's order.
Acts press_in_order(GameRoot& root);

}  // namespace game

namespace game {

// Taps on `name` that turn a piece standing at `now` on to `goal`, one step a tap, counting
// round `period`; nothing when it is there already.
void add_turns(Acts& acts, const std::string& name, long now, long goal, long period);

}  // namespace game

namespace game {

// A sliding board of `side` x `side` cells, one letter a cell ('.' the empty one): the cells
// whose tile slides into the gap, in turn, until every cell shows `goal`'s letter ('*' takes
// any). None when no way is found within a bounded search.
std::vector<int> slide_to(const std::string& board, const std::string& goal, int side);

}  // namespace game
