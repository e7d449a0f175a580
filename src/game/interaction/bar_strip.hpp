// Where the inventory bar stands on the 960 x 540 stage. The art scripts (tools/artgen/svgkit.py)
// read this very line to paint the plain strip under the bar, so it stays one integer literal.
#pragma once

namespace game {

inline constexpr int kInventoryBarX = 800;

}  // namespace game
