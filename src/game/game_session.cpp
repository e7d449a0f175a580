/*
 * Builds one run of the game on a platform: each call of the factory makes a fresh session that
 * holds app, game root and probe together.
 */
#include "game/game_session.hpp"

#include "game/probe/script_probe.hpp"

namespace game {

namespace {

class GameSession : public engine::Session {
  public:
    GameSession(engine::Platform& p, const GameSettings& s) : app_(p), root_(app_, s) {}
    engine::App& app() override { return app_; }
    engine::GameProbe& probe() override { return probe_; }
    bool ready() const override { return root_.ready(); }

  private:
    // Order matters: root_ is built on app_ and probe_ on root_, so each must come after what it
    // uses.
    engine::App app_;
    GameRoot root_;
    ScriptProbe probe_{root_};
};

}  // namespace

engine::SessionFactory session_factory(GameSettings settings) {
    return [settings](engine::Platform& p) -> std::unique_ptr<engine::Session> {
        return std::make_unique<GameSession>(p, settings);
    };
}

}  // namespace game
