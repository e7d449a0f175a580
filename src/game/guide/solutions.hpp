// The hint facts that read a part's own data: its solution, given the pieces as they lie now.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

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

namespace game {

// The fewest taps that finish a puzzle whose pieces a tap moves: breadth first over its
// states, each state a list of numbers; the pieces to tap in turn, none when none is found.
inline std::vector<int> fewest_taps(
    const std::vector<double>& start, int pieces,
    const std::function<std::vector<double>(std::vector<double>, int)>& tap,
    const std::function<bool(const std::vector<double>&)>& done, std::size_t most = 200000) {
    std::map<std::vector<double>, std::pair<std::vector<double>, int>> came{{start, {{}, -1}}};
    std::deque<std::vector<double>> todo{start};
    while (!todo.empty() && came.size() < most) {
        const auto s = todo.front();
        todo.pop_front();
        if (done(s)) {
            std::vector<int> taps;
            for (auto at = s; came[at].second >= 0; at = came[at].first)
                taps.insert(taps.begin(), came[at].second);
            return taps;
        }
        for (int i = 0; i < pieces; ++i) {
            auto next = tap(s, i);
            if (came.emplace(next, std::make_pair(s, i)).second) todo.push_back(std::move(next));
        }
    }
    return {};
}

}  // namespace game
