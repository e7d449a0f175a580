/*
 * Scrambles a picture of thirty tiles over a grid and lets the player put it right by swapping
 * pairs. Entry collects the tiles and scrambles them only if the puzzle is open and its missing
 * tile has been placed; otherwise the registered effect can start the scramble later. Two taps
 * choose a pair, an animated swap follows with all tiles disarmed, and its end runs the check,
 * which arms them again or finishes the puzzle. The tiles' positions are the record of the layout,
 * and the visit object is handed through every step.
 */
#include "game/puzzles/picture_swap.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tween/tween.hpp"
#include "game/guide/solutions.hpp"
#include "game/shell/game_root.hpp"

namespace game {

namespace {

constexpr int kTiles = 30;
// Spot 16, for example, is column 4 and row 2, which gives x 525 and y 250. The check compares
// positions with these values exactly.
constexpr double kColumns[6] = {125, 225, 325, 425, 525, 625};
constexpr double kRows[5] = {50, 150, 250, 350, 450};
constexpr double kSwapSeconds = 0.5;
constexpr double kChosenAlpha = 0.7;

// p06_tilePosArray: spot i lies in column i mod 6 and row i div 6.
double spot_x(int i) {
    return kColumns[i % 6];
}
double spot_y(int i) {
    return kRows[i / 6];
}

}  // namespace

Puzzle06::Puzzle06(GameRoot& root) : Part(root) {
    auto& r = root_.registry();
    r.visit<Visit>("puzzle06", [this](const VisitPtr& v) { entry(v); });
    // Each tile in turn swapped home with the one standing there.
    r.hints().puzzle({"p06", "puzzle06", "", "p06", [this] {
        Acts a;
        const auto v = root_.registry().current<Visit>("puzzle06");
        // With one tile already chosen, the first tap of the list would complete a swap instead of
        // starting one, so no taps are offered.
        if (!v || v->tiles.size() != kTiles || v->p06_Tile1) return a;
        std::vector<int> at(kTiles);  // the tile standing on each spot
        for (int i = 0; i < kTiles; ++i)
            for (int s = 0; s < kTiles; ++s)
                if (v->tiles[i]->x() == spot_x(s) && v->tiles[i]->y() == spot_y(s)) at[s] = i;
        // Works through the spots in order, and a spot once settled is not touched again. If spots
        // 0, 1, 2 hold tiles 2, 0, 1, it taps T1 and T3, leaving 0, 2, 1, then T2 and T3, and all
        // three are home.
        for (int s = 0; s < kTiles; ++s) {
            if (at[s] == s) continue;
            const auto k = std::find(at.begin(), at.end(), s) - at.begin();
            a.push_back({.kind = Act::Tap, .name = "p06_T" + std::to_string(s + 1)});
            a.push_back({.kind = Act::Tap, .name = "p06_T" + std::to_string(at[s] + 1)});
            std::swap(at[s], at[k]);
        }
        return a;
    }});
    // Starts the scramble on the visit in progress; with none, the effect does nothing.
    r.effect("p06_start", [this](engine::DisplayObject&) {
        if (auto v = root_.registry().current<Visit>("puzzle06")) p06_start(v);
    });
}

void Puzzle06::entry(const VisitPtr& v) {
    auto& s = root_.screen();
    for (int i = 1; i <= kTiles; ++i)
        v->tiles.push_back(s.find("p06_T" + std::to_string(i)).shared_from_this());
    // The pool of tile indexes that the scramble draws from. Tile i is also the one whose home is
    // spot i.
    for (int i = 0; i < kTiles; ++i) v->p06_tileArray.push_back(i);
    initialise_puzzle06(v);
}

void Puzzle06::initialise_puzzle06(const VisitPtr& v) {
    // Solved: the layout shows the whole picture and nothing is armed.
    if (root_.puzzle_state("p06") != "access") return;
    auto& area = root_.screen().find("hs_p06_Block");
    // Index 16 is p06_T17, the tile that is missing until the item is used.
    auto& gap = *v->tiles[16];
    if (root_.item_state("block") != "used") {
        // The table rows arm the gap for the painted tile.
        gap.set_visible(false);
        area.set_tappable(true);
        return;
    }
    area.set_tappable(false);
    gap.set_visible(true);
    p06_start(v);
}

void Puzzle06::p06_start(const VisitPtr& v) {
    p06_RandomTiles(v);
}

void Puzzle06::p06_RandomTiles(const VisitPtr& v) {
    Visit& b = *v;
    while (!b.p06_tileArray.empty()) {
        const auto n = static_cast<int>(b.p06_tileArray.size());
        // With 30 left, a random value of 0.5 gives index 15. The cap at n - 1 keeps the index
        // inside the list even for a value of 1.
        const int r = std::min(n - 1, static_cast<int>(std::floor(root_.platform().random() * n)));
        b.p06_tileRandomArray.push_back(b.p06_tileArray[r]);
        b.p06_tileArray.erase(b.p06_tileArray.begin() + r);
    }
    p06_addListeners(v);
    // The list is read by spot: entry i names the tile that goes to spot i.
    for (int i = 0; i < kTiles; ++i)
        b.tiles[b.p06_tileRandomArray[i]]->set_pos(spot_x(i), spot_y(i));
}

void Puzzle06::p06_addListeners(const VisitPtr& v) {
    for (int i = 0; i < kTiles; ++i)
        v->tiles[i]->attach(
            this, "p06_select_tile_to_move",
            root_.registry().in_visit(v, [this, i](const VisitPtr& v, const engine::Tap&) {
                p06_select_tile_to_move(v, i);
            }));
    // Forgetting both choices makes the next tap a first choice again.
    v->p06_Tile1.reset();
    v->p06_Tile2.reset();
}

void Puzzle06::p06_removeListeners(Visit& v) {
    for (auto& t : v.tiles) t->detach(this, "p06_select_tile_to_move");
}

void Puzzle06::p06_select_tile_to_move(const VisitPtr& v, int i) {
    using engine::Prop;
    root_.play_select();
    Visit& b = *v;
    auto& tile = *b.tiles[i];
    // The first tile stays armed. Tapping it again counts as the second choice: it swaps with
    // itself, goes nowhere and ends up unchosen.
    if (!b.p06_Tile1) {
        b.p06_Tile1 = Choice{i, tile.x(), tile.y()};
        tile.set_alpha(kChosenAlpha);
        return;
    }
    // No tile takes taps until the swap has ended.
    p06_removeListeners(b);
    b.p06_Tile2 = Choice{i, tile.x(), tile.y()};
    const Choice one = *b.p06_Tile1, two = *b.p06_Tile2;
    b.tiles[one.tile]->set_alpha(1);
    // It finishes even after the player left, on this visit's picture, but only in this game.
    auto done = root_.in_this_game([this, v] { check_p06_success(v); });
    // Both moves run together and the check follows them. Each entry gives the property, its end
    // and its start, so the first tile travels from its own place to the second's.
    root_.app().tweens().run(engine::sequence(
        {engine::parallel({engine::tween(b.tiles[one.tile], kSwapSeconds,
                                         {{Prop::X, two.x, one.x}, {Prop::Y, two.y, one.y}},
                                         engine::Ease::CubicIn),
                           engine::tween(b.tiles[two.tile], kSwapSeconds,
                                         {{Prop::X, one.x, two.x}, {Prop::Y, one.y, two.y}},
                                         engine::Ease::CubicIn)}),
         engine::call(std::move(done))}));
}

void Puzzle06::check_p06_success(const VisitPtr& v) {
    Visit& b = *v;
    b.p06_correctTileCount = 0;
    // Arming comes before the count so that an unfinished picture can simply return; a finished
    // one is disarmed again below.
    p06_addListeners(v);
    // The exact comparison relies on each swap leaving its tiles precisely on their spots.
    for (int i = 0; i < kTiles; ++i)
        if (b.tiles[i]->x() == spot_x(i) && b.tiles[i]->y() == spot_y(i)) ++b.p06_correctTileCount;
    if (b.p06_correctTileCount != kTiles) return;
    root_.set_puzzle_state("p06", "solved");
    root_.play_magic();
    p06_removeListeners(b);
    root_.show_screen("scene06");
    root_.show_dialogue_panel("p06_solved");
    // Saved last, after the solved state has been set.
    root_.save_game();
}

}  // namespace game
