// Makes one run of the game for a backend.
#pragma once

#include "engine/app/session.hpp"
#include "game/shell/game_root.hpp"

namespace game {

engine::SessionFactory session_factory(GameSettings settings);

}  // namespace game
