#include "game/locations/scene09.hpp"

#include "game/shell/game_root.hpp"

namespace game {

Scene09::Scene09(GameRoot& root) : Part(root) {
    auto& r = root_.registry();
    r.visit<Visit>("scene09", [this](const std::shared_ptr<Visit>& v) { initialise_scene09(*v); });
    r.effect("s09_boat_departure", [this](engine::DisplayObject&) {
        if (auto v = root_.registry().current<Visit>("scene09")) s09_boat_departure(*v);
    });
}

// The rows have shown or hidden the boats and the chart and armed the machine and the lock;
// left here is this visit's departure, ready for the key.
void Scene09::initialise_scene09(Visit& v) {
    using engine::Prop;
    v.s09_moveBoatTween = engine::tween(root_.screen().find("s09_MoveBoat").shared_from_this(), 4,
                                        {{Prop::X, 0, 200.0},
                                         {Prop::Y, 200, 400.0},
                                         {Prop::ScaleX, 1, 1.5},
                                         {Prop::ScaleY, 1, 1.5}});
}

void Scene09::s09_boat_departure(Visit& v) {
    root_.app().tweens().run(v.s09_moveBoatTween);
}

}  // namespace game
