#include "game/puzzles/rotating_tiles.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/clip.hpp"
#include "game/shell/game_root.hpp"

namespace game {

int random_quarter_turns(double u) {
    return static_cast<int>(std::floor(u * 3)) + 1;
}

RotatingTiles::RotatingTiles(GameRoot& root) : Part(root) {
    for (std::size_t i = 0; i < kRotatingTiles.size(); ++i) {
        Puzzle& p = puzzles_[i];
        p.row = &kRotatingTiles[i];
        root_.registry().setup(p.row->screen, [this, &p] { initialise(p); });
    }
}

void RotatingTiles::initialise(Puzzle& p) {
    auto& s = root_.screen();
    p.tileArray.clear();
    const std::string prefix(p.row->tile_prefix);
    for (int k = 1; k <= p.row->tiles; ++k)
        p.tileArray.push_back(&s.clip(prefix + std::to_string(k)));
    p.correctTileCount = 0;
    if (root_.puzzle_state(std::string(p.row->puzzle)) != "access") return;
    if (!p.row->hint.empty()) root_.show_dialogue_panel(std::string(p.row->hint));
    start(p);
}

void RotatingTiles::start(Puzzle& p) {
    add_listeners(p);
}

void RotatingTiles::add_listeners(Puzzle& p) {
    for (engine::Clip* tile : p.tileArray) {
        tile->set_rotation(90.0 * random_quarter_turns(root_.platform().random()));
        tile->attach(this, std::string(p.row->tap_handler),
                     [this, &p](const engine::Tap& t) { select_tile_to_rotate(p, t); });
    }
}

void RotatingTiles::remove_listeners(Puzzle& p) {
    for (engine::Clip* tile : p.tileArray) tile->detach(this, std::string(p.row->tap_handler));
}

void RotatingTiles::select_tile_to_rotate(Puzzle& p, const engine::Tap& tap) {
    root_.play_select();
    tap.current->set_rotation(tap.current->rotation() + 90);
    check_success(p);
}

void RotatingTiles::check_success(Puzzle& p) {
    p.correctTileCount =
        static_cast<int>(std::count_if(p.tileArray.begin(), p.tileArray.end(),
                                       [](const engine::Clip* t) { return t->rotation() == 0; }));
    if (p.correctTileCount != p.row->tiles) return;
    root_.set_puzzle_state(std::string(p.row->puzzle), "solved");
    root_.play_magic();
    remove_listeners(p);
    // The tiles go with this screen: the list must not outlive it.
    p.tileArray.clear();
    root_.show_screen(std::string(p.row->solved_screen));
    root_.show_dialogue_panel(std::string(p.row->solved_message));
    root_.save_game();
}

}  // namespace game
