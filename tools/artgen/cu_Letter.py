#!/usr/bin/env python3
"""Generates assets/art/screens/cu_Letter.svg: the grandfather's letter, lying on the stone.

Run from the repository root: python3 tools/artgen/cu_Letter.py
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from forest_scenes_kit import (BAR_GRADIENT, OUTLINE, bar_strip, big_leaf, blob_d, ellipse_d, document,
                               lin, n, pts, rad, vine_d)

rng = random.Random(5505)

LINES = [
    "My dear child,",
    "if this letter has found you, I have not come home from the valley.",
    "Do not grieve. Go to the ruin where the temple\u2019s stone eyes keep watch,",
    "for there the Epic War was fought, for forty-three (43) long years,",
    "and it ended nine hundred and sixty (960) years ago.",
    "Six hundred and sixty-six (666) dragons marched on the city, and",
    "seventeen (17) kings stood against them, the Protectors of the Realm.",
    "Emperor Markshnun was ninety-four (94) years old when the war began.",
    "Remember these numbers: the old stones will ask you for them.",
    "Beneath the temple lies the star door. It opens only for the one",
    "who carries the star amulet, and I leave you its half with this letter.",
    "Trust your eyes, look twice at every carving, and be brave.",
]

defs = "\n".join([
    BAR_GRADIENT,
    lin("stoneTop", [(0, "#b9a47c", None), (0.5, "#8c7a5b", None), (1, "#5a4d3a", None)], x1=0, y1=0, x2=0.8, y2=1),
    rad("sun", [(0, "#fff0c4", 0.4), (1, "#fff0c4", 0)], cx=0.1, cy=0.05, r=0.8),
    lin("parch", [(0, "#fbf0d4", None), (0.55, "#f0dfb4", None), (1, "#dcc28c", None)], x1=0, y1=0, x2=0.7, y2=1),
    rad("parchEdge", [(0, "#c9a564", 0), (0.72, "#c9a564", 0), (1, "#9a7438", 0.55)], cx=0.5, cy=0.5, r=0.72),
    rad("stain", [(0, "#b08a4a", 0.22), (1, "#b08a4a", 0)]),
    lin("fold", [(0, "#9a7c48", 0), (0.5, "#9a7c48", 0.28), (0.52, "#fffaea", 0.5), (1, "#fffaea", 0)], x1=0, y1=0, x2=0, y2=1),
    lin("foldV", [(0, "#9a7c48", 0), (0.5, "#9a7c48", 0.22), (0.52, "#fffaea", 0.4), (1, "#fffaea", 0)], x1=0, y1=0, x2=1, y2=0),
    rad("vignette", [(0, "#000000", 0), (0.65, "#120c07", 0), (1, "#120c07", 0.6)], cx=0.45, cy=0.45, r=0.78),
    rad("pebble", [(0, "#8a8070", None), (1, "#3f382e", None)], cx=0.35, cy=0.3, r=0.8),
])

doc = document("stardoor - close-up: grandfather's letter", defs)
A = doc.add

# ------------------------------------------------------------------ the stone beneath (far plane)
A('<rect x="0" y="0" width="800" height="540" fill="url(#stoneTop)"/>')
A('<rect x="0" y="0" width="800" height="540" fill="url(#sun)"/>')
pits = "".join(ellipse_d(rng.uniform(0, 800), rng.uniform(0, 540), rng.uniform(1.5, 4), rng.uniform(1, 3)) for _ in range(50))
A(f'<path d="{pits}" fill="#3a3024" fill-opacity="0.6"/>')
A('<path d="M0 60 L30 70 L44 58 M770 500 L740 486 L720 500 L700 492" fill="none" stroke="#2e251a" stroke-width="2" stroke-opacity="0.7"/>')
# moss on the stone's edges (middle plane)
A(f'<path d="{blob_d(rng, 30, 520, 90, 40, 18, 10, 22)}{blob_d(rng, 790, 30, 40, 60, 12, 10, 20)}{blob_d(rng, 10, 150, 20, 60, 8, 8, 16)}" fill="#3f7a3a"/>')
A(f'<path d="{blob_d(rng, 40, 510, 70, 28, 14, 8, 16)}{blob_d(rng, 792, 26, 30, 44, 10, 8, 15)}" fill="#5e9c4c"/>')

# ------------------------------------------------------------------ the parchment
A('<path d="M64 32 L744 22 L752 514 L58 522Z" fill="#1d140c" fill-opacity="0.35" transform="translate(8 8)"/>')
edge = [(62, 30), (200, 26), (330, 30), (460, 24), (600, 27), (742, 20), (746, 140), (742, 270),
        (750, 400), (746, 516), (620, 512), (480, 518), (340, 512), (200, 518),
        # a torn corner at the lower left
        (128, 519), (116, 510), (104, 514), (92, 500), (80, 496), (70, 482), (58, 476),
        (56, 400), (62, 270), (56, 140)]
e = [(x + rng.uniform(-1.5, 1.5), y + rng.uniform(-1.5, 1.5)) for x, y in edge]
A(f'<polygon points="{pts(e)}" fill="url(#parch)" stroke="#7a5a2e" stroke-width="2.2" stroke-linejoin="round"/>')
A(f'<polygon points="{pts(e)}" fill="url(#parchEdge)"/>')
# stains and the folds
A('<ellipse cx="640" cy="120" rx="70" ry="50" fill="url(#stain)"/><ellipse cx="170" cy="430" rx="90" ry="60" fill="url(#stain)"/><ellipse cx="520" cy="460" rx="40" ry="26" fill="url(#stain)"/>')
A('<rect x="58" y="262" width="692" height="16" fill="url(#fold)"/>')
A('<rect x="394" y="24" width="14" height="494" fill="url(#foldV)"/>')
A('<path d="M66 34 L740 24" stroke="#ffffff" stroke-width="1.6" stroke-opacity="0.7"/>')

# ------------------------------------------------------------------ the handwriting
ink = "#2b1a0c"
y0, lh = 78, 31.5
A(f'<text x="96" y="{y0}" font-family="EB Garamond" font-style="italic" font-size="26" fill="{ink}">{LINES[0]}</text>')
for i, line in enumerate(LINES[1:]):
    y = y0 + 10 + (i + 1) * lh
    x = 104 + (i % 3) * 1.5
    A(f'<text x="{n(x)}" y="{n(y)}" font-family="EB Garamond" font-style="italic" font-size="21" fill="{ink}">{line}</text>')
ys = y0 + 10 + len(LINES) * lh + 6
A(f'<text x="430" y="{n(ys)}" font-family="EB Garamond" font-style="italic" font-size="22" fill="{ink}">With all my love,</text>')
A(f'<text x="470" y="{n(ys + 36)}" font-family="EB Garamond" font-style="italic" font-size="30" fill="{ink}">Grandfather</text>')
A(f'<path d="M468 {n(ys + 46)} C520 {n(ys + 52)} 590 {n(ys + 40)} 640 {n(ys + 44)}" fill="none" stroke="{ink}" stroke-width="1.6" stroke-linecap="round"/>')
# a little ink sketch of the half amulet beside the signature
sx, sy = 160, ys + 8
star = []
import math
for k in range(10):
    r = 26 if k % 2 == 0 else 11
    a = math.radians(-90 + k * 36)
    star.append((sx + r * math.cos(a), sy + r * math.sin(a)))
half = [star[0], star[5], star[6], star[7], star[8], star[9]]
A(f'<polygon points="{pts(star)}" fill="none" stroke="{ink}" stroke-width="1.2" stroke-dasharray="3 3" stroke-opacity="0.6"/>')
A(f'<polygon points="{pts(half)}" fill="#c9a050" fill-opacity="0.45" stroke="{ink}" stroke-width="1.6" stroke-linejoin="round"/>')
A(f'<circle cx="{sx}" cy="{n(sy)}" r="4" fill="none" stroke="{ink}" stroke-width="1.2"/>')
A(f'<path d="M{sx} {n(sy - 26)} L{sx} {n(sy + 11)}" stroke="{ink}" stroke-width="1.4" stroke-dasharray="2 2"/>')
# an ink blot
A(f'<path d="M676 {n(y0 + 8)} c3 -4 8 -3 8 1 c2 4 -3 7 -6 5 c-4 1 -5 -3 -2 -6Z" fill="{ink}" fill-opacity="0.75"/>')

# ------------------------------------------------------------------ the pebble that held it down, and a leaf (foreground)
A('<ellipse cx="748" cy="56" rx="40" ry="12" fill="#1d140c" fill-opacity="0.35"/>')
A(f'<path d="M712 44 C716 20 760 14 778 30 C792 44 782 62 752 64 C730 66 710 60 712 44Z" fill="url(#pebble)" stroke="{OUTLINE}" stroke-width="2.5"/>')
A('<path d="M722 38 C730 26 752 22 766 28" fill="none" stroke="#d8ccb0" stroke-width="2" stroke-opacity="0.6" stroke-linecap="round"/>')
fg = [big_leaf(-20, 560, 160, 30, -40, "#0f3b33", rib="#08201c"), big_leaf(-30, 500, 120, 24, -10, "#0c302a", rib="#08201c"),
      big_leaf(830, 560, 150, 30, -140, "#0f3b33", rib="#08201c")]
A("\n".join(fg))
A('<rect x="0" y="0" width="800" height="540" fill="url(#vignette)"/>')

A(bar_strip())

path = doc.write("art/screens/cu_Letter.svg")
print("wrote", os.path.normpath(path), os.path.getsize(path), "bytes")
