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

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine/store/store.hpp"
#include "game/guide/journey.hpp"
#include "game/guide/targets.hpp"
#include "game/interaction/inventory_bar.hpp"
#include "game/interaction/panels.hpp"
#include "game/shell/consistency.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/saved_game.hpp"
#include "game/shell/screens.hpp"
#include "support/files.hpp"
#include "support/headless_game.hpp"

namespace proof {

namespace fs = std::filesystem;
using nlohmann::json;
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

int rank(std::string_view st, const auto& words) {
    return static_cast<int>(std::find(words.begin(), words.end(), st) - words.begin());
}

// Every item and puzzle of `now` is where it was in `was` or further back: progress lost, none
// made up.
bool behind(const Progress& now, const Progress& was) {
    for (const auto& [id, st] : now.items)
        if (rank(st, game::kItemStates) > rank(was.items.at(id), game::kItemStates)) return false;
    for (const auto& [id, st] : now.puzzles)
        if (rank(st, game::kPuzzleStates) > rank(was.puzzles.at(id), game::kPuzzleStates))
            return false;
    return now.items.size() == was.items.size() && now.puzzles.size() == was.puzzles.size();
}

// What differs between two states, item by item.
std::string differences(const Progress& was, const Progress& now) {
    std::string out;
    auto note = [&](const std::map<std::string, std::string>& a,
                    const std::map<std::string, std::string>& b) {
        for (const auto& [id, st] : a) {
            const auto it = b.find(id);
            const std::string other = it == b.end() ? "missing" : it->second;
            if (other != st) out += " " + id + " " + st + " -> " + other + ";";
        }
    };
    note(was.items, now.items);
    note(was.puzzles, now.puzzles);
    if (was.screen != now.screen) out += " on " + now.screen + ";";
    return out;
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
        if (save)
            test_support::write_file(store_ / (std::string(game::kStoreName) + ".json"), *save);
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
        // A puzzle not begun yet (its block not set in) can say no taps: nothing to play now.
        if (acts.empty()) {
            not_now_ = true;
            return false;
        }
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

// How to stand in a state again: continue `base` (a new game when none), then take `after`.
struct Route {
    std::optional<std::string> base;
    std::vector<Action> after;
};

// A state met while expanding another, as the game showed it.
struct Met {
    Action how;
    Progress p;
    std::string save;     // the save on disk on arrival
    Route route;          // how to stand there again
    std::string refused;  // why the check refuses it, "" when it does not
};

// What taking every action from one state found.
struct Expansion {
    bool expanded = false;
    bool own_save = false;  // its own save stands in it again
    std::vector<Met> met;
    std::vector<std::string> faults;
    std::size_t actions = 0, restores = 0, saves = 0, elsewhere = 0;
    std::map<std::string, std::size_t> lost;  // what its save, continued, had not kept
};

struct Job {
    std::size_t state = 0;
    Progress p;
    std::string save;
    Route route;
};

// ---- Through a pipe, one JSON text a line ----------------------------------------------------

json to_json(const Progress& p) {
    return {{"screen", p.screen}, {"items", p.items}, {"puzzles", p.puzzles}, {"held", p.held}};
}
Progress progress_of(const json& j) {
    Progress p;
    p.screen = j.at("screen").get<std::string>();
    p.items = j.at("items").get<std::map<std::string, std::string>>();
    p.puzzles = j.at("puzzles").get<std::map<std::string, std::string>>();
    p.held = j.at("held").get<std::vector<std::string>>();
    return p;
}
json to_json(const Action& a) {
    return {static_cast<int>(a.kind), a.target, a.item};
}
Action action_of(const json& j) {
    return {static_cast<Action::Kind>(j.at(0).get<int>()), j.at(1).get<std::string>(),
            j.at(2).get<std::string>()};
}
json to_json(const Route& r) {
    json after = json::array();
    for (const auto& a : r.after) after.push_back(to_json(a));
    return {{"base", r.base ? json(*r.base) : json(nullptr)}, {"after", after}};
}
Route route_of(const json& j) {
    Route r;
    if (!j.at("base").is_null()) r.base = j.at("base").get<std::string>();
    for (const auto& a : j.at("after")) r.after.push_back(action_of(a));
    return r;
}
json to_json(const Job& job) {
    return {{"state", job.state},
            {"p", to_json(job.p)},
            {"save", job.save},
            {"route", to_json(job.route)}};
}
Job job_of(const json& j) {
    return {j.at("state").get<std::size_t>(), progress_of(j.at("p")),
            j.at("save").get<std::string>(), route_of(j.at("route"))};
}
json to_json(const Expansion& e) {
    json met = json::array();
    for (const auto& m : e.met)
        met.push_back({{"how", to_json(m.how)},
                       {"p", to_json(m.p)},
                       {"save", m.save},
                       {"route", to_json(m.route)},
                       {"refused", m.refused}});
    return {{"expanded", e.expanded},
            {"own_save", e.own_save},
            {"met", met},
            {"faults", e.faults},
            {"n", {e.actions, e.restores, e.saves, e.elsewhere}},
            {"lost", e.lost}};
}
Expansion expansion_of(const json& j) {
    Expansion e;
    e.expanded = j.at("expanded").get<bool>();
    e.own_save = j.at("own_save").get<bool>();
    for (const auto& m : j.at("met"))
        e.met.push_back({action_of(m.at("how")), progress_of(m.at("p")),
                         m.at("save").get<std::string>(), route_of(m.at("route")),
                         m.at("refused").get<std::string>()});
    e.faults = j.at("faults").get<std::vector<std::string>>();
    const auto& n = j.at("n");
    e.actions = n.at(0).get<std::size_t>();
    e.restores = n.at(1).get<std::size_t>();
    e.saves = n.at(2).get<std::size_t>();
    e.elsewhere = n.at(3).get<std::size_t>();
    e.lost = j.at("lost").get<std::map<std::string, std::size_t>>();
    return e;
}

// ---- Playing: one game taking every action from one state ------------------------------------

class Expander {
  public:
    explicit Expander(const fs::path& scratch)
        : player_(scratch / "game"), check_dir_(scratch / "check") {
        fs::create_directories(check_dir_);
        game::SavedGame::watch_saves(
            [this](const engine::Store& s, bool accepted) { saved(s, accepted); });
    }
    ~Expander() { game::SavedGame::watch_saves({}); }
    Expander(const Expander&) = delete;
    Expander& operator=(const Expander&) = delete;

    // The new game, as the title starts it.
    std::optional<Met> begin(std::vector<std::string>& faults) {
        out_ = {};
        std::optional<Met> m;
        if (player_.start(std::nullopt))
            m = meet({}, {});
        else
            out_.faults.push_back("a new game could not be started");
        faults = out_.faults;
        return m;
    }

    Expansion expand(const Job& job) {
        out_ = {};
        const std::string here = job.p.key();
        Route route = job.route;
        // Quit and continue: the game restarted on the save it wrote here, as CONTINUE GAME.
        ++out_.actions;
        ++out_.restores;
        if (!player_.start(job.save)) {
            out_.faults.push_back("the save on " + describe(job.p) + " does not continue");
        } else {
            const Progress now = read_progress(player_.root());
            if (!now.same_story(job.p) && behind(now, job.p))
                // The game saves at its fixed moments: what was done since is done again from
                // the continued game (the quit's link below takes it there).
                ++out_.lost[differences(job.p, now)];
            else if (!now.same_story(job.p))
                out_.faults.push_back("the save on " + describe(job.p) +
                                      " continues to other progress:" + differences(job.p, now));
            else if (now.screen != job.p.screen)
                ++out_.elsewhere;
            out_.met.push_back(meet({Action::QuitContinue, "", ""}, {job.save, {}}));
            // Standing here from its own save: the shortest route of all.
            if (now.key() == here) {
                out_.own_save = true;
                route = {job.save, {}};
            }
        }
        // The credits end the journey: nothing further is asked of them.
        if (job.p.screen == "end") {
            out_.expanded = true;
            return std::move(out_);
        }
        auto stand = [&] { return at(here) || restore(route, here); };
        if (!stand()) {
            out_.faults.push_back("could not stand again in " + describe(job.p));
            return std::move(out_);
        }
        for (const Action& a : player_.actions()) {
            if (!stand()) {
                out_.faults.push_back("could not stand again in " + describe(job.p));
                return std::move(out_);
            }
            ++out_.actions;
            if (!player_.act(a)) {
                // What is on show may have moved since the list was made (a wrong item's
                // message, a piece that slid): from the state afresh it must work.
                if (a.kind == Action::Solve && player_.not_now_) continue;
                if (!restore(route, here) || !player_.act(a)) {
                    out_.faults.push_back(
                        "cannot " + a.label() + " in " + describe(job.p) +
                        (player_.failed_.empty() ? "" : " (at " + player_.failed_ + ")"));
                    continue;
                }
            }
            if (!player_.live()) {
                out_.faults.push_back(a.label() + " in " + describe(job.p) + " ended the game");
                continue;
            }
            Route next = route;
            next.after.push_back(a);
            out_.met.push_back(meet(a, std::move(next)));
        }
        out_.expanded = true;
        return std::move(out_);
    }

  private:
    // The state the game stands in now, met by `how`.
    Met meet(const Action& how, Route route) {
        auto& root = player_.root();
        Met m{how, read_progress(root), player_.save_on_disk(), std::move(route), ""};
        if (auto why = game::inconsistency(root.current_scene, *root.inventory_items_array,
                                           *root.game_objects_array, *root.puzzle_array))
            m.refused = *why;
        return m;
    }
    bool at(const std::string& key) {
        return player_.live() && read_progress(player_.root()).key() == key;
    }

    bool restore(const Route& r, const std::string& key) {
        ++out_.restores;
        if (!player_.start(r.base)) return false;
        for (const Action& a : r.after)
            if (!player_.act(a)) return false;
        return at(key);
    }

    // Every save the game writes passes the check, and passes it again read back from disk.
    void saved(const engine::Store& s, bool accepted) {
        ++out_.saves;
        if (!accepted) {
            out_.faults.push_back(
                "a save play made was refused: " + game::SavedGame::refusal(s).value_or("?") +
                " (" + s.text("save_current_scene").value_or("?") + ")");
            return;
        }
        const auto file = check_dir_ / (std::string(game::kStoreName) + ".json");
        test_support::write_file(file, test_support::read_file(s.path()));
        const auto back = engine::Store::open(check_dir_, game::kStoreName);
        if (!back.found_file() || back.was_damaged())
            out_.faults.push_back("a save did not read back whole");
        else if (auto why = game::SavedGame::refusal(back))
            out_.faults.push_back("a save read back is refused: " + *why);
    }

    Player player_;
    fs::path check_dir_;
    Expansion out_;
};

// A worker process: jobs in, expansions out, a line each.
class Worker {
  public:
    Worker(const fs::path& scratch) {
        int to[2], from[2];
        if (::pipe(to) != 0 || ::pipe(from) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            // The other workers' pipes are theirs: held here, they would never see their end.
            for (const int fd : others()) ::close(fd);
            ::close(to[1]);
            ::close(from[0]);
            serve(scratch, to[0], from[1]);
        }
        ::close(to[0]);
        ::close(from[1]);
        others().push_back(to[1]);
        others().push_back(from[0]);
        in_ = ::fdopen(to[1], "w");
        out_ = ::fdopen(from[0], "r");
    }
    ~Worker() {
        if (in_) std::fclose(in_);
        if (out_) std::fclose(out_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    bool ok() const { return pid_ > 0 && in_ && out_; }
    int fd() const { return ::fileno(out_); }
    void send(const Job& job) {
        std::fprintf(in_, "%s\n", to_json(job).dump().c_str());
        std::fflush(in_);
    }
    std::optional<Expansion> receive() {
        char* line = nullptr;
        std::size_t cap = 0;
        const auto n = ::getline(&line, &cap, out_);
        std::optional<Expansion> e;
        if (n > 0) e = expansion_of(json::parse(std::string(line, static_cast<std::size_t>(n))));
        std::free(line);
        return e;
    }

    std::optional<std::size_t> busy;  // the state it expands

  private:
    static std::vector<int>& others() {
        static std::vector<int> fds;
        return fds;
    }

    [[noreturn]] static void serve(const fs::path& scratch, int in_fd, int out_fd) {
        {
            FILE* in = ::fdopen(in_fd, "r");
            FILE* out = ::fdopen(out_fd, "w");
            Expander ex(scratch);
            char* line = nullptr;
            std::size_t cap = 0;
            ssize_t n;
            while ((n = ::getline(&line, &cap, in)) > 0) {
                const Job job = job_of(json::parse(std::string(line, static_cast<std::size_t>(n))));
                std::fprintf(out, "%s\n", to_json(ex.expand(job)).dump().c_str());
                std::fflush(out);
            }
            std::free(line);
        }
        // Not the test's exit: the parent reports.
        ::_exit(0);
    }

    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

// ---- The graph -------------------------------------------------------------------------------

struct State {
    Progress p;
    std::string save;  // the save on disk when the state was first met
    Route route;
    bool expanded = false;
    std::vector<std::size_t> next;
};

class Search {
  public:
    explicit Search(const SearchOptions& opt) : opt_(opt) {}

    SearchReport run() {
        t0_ = std::chrono::steady_clock::now();
        // Workers are forked before this process plays at all: a game's threads (its loader,
        // the libraries') would not be there in a child, their locks held for ever.
        std::vector<std::unique_ptr<Worker>> workers;
        for (std::size_t w = 0; w < opt_.workers; ++w)
            workers.push_back(
                std::make_unique<Worker>(opt_.scratch / ("worker" + std::to_string(w))));
        {
            Expander ex(opt_.scratch / "main");
            std::vector<std::string> faults;
            const auto first = ex.begin(faults);
            for (auto& f : faults) fault(std::move(f));
            if (first) add(*first);
            if (workers.empty())
                while (!todo_.empty() && in_budget()) {
                    const std::size_t i = next_job();
                    apply(i, ex.expand(job(i)));
                }
        }
        if (!workers.empty()) run_workers(workers);
        workers.clear();
        prove();
        rep_.states = states_.size();
        for (const auto& st : states_) rep_.open += !st.expanded;
        rep_.seconds = spent();
        return rep_;
    }

  private:
    double spent() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0_).count();
    }
    bool in_budget() const {
        return (opt_.max_states == 0 || dispatched_ < opt_.max_states) &&
               (opt_.max_seconds <= 0 || spent() < opt_.max_seconds);
    }

    void run_workers(std::vector<std::unique_ptr<Worker>>& workers) {
        for (auto& w : workers)
            if (!w->ok()) {
                fault("a worker could not be started");
                return;
            }
        std::size_t busy = 0;
        for (;;) {
            for (auto& w : workers)
                if (!w->busy && !todo_.empty() && in_budget()) {
                    const std::size_t i = next_job();
                    w->busy = i;
                    w->send(job(i));
                    ++busy;
                }
            if (busy == 0) break;
            std::vector<pollfd> fds;
            for (auto& w : workers) fds.push_back({w->busy ? w->fd() : -1, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), -1) < 0) continue;
            for (std::size_t k = 0; k < workers.size(); ++k) {
                if (!workers[k]->busy || !(fds[k].revents & (POLLIN | POLLHUP))) continue;
                const std::size_t i = *workers[k]->busy;
                workers[k]->busy.reset();
                --busy;
                if (auto e = workers[k]->receive()) {
                    apply(i, std::move(*e));
                } else {
                    fault("a worker ended while expanding " + describe(states_[i].p));
                    return;
                }
            }
        }
    }

    std::size_t next_job() {
        const std::size_t i = ~todo_.top().second;
        todo_.pop();
        ++dispatched_;
        if (opt_.verbose)
            std::fprintf(stderr, "search: %zu/%zu %s\n", dispatched_, states_.size(),
                         describe(states_[i].p).c_str());
        return i;
    }

    Job job(std::size_t i) const { return {i, states_[i].p, states_[i].save, states_[i].route}; }

    void fault(std::string what) {
        if (opt_.verbose) std::fprintf(stderr, "search: fault: %s\n", what.c_str());
        if (rep_.faults.size() < 200) rep_.faults.push_back(std::move(what));
    }

    // Noted, checked and queued when new; its index.
    std::size_t add(Met m) {
        const std::string key = m.p.key();
        if (const auto it = index_.find(key); it != index_.end()) return it->second;
        if (!m.refused.empty())
            fault("the check refuses a state play made: " + m.refused + " at " + describe(m.p));
        const std::size_t i = states_.size();
        ++rep_.by_screen[m.p.screen];
        if (m.p.screen == "end") ++rep_.credits;
        states_.push_back({std::move(m.p), std::move(m.save), std::move(m.route), false, {}});
        index_.emplace(key, i);
        todo_.push({score(states_[i].p), ~i});
        return i;
    }

    void apply(std::size_t i, Expansion e) {
        for (auto& f : e.faults) fault(std::move(f));
        rep_.actions += e.actions;
        rep_.restores += e.restores;
        rep_.saves += e.saves;
        rep_.continued_elsewhere += e.elsewhere;
        for (const auto& [what, n] : e.lost) {
            rep_.continued_behind += n;
            rep_.lost_on_quit[what] += n;
        }
        if (e.own_save) states_[i].route = {states_[i].save, {}};
        for (auto& m : e.met) {
            const std::size_t to = add(std::move(m));
            auto& n = states_[i].next;
            if (std::find(n.begin(), n.end(), to) == n.end()) {
                n.push_back(to);
                ++rep_.edges;
            }
        }
        if (e.expanded) {
            states_[i].expanded = true;
            ++rep_.expanded;
        }
    }

    void prove() {
        std::vector<std::vector<std::size_t>> next;
        std::vector<bool> goal, open;
        for (const auto& st : states_) {
            next.push_back(st.next);
            goal.push_back(st.p.screen == "end");
            open.push_back(!st.expanded);
        }
        for (const std::size_t i : dead_ends(next, goal, open))
            rep_.dead_ends.push_back(describe(states_[i].p) + " [" + states_[i].p.key() + "]");
    }

    SearchOptions opt_;
    std::chrono::steady_clock::time_point t0_;
    std::vector<State> states_;
    std::map<std::string, std::size_t> index_;
    // The furthest on first, then the first met: a search cut short has still gone the whole
    // way to the credits, not only round the first screens.
    std::priority_queue<std::pair<int, std::size_t>> todo_;
    std::size_t dispatched_ = 0;
    SearchReport rep_;
};

}  // namespace

std::vector<std::size_t> dead_ends(const std::vector<std::vector<std::size_t>>& next,
                                   const std::vector<bool>& goal, const std::vector<bool>& open) {
    // Backwards from every goal and every open state.
    std::vector<std::vector<std::size_t>> back(next.size());
    for (std::size_t i = 0; i < next.size(); ++i)
        for (const std::size_t j : next[i]) back[j].push_back(i);
    std::vector<bool> reach(next.size(), false);
    std::deque<std::size_t> q;
    for (std::size_t i = 0; i < next.size(); ++i)
        if (goal[i] || open[i]) {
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
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < next.size(); ++i)
        if (!reach[i]) out.push_back(i);
    return out;
}

SearchReport search(const SearchOptions& opt) {
    return Search(opt).run();
}

}  // namespace proof
