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
    put(setups_, screen, std::move(fn), "set-up of");
}
void Registry::leave(std::string_view screen, Step fn) {
    put(leaves_, screen, std::move(fn), "leave step of");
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

void Registry::run_setup(std::string_view screen) const {
    if (auto it = setups_.find(screen); it != setups_.end()) it->second();
}
void Registry::run_leave(std::string_view screen) const {
    if (auto it = leaves_.find(screen); it != leaves_.end()) it->second();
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
