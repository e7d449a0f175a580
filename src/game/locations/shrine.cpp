#include "game/locations/shrine.hpp"

#include "game/shell/game_root.hpp"

namespace game {

Shrine::Shrine(GameRoot& root) : Part(root) {
    root_.registry().effect("s11_addListeners",
                            [this](engine::DisplayObject&) { s11_addListeners(); });
}

// Comes with this screen's own set-up; until then the row that calls it only wires it.
void Shrine::s11_addListeners() {}

}  // namespace game
