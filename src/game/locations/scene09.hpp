// The boat cave: the departure of the boat once the rusty key has opened its lock.
#pragma once

#include "engine/tween/tween.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Scene09 : public Part {
  public:
    struct Visit {
        // From (200, 400) at scale 1.5 to (0, 200) at scale 1 over 4 s.
        engine::ActionPtr s09_moveBoatTween;
    };

    explicit Scene09(GameRoot& root);

    void initialise_scene09(Visit& v);
    // Played by the rusty key's rule: the freed boat drifts off into the tunnel.
    void s09_boat_departure(Visit& v);
};

}  // namespace game
