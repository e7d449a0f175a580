/*
 * Runs a 5 x 5 sliding board in which colours, not single tiles, must reach their places. Entry
 * gathers the tiles into the visit and, unless solved, shuffles and arms them. A tap is checked
 * against the blank spot, a legal one starts a slide, and the end of the slide tests the board.
 * The visit is shared with the slide, so the tiles and the blank stay together even after the
 * player leaves. Success shows the keyhole and arms it.
 */
#include "game/puzzles/sliding_tiles.hpp"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween.hpp"
#include "game/guide/solutions.hpp"
#include "game/shell/game_root.hpp"

namespace game {

namespace {

using Spot = Puzzle05::Spot;

// The tiles in the order the shuffle draws them from; the layout's solved pattern places them.
constexpr const char* kTiles[24] = {
    "p05_Y1", "p05_Y2",  "p05_Y3",  "p05_Y4",  "p05_Y5", "p05_Y6", "p05_Y7", "p05_Y8",
    "p05_Y9", "p05_Y10", "p05_Y11", "p05_Y12", "p05_B1", "p05_B2", "p05_B3", "p05_B4",
    "p05_G1", "p05_G2",  "p05_G3",  "p05_G4",  "p05_R1", "p05_R2", "p05_R3", "p05_R4",
};
// Blue is 12 to 15, green 16 to 19, red 20 to 23, and yellow the 12 before them. The success test
// walks these ranges, so the order of kTiles must not change alone.
constexpr int kBlue = 12, kGreen = 16, kRed = 20;  // first index of each colour in kTiles

// p05_tilePosArray: the 24 spots in reading order, the centre left out.
constexpr Spot p05_tilePosArray[24] = {
    {175, 50},  {275, 50},  {375, 50},  {475, 50},  {575, 50},  {175, 150}, {275, 150}, {375, 150},
    {475, 150}, {575, 150}, {175, 250}, {275, 250}, {475, 250}, {575, 250}, {175, 350}, {275, 350},
    {375, 350}, {475, 350}, {575, 350}, {175, 450}, {275, 450}, {375, 450}, {475, 450}, {575, 450},
};
constexpr Spot kCentre{375, 250};
// These are indexes into p05_tilePosArray, not board cells. The centre is left out there, so from
// 12 on an index is one less than its cell: spot 13 is (575, 250), cell 14.
constexpr int kBlueSpots[4] = {2, 10, 13, 21};
constexpr int kGreenSpots[4] = {7, 11, 12, 16};
constexpr int kRedSpots[4] = {6, 8, 15, 17};
constexpr double kSlideSeconds = 0.3;

// The comparison is exact, so a tile still sliding is on no spot.
bool on_one_of(const engine::DisplayObject& tile, const int (&spots)[4]) {
    for (int s : spots)
        if (tile.x() == p05_tilePosArray[s].x && tile.y() == p05_tilePosArray[s].y) return true;
    return false;
}

}  // namespace

Puzzle05::Puzzle05(GameRoot& root) : Part(root) {
    root_.registry().visit<Visit>("puzzle05", [this](const VisitPtr& v) { entry(v); });
    root_.registry().hints().puzzle({"p05", "puzzle05", "", "p05", [this] { return slides(); }});
}

// The board as letters, cell by cell; the slides that bring each colour onto its spots.
Acts Puzzle05::slides() {
    Acts a;
    const auto v = root_.registry().current<Visit>("puzzle05");
    if (!v || v->tiles.size() != 24) return a;
    // Turns a position into a cell from 0 to 24: (475, 250) is row 2, column 3, so 2 * 5 + 3 = 13.
    const auto cell = [](double x, double y) {
        return static_cast<int>(std::lround((y - 50) / 100) * 5 + std::lround((x - 175) / 100));
    };
    std::string board(25, '.'), goal(25, 'Y'), names[25];
    for (std::size_t t = 0; t < 24; ++t) {
        const int c = cell(v->tiles[t]->x(), v->tiles[t]->y());
        if (c < 0 || c >= 25) return a;
        // Character 4 of a name such as "p05_B1" is its colour letter.
        board[c] = kTiles[t][4];
        names[c] = kTiles[t];
    }
    const auto want = [&](const int (&spots)[4], char colour) {
        for (int s : spots) goal[cell(p05_tilePosArray[s].x, p05_tilePosArray[s].y)] = colour;
    };
    want(kBlueSpots, 'B');
    want(kGreenSpots, 'G');
    want(kRedSpots, 'R');
    goal[cell(kCentre.x, kCentre.y)] = '.';
    const int gap = static_cast<int>(board.find('.'));
    // The blank moves when a slide starts, the tile later. With a tile leaving (275, 250) for the
    // centre and now at x = 300, the board still shows the gap at 12 while the blank is already
    // 11, so no answer is given.
    if (gap < 0 || gap != cell(v->p05_blankSpot.x, v->p05_blankSpot.y)) return a;  // mid-slide
    // Yellow needs no check of its own: with the other colours and the gap in place, the 12 yellow
    // tiles fill the 12 cells left.
    for (char& g : goal)
        if (g == 'Y') g = '*';
    int at = gap;
    for (int t : slide_to(board, goal, 5)) {
        a.push_back({.kind = Act::Tap, .name = names[t]});
        // The name follows its tile into the gap, so a tile that moves twice is named correctly
        // both times. With the gap at 12 and a tap on 11, the name goes to 12 and 11 becomes the
        // gap.
        std::swap(names[at], names[t]);
        at = t;
    }
    return a;
}

void Puzzle05::entry(const VisitPtr& v) {
    auto& s = root_.screen();
    // Filled in kTiles order, so one index serves for the name, the colour range and the tile.
    for (const char* name : kTiles) v->tiles.push_back(s.find(name).shared_from_this());
    v->keyhole = s.find("p05_Keyhole").shared_from_this();
    v->keyhole_area = s.find("hs_p05_Keyhole").shared_from_this();
    initialise_puzzle05(v);
}

void Puzzle05::initialise_puzzle05(const VisitPtr& v) {
    Visit& b = *v;
    if (root_.puzzle_state("p05") == "solved") {
        // The tiles stand in the layout's pattern; the table rows arm the keyhole while the
        // copper key is still to be used.
        b.keyhole->set_visible(true);
        return;
    }
    b.keyhole->set_visible(false);
    b.keyhole_area->set_tappable(false);
    p05_start(v);
}

void Puzzle05::p05_start(const VisitPtr& v) {
    p05_RandomTiles(v);
}

// Draws the 24 indexes one by one without putting any back, so no tile is used twice. The centre
// stays empty, matching the blank a new visit starts with. Half the orders of 24 distinct tiles
// could not be slid into place, but tiles of one colour can stand in for each other, so each
// shuffle can be solved.
void Puzzle05::p05_RandomTiles(const VisitPtr& v) {
    Visit& b = *v;
    b.p05_tileArray.clear();
    b.p05_tileRandomArray.clear();
    for (int i = 0; i < 24; ++i) b.p05_tileArray.push_back(i);
    while (!b.p05_tileArray.empty()) {
        const auto n = static_cast<int>(b.p05_tileArray.size());
        // With 24 left, 0.5 draws index 12. The min keeps the index in range should the product
        // reach n.
        const int r = std::min(n - 1, static_cast<int>(std::floor(root_.platform().random() * n)));
        b.p05_tileRandomArray.push_back(b.p05_tileArray[r]);
        b.p05_tileArray.erase(b.p05_tileArray.begin() + r);
    }
    for (int i = 0; i < 24; ++i) {
        const int t = b.p05_tileRandomArray[i];
        b.tiles[t]->set_pos(p05_tilePosArray[i].x, p05_tilePosArray[i].y);
        b.tiles[t]->attach(
            this, "p05_select_tile_to_move",
            root_.registry().in_visit(v, [this, t](const VisitPtr& v, const engine::Tap&) {
                p05_select_tile_to_move(v, t);
            }));
    }
}

void Puzzle05::p05_select_tile_to_move(const VisitPtr& v, int i) {
    root_.play_select();
    p05_check_move(v, i);
}

// Finds the side of the blank on which the tile lies; y grows downwards. With the blank at (375,
// 250), a tile at (375, 350) moves up. A tile in mid-slide is less than 100 from the spot it left,
// which is now the blank, so it cannot be sent again until it arrives.
void Puzzle05::p05_check_move(const VisitPtr& v, int i) {
    Visit& b = *v;
    const auto& tile = *b.tiles[i];
    const Spot blank = b.p05_blankSpot;
    if (tile.x() == blank.x && tile.y() == blank.y + p05_Offset)
        b.p05_moveDir = "up";
    else if (tile.x() == blank.x && tile.y() == blank.y - p05_Offset)
        b.p05_moveDir = "down";
    else if (tile.x() == blank.x + p05_Offset && tile.y() == blank.y)
        b.p05_moveDir = "left";
    else if (tile.x() == blank.x - p05_Offset && tile.y() == blank.y)
        b.p05_moveDir = "right";
    else
        b.p05_moveDir = "none";
    if (b.p05_moveDir != "none") p05_tile_move(v, i, b.p05_moveDir);
}

void Puzzle05::p05_tile_move(const VisitPtr& v, int i, const std::string& dir) {
    using engine::Prop;
    Visit& b = *v;
    auto tile = b.tiles[i];
    // The blank moves now, so a second tap during the slide is judged against where it will be.
    b.p05_blankSpot = {tile->x(), tile->y()};
    const bool vertical = dir == "up" || dir == "down";
    const double by = (dir == "up" || dir == "left") ? -p05_Offset : p05_Offset;
    // The slide's test runs even after the player left, on the board of this visit.
    auto done = root_.in_this_game([this, v] { check_p05_success(*v); });
    root_.app().tweens().run(engine::tween(tile, kSlideSeconds,
                                           {{vertical ? Prop::Y : Prop::X, by, std::nullopt, true}},
                                           engine::Ease::CubicOut, std::move(done)));
}

void Puzzle05::check_p05_success(Visit& b) {
    // Slides can overlap, so the end of one may come after another has already solved the puzzle.
    if (root_.puzzle_state("p05") == "solved") return;
    b.blue_count = b.green_count = b.red_count = 0;
    // The final test runs after each tile found in place, but reds come last, so it can pass no
    // earlier than the fourth red. Changing the counts without resetting them above would break
    // this.
    for (int t = kBlue; t < kGreen; ++t) check_blues(b, *b.tiles[t]);
    for (int t = kGreen; t < kRed; ++t) check_greens(b, *b.tiles[t]);
    for (int t = kRed; t < 24; ++t) check_reds(b, *b.tiles[t]);
}

void Puzzle05::check_blues(Visit& b, const engine::DisplayObject& tile) {
    if (!on_one_of(tile, kBlueSpots)) return;
    ++b.blue_count;
    check_p05_final(b);
}

void Puzzle05::check_greens(Visit& b, const engine::DisplayObject& tile) {
    if (!on_one_of(tile, kGreenSpots)) return;
    ++b.green_count;
    check_p05_final(b);
}

void Puzzle05::check_reds(Visit& b, const engine::DisplayObject& tile) {
    if (!on_one_of(tile, kRedSpots)) return;
    ++b.red_count;
    check_p05_final(b);
}

void Puzzle05::check_p05_final(Visit& b) {
    if (b.blue_count != 4 || b.red_count != 4 || b.green_count != 4 ||
        !(b.p05_blankSpot == kCentre))
        return;
    root_.set_puzzle_state("p05", "solved");
    root_.play_magic();
    // Done before the keyhole appears, so that no tile can slide into the centre over it.
    for (auto& t : b.tiles) t->detach(this, "p05_select_tile_to_move");
    b.keyhole->set_visible(true);
    root_.show_dialogue_panel("p05_show_keyhole");
    b.keyhole_area->set_tappable(true);
    root_.arm_use(*b.keyhole_area);
    root_.save_game();
}

}  // namespace game
