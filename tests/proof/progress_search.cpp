#include "proof/progress_search.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <queue>
#include <set>
#include <utility>

#include "engine/store/store.hpp"
#include "game/guide/journey.hpp"
#include "game/guide/targets.hpp"
#include "game/interaction/inventory_bar.hpp"
#include "game/interaction/panels.hpp"
#include "game/shell/consistency.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/saved_game.hpp"
#include "game/shell/screens.hpp"
#include "support/files.hpp"
#include "support/headless_game.hpp"

namespace proof {

namespace fs = std::filesystem;
using test_support::HeadlessGame;

std::string Progress::key() const {
    std::string k = screen + "|";
    for (const auto& [id, st] : items) k += id + "=" + st + ",";
    k += "|";
    for (const auto& [id, st] : puzzles) k += id + "=" + st + ",";
    k += "|";
    auto sorted = held;
    std::sort(sorted.begin(), sorted.end());
    for (const auto& id : sorted) k += id + ",";
    return k;
}

bool Progress::same_story(const Progress& o) const {
    auto a = held, b = o.held;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return items == o.items && puzzles == o.puzzles && a == b;
}

std::string Action::label() const {
    switch (kind) {
        case Tap:
            return "tap " + target;
        case Use:
            return "use " + item + " on " + target;
        case Solve:
            return "solve";
        case QuitContinue:
            return "quit and continue";
    }
    return "?";
}

namespace {

constexpr double kFrame = 1.0 / 15;

Progress read_progress(game::GameRoot& root) {
    Progress p;
    p.screen = root.shown_label();
    for (const auto& [id, v] : *root.game_objects_array) p.items[id] = v.empty() ? "" : v[0];
    for (const auto& [id, v] : *root.puzzle_array) p.puzzles[id] = v.empty() ? "" : v[0];
    p.held = *root.inventory_items_array;
    return p;
}

// What changed from one state to the next, for the report's lines.
std::string describe(const Progress& p) {
    std::string out = p.screen + " holding";
    for (const auto& id : p.held) out += " " + id;
    if (p.held.empty()) out += " nothing";
    int used = 0, solved = 0;
    for (const auto& [id, st] : p.items) used += st == "used";
    for (const auto& [id, st] : p.puzzles) solved += st == "solved";
    return out + ", " + std::to_string(used) + " used, " + std::to_string(solved) + " solved";
}

int score(const Progress& p) {
    int n = 0;
    for (const auto& [id, st] : p.items) n += st == "used" ? 2 : st == "inventory" ? 1 : 0;
    for (const auto& [id, st] : p.puzzles)
        n += st == "solved" ? 3 : st == "no_access" || st == "access" ? 0 : 1;
    return n;
}

bool has_op(const engine::DisplayObject& o, std::string_view op) {
    return std::any_of(o.handlers().begin(), o.handlers().end(),
                       [&](const engine::Handler& h) { return h.op == op; });
}

// One game on a store folder of its own, played as a player plays: a tap where the stage's
// targets say the object takes it, one frame after the last, and time to read what pops up.
class Player {
  public:
    explicit Player(fs::path store) : store_(std::move(store)) {}

    game::GameRoot& root() { return game_->root; }
    bool live() const { return game_ && !game_->platform.quit_requested; }

    // From the title: a new game, or CONTINUE GAME on `save` (placed as the only store file).
    bool start(const std::optional<std::string>& save) {
        game_.reset();
        std::error_code ec;
        fs::remove_all(store_, ec);
        fs::create_directories(store_);
        if (save) test_support::write_file(store_ / (std::string(game::kStoreName) + ".json"), *save);
        game_ = std::make_unique<HeadlessGame>(store_, false);
        if (!game_->root.ready() || !game_->tap("title_screen")) return false;
        if (!game_->tap(save ? "load_game_btn" : "new_game_btn")) return false;
        settle();
        return live();
    }

    // The save on disk now, as the next start would find it.
    std::string save_on_disk() const {
        return test_support::read_file(store_ / (std::string(game::kStoreName) + ".json"));
    }

    void advance(double secs) {
        for (double t = 0; t < secs && live(); t += kFrame) game_->app.frame(kFrame);
    }

