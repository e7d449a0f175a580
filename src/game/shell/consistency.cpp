/*
 * Decides whether the values of a saved game could have come from play, using facts worked out
 * from the game's own rule tables. The puzzle steps, the made items and the puzzles open on each
 * screen are built on first use and kept in function statics, so later calls just read them. The
 * final check tests the screen, then the puzzle words, then the held list against the item states,
 * and returns the first conflict as text.
 */
#include "game/shell/consistency.hpp"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "game/interaction/rule_tables.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/screens.hpp"

namespace game {

namespace {

// An entry's first word is its state. A missing id and an empty entry both give the static string,
// which keeps the returned reference valid after the call.
const std::string& word_of(const engine::ListMap& table, std::string_view id) {
    static const std::string none;
    const auto it = table.find(std::string(id));
    return it == table.end() || it->second.empty() ? none : it->second.front();
}

// The steps between "access" and "solved" that some rule asks a puzzle for (the lion's stars
// for each answer of the quiz).
const std::set<std::pair<std::string_view, std::string_view>>& puzzle_steps() {
    static const auto steps = [] {
        std::set<std::pair<std::string_view, std::string_view>> out;
        // Both kinds of condition count, since a rule that asks for a puzzle not to be at a step
        // names that step too. The first, second and last words are left out because
        // puzzle_has_state accepts them for any known puzzle.
        auto note = [&](const Conds& conds) {
            for (const When& w : conds)
                if ((w.kind == When::PuzzleIs || w.kind == When::PuzzleIsNot) &&
                    w.state != kPuzzleStates.front() && w.state != kPuzzleStates[1] &&
                    w.state != kPuzzleStates.back())
                    out.emplace(w.id, w.state);
        };
        for (const auto& r : kUseRows) {
            note(r.arm);
            note(r.applies);
        }
        for (const auto& r : kNavRows) {
            note(r.leads);
            note(r.arm);
        }
        for (const auto& r : kLookRows) note(r.when);
        return out;
    }();
    return steps;
}

// Use rows that consume their item and hand out another in its place.
const std::vector<std::pair<std::string_view, std::string_view>>& made_items() {
    static const auto pairs = [] {
        std::vector<std::pair<std::string_view, std::string_view>> out;
        for (const auto& r : kUseRows) {
            std::string_view made;
            bool consumes = false;
            for (const Step& s : r.steps) {
                if (s.op == Step::PickUp) made = s.a;
                if (s.op == Step::Consume) consumes = true;
            }
            // A row counts when it needs an item, consumes one and picks one up: needing "torch"
            // and handing out "littorch" gives the pair torch, littorch. With several pick-ups in
            // a row, the last one is kept.
            if (!r.needs.empty() && consumes && !made.empty()) out.emplace_back(r.needs, made);
        }
        return out;
    }();
    return pairs;
}

}  // namespace

// Unknown puzzles and unknown words are refused first; a word between the common ones passes just
// for a puzzle that some rule tests for it.
bool puzzle_has_state(std::string_view puzzle, std::string_view word) {
    if (!find_puzzle(puzzle) || !is_puzzle_state(word)) return false;
    if (word == kPuzzleStates.front() || word == kPuzzleStates[1] || word == kPuzzleStates.back())
        return true;
    return puzzle_steps().count({puzzle, word}) != 0;
}

bool savable_screen(std::string_view label) {
    const ScreenRow* s = find_screen(label);
    if (!s) return false;
    switch (s->kind) {
        case ScreenKind::Title:
        case ScreenKind::MainMenu:
            return false;
        case ScreenKind::CloseUp:
            // Reached only by a forward link; a panel opened before the tap stays open over it.
            for (const auto& r : kNavRows)
                if (r.to == label) return true;
            return false;
        default:
            return true;
    }
}

// For each puzzle screen, keeps the puzzles common to all its ways in. If one way needs A and B
// and another needs B, the result is B; a way that needs nothing leaves the list empty.
const std::vector<std::string_view>& puzzles_open_on(std::string_view label) {
    static const auto open = [] {
        std::map<std::string_view, std::set<std::string_view>> need;
        std::set<std::string_view> seen;
        // The puzzles one way in needs open: asked for by its conditions or opened by its steps.
        auto way_in = [&](std::string_view to, std::set<std::string_view> opened) {
            // The first way in fills the set and later ones can just remove from it. The separate
            // record of seen screens is needed because a set already narrowed to nothing must not
            // be filled again.
            if (seen.insert(to).second) {
                need[to] = std::move(opened);
                return;
            }
            std::erase_if(need[to], [&](std::string_view p) { return !opened.count(p); });
        };
        // A puzzle counts as open if a condition says it is not "no_access" or names some other
        // state for it.
        auto asked = [](std::set<std::string_view>& out, const Conds& conds) {
            for (const When& w : conds)
                if ((w.kind == When::PuzzleIsNot && w.state == "no_access") ||
                    (w.kind == When::PuzzleIs && w.state != "no_access"))
                    out.insert(w.id);
        };
        for (const auto& r : kNavRows) {
            std::set<std::string_view> opened;
            asked(opened, r.leads);
            asked(opened, r.arm);
            way_in(r.to, std::move(opened));
        }
        for (const auto& r : kUseRows) {
            std::set<std::string_view> opened;
            asked(opened, r.arm);
            asked(opened, r.applies);
            // Step order matters: a puzzle opened before the screen step counts for that screen,
            // one opened after it does not. The set is copied, not moved, because later steps of
            // the row may still use it.
            for (const Step& st : r.steps) {
                if (st.op == Step::SetPuzzle && st.b != "no_access") opened.insert(st.a);
                if (st.op == Step::Screen) way_in(st.a, opened);
            }
        }
        std::map<std::string_view, std::vector<std::string_view>> out;
        for (const auto& s : kScreens)
            if (s.kind == ScreenKind::Puzzle)
                out[s.label].assign(need[s.label].begin(), need[s.label].end());
        return out;
    }();
    static const std::vector<std::string_view> none;
    const auto it = open.find(label);
    return it == open.end() ? none : it->second;
}

// The first matching row wins if several uses start from the same source.
std::string_view made_from(std::string_view source) {
    for (const auto& [from, made] : made_items())
        if (from == source) return made;
    return {};
}

std::optional<std::string> inconsistency(const std::string& scene, const engine::TextList& held,
                                         const engine::ListMap& items,
                                         const engine::ListMap& puzzles) {
    if (!savable_screen(scene)) return "no save is made on the screen " + scene;
    for (const auto& [id, v] : puzzles)
        if (!v.empty() && !puzzle_has_state(id, v.front()))
            return "the puzzle " + id + " never is " + v.front();
    // Just "no_access" is refused here; any later state means that the puzzle has been opened.
    for (const auto p : puzzles_open_on(scene))
        if (word_of(puzzles, p) == "no_access")
            return "saved on " + scene + " while " + std::string(p) + " is not open";
    // The list and the item states must agree both ways: each listed id has the state "inventory"
    // and appears once, and each item with that state is listed. The set built here serves the
    // second half, so the loops must keep this order.
    std::set<std::string_view> listed;
    for (const auto& id : held) {
        if (!listed.insert(id).second) return "the item " + id + " is listed twice";
        if (word_of(items, id) != "inventory") return "the item " + id + " is listed, not held";
    }
    for (const auto& [id, v] : items)
        if (!v.empty() && v.front() == "inventory" && !listed.count(id))
            return "the item " + id + " is held, not listed";
    // Held, a made item has used up its source: the source cannot be held or lie about still.
    for (const auto& [source, made] : made_items())
        if (word_of(items, made) == "inventory" && word_of(items, source) != "used")
            return "the item " + std::string(made) + " is held while " + std::string(source) +
                   " is not used";
    return std::nullopt;
}

}  // namespace game
