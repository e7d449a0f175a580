// The game's words for play scripts: its screens, tables, bar, panels and saved game.
#pragma once

#include "engine/app/probe.hpp"
#include "engine/app/script_words.hpp"

namespace game {

class GameRoot;

// The rows the game adds to the engine's table; they reach the running game through its probe.
const std::vector<engine::ScriptWord>& script_words();

class ScriptProbe : public engine::GameProbe {
  public:
    explicit ScriptProbe(GameRoot& root) : root_(root) {}
    const std::vector<engine::ScriptWord>& words() const override { return script_words(); }
    GameRoot& root() const { return root_; }

  private:
    GameRoot& root_;
};

}  // namespace game