    // Waits out what a tap started and reads and closes what it showed, until the bar's menu
    // takes taps again (the credits have none).
    void settle() {
        advance(1.3);
        for (int guard = 0; guard < 120 && live(); ++guard) {
            close_panels();
            if (root().shown_label() == "end") return;
            if (root().panels_part().open().empty() && tap_point("hs_Menu")) return;
            advance(0.5);
        }
    }

    void close_panels() {
        for (int guard = 0; guard < 8 && live() && !root().panels_part().open().empty(); ++guard) {
            advance(1.0);
            auto& open = root().panels_part().open();
            if (open.empty()) break;
            const auto c = engine::Stage::painted_centre(*open.back().panel);
            if (!c) break;
            tap_at(c->x, c->y);
        }
    }

    std::optional<engine::Point> tap_point(const std::string& name) {
        const auto all = game::describe_targets(root());
        const game::GameTarget* t = game::find_target(all, name);
        if (!t) return std::nullopt;
        return t->at;
    }

    void tap_at(double x, double y) {
        game_->app.frame(kFrame);
        game_->app.stage().tap(x, y);
    }

    bool tap(const std::string& name) {
        const auto at = tap_point(name);
        if (!at) return false;
        tap_at(at->x, at->y);
        return true;
    }

    // The item shown on the bar's icon and selected, scrolled to as a player scrolls.
    bool select(const std::string& item) {
        const auto& inv = *root().inventory_items_array;
        const auto want = std::find(inv.begin(), inv.end(), item);
        if (want == inv.end()) return false;
        for (std::size_t guard = 0; guard <= inv.size() + 1; ++guard) {
            const std::string shown = root().bar().inventory_icon->current_label();
            if (shown == item) return tap("hs_Inventory");
            const auto at = std::find(inv.begin(), inv.end(), shown);
            const bool up = at == inv.end() || at > want;
            if (!tap(up ? "hs_InvScrollUp" : "hs_InvScrollDown")) return false;
        }
        return false;
    }

    // The taps the puzzle's solution spells out from its pieces as they lie.
    bool solve() {
        failed_.clear();
        not_now_ = false;
        const auto id = game::puzzle_on(root(), root().shown_label());
        const auto* p = root().registry().hints().puzzle(id);
        if (!p || !p->solve) return false;
        const game::Acts acts = p->solve();
        if (acts.empty()) return false;
        for (const game::Act& a : acts) {
            bool ok = true;
            switch (a.kind) {
                case game::Act::Tap:
                    for (int i = 0; i < a.times && ok; ++i) ok = tap(a.name);
                    break;
                case game::Act::TapAt:
                    tap_at(a.x, a.y);
                    break;
                case game::Act::Select:
                    ok = select(a.name);
                    break;
                case game::Act::Wait:
                    advance(a.x);
                    break;
                case game::Act::ClosePanel:
                    close_panels();
                    break;
            }
            if (!ok) {
                // A solution whose first piece takes no tap yet is not to be played yet (the
                // frog not set on its stone): nothing was done.
                if (&a == &acts.front()) not_now_ = true;
                failed_ = a.name;
                return false;
            }
            advance(1.3);
            close_panels();
        }
        return true;
    }

    // False when the action cannot be taken from what is on show.
    bool act(const Action& a) {
        bool ok = false;
        switch (a.kind) {
            case Action::Tap:
                ok = tap(a.target);
                break;
            case Action::Use:
                ok = select(a.item) && tap(a.target);
                break;
            case Action::Solve:
                ok = solve();
                break;
            case Action::QuitContinue:
                return false;  // a restart, not a tap: the search does it
        }
        if (ok) settle();
        return ok;
    }

    // Everything a player can do from here: each target of the screen (the bar's own controls
    // and a puzzle's loose pieces aside: the board is no progress, its solution is), each held
    // item on each target that takes a use, and the puzzle's solution.
    std::vector<Action> actions() {
        std::vector<Action> out;
        std::set<std::string> seen;
        std::vector<std::string> spots;
        const game::ScreenRow* row = game::find_screen(root().shown_label());
        const bool puzzle_screen = row && row->kind == game::ScreenKind::Puzzle;
        for (const auto& t : game::describe_targets(root())) {
            const std::string& name = t.object->name();
            if (t.kind == game::TargetKind::Panel || t.kind == game::TargetKind::Control) continue;
            if (puzzle_screen && t.kind == game::TargetKind::Piece) continue;
            if (!seen.insert(name).second) continue;
            out.push_back({Action::Tap, name, ""});
            if (has_op(*t.object, "use_inventory_item")) spots.push_back(name);
        }
        for (const auto& item : *root().inventory_items_array)
            for (const auto& spot : spots) out.push_back({Action::Use, spot, item});
        const auto puzzle = game::puzzle_on(root(), root().shown_label());
        if (!puzzle.empty() && root().puzzle_state(puzzle) != "solved")
            out.push_back({Action::Solve, "", ""});
        return out;
    }

