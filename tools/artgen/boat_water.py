"""boatWater, the water animation of scene09: ripples and glints on the cave water from the
tunnel mouth (upper left) down to the bottom of the screen, 16 frames, in the stage coordinates of
scene09 (its holder stands at 0,0). Every quantity moves on a sine of the frame phase, so frame 16
flows back into frame 1; each even frame then repeats the one before (water.hold).

Run from the repository root: python3 tools/artgen/boat_water.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from water import make  # noqa: E402

# the water of scene09 (see WATER there), kept a little inside its edges
cave = [(0, 216), (232, 216), (296, 250), (376, 304), (448, 368), (482, 404), (452, 470), (428, 540), (0, 540)]
cave_holes = [[(0, 440), (60, 446), (104, 470), (150, 496), (150, 540), (0, 540)],
              [(6, 300), (86, 300), (86, 342), (6, 342)], [(292, 200), (376, 200), (376, 300), (292, 300)]]
make("boatWater", [cave], cave_holes, 218, 540, 56, "#a8dcd8", "#05090c", 102, glints=30,
     bright=(110, 222, 300, 50), out="water/boatWater.svg")
