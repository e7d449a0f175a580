#include "game/guide/solutions.hpp"

#include "engine/display/clip.hpp"
#include "game/locations/final_chamber.hpp"
#include "game/locations/shrine.hpp"
#include "game/puzzles/button_order.hpp"
#include "game/shell/game_root.hpp"

namespace game {

bool lever_uncovers(GameRoot& root) {
    if (root.item_state("lever") != "used") return false;
    for (const char* book : {"redbook", "greenbook", "bluebook", "purplebook"})
        if (root.item_state(book) == "no_access") return true;
    return false;
}

Acts turn_shields(GameRoot& root) {
    Acts out;
    if (root.shown_label() != "scene11") return out;
    for (const auto& t : Shrine::s11_success_array) {
        const int now = root.screen().clip(t.shield).current_frame();
        const int taps = (t.frame - now + 4) % 4;
        if (taps) out.push_back({.kind = Act::Tap, .name = t.shield, .times = taps});
    }
    return out;
}

Acts lion_answer(GameRoot& root) {
    Acts out;
    const std::string& st = root.puzzle_state("p14");
    for (const auto& q : kLionQuestions) {
        if (q.state != st) continue;
        out.push_back({.kind = Act::Tap, .name = "s12_Lion"});
        out.push_back({.kind = Act::Wait, .x = 1.1});
        for (char c : q.code)
            for (const auto& b : FinalChamber::s12_button_array)
                if (b.code[0] == c) out.push_back({.kind = Act::Tap, .name = b.area});
    }
    return out;
}

Acts press_in_order(GameRoot&) {
    Acts out;
    for (auto b : kP10Solution) out.push_back({.kind = Act::Tap, .name = std::string(b)});
    return out;
}

}  // namespace game

namespace game {

void add_turns(Acts& acts, const std::string& name, long now, long goal, long period) {
    const long taps = ((goal - now) % period + period) % period;
    if (taps) acts.push_back({.kind = Act::Tap, .name = name, .times = static_cast<int>(taps)});
}

}  // namespace game

#include <cstdlib>
#include <queue>
#include <unordered_map>

namespace game {

namespace {

// How far the tiles stand from the cells that want their letter: each wanting cell counts
// its nearest tile of that letter; the gap counts its own way.
int slide_distance(const std::string& b, const std::string& goal, int side) {
    int sum = 0;
    for (int c = 0; c < static_cast<int>(goal.size()); ++c) {
        if (goal[c] == '*' || b[c] == goal[c]) continue;
        int best = 99;
        for (int t = 0; t < static_cast<int>(b.size()); ++t)
            if (b[t] == goal[c] && goal[t] != b[t])
                best =
                    std::min(best, std::abs(t / side - c / side) + std::abs(t % side - c % side));
        sum += best == 99 ? 0 : best;
    }
    return sum;
}

// One bounded, weighted search towards `goal`.
std::vector<int> slide_search(const std::string& board, const std::string& goal, int side) {
    struct Node {
        int f, g;
        std::string b;
        bool operator<(const Node& o) const { return f > o.f; }
    };
    const auto done = [&](const std::string& b) {
        for (std::size_t c = 0; c < b.size(); ++c)
            if (goal[c] != '*' && goal[c] != b[c]) return false;
        return true;
    };
    std::unordered_map<std::string, std::pair<std::string, int>> came;  // board -> (before, tapped)
    std::priority_queue<Node> open;
    open.push({slide_distance(board, goal, side), 0, board});
    came[board] = {"", -1};
    constexpr std::size_t kMostBoards = 60000;
    while (!open.empty() && came.size() < kMostBoards) {
        Node n = open.top();
        open.pop();
        if (done(n.b)) {
            std::vector<int> taps;
            for (std::string b = n.b; came[b].second >= 0; b = came[b].first)
                taps.insert(taps.begin(), came[b].second);
            return taps;
        }
        const int gap = static_cast<int>(n.b.find('.'));
        const int r = gap / side, c = gap % side;
        for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            if (r + dr < 0 || r + dr >= side || c + dc < 0 || c + dc >= side) continue;
            const int t = (r + dr) * side + c + dc;
            std::string next = n.b;
            std::swap(next[gap], next[t]);
            if (!came.emplace(next, std::make_pair(n.b, t)).second) continue;
            // Weighted towards the goal: a way found soon matters more than the shortest one.
            open.push({n.g + 1 + 3 * slide_distance(next, goal, side), n.g + 1, std::move(next)});
        }
    }
    return {};
}

}  // namespace

// As a player does it: one wanted cell more at a time, the cells far from the middle first, the
// gap's own cell last; each search starts where the last one ended.
std::vector<int> slide_to(const std::string& board, const std::string& goal, int side) {
    std::vector<int> cells;
    for (int c = 0; c < static_cast<int>(goal.size()); ++c)
        if (goal[c] != '*') cells.push_back(c);
    const double mid = (side - 1) / 2.0;
    const auto far = [&](int c) { return std::abs(c / side - mid) + std::abs(c % side - mid); };
    std::stable_sort(cells.begin(), cells.end(), [&](int a, int b) {
        if ((goal[a] == '.') != (goal[b] == '.')) return goal[b] == '.';
        return far(a) > far(b);
    });
    std::string now = board, part(goal.size(), '*');
    std::vector<int> taps;
    for (int c : cells) {
        part[c] = goal[c];
        const auto more = slide_search(now, part, side);
        // Stuck one cell at a time: the whole goal at once may still be found.
        if (more.empty() && now[c] != goal[c]) return slide_search(board, goal, side);
        for (int t : more) {
            std::swap(now[now.find('.')], now[t]);
            taps.push_back(t);
        }
    }
    return taps;
}

}  // namespace game
