// What a hint needs that the rule tables do not say: a part's own interactions, the ways it arms
// itself, what its guards mean in the tables' words, and how its puzzle is solved. Each part
// registers its facts next to its code.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One thing a player does, as a play script would write it.
struct Act {
    enum Kind { Tap, TapAt, Select, Wait, ClosePanel };
    Kind kind = Tap;
    std::string name{};   // Tap: the object; Select: the item
    double x = 0, y = 0;  // TapAt: the point; Wait: x is the seconds
    int times = 1;        // Tap: how often
};
using Acts = std::vector<Act>;

class HintFacts {
  public:
    using Holds = std::function<bool()>;

    // A part's own tap handler that moves the story on (an uncovered tile, a lever to pull): it
    // is worth doing while `open` holds.
    struct Deed {
        std::string screen, area, hint;
        Holds open;
    };
    // A puzzle: where it is played, where its clue is ("" for none), which hint row tells its
    // solution, and the taps that finish it from the pieces as they lie now (none where a part
    // cannot say yet).
    struct Puzzle {
        std::string id, screen, clue, hint;
        std::function<Acts()> solve{};
    };

    void deed(Deed d) { deeds_.push_back(std::move(d)); }
    void puzzle(Puzzle p) { puzzles_[p.id] = std::move(p); }
    // A guard's meaning in the tables' words: the guard reads the screen, a hint reads state.
    void guard(std::string_view name, Holds fn) { guards_[std::string(name)] = std::move(fn); }
    // A forward way its part arms by code: when it is armed.
    void way(std::string_view screen, std::string_view area, Holds fn) {
        ways_[std::string(screen) + "/" + std::string(area)] = std::move(fn);
    }

    const std::vector<Deed>& deeds() const { return deeds_; }
    const Puzzle* puzzle(std::string_view id) const {
        const auto it = puzzles_.find(std::string(id));
        return it == puzzles_.end() ? nullptr : &it->second;
    }
    // Unknown guards and ways count as shut: a hint must not send a player where nothing opens.
    bool guard_holds(std::string_view name) const {
        const auto it = guards_.find(std::string(name));
        return it != guards_.end() && it->second();
    }
    bool way_armed(std::string_view screen, std::string_view area) const {
        const auto it = ways_.find(std::string(screen) + "/" + std::string(area));
        return it != ways_.end() && it->second();
    }

  private:
    std::vector<Deed> deeds_;
    std::map<std::string, Puzzle> puzzles_;
    std::map<std::string, Holds> guards_, ways_;
};

}  // namespace game
