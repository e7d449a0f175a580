#include "game/shell/registry.hpp"

#include <cstdio>
#include <cstdlib>

namespace game {

namespace {

// A row naming what no part registered is a fault of the build, never of the player's input;
// the rule-table test finds it first.
[[noreturn]] void wiring_fault(const std::string& message) {
    std::fprintf(stderr, "stardoor: %s\n", message.c_str());
    std::abort();
}

template <class Map, class Fn>
void put(Map& m, std::string_view name, Fn fn, const char* what) {
    if (!m.emplace(std::string(name), std::move(fn)).second)
        wiring_fault(std::string("two parts register the ") + what + " " + std::string(name));
}

template <class Map>
const typename Map::mapped_type& get(const Map& m, std::string_view name, const char* what) {
    auto it = m.find(name);
    if (it == m.end())
        wiring_fault(std::string("no part registers the ") + what + " " + std::string(name));
    return it->second;
}

}  // namespace

void Registry::setup(std::string_view screen, Step fn) {
    Entry e;
    e.setup = [fn = std::move(fn)](const Held&) { fn(); };
    put_entry(screen, std::move(e));
}
void Registry::put_entry(std::string_view screen, Entry e) {
    put(entries_, screen, std::move(e), "set-up of");
}
void Registry::wrong_visit(std::string_view screen) {
    wiring_fault("the visit of " + std::string(screen) + " is asked for as another kind of state");
}
void Registry::effect(std::string_view name, Effect fn) {
    put(effects_, name, std::move(fn), "effect");
}
void Registry::guard(std::string_view name, Guard fn) {
    put(guards_, name, std::move(fn), "guard");
}
void Registry::handler(std::string_view name, const void* owner, TapFn fn) {
    put(handlers_, name, NamedTap{owner, std::move(fn)}, "tap handler");
}

void Registry::run_setup(std::string_view screen) {
    current_screen_ = std::string(screen);
    current_type_ = nullptr;
    current_.reset();
    auto it = entries_.find(screen);
    if (it == entries_.end()) return;
    const Entry& e = it->second;
    current_type_ = e.type;
    if (e.make) current_ = e.make();
    // Held here too: a set-up that leads on to another screen drops the registry's hold.
    const Held visit = current_;
    e.setup(visit);
}
void Registry::run_leave(std::string_view screen) {
    // Whatever was shown is left: its visit goes even if the label had no set-up of its own.
    Held visit = std::move(current_);
    current_.reset();
    current_type_ = nullptr;
    current_screen_.clear();
    if (!visit) return;
    if (auto it = entries_.find(screen); it != entries_.end() && it->second.leave)
        it->second.leave(visit);
}
void Registry::run_effect(std::string_view name, engine::DisplayObject& spot) const {
    get(effects_, name, "effect")(spot);
}
bool Registry::check_guard(std::string_view name) const {
    return get(guards_, name, "guard")();
}
void Registry::attach(std::string_view name, engine::DisplayObject& area) const {
    const NamedTap& h = get(handlers_, name, "tap handler");
    area.attach(h.owner, std::string(name), h.fn);
}
void Registry::detach(std::string_view name, engine::DisplayObject& area) const {
    const NamedTap& h = get(handlers_, name, "tap handler");
    area.detach(h.owner, std::string(name));
}

}  // namespace game
