#include "game/locations/scene06.hpp"

#include <array>

#include "game/interaction/screen_rules.hpp"
#include "game/shell/game_root.hpp"

namespace game {

namespace {

using Doors = Scene06::Visit;

// A door stands open when its conditions hold; door 1 needs the keyhole of "puzzle05" and the
// copper key in it.
struct DoorRow {
    std::string_view door;
    engine::ActionPtr Doors::*tween;
    Conds open;
};

}  // namespace

Scene06::Scene06(GameRoot& root) : Part(root) {
    root_.registry().visit<Visit>(
        "scene06", [this](const std::shared_ptr<Visit>& v) { initialise_scene06(*v); });
}

void Scene06::initialise_scene06(Visit& v) {
    static const std::array<DoorRow, 3> kDoors{{
        {"s06_Door1", &Doors::s06_D1, {puzzle_is("p05", "solved"), item_is("copperkey", "used")}},
        {"s06_Door2", &Doors::s06_D2, {puzzle_is("p06", "solved")}},
        {"s06_Door3", &Doors::s06_D3, {puzzle_is("p07", "solved")}},
    }};
    auto& s = root_.screen();
    // Built afresh for this visit's doors: each starts where the art places it, so an open door
    // slides up again on every entry.
    for (const DoorRow& d : kDoors) {
        auto door = s.find(std::string(d.door)).shared_from_this();
        v.*d.tween = engine::tween(door, 1, {{engine::Prop::Y, -120, std::nullopt, true}});
    }
    for (const DoorRow& d : kDoors)
        if (holds(root_, d.open)) root_.app().tweens().run(v.*d.tween);
}

}  // namespace game
