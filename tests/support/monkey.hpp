// A monkey that plays the headless game as a careless player would (docs/MONKEY.md): it taps
// what is on show, works the bar, tries held items on the screen's spots and waits, and holds
// the game's invariants after every step. Any test can drive it, from a new game or from a
// saved game it places.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/headless_game.hpp"

namespace engine {
class DisplayObject;
}

namespace test_support {

// What the monkey did, summed over its sessions: the proof that it played, not only tapped.
struct MonkeyTally {
    int picked = 0, used = 0, puzzles_moved = 0, steps = 0;
    std::map<std::string, int> screens;  // steps taken on each shown screen

    MonkeyTally& operator+=(const MonkeyTally& o);
    nlohmann::json to_json() const;
    static MonkeyTally from_json(const nlohmann::json& j);
};

class Monkey {
  public:
    // The store folder is the caller's and stays when the monkey goes.
    Monkey(const std::filesystem::path& store, std::uint32_t seed, MonkeyTally& tally);

    bool ready() const { return game_.root.ready(); }
    game::GameRoot& root() { return game_.root; }
    engine::App& app() { return game_.app; }

    // From the title into the saved game, as a player continues one (fails the test if the
    // title offers none).
    void continue_game();
    // Up to `steps` steps, each followed by the invariants; stops at the first broken one.
    void play(int steps);
    // The invariants, now; `step` only labels the failure.
    void check(int step);

  private:
    double u();
    template <class T>
    T& pick(std::vector<T>& v) {
        return v[static_cast<std::size_t>(u() * static_cast<double>(v.size())) % v.size()];
    }
    bool tap(engine::DisplayObject& o);
    bool tap(const std::string& name);
    void step();
    void use_held_item();
    void baseline();

    HeadlessGame game_;
    std::mt19937 rng_;
    MonkeyTally& tally_;
    std::uint64_t serial_ = 0;
    std::map<std::string, int> best_item_, best_puzzle_;
};

// A saved game on `label` that play can reach: every item in one of its states, drawn at
// random, with the inventory list that goes with them, and puzzles in any state. With `wanted`
// the items the screen's spots want are held, as by a player arriving with them.
nlohmann::json monkey_saved_game(const std::string& label, std::mt19937& rng, bool wanted);

// The same, written as the store in `store` (made if missing) for the title to offer.
void place_monkey_saved_game(const std::filesystem::path& store, const std::string& label,
                             std::mt19937& rng, bool wanted);

// Steps per session: STARDOOR_MONKEY_STEPS, else 120.
int monkey_steps_per_session();

}  // namespace test_support
