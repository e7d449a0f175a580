#include "game/locations/scene09.hpp"

#include "game/shell/game_root.hpp"

namespace game {

Scene09::Scene09(GameRoot& root) : Part(root) {
    auto& r = root_.registry();
    r.setup("scene09", [this] { initialise_scene09(); });
    r.effect("s09_boat_departure", [this](engine::DisplayObject&) { s09_boat_departure(); });
}

// The rows have shown or hidden the boats and the chart and armed the machine and the lock;
// left here is this visit's departure, ready for the key.
void Scene09::initialise_scene09() {
    using engine::Prop;
    s09_moveBoatTween = engine::tween(root_.screen().find("s09_MoveBoat").shared_from_this(), 4,
                                      {{Prop::X, 0, 200.0},
                                       {Prop::Y, 200, 400.0},
                                       {Prop::ScaleX, 1, 1.5},
                                       {Prop::ScaleY, 1, 1.5}});
}

void Scene09::s09_boat_departure() {
    root_.app().tweens().run(s09_moveBoatTween);
}

}  // namespace game
