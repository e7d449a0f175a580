#!/usr/bin/env python3
"""Generates assets/art/screens/cu_Boulder.svg: the carved face of the boulder, seen close.
The four glyphs (2, 8, 6, 3) are the very shapes of symbols/P02_NUMERALS.svg.

Run from the repository root: python3 tools/artgen/cu_Boulder.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from forest_scenes_kit import (BAR_GRADIENT, OUTLINE, bar_strip, big_leaf, blob_d, ellipse_d,
                               glyph_svg, document, leaf_d, lin, n, pts, rad, vine_d)

rng = random.Random(4404)

defs = "\n".join([
    BAR_GRADIENT,
    lin("rockFace", [(0, "#c4af86", None), (0.45, "#978362", None), (1, "#5a4f3f", None)], x1=0, y1=0, x2=0.8, y2=1),
    rad("sunOnRock", [(0, "#fff0c4", 0.45), (0.5, "#ffe6a0", 0.12), (1, "#ffe6a0", 0)], cx=0.1, cy=0.05, r=0.8),
    lin("panel", [(0, "#7a6c55", None), (0.5, "#8c7a5b", None), (1, "#9d8a68", None)], x1=0, y1=0, x2=0.3, y2=1),
    lin("grooveTop", [(0, "#1d160f", 0.8), (1, "#1d160f", 0)], x1=0, y1=0, x2=0, y2=1),
    lin("grooveLeft", [(0, "#1d160f", 0.7), (1, "#1d160f", 0)], x1=0, y1=0, x2=1, y2=0),
    rad("vignette", [(0, "#000000", 0), (0.62, "#120c07", 0), (1, "#120c07", 0.65)], cx=0.45, cy=0.45, r=0.78),
])

doc = document("stardoor - close-up: the carved boulder", defs)
A = doc.add

# ------------------------------------------------------------------ the rock face (far plane)
A('<rect x="0" y="0" width="800" height="540" fill="url(#rockFace)"/>')
# broad facets of the weathered stone
for poly, col, op in [([(0, 0), (260, 0), (180, 120), (0, 160)], "#fff2cc", 0.12),
                      ([(520, 0), (800, 0), (800, 90), (640, 60)], "#fff2cc", 0.08),
                      ([(0, 420), (140, 460), (220, 540), (0, 540)], "#2a2218", 0.25),
                      ([(620, 440), (800, 380), (800, 540), (560, 540)], "#2a2218", 0.3),
                      ([(700, 100), (800, 140), (800, 360), (730, 300)], "#2a2218", 0.18)]:
    A(f'<polygon points="{pts(poly)}" fill="{col}" fill-opacity="{op}"/>')
A('<rect x="0" y="0" width="800" height="540" fill="url(#sunOnRock)"/>')
# pits and lichen all over
pits, lich = [], []
for _ in range(70):
    x, y = rng.uniform(0, 800), rng.uniform(0, 540)
    if 96 < x < 704 and 96 < y < 444:
        continue
    if rng.random() < 0.5:
        r = rng.uniform(1.5, 4)
        pits.append(ellipse_d(x, y, r * 1.3, r))
    else:
        lich.append(blob_d(rng, x, y, 9, 6, 4, 2.5, 6))
A(f'<path d="{"".join(pits)}" fill="#3a3024" fill-opacity="0.7"/>')
A(f'<path d="{"".join(lich)}" fill="#c9d8a0" fill-opacity="0.5"/>')

# ------------------------------------------------------------------ the carved panel (middle plane)
# frieze bands above and below
for y in (86, 454):
    tri = "".join(f"M{104 + i * 24} {y + 10} l12 -14 l12 14" for i in range(25))
    A(f'<path d="{tri}" fill="none" stroke="#2e251a" stroke-width="4" stroke-linejoin="round" stroke-opacity="0.8"/>')
    A(f'<path d="{"".join(f"M{105.5 + i * 24} {y + 12} l12 -14 l12 14" for i in range(25))}" fill="none" stroke="#ecdcb2" stroke-width="1.6" stroke-opacity="0.6" stroke-linejoin="round"/>')
# the recess
A(f'<path d="M112 112 L688 112 L692 430 L108 430Z" fill="url(#panel)" stroke="#2e251a" stroke-width="3" stroke-linejoin="round"/>')
A('<path d="M112 112 L688 112 L686 132 L130 134Z" fill="url(#grooveTop)"/>')
A('<path d="M112 112 L130 134 L126 410 L108 430Z" fill="url(#grooveLeft)"/>')
A('<path d="M690 116 L692 430 L108 430" fill="none" stroke="#f2e4bc" stroke-width="3" stroke-opacity="0.7" stroke-linejoin="round"/>')
A('<path d="M100 104 H700 V438 H100Z" fill="none" stroke="#3a3024" stroke-width="2" stroke-opacity="0.6"/>')
# weathering inside the panel
wp = []
for _ in range(26):
    x, y = rng.uniform(130, 680), rng.uniform(140, 420)
    wp.append(ellipse_d(x, y, rng.uniform(1, 3), rng.uniform(0.8, 2)))
A(f'<path d="{"".join(wp)}" fill="#4a3e2c" fill-opacity="0.6"/>')

# the four glyphs, large and clear: 2, 8, 6, 3 from left to right
for i, digit in enumerate([2, 8, 6, 3]):
    cx = 190 + i * 140
    A(f'<g transform="translate({cx} 272) scale(2)">{glyph_svg(digit, groove="#241a12", lit="#eadcb4")}</g>')

# cracks through the stone (around the glyphs, never across them)
cracks = ("M0 300 L40 296 L70 310 L104 304 "
          "M258 112 L262 150 L254 178 L262 214 L256 250 L264 300 L258 340 L266 380 L260 430 L268 470 L262 540 "
          "M540 0 L546 40 L538 70 L548 104 "
          "M800 250 L760 260 L738 252 L700 262 "
          "M548 430 L556 470 L548 500 L560 540")
A(f'<path d="{cracks}" fill="none" stroke="#231b12" stroke-width="2.6" stroke-linejoin="round" stroke-opacity="0.85"/>')
A(f'<path d="{cracks}" transform="translate(1.5 1.5)" fill="none" stroke="#e6d6ac" stroke-width="1" stroke-opacity="0.45" stroke-linejoin="round"/>')

# ------------------------------------------------------------------ moss and ivy
moss_dark = (blob_d(rng, 90, 90, 110, 40, 24, 10, 22) + blob_d(rng, 0, 200, 40, 90, 14, 10, 22)
             + blob_d(rng, 720, 460, 110, 40, 22, 10, 22) + blob_d(rng, 400, 470, 120, 12, 16, 6, 12)
             + blob_d(rng, 780, 60, 40, 50, 10, 10, 20))
A(f'<path d="{moss_dark}" fill="#3f7a3a"/>')
moss_mid = (blob_d(rng, 80, 80, 90, 30, 20, 8, 16) + blob_d(rng, 0, 190, 28, 70, 10, 8, 16)
            + blob_d(rng, 730, 452, 90, 30, 18, 8, 16) + blob_d(rng, 390, 464, 100, 8, 12, 5, 9)
            + blob_d(rng, 786, 54, 30, 40, 8, 8, 15))
A(f'<path d="{moss_mid}" fill="#5e9c4c"/>')
moss_lit = (blob_d(rng, 60, 66, 60, 18, 14, 5, 10) + blob_d(rng, 706, 440, 60, 16, 10, 5, 9)
            + blob_d(rng, 372, 460, 60, 4, 8, 3, 6))
A(f'<path d="{moss_lit}" fill="#9cc97a"/>')
for x0, length, sway in [(620, 150, 0.5), (660, 110, -0.4), (150, 80, 0.3)]:
    sd, ld = vine_d(rng, x0, 0, length, sway, 12, 16, 7)
    A(f'<path d="{sd}" fill="none" stroke="#24472a" stroke-width="2.6"/><path d="{ld}" fill="#3f8a45" stroke="#163a20" stroke-width="1"/>')

# ------------------------------------------------------------------ foreground leaves at the corners
fg = []
for x, y, L, W, ang, col in [(-20, 560, 170, 34, -50, "#0f3b33"), (-30, 520, 140, 28, -18, "#0c302a"),
                             (40, 570, 120, 24, -78, "#12443a"), (820, -20, 150, 30, 140, "#0f3b33"),
                             (830, 40, 120, 26, 168, "#0c302a")]:
    fg.append(big_leaf(x, y, L, W, ang, col, rib="#08201c"))
A("\n".join(fg))
A('<rect x="0" y="0" width="800" height="540" fill="url(#vignette)"/>')

A(bar_strip())

path = doc.write("art/screens/cu_Boulder.svg")
print("wrote", os.path.normpath(path), os.path.getsize(path), "bytes")
