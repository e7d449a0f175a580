/*
 * Runs two tile-turning puzzles from one table, the row in each visit telling them apart. Entry
 * collects the tiles and, while the puzzle is open, gives each a random wrong turn and arms it. A
 * tap turns one tile by a quarter and recounts the upright ones; when all are upright, the state
 * is set, the taps are removed and the solved screen is shown.
 */
#include "game/puzzles/rotating_tiles.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/clip.hpp"
#include "game/guide/solutions.hpp"
#include "game/shell/game_root.hpp"

namespace game {

int random_quarter_turns(double u) {
    // For u = 0 this gives 1, for 0.5 floor(1.5) + 1 = 2, and for 0.99 floor(2.97) + 1 = 3. A u of
    // 1 would give 4, a full turn, so u must stay below 1.
    return static_cast<int>(std::floor(u * 3)) + 1;
}

RotatingTiles::RotatingTiles(GameRoot& root) : Part(root) {
    // The callbacks keep a reference to the row, which is valid because the table has static
    // storage.
    for (const RotatingTilesRow& row : kRotatingTiles) {
        root_.registry().visit<Visit>(row.screen, [this, &row](const VisitPtr& p) {
            p->row = &row;
            initialise(p);
        });
        root_.registry().hints().puzzle({std::string(row.puzzle), std::string(row.screen), "",
                                         std::string(row.puzzle), [this, &row] {
            Acts a;
            for (int k = 1; k <= row.tiles; ++k) {
                auto& t = root_.screen().clip(std::string(row.tile_prefix) + std::to_string(k));
                add_turns(a, t.name(), std::lround(t.rotation() / 90), 0, 4);
            }
            return a;
        }});
    }
}

void RotatingTiles::initialise(const VisitPtr& v) {
    Visit& p = *v;
    auto& s = root_.screen();
    const std::string prefix(p.row->tile_prefix);
    for (int k = 1; k <= p.row->tiles; ++k)
        p.tileArray.push_back(&s.clip(prefix + std::to_string(k)));
    // In any other state the tiles keep the layout's rotation and take no taps from here.
    if (root_.puzzle_state(std::string(p.row->puzzle)) != "access") return;
    if (!p.row->hint.empty()) root_.show_dialogue_panel(std::string(p.row->hint));
    start(v);
}

void RotatingTiles::start(const VisitPtr& p) {
    add_listeners(p);
}

void RotatingTiles::add_listeners(const VisitPtr& p) {
    auto select = root_.registry().in_visit(
        p, [this](const VisitPtr& p, const engine::Tap& t) { select_tile_to_rotate(*p, t); });
    for (engine::Clip* tile : p->tileArray) {
        tile->set_rotation(90.0 * random_quarter_turns(root_.platform().random()));
        tile->attach(this, std::string(p->row->tap_handler), select);
    }
}

void RotatingTiles::remove_listeners(Visit& p) {
    for (engine::Clip* tile : p.tileArray) tile->detach(this, std::string(p.row->tap_handler));
}

void RotatingTiles::select_tile_to_rotate(Visit& p, const engine::Tap& tap) {
    root_.play_select();
    // The success test looks for 0, so it relies on a full turn reading back as 0 and not as 360.
    tap.current->set_rotation(tap.current->rotation() + 90);
    check_success(p);
}

void RotatingTiles::check_success(Visit& p) {
    p.correctTileCount =
        static_cast<int>(std::count_if(p.tileArray.begin(), p.tileArray.end(),
                                       [](const engine::Clip* t) { return t->rotation() == 0; }));
    if (p.correctTileCount != p.row->tiles) return;
    root_.set_puzzle_state(std::string(p.row->puzzle), "solved");
    root_.play_magic();
    // Removal walks tileArray, so it must come before the list is cleared.
    remove_listeners(p);
    // The tiles go with this screen: the list must not outlive it.
    p.tileArray.clear();
    // This refers to the static table and not to the visit, so it stays valid while show_screen
    // changes screens.
    const RotatingTilesRow& row = *p.row;
    root_.show_screen(std::string(row.solved_screen));
    root_.show_dialogue_panel(std::string(row.solved_message));
    root_.save_game();
}

}  // namespace game