  private:
    fs::path store_;
    std::unique_ptr<HeadlessGame> game_;

  public:
    std::string failed_;  // the act of a solution that could not be taken
    bool not_now_ = false;
};

struct State {
    Progress p;
    std::string save;  // the save on disk when the state was first met
    // How to stand here again: continue `base` (a new game when none), then take `after`.
    std::optional<std::string> base;
    std::vector<Action> after;
    bool expanded = false;
    std::vector<std::size_t> next;
};

class Search {
  public:
    explicit Search(const SearchOptions& opt)
        : opt_(opt), player_(opt.scratch / "game"), check_dir_(opt.scratch / "check") {}

    SearchReport run() {
        const auto t0 = std::chrono::steady_clock::now();
        fs::create_directories(check_dir_);
        game::SavedGame::watch_saves(
            [this](const engine::Store& s, bool accepted) { saved(s, accepted); });
        if (!player_.start(std::nullopt)) {
            fault("a new game could not be started");
        } else {
            arrive(std::nullopt, {});
            auto in_budget = [&] {
                const double spent =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                return (opt_.max_states == 0 || rep_.expanded < opt_.max_states) &&
                       (opt_.max_seconds <= 0 || spent < opt_.max_seconds);
            };
            while (!todo_.empty() && in_budget()) {
                const std::size_t i = ~todo_.top().second;
                todo_.pop();
                expand(i);
            }
        }
        game::SavedGame::watch_saves({});
        prove();
        rep_.states = states_.size();
        for (const auto& st : states_) rep_.open += !st.expanded;
        rep_.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return rep_;
    }

  private:
    void fault(std::string what) {
        if (opt_.verbose) std::fprintf(stderr, "search: fault: %s\n", what.c_str());
        if (rep_.faults.size() < 200) rep_.faults.push_back(std::move(what));
    }

    // Every save the game writes passes the check, and passes it again read back from disk.
    void saved(const engine::Store& s, bool accepted) {
        ++rep_.saves;
        if (!accepted) {
            fault("a save play made was refused: " +
                  game::SavedGame::refusal(s).value_or("?") + " (" +
                  s.text("save_current_scene").value_or("?") + ")");
            return;
        }
        const auto file = check_dir_ / (std::string(game::kStoreName) + ".json");
        test_support::write_file(file, test_support::read_file(s.path()));
        const auto back = engine::Store::open(check_dir_, game::kStoreName);
        if (!back.found_file() || back.was_damaged())
            fault("a save did not read back whole");
        else if (auto why = game::SavedGame::refusal(back))
            fault("a save read back is refused: " + *why);
    }

    // The game stands in a state just met, reached again by continuing `base` (a new game when
    // none) and taking `after`: noted, checked, and queued when new. Returns its index.
    std::size_t arrive(std::optional<std::string> base, std::vector<Action> after) {
        auto& root = player_.root();
        Progress p = read_progress(root);
        const std::string key = p.key();
        if (const auto it = index_.find(key); it != index_.end()) return it->second;
        State s;
        s.save = player_.save_on_disk();
        s.base = std::move(base);
        s.after = std::move(after);
        if (auto why = game::inconsistency(root.current_scene, *root.inventory_items_array,
                                           *root.game_objects_array, *root.puzzle_array))
            fault("the check refuses a state play made: " + *why + " at " + describe(p));
        s.p = std::move(p);
        const std::size_t i = states_.size();
        ++rep_.by_screen[s.p.screen];
        if (s.p.screen == "end") ++rep_.credits;
        states_.push_back(std::move(s));
        index_.emplace(key, i);
        todo_.push({score(states_[i].p), ~i});
        return i;
    }

    void link(std::size_t from, std::size_t to) {
        auto& n = states_[from].next;
        if (std::find(n.begin(), n.end(), to) == n.end()) {
            n.push_back(to);
            ++rep_.edges;
        }
    }

