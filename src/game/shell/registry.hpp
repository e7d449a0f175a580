// Where the parts of the world (locations and puzzles) hang their behaviour: screen set-ups and
// leave steps, and the named effects, guards and tap handlers that the rule tables call for.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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

    // The set-up of a screen, run by its entry after what the rule tables derive.
    void setup(std::string_view screen, Step fn);
    // Run when a screen is left for another one, before the next screen's entry.
    void leave(std::string_view screen, Step fn);
    void effect(std::string_view name, Effect fn);
    void guard(std::string_view name, Guard fn);
    // A tap handler that rows attach by name; `owner` gives it its identity on the area.
    void handler(std::string_view name, const void* owner, TapFn fn);

    void run_setup(std::string_view screen) const;
    void run_leave(std::string_view screen) const;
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
    std::map<std::string, Step, std::less<>> setups_, leaves_;
    std::map<std::string, Effect, std::less<>> effects_;
    std::map<std::string, Guard, std::less<>> guards_;
    std::map<std::string, NamedTap, std::less<>> handlers_;
    HintFacts hints_;
};

// A location or puzzle: it registers what it owns when it is made and lives as long as the
// game, so completions that outlive a visit still find it.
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
