// The game's words for play scripts: its screens, tables, bar, panels and saved game.
#pragma once

#include "engine/app/probe.hpp"

namespace game {

class GameRoot;

class ScriptProbe : public engine::GameProbe {
  public:
    explicit ScriptProbe(GameRoot& root) : root_(root) {}
    engine::ProbeAnswer command(const std::vector<std::string>& words,
                                engine::ScriptHost& host) override;
    engine::ProbeAnswer expect(const std::vector<std::string>& words,
                               const std::string& line) const override;

  private:
    std::optional<std::string> tap_panel(engine::ScriptHost& host);
    std::optional<std::string> select_item(const std::string& item, engine::ScriptHost& host);
    GameRoot& root_;
};

}  // namespace game
