/*
 * Groups the rule tables by screen and by tap area on first use, then answers from those groups.
 * On entry to a screen, apply_entry walks that screen's navigation, pickup, look and use rows,
 * tests them against the game's current state, and arms areas or changes objects to match. On a
 * tap, the row lookups return the candidates for one area and leave their conditions for the
 * caller to test.
 */
#include "game/interaction/screen_rules.hpp"

#include <map>
#include <string>
#include <utility>

#include "game/shell/game_root.hpp"

namespace game {

namespace {

// The keys view text and the values point at rows, both owned elsewhere, so the tables must
// outlive the index.
template <class Row>
using Index = std::map<std::string_view, std::vector<const Row*>>;
// A tap area of one screen.
using Spot = std::pair<std::string_view, std::string_view>;
template <class Row>
using SpotIndex = std::map<Spot, std::vector<const Row*>>;

// Both keep table order: the rows of one area are tried first to last.
template <class Row, std::size_t N>
Index<Row> by_screen(const std::array<Row, N>& rows) {
    Index<Row> out;
    for (const auto& r : rows) out[r.screen].push_back(&r);
    return out;
}

template <class Row, std::size_t N>
SpotIndex<Row> by_spot(const std::array<Row, N>& rows) {
    SpotIndex<Row> out;
    for (const auto& r : rows) out[{r.screen, r.area}].push_back(&r);
    return out;
}

// An unknown key yields an empty span, so callers can loop without a check. The span views the
// vector inside the index and is good only as long as that index lives.
template <class Map, class Key>
auto rows_of(const Map& index, const Key& key)
    -> std::span<const typename Map::mapped_type::value_type> {
    auto it = index.find(key);
    if (it == index.end()) return {};
    return it->second;
}

// Built once; the tables never change while the game runs.
struct Indexes {
    SpotIndex<PickupRow> pickup_spot = by_spot(kPickupRows);
    Index<PickupRow> pickup_screen = by_screen(kPickupRows);
    SpotIndex<UseRow> use_spot = by_spot(kUseRows);
    Index<UseRow> use_screen = by_screen(kUseRows);
    SpotIndex<NavRow> nav_spot = by_spot(kNavRows);
    Index<NavRow> nav_screen = by_screen(kNavRows);
    Index<LookRow> look_screen = by_screen(kLookRows);
};

const Indexes& indexes() {
    static const Indexes i;
    return i;
}

}  // namespace

bool holds(const GameRoot& g, const When& w) {
    switch (w.kind) {
        case When::Always:
            return true;
        case When::ItemIs:
            return g.item_state(std::string(w.id)) == w.state;
        case When::ItemIsNot:
            return g.item_state(std::string(w.id)) != w.state;
        case When::PuzzleIs:
            return g.puzzle_state(std::string(w.id)) == w.state;
        case When::PuzzleIsNot:
            return g.puzzle_state(std::string(w.id)) != w.state;
        case When::Never:
            return false;
    }
    // Reached only by a kind outside the list above, which counts as not holding.
    return false;
}

// Every condition must hold. An empty list holds too, so a row without conditions applies
// unconditionally.
bool holds(const GameRoot& g, const Conds& c) {
    for (const When& w : c)
        if (!holds(g, w)) return false;
    return true;
}

const PickupRow* pickup_row(std::string_view screen, std::string_view area) {
    const auto rows = rows_of(indexes().pickup_spot, Spot{screen, area});
    // Only the first row of an area counts here; a second pickup row for the same area would never
    // be returned.
    return rows.empty() ? nullptr : rows.front();
}

std::span<const UseRow* const> use_rows(std::string_view screen, std::string_view area) {
    return rows_of(indexes().use_spot, Spot{screen, area});
}

std::span<const NavRow* const> nav_rows(std::string_view screen, std::string_view area) {
    return rows_of(indexes().nav_spot, Spot{screen, area});
}

// A name the art of a screen lacks is skipped: the rule-table test holds every finished screen
// to its rows, and a screen whose art is still to come must stay playable meanwhile.
void ScreenRules::show_look(std::string_view object, const Look& look) {
    // Frame 0 and an empty label mean "leave as it is", so a look with neither and no visibility
    // has nothing to apply.
    if (look.vis == Look::AsPlaced && look.frame == 0 && look.label.empty()) return;
    auto* obj = root_.screen().find_opt(std::string(object));
    if (!obj) return;
    if (look.vis != Look::AsPlaced) obj->set_visible(look.vis == Look::Shown);
    // The object is treated as a clip only when a frame or label is given; a look that sets just
    // visibility works on other objects too.
    if (look.frame) obj->as_clip().goto_frame(look.frame);
    if (!look.label.empty()) obj->as_clip().goto_label(std::string(look.label));
}

void ScreenRules::apply_entry(std::string_view screen) {
    auto& s = root_.screen();
    s.for_each([](engine::DisplayObject& o) {
        if (o.name().starts_with("hs_")) o.set_alpha(0);
    });
    const auto& ix = indexes();
    auto area = [&](std::string_view name) { return s.find_opt(std::string(name)); };
    for (const NavRow* r : rows_of(ix.nav_screen, screen))
        if (auto* a = area(r->area); a && holds(root_, r->arm)) root_.arm_navigation(*a);
    for (const PickupRow* r : rows_of(ix.pickup_screen, screen)) {
        const std::string& st = root_.item_state(std::string(r->item));
        auto* a = area(r->area);
        if (st == "no_access") {
            show_look(r->object, r->no_access);
            // The opener is attached only while the item is out of reach. A missing area skips the
            // arming, but the look above is still shown.
            if (a && !r->opener.empty()) root_.registry().attach(r->opener, *a);
        } else if (st == "access") {
            show_look(r->object, r->access);
            if (a) root_.arm_pickup(*a);
        } else {
            // Any state other than the two above lands here, so an item that is "used" gets the
            // taken look as well.
            show_look(r->object, r->taken);
        }
    }
    // These run after the pickup rows, so where both name the same object, the look row has the
    // last word.
    for (const LookRow* r : rows_of(ix.look_screen, screen))
        show_look(r->object, holds(root_, r->when) ? r->then : r->otherwise);
    for (const UseRow* r : rows_of(ix.use_screen, screen))
        if (auto* a = area(r->area); a && holds(root_, r->arm)) root_.arm_use(*a);
}

}  // namespace game
