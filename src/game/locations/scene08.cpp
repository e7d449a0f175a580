#include "game/locations/scene08.hpp"

#include <string>

#include "engine/display/clip.hpp"
#include "game/guide/solutions.hpp"
#include "game/shell/game_root.hpp"

namespace game {

namespace {

// What each new lever position does: the mirrors' frames and the book it uncovers.
struct LeverPosition {
    int mirror1, mirror2;
    const char* book;
    const char* area;
    int glass;          // 1..4: s08_Glass1..4 and its tween
    const char* loose;  // the released book, shown under its shrinking glass
};
constexpr std::array<LeverPosition, 4> kLeverPositions{{
    {1, 3, "bluebook", "hs_s08_BlueBook", 3, "s08_LooseBlueBook"},
    {2, 3, "purplebook", "hs_s08_PurpleBook", 4, "s08_LoosePurpleBook"},
    {3, 1, "greenbook", "hs_s08_GreenBook", 2, "s08_LooseGreenBook"},
    {3, 2, "redbook", "hs_s08_RedBook", 1, "s08_LooseRedBook"},
}};

}  // namespace

Scene08::Scene08(GameRoot& root) : Part(root) {
    auto& r = root_.registry();
    r.visit<Visit>("scene08", [this](const std::shared_ptr<Visit>& v) { initialise_scene08(*v); });
    r.handler("s08_Lever_Interaction", this, [this](const engine::Tap&) {
        if (auto v = root_.registry().current<Visit>("scene08")) s08_Lever_Interaction(*v);
    });
    r.hints().deed(
        {"scene08", "hs_s08_Lever", "s08_lever", [this] { return lever_uncovers(root_); }});
    r.handler("s08_Table_Interaction", this,
              [this](const engine::Tap& t) { s08_Table_Interaction(t); });
}

// The rows have shown the books, glasses, lever and mirrors and armed the spots; left here are
// the glass animations of this visit and the lever's own handler once it is mounted.
void Scene08::initialise_scene08(Visit& v) {
    auto& s = root_.screen();
    auto shrink = [&](const char* glass) {
        return engine::tween(s.find(glass).shared_from_this(), 0.5,
                             {{engine::Prop::ScaleX, 0, 1.0}, {engine::Prop::ScaleY, 0, 1.0}},
                             engine::Ease::CubicIn);
    };
    v.s08_G1tween = shrink("s08_Glass1");
    v.s08_G2tween = shrink("s08_Glass2");
    v.s08_G3tween = shrink("s08_Glass3");
    v.s08_G4tween = shrink("s08_Glass4");
    if (root_.item_state("lever") == "used")
        root_.registry().attach("s08_Lever_Interaction", s.find("hs_s08_Lever"));
}

void Scene08::s08_Lever_Interaction(Visit& v) {
    root_.play_select();
    auto& s = root_.screen();
    auto& lever = s.clip("s08_Lever");
    const int next = lever.current_frame() % 4 + 1;
    lever.goto_frame(next);
    const LeverPosition& p = kLeverPositions[next - 1];
    s.clip("s08_Mirror1").goto_frame(p.mirror1);
    s.clip("s08_Mirror2").goto_frame(p.mirror2);
    // A book uncovered earlier stays as it is; its glass does not shrink again.
    if (root_.item_state(p.book) != "no_access") return;
    const std::array<const engine::ActionPtr*, 4> tweens{&v.s08_G1tween, &v.s08_G2tween,
                                                         &v.s08_G3tween, &v.s08_G4tween};
    root_.app().tweens().run(*tweens[p.glass - 1]);
    s.find(p.loose).set_visible(true);
    root_.set_item_state(p.book, "access");
    root_.arm_pickup(s.find(p.area));
}

void Scene08::s08_Table_Interaction(const engine::Tap& tap) {
    root_.play_select();
    root_.screen().clip("s08_Table").goto_frame(2);
    root_.set_item_state("smallkey", "access");
    root_.registry().detach("s08_Table_Interaction", *tap.current);
    root_.arm_pickup(*tap.current);
}

}  // namespace game
