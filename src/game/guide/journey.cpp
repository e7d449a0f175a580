/*
 * Works out what the player can do now and how far away it is. A breadth-first search over the
 * ways open at present gives each reachable screen its distance. The use, pickup and puzzle tables
 * and the registered deeds are then checked against those screens, and what can be done becomes a
 * list of steps, nearest first. route() runs the same kind of search again but remembers the spot
 * tapped for each move, which yields the taps. All of it is computed afresh from the game's
 * present state on each call.
 */
#include "game/guide/journey.hpp"

#include <algorithm>
#include <deque>
#include <set>

#include "game/interaction/screen_rules.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/screens.hpp"

namespace game {

std::string JourneyStep::id() const {
    // Indexed by the value of the kind, so the words must stay in the order of StepKind. The
    // distance is left out of the id: walking closer does not turn a step into a new one.
    static const char* kinds[] = {"use", "take", "open", "deed", "puzzle"};
    return std::string(kinds[static_cast<int>(kind)]) + " " + screen + " " + area + " " + item +
           " " + puzzle;
}

namespace {

struct Edge {
    std::string area, to;
};

bool armed(GameRoot& root, const NavRow& row) {
    // Never in the first condition marks a way that its part arms by code, so the answer comes
    // from the registered facts; a way nobody registered counts as shut.
    if (row.arm[0].kind == When::Never)
        return root.registry().hints().way_armed(row.screen, row.area);
    return holds(root, row.arm);
}

// The first use row of a spot that answers a tap now.
const UseRow* answering(GameRoot& root, std::string_view screen, std::string_view area) {
    // Only the first row that applies counts, even if its item is missing or it is not armed;
    // later rows of the spot stay hidden behind it.
    for (const UseRow* row : use_rows(screen, area))
        if (holds(root, row->applies)) return row;
    return nullptr;
}

// Rows of a screen in table order, by area, once each.
template <class Rows>
std::vector<std::string_view> areas_of(const Rows& rows, std::string_view screen) {
    std::vector<std::string_view> out;
    for (const auto& r : rows)
        if (r.screen == screen && std::find(out.begin(), out.end(), r.area) == out.end())
            out.push_back(r.area);
    return out;
}

// Where each armed way of a screen leads now; shut ones go to `shut`.
std::vector<Edge> edges(GameRoot& root, const std::string& screen, std::vector<ShutWay>* shut) {
    std::vector<Edge> out;
    for (std::string_view area : areas_of(kNavRows, screen)) {
        const auto rows = nav_rows(screen, area);
        // One armed row is enough to arm the whole spot. Where it leads is chosen separately
        // below, by the first row whose leads condition holds, whether or not that row is the
        // armed one.
        if (!std::any_of(rows.begin(), rows.end(),
                         [&](const NavRow* r) { return armed(root, *r); })) {
            // A shut way is reported with the target and the unmet condition of the spot's last
            // row: arm when nothing is armed, leads when it is armed but leads nowhere.
            if (shut)
                shut->push_back(
                    {screen, std::string(area), std::string(rows.back()->to), rows.back()->arm});
            continue;
        }
        const NavRow* lead = nullptr;
        for (const NavRow* r : rows)
            if (holds(root, r->leads)) {
                lead = r;
                break;
            }
        if (lead)
            out.push_back({std::string(area), std::string(lead->to)});
        else if (shut)
            shut->push_back(
                {screen, std::string(area), std::string(rows.back()->to), rows.back()->leads});
    }
    // A spot that passes with no item wanted is a way too (the open lake gate).
    for (std::string_view area : areas_of(kUseRows, screen)) {
        const UseRow* row = answering(root, screen, area);
        if (!row || !row->needs.empty() || !holds(root, row->arm)) continue;
        for (const Step& st : row->steps)
            if (st.op == Step::Screen) out.push_back({std::string(area), std::string(st.a)});
    }
    if (const ScreenRow* row = find_screen(screen); row && !row->back.empty())
        out.push_back({"hs_Back", std::string(row->back)});
    return out;
}

std::string puzzle_screen(GameRoot& root, std::string_view id) {
    if (const auto* p = root.registry().hints().puzzle(id); p && !p->screen.empty())
        return p->screen;
    // Without a registered screen the name is made from the id by dropping its first character:
    // "p3" gives "puzzle3". It counts only if such a screen exists; otherwise the result is empty.
    const std::string label = "puzzle" + std::string(id.substr(1));
    return find_screen(label) ? label : "";
}

// A puzzle screen that still wants an item first (the frog's stone, the missing tile).
bool waits_for_item(GameRoot& root, const std::string& screen) {
    const ScreenRow* row = find_screen(screen);
    if (!row || row->kind != ScreenKind::Puzzle) return false;
    for (std::string_view area : areas_of(kUseRows, screen)) {
        const UseRow* r = answering(root, screen, area);
        // Holding the item makes no difference: while the spot wants one, the puzzle is not
        // offered, and placing the item appears as a use step instead.
        if (r && !r->needs.empty() && holds(root, r->arm)) return true;
    }
    return false;
}

}  // namespace

std::string puzzle_on(GameRoot& root, const std::string& screen) {
    for (const auto& p : kPuzzles)
        if (puzzle_screen(root, p.id) == screen) return std::string(p.id);
    return "";
}

Journey journey(GameRoot& root) {
    Journey j;
    // When something other than a game screen is on show, the search starts from the current
    // scene.
    j.from = is_game_screen(root.shown_label()) ? root.shown_label() : root.current_scene;
    // An unknown start leaves the journey without steps, which a hint tells as nothing left to do.
    if (!find_screen(j.from)) return j;
    std::deque<std::string> todo{j.from};
    j.reach[j.from] = 0;
    while (!todo.empty()) {
        const std::string s = todo.front();
        todo.pop_front();
        // emplace keeps the first distance found, which is the shortest in a breadth-first search.
        // If A leads to B and C, and B also to C, then C stays at 1. Each screen is queued once,
        // so its shut ways are noted once.
        for (const Edge& e : edges(root, s, &j.shut))
            if (j.reach.emplace(e.to, j.reach[s] + 1).second) todo.push_back(e.to);
    }
    const auto at = [&](std::string_view screen) -> const int* {
        const auto it = j.reach.find(std::string(screen));
        return it == j.reach.end() ? nullptr : &it->second;
    };
    const auto& inv = *root.inventory_items_array;
    const auto held = [&](std::string_view id) {
        return std::find(inv.begin(), inv.end(), std::string(id)) != inv.end();
    };
    // Held items that a reachable spot wants now.
    for (const auto& r : kUseRows) {
        const int* d = at(r.screen);
        // Compares addresses: the row counts only if it is the very one that would answer a tap on
        // its spot now, not one hidden behind an earlier row.
        if (!d || r.needs.empty() || !held(r.needs) || answering(root, r.screen, r.area) != &r)
            continue;
        if (!holds(root, r.arm)) continue;
        // The tap is not tried here; the guard's registered meaning is asked instead, and a guard
        // without one rules the step out.
        if (!r.guard.empty() && !root.registry().hints().guard_holds(r.guard)) continue;
        j.steps.push_back({.kind = StepKind::Use,
                           .screen = std::string(r.screen),
                           .area = std::string(r.area),
                           .item = std::string(r.needs),
                           .distance = *d});
    }
    // Items lying where they can be reached, and what opens to show one.
    for (const auto& r : kPickupRows) {
        const int* d = at(r.screen);
        if (!d) continue;
        const std::string& st = root.item_state(std::string(r.item));
        // An item out of access is still a step if its row names an opener; the step is then to
        // open rather than to take. Other states give none.
        if (st == "access" || (st == "no_access" && !r.opener.empty()))
            j.steps.push_back({.kind = st == "access" ? StepKind::Take : StepKind::Open,
                               .screen = std::string(r.screen),
                               .area = std::string(r.area),
                               .item = std::string(r.item),
                               .distance = *d});
    }
    for (const auto& deed : root.registry().hints().deeds())
        if (const int* d = at(deed.screen); d && deed.open && deed.open())
            j.steps.push_back({.kind = StepKind::Deed,
                               .screen = deed.screen,
                               .area = deed.area,
                               .hint = deed.hint,
                               .distance = *d});
    // Open puzzles not yet solved, where nothing is still to be placed first.
    for (const auto& p : kPuzzles) {
        const std::string& st = root.puzzle_state(std::string(p.id));
        if (st == "solved" || st == "no_access") continue;
        const std::string screen = puzzle_screen(root, p.id);
        const int* d = at(screen);
        if (!d || waits_for_item(root, screen)) continue;
        j.steps.push_back({.kind = StepKind::Puzzle,
                           .screen = screen,
                           .puzzle = std::string(p.id),
                           .distance = *d});
    }
    // Stable, so steps at equal distance keep the order they were added in: uses, pickups, deeds,
    // puzzles. A puzzle at 0, a use at 1 and a take at 1 come out in just that order.
    std::stable_sort(
        j.steps.begin(), j.steps.end(),
        [](const JourneyStep& a, const JourneyStep& b) { return a.distance < b.distance; });
    return j;
}

Acts route(GameRoot& root, const std::string& from, const std::string& to) {
    std::map<std::string, std::pair<std::string, std::string>> came;  // screen -> (before, area)
    std::deque<std::string> todo{from};
    came[from] = {"", ""};
    // Stops as soon as the target has been found; its entry in came is already the shortest way.
    while (!todo.empty() && !came.count(to)) {
        const std::string s = todo.front();
        todo.pop_front();
        for (const Edge& e : edges(root, s, nullptr))
            if (came.emplace(e.to, std::make_pair(s, e.area)).second) todo.push_back(e.to);
    }
    Acts out;
    // No way there gives no taps, the same result as being there already, so a caller cannot tell
    // the two apart from this alone.
    if (!came.count(to)) return out;
    // Walks back from the target and puts each tap in front. For A to B to C, the tap on B's spot
    // goes in first, then the one on A's spot before it.
    for (std::string s = to; s != from; s = came[s].first)
        out.insert(out.begin(), Act{.kind = Act::Tap, .name = came[s].second});
    return out;
}

}  // namespace game
