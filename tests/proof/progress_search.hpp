// The search over progress states: from a new game, every action a player can take, played on
// the real game headless by real taps, until no new state turns up. Each state is restored by
// placing its save and continuing, as a player who quit and came back would.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace proof {

// What a save keeps: every item's and puzzle's state, what is held, and the screen shown. A
// puzzle's board and the panels open are not part of it.
struct Progress {
    std::string screen;
    std::map<std::string, std::string> items, puzzles;
    std::vector<std::string> held;  // in the bar's order

    // One text per state: the held list sorted, since the bar's order is no progress.
    std::string key() const;
    // The same items, puzzles and held items, whatever the screen.
    bool same_story(const Progress& o) const;
};

struct Action {
    enum Kind { Tap, Use, Solve, QuitContinue };
    Kind kind = Tap;
    std::string target;  // Tap and Use: the object tapped
    std::string item;    // Use: the item selected first
    std::string label() const;
};

struct SearchOptions {
    // Where the games' store folders go (made and emptied by the search).
    std::filesystem::path scratch;
    // Stop expanding after this many states; 0 for the whole graph.
    std::size_t max_states = 0;
    // Stop expanding once this much time has passed; 0 for no limit.
    double max_seconds = 0;
    // Processes that play side by side, each a game of its own; 0 plays in this one.
    std::size_t workers = 0;
    // A line on stderr per state expanded.
    bool verbose = false;
};

struct SearchReport {
    std::size_t states = 0;    // distinct progress states met
    std::size_t expanded = 0;  // states whose every action was taken
    std::size_t open = 0;      // states met but left unexpanded by a cap
    std::size_t actions = 0;   // actions taken, quit-and-continue included
    std::size_t edges = 0;     // distinct (state, action) -> state links
    std::size_t restores = 0;  // games started on a placed save
    std::size_t saves = 0;     // saves the game wrote, each read back
    std::size_t credits = 0;   // states on the credits
    // States from which the credits cannot be reached on the explored graph (with a cap, only
    // among states whose whole future was explored).
    std::vector<std::string> dead_ends;
    // Anything else that is wrong: a state or save the check refuses, a save that continues to
    // progress the state never had, an action that could not be taken, a state that could not be
    // restored.
    std::vector<std::string> faults;
    // States whose save continued on another screen (a close-up continues where it was opened).
    std::size_t continued_elsewhere = 0;
    // States whose save continued behind them: progress made since the last save (a tile
    // uncovered, a drawer opened) is not saved until the next fixed moment, and is lost by a
    // quit, to be done again. By what was lost.
    std::size_t continued_behind = 0;
    std::map<std::string, std::size_t> lost_on_quit;
    double seconds = 0;
    std::map<std::string, std::size_t> by_screen;  // states per screen shown
};

SearchReport search(const SearchOptions& opt);

// The states of a graph (`next[i]`: where state i leads) from which no way leads to a goal.
// A state left open (not expanded) may still lead on, so it counts as reaching one.
std::vector<std::size_t> dead_ends(const std::vector<std::vector<std::size_t>>& next,
                                   const std::vector<bool>& goal, const std::vector<bool>& open);

}  // namespace proof
