/*
 * Works out what each tappable object on the stage means in the game. The ops of an object's
 * handlers give its kind; the rule tables, looked up by screen and object name and tested against
 * the present state, give the item or the destination. The list is a snapshot, so callers ask for
 * a new one after anything has changed.
 */
#include "game/guide/targets.hpp"

#include <algorithm>

#include "game/interaction/screen_rules.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/screens.hpp"

namespace game {

const char* kind_name(TargetKind k) {
    switch (k) {
        case TargetKind::Way:
            return "way";
        case TargetKind::Item:
            return "item";
        case TargetKind::Spot:
            return "spot";
        case TargetKind::Opener:
            return "opener";
        case TargetKind::Piece:
            return "piece";
        case TargetKind::Panel:
            return "panel";
        case TargetKind::Control:
            return "control";
    }
    return "piece";
}

namespace {

bool has_op(const engine::DisplayObject& o, std::string_view op) {
    return std::any_of(o.handlers().begin(), o.handlers().end(),
                       [&](const engine::Handler& h) { return h.op == op; });
}

// The ops of the bar, the panels and the menus: what a player uses to play, not the world.
constexpr std::string_view kControls[] = {"scroll_inventory_up",
                                          "scroll_inventory_down",
                                          "select_inventory_item",
                                          "show_ingame_popup",
                                          "menu_action",
                                          "go_back",
                                          "goto_main",
                                          "navigate"};

void describe(GameRoot& root, GameTarget& t) {
    const auto& o = *t.object;
    const std::string& screen = root.shown_label();
    // Records the first handler's op alone, while the tests below search all handlers, so t.op
    // need not be the op that settled the kind.
    t.op = o.handlers().empty() ? "" : o.handlers().front().op;
    // The order of these branches matters, since the first match settles the kind: an object with
    // both back_navigation and pickup_item is a way, not an item.
    if (has_op(o, "close_pickup_panel") || has_op(o, "close_dialogue_panel")) {
        t.kind = TargetKind::Panel;
    } else if (has_op(o, "back_navigation")) {
        t.kind = TargetKind::Way;
        // Looked up by current_scene, unlike the other tables here, which go by the shown label.
        if (const ScreenRow* row = find_screen(root.current_scene)) t.to = row->back;
    } else if (has_op(o, "pickup_item")) {
        t.kind = TargetKind::Item;
        if (const PickupRow* row = pickup_row(screen, o.name())) t.item = row->item;
    } else if (has_op(o, "use_inventory_item")) {
        t.kind = TargetKind::Spot;
        for (const UseRow* row : use_rows(screen, o.name()))
            if (holds(root, row->applies)) {
                t.item = row->needs;
                t.otherwise = row->otherwise;
                break;
            }
        // A spot that takes any selection is a passage (the lake gate once it is open).
        if (t.item.empty())
            for (const UseRow* row : use_rows(screen, o.name()))
                if (holds(root, row->applies))
                    for (const Step& st : row->steps)
                        if (st.op == Step::Screen) {
                            // The search goes on after a match, so the last Screen step among the
                            // rows that hold gives the destination. Without such a step the target
                            // stays a spot.
                            t.kind = TargetKind::Way;
                            t.to = st.a;
                        }
    } else if (has_op(o, "scene_navigation")) {
        t.kind = TargetKind::Way;
        const auto rows = nav_rows(screen, o.name());
        for (const NavRow* row : rows)
            if (holds(root, row->leads)) {
                t.to = row->to;
                break;
            }
        // When no row's condition holds, the last row's stands for what keeps the way shut: with
        // two failing rows, the second is reported.
        if (t.to.empty() && !rows.empty()) t.shut_until = rows.back()->leads;
    } else if (std::any_of(std::begin(kControls), std::end(kControls),
                           [&](std::string_view c) { return has_op(o, c); })) {
        t.kind = TargetKind::Control;
    } else if (const PickupRow* row = pickup_row(screen, o.name());
               row && !row->opener.empty() && has_op(o, row->opener)) {
        t.kind = TargetKind::Opener;
        t.item = row->item;
    } else {
        // Whatever no branch above recognises ends up here, so a new op counts as a piece until it
        // is given a branch or added to kControls.
        t.kind = TargetKind::Piece;
    }
}

}  // namespace

std::vector<GameTarget> describe_targets(GameRoot& root) {
    std::vector<GameTarget> out;
    // The stage's order is kept, because find_target relies on it to pick among equal names.
    for (const auto& t : root.app().stage().targets()) {
        GameTarget g;
        g.object = t.object;
        g.at = t.at;
        describe(root, g);
        out.push_back(std::move(g));
    }
    return out;
}

// The result points into the caller's vector, so that must outlive it and stay unchanged; null
// means no target has the name. Going backwards returns the last of several namesakes.
const GameTarget* find_target(const std::vector<GameTarget>& all, const std::string& name) {
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->object->name() == name) return &*it;
    return nullptr;
}

}  // namespace game