    bool at(std::size_t i) {
        return player_.live() && read_progress(player_.root()).key() == states_[i].p.key();
    }

    // Stands in state i again by its route.
    bool restore(std::size_t i) {
        ++rep_.restores;
        const State& s = states_[i];
        if (!player_.start(s.base)) return false;
        for (const Action& a : s.after)
            if (!player_.act(a)) return false;
        return at(i);
    }

    void expand(std::size_t i) {
        if (opt_.verbose)
            std::fprintf(stderr, "search: %zu/%zu %s\n", rep_.expanded, states_.size(),
                         describe(states_[i].p).c_str());
        // Quit and continue: the game restarted on the save it wrote here, as CONTINUE GAME.
        {
            const std::string save = states_[i].save;
            ++rep_.actions;
            ++rep_.restores;
            if (!player_.start(save)) {
                fault("the save on " + describe(states_[i].p) + " does not continue");
            } else {
                const Progress now = read_progress(player_.root());
                if (!now.same_story(states_[i].p))
                    fault("the save on " + describe(states_[i].p) + " continues to " +
                          describe(now));
                else if (now.screen != states_[i].p.screen)
                    ++rep_.continued_elsewhere;
                const std::size_t to = arrive(save, {});
                link(i, to);
                // Standing here from its own save: the shortest route of all.
                if (to == i) {
                    states_[i].base = save;
                    states_[i].after.clear();
                }
            }
        }
        // The credits end the journey: nothing further is asked of them.
        if (states_[i].p.screen == "end") {
            states_[i].expanded = true;
            ++rep_.expanded;
            return;
        }
        if (!at(i) && !restore(i)) {
            fault("could not stand again in " + describe(states_[i].p));
            return;
        }
        const std::vector<Action> all = player_.actions();
        for (const Action& a : all) {
            if (!at(i) && !restore(i)) {
                fault("could not stand again in " + describe(states_[i].p));
                return;
            }
            ++rep_.actions;
            if (!player_.act(a)) {
                // What is on show may have moved since the list was made (a wrong item's
                // message, a piece that slid): from the state afresh it must work.
                if (a.kind == Action::Solve && player_.not_now_) continue;
                if (!restore(i) || !player_.act(a)) {
                    fault("cannot " + a.label() + " in " + describe(states_[i].p) +
                          (player_.failed_.empty() ? "" : " (at " + player_.failed_ + ")"));
                    continue;
                }
            }
            if (!player_.live()) {
                fault(a.label() + " in " + describe(states_[i].p) + " ended the game");
                continue;
            }
            auto after = states_[i].after;
            after.push_back(a);
            link(i, arrive(states_[i].base, std::move(after)));
        }
        states_[i].expanded = true;
        ++rep_.expanded;
    }

    // From every state, the credits on the graph explored; a state not yet expanded may still
    // lead there, so it counts as open, never as a dead end.
    void prove() {
        std::vector<std::vector<std::size_t>> back(states_.size());
        for (std::size_t i = 0; i < states_.size(); ++i)
            for (const std::size_t j : states_[i].next) back[j].push_back(i);
        std::vector<bool> reach(states_.size(), false);
        std::deque<std::size_t> q;
        for (std::size_t i = 0; i < states_.size(); ++i)
            if (states_[i].p.screen == "end" || !states_[i].expanded) {
                reach[i] = true;
                q.push_back(i);
            }
        while (!q.empty()) {
            const std::size_t j = q.front();
            q.pop_front();
            for (const std::size_t i : back[j])
                if (!reach[i]) {
                    reach[i] = true;
                    q.push_back(i);
                }
        }
        for (std::size_t i = 0; i < states_.size(); ++i)
            if (!reach[i]) rep_.dead_ends.push_back(describe(states_[i].p) + " [" + states_[i].p.key() + "]");
    }

    SearchOptions opt_;
    Player player_;
    fs::path check_dir_;
    std::vector<State> states_;
    std::map<std::string, std::size_t> index_;
    // The furthest on first, then the first met: a search cut short has still gone the whole
    // way to the credits, not only round the first screens.
    std::priority_queue<std::pair<int, std::size_t>> todo_;
    SearchReport rep_;
};

}  // namespace

SearchReport search(const SearchOptions& opt) {
    return Search(opt).run();
}

}  // namespace proof
