/*
 * Turns key presses into moves of a focus ring and into taps on the stage. Each move or tap asks
 * describe_targets for a fresh list; between keys just a weak pointer to the focused object and
 * the ring itself are kept. The ring counts as showing while it exists and has a parent, which
 * decides whether an arrow key steps on and whether Enter taps.
 */
#include "game/guide/key_play.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/guide/marks.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/ingame_menu.hpp"

namespace game {

namespace {

// Points this close in height read as one row.
constexpr double kRow = 24;

// Gathers points in stage coordinates: m must already include o's own transform, and each child
// multiplies in its local one. A hidden object drops its whole subtree.
void painted_in(const engine::DisplayObject& o, const engine::Affine& m,
                std::vector<engine::Point>& out) {
    if (!o.visible()) return;
    std::vector<engine::Point> own;
    o.painted_points(own);
    for (const auto& p : own) out.push_back(m.apply(p));
    std::vector<engine::DisplayObject*> kids;
    o.collect_children(kids);
    for (auto* k : kids) painted_in(*k, m * k->local_transform(), out);
}

// Radius of a ring around what a player sees of the object, centred on its tap point.
double ring_radius(const GameTarget& t) {
    std::vector<engine::Point> pts;
    painted_in(*t.object, t.object->world_transform(), pts);
    double lo_x = t.at.x, hi_x = t.at.x, lo_y = t.at.y, hi_y = t.at.y;
    for (const auto& p : pts) {
        if (!(p.x >= 0 && p.x < engine::kStageWidth && p.y >= 0 && p.y < engine::kStageHeight))
            continue;
        lo_x = std::min(lo_x, p.x);
        hi_x = std::max(hi_x, p.x);
        lo_y = std::min(lo_y, p.y);
        hi_y = std::max(hi_y, p.y);
    }
    const double r = 0.5 * std::hypot(hi_x - lo_x, hi_y - lo_y);
    // A box of 60 by 80 has a diagonal of 100, hence radius 50. With no painted point on the stage
    // the box is just the tap point, and the lower limit gives 18.
    return std::clamp(r, 18.0, 120.0);
}

}  // namespace

std::vector<GameTarget> reading_order(std::vector<GameTarget> all) {
    std::stable_sort(all.begin(), all.end(), [](const GameTarget& a, const GameTarget& b) {
        // Rows are fixed bands: heights 25 and 47 share row 1, while 47 and 49 fall in rows 1 and
        // 2. Comparing band numbers keeps the order consistent, as a sort requires.
        const auto row_a = std::floor(a.at.y / kRow), row_b = std::floor(b.at.y / kRow);
        if (row_a != row_b) return row_a < row_b;
        return a.at.x < b.at.x;
    });
    return all;
}

void KeyPlay::listen() {
    root_.app().on_key([this](engine::KeyPress k) { key(k); });
}

void KeyPlay::key(engine::KeyPress k) {
    using engine::Key;
    switch (k.key) {
        case Key::Tab:
            move_focus(k.shift ? -1 : 1);
            break;
        case Key::Down:
        case Key::Right:
            move_focus(1);
            break;
        case Key::Up:
        case Key::Left:
            move_focus(-1);
            break;
        case Key::Enter:
        case Key::Space: {
            const auto focus = focus_.lock();
            if (!ring_ || !ring_->parent() || !focus) break;
            const auto all = describe_targets(root_);
            // The focused object may have stopped being a target since the ring was drawn; then
            // the ring goes and nothing is tapped.
            const auto it = std::find_if(all.begin(), all.end(), [&](const GameTarget& t) {
                return t.object == focus.get();
            });
            hide_ring();
            if (it != all.end()) root_.app().stage().tap(it->at.x, it->at.y);
            break;
        }
        case Key::Escape: {
            hide_ring();
            const auto& menu = root_.menu().ingame_menu;
            if (menu && menu->parent()) {
                // The instructions give way to the menu first, as their BACK does.
                tap_target("hs_back");
                tap_target("resume_btn");
            } else {
                tap_target("hs_Menu");
            }
            break;
        }
        case Key::Backspace:
            hide_ring();
            tap_target("hs_Back");
            break;
        case Key::Other:
            break;
    }
}

bool KeyPlay::tap_target(const std::string& name) {
    const auto all = describe_targets(root_);
    const GameTarget* t = find_target(all, name);
    if (!t) return false;
    root_.app().stage().tap(t->at.x, t->at.y);
    return true;
}

void KeyPlay::move_focus(int step) {
    const auto all = reading_order(describe_targets(root_));
    if (all.empty()) {
        hide_ring();
        return;
    }
    const auto focus = focus_.lock();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const GameTarget& t) { return focus && t.object == focus.get(); });
    // Signed, so a step of -1 stays negative: with 5 targets, stepping back from 0 gives (0 - 1 +
    // 5) % 5 = 4, the last one.
    const auto n = static_cast<long>(all.size());
    long i = 0;
    // With no ring showing, the key brings it back on the old focus without a step, if that is
    // still a target; otherwise forward starts at the first and backward at the last.
    if (it == all.end() || !ring_ || !ring_->parent())
        i = it != all.end() ? it - all.begin() : (step > 0 ? 0 : n - 1);
    else
        i = ((it - all.begin()) + step % n + n) % n;
    show_ring(all[static_cast<std::size_t>(i)]);
}

void KeyPlay::show_ring(const GameTarget& t) {
    hide_ring();
    focus_ = t.object->shared_from_this();
    ring_ = root_.art().symbol("GUIDE_MARKS");
    ring_->set_name("key_focus");
    ring_->goto_label("focus");
    ring_->stop();
    ring_->set_tappable(false);
    ring_->set_x(t.at.x);
    ring_->set_y(t.at.y);
    // The ring is drawn 50 units round.
    ring_->set_scale(ring_radius(t) / 50.0);
    root_.app().stage().root().add_child_at(ring_, marks_index(root_));
}

// focus_ stays set, so a later arrow key can bring the ring back to the same object.
void KeyPlay::hide_ring() {
    if (ring_) ring_->remove_from_parent();
    ring_.reset();
}

std::string KeyPlay::focused() const {
    const auto focus = focus_.lock();
    if (!ring_ || !ring_->parent() || !focus) return "none";
    return focus->name();
}

}  // namespace game
