// Where the parts of the world (locations and puzzles) hang their behaviour: screen set-ups with
// the state each keeps for one visit, and the named effects, guards and tap handlers that the
// rule tables call for.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/display/display_object.hpp"
#include "game/guide/facts.hpp"

namespace game {

class GameRoot;

class Registry {
  public:
    using Step = std::function<void()>;
    // An effect gets the tap area (or clip) whose row runs it.
    using Effect = std::function<void(engine::DisplayObject& spot)>;
    using Guard = std::function<bool()>;
    using TapFn = std::function<void(const engine::Tap&)>;
    template <class V>
    using VisitSetup = std::function<void(const std::shared_ptr<V>&)>;
    template <class V>
    using VisitLeave = std::function<void(V&)>;

    // The set-up of a screen whose part keeps nothing for the visit, run by its entry after what
    // the rule tables derive.
    void setup(std::string_view screen, Step fn);
    // The set-up of a screen whose part keeps working fields for one visit, in a V: every entry
    // makes a fresh V and runs `fn` on it; the registry holds it while the screen is shown and
    // drops it when the screen is left, after `leave` (if any) has run on it.
    template <class V>
    void visit(std::string_view screen, VisitSetup<V> fn, VisitLeave<V> leave = {});
    void effect(std::string_view name, Effect fn);
    void guard(std::string_view name, Guard fn);
    // A tap handler that rows attach by name; `owner` gives it its identity on the area.
    void handler(std::string_view name, const void* owner, TapFn fn);

    // The entry of `screen`: its visit is made and its set-up run.
    void run_setup(std::string_view screen);
    // The screen shown is left for another one: its leave step runs and its visit is dropped.
    void run_leave(std::string_view screen);

    // The visit of `screen` while that screen is shown, null otherwise.
    template <class V>
    std::shared_ptr<V> current(std::string_view screen) const;
    // The state is that of the visit shown now, not of one left and kept by a late completion.
    bool shown(const void* visit) const { return visit && visit == current_.get(); }
    // Wraps `fn` (called with the visit, then its own arguments) so that it runs only while
    // that visit is shown: a tap, frame action or tween's end never reaches a later one.
    template <class V, class Fn>
    auto in_visit(const std::shared_ptr<V>& v, Fn fn) const;

    // Named parts that nobody registered are faults of the build: they stop the game loudly.
    void run_effect(std::string_view name, engine::DisplayObject& spot) const;
    bool check_guard(std::string_view name) const;
    void attach(std::string_view name, engine::DisplayObject& area) const;
    void detach(std::string_view name, engine::DisplayObject& area) const;

    bool has_effect(std::string_view name) const { return effects_.count(std::string(name)); }
    bool has_guard(std::string_view name) const { return guards_.count(std::string(name)); }
    bool has_handler(std::string_view name) const { return handlers_.count(std::string(name)); }

    // What hints need to know of the parts beyond the tables.
    HintFacts& hints() { return hints_; }
    const HintFacts& hints() const { return hints_; }

  private:
    struct NamedTap {
        const void* owner;
        TapFn fn;
    };
    using Held = std::shared_ptr<void>;
    struct Entry {
        const std::type_info* type = nullptr;  // null: the part keeps nothing for the visit
        std::function<Held()> make;
        std::function<void(const Held&)> setup, leave;
    };
    void put_entry(std::string_view screen, Entry e);
    [[noreturn]] static void wrong_visit(std::string_view screen);

    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::string, Effect, std::less<>> effects_;
    std::map<std::string, Guard, std::less<>> guards_;
    std::map<std::string, NamedTap, std::less<>> handlers_;
    HintFacts hints_;
    // The screen shown, its type of visit state and the state itself.
    std::string current_screen_;
    const std::type_info* current_type_ = nullptr;
    Held current_;
};

template <class V>
void Registry::visit(std::string_view screen, VisitSetup<V> fn, VisitLeave<V> leave) {
    Entry e;
    e.type = &typeid(V);
    e.make = [] { return Held(std::make_shared<V>()); };
    e.setup = [fn = std::move(fn)](const Held& v) { fn(std::static_pointer_cast<V>(v)); };
    if (leave)
        e.leave = [leave = std::move(leave)](const Held& v) { leave(*static_cast<V*>(v.get())); };
    put_entry(screen, std::move(e));
}

template <class V>
std::shared_ptr<V> Registry::current(std::string_view screen) const {
    if (!current_ || current_screen_ != screen) return nullptr;
    if (*current_type_ != typeid(V)) wrong_visit(screen);
    return std::static_pointer_cast<V>(current_);
}

template <class V, class Fn>
auto Registry::in_visit(const std::shared_ptr<V>& v, Fn fn) const {
    return [this, w = std::weak_ptr<V>(v), fn = std::move(fn)](auto&&... args) {
        auto live = w.lock();
        if (live && shown(live.get())) fn(live, std::forward<decltype(args)>(args)...);
    };
}

// A location or puzzle: it registers what it owns when it is made and lives as long as the
// game. What it works with on one visit lives in the visit the registry makes for its screen.
class Part {
  public:
    explicit Part(GameRoot& root) : root_(root) {}
    virtual ~Part() = default;
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;

  protected:
    GameRoot& root_;
};

using Parts = std::vector<std::unique_ptr<Part>>;

// Makes every part of the world, in one list (src/game/parts.cpp).
Parts compose_parts(GameRoot& root);

}  // namespace game
