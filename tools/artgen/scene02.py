#!/usr/bin/env python3
"""Generates assets/art/screens/scene02.svg (the forest pool) and assets/water/forestWater.svg
(the pool's 16-frame ripple loop, drawn in scene02's stage coordinates, written by water.py).

Run from the repository root: python3 tools/artgen/scene02.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from forest_scenes_kit import (BAR_GRADIENT, OUTLINE, bar_strip, big_leaf, blob_d, broadleaf_plant,
                               circle_d, crown, ellipse_d, flower, frond_d, grass_d, document,
                               hotspot_poly, hotspot_rect, leaf_d, lin, light_shafts, n, pts, rad,
                               vine_d)
import svgkit  # noqa: E402
from water import FRAMES, animation  # noqa: E402

rng = random.Random(2202)

# the pool (shared with the water animation)
POOL_D = ("M146 404 C140 366 214 338 330 332 C420 327 520 330 600 338 C680 346 716 372 712 404 "
          "C708 440 660 478 560 494 C470 508 330 508 240 490 C180 476 150 440 146 404Z")
# the seven stepping stones: centre x, y, radii of the top face
STONES = [(236, 430, 30, 11), (300, 402, 27, 10), (364, 442, 31, 11.5), (432, 410, 28, 10),
          (496, 448, 32, 12), (560, 412, 28, 10), (626, 440, 30, 11)]
DRIP = (178, 398)  # where the plant's drops reach the water

defs = "\n".join([
    BAR_GRADIENT,
    lin("sky", [(0, "#b9d9a8", None), (0.4, "#6fa88a", None), (1, "#2e6a5a", None)]),
    rad("sun", [(0, "#fff4cc", 0.95), (0.4, "#ffe6a0", 0.4), (1, "#ffd98a", 0)], cx=0.05, cy=0.0, r=0.7),
    lin("haze", [(0, "#bcd9bf", 0), (1, "#bcd9bf", 0.5)]),
    lin("bank", [(0, "#4d7f43", None), (0.5, "#35683a", None), (1, "#1f4428", None)]),
    lin("water", [(0, "#3f8f86", None), (0.35, "#1f6b62", None), (1, "#0f3b3a", None)]),
    rad("waterGlow", [(0, "#cdebd8", 0.55), (0.5, "#9fd3c0", 0.18), (1, "#9fd3c0", 0)], cx=0.35, cy=0.3, r=0.6),
    lin("shaft", [(0, "#fff3c8", 0.32), (0.75, "#fff3c8", 0.07), (1, "#fff3c8", 0)], x1=0, y1=0, x2=0.35, y2=1),
    lin("trunk", [(0, "#7d6044", None), (0.45, "#4f3b2a", None), (1, "#281d14", None)], x1=0, y1=0, x2=1, y2=0),
    lin("rock", [(0, "#a89474", None), (0.5, "#6f6350", None), (1, "#3f382e", None)], x1=0, y1=0, x2=0.6, y2=1),
    lin("stoneTop", [(0, "#d6c49a", None), (0.6, "#a8936d", None), (1, "#7d6c50", None)], x1=0, y1=0, x2=0.8, y2=1),
    lin("stoneSide", [(0, "#6f6350", None), (1, "#3a342a", None)], x1=0, y1=0, x2=0, y2=1),
    lin("stalk", [(0, "#6fa34c", None), (0.5, "#3f7a3a", None), (1, "#24502a", None)], x1=0, y1=0, x2=1, y2=0),
    rad("pod", [(0, "#c98be0", None), (0.45, "#8e44ad", None), (1, "#4a1f5e", None)], cx=0.35, cy=0.3, r=0.75),
    rad("acidGlow", [(0, "#c8ff8a", 0.85), (0.4, "#7dff4a", 0.35), (1, "#7dff4a", 0)]),
    rad("lakeGlow", [(0, "#f4f8e0", 0.95), (0.5, "#c9e6d8", 0.55), (1, "#9cc9b8", 0)]),
    lin("path", [(0, "#a88d60", None), (1, "#6e573a", None)]),
    rad("vignette", [(0, "#000000", 0), (0.68, "#08160f", 0), (1, "#08160f", 0.6)], cx=0.45, cy=0.45, r=0.75),
])

doc = document("stardoor - scene02: the forest pool", defs)
A = doc.add

# ------------------------------------------------------------------ far background
A('<rect x="0" y="0" width="800" height="540" fill="url(#sky)"/>')
A('<rect x="0" y="0" width="800" height="540" fill="url(#sun)"/>')
# far trunks and crowns in the haze
for i in range(14):
    x = 20 + i * 58 + rng.uniform(-18, 18)
    h = rng.uniform(170, 260)
    A(f'<path d="M{n(x - 6)} 345 L{n(x - 3)} {n(345 - h)} L{n(x + 3)} {n(345 - h)} L{n(x + 7)} 345Z" fill="#5d927c" fill-opacity="0.75"/>')
    A(f'<path d="{blob_d(rng, x, 345 - h, 50, 34, 8, 14, 28)}" fill="#6c9f86" fill-opacity="0.8"/>')
A('<rect x="0" y="180" width="800" height="170" fill="url(#haze)"/>')

# the way to the lake: a bright opening on the right, the lake shining beyond
A('<ellipse cx="742" cy="282" rx="70" ry="66" fill="url(#lakeGlow)"/>')
A('<path d="M688 312 C716 304 760 302 800 304 L800 318 C760 316 720 318 690 322Z" fill="#9fcfe0" fill-opacity="0.9"/>')
A('<path d="M700 310 H736 M750 308 H784 M716 316 H760" stroke="#ffffff" stroke-width="1.4" stroke-opacity="0.8"/>')

# mid-far tree line, darker
A(f'<path d="{blob_d(rng, 150, 300, 200, 50, 28, 22, 42)}{blob_d(rng, 560, 296, 140, 44, 20, 20, 38)}" fill="#2f7560"/>')
A(f'<path d="{blob_d(rng, 120, 280, 140, 30, 14, 14, 26)}{blob_d(rng, 530, 280, 100, 26, 10, 12, 22)}" fill="#4f9577" fill-opacity="0.85"/>')
A(f'<path d="{blob_d(rng, 420, 338, 320, 20, 30, 14, 26)}" fill="#2a6752"/>')

# mid-plane trunks
A(f'<path d="M250 0 L284 0 C280 100 282 220 290 320 L246 324 C254 220 256 100 250 0Z" fill="url(#trunk)" stroke="{OUTLINE}" stroke-width="2.5"/>')
A(f'<path d="M620 0 L648 0 C646 110 648 220 656 326 L616 328 C622 220 624 110 620 0Z" fill="url(#trunk)" stroke="{OUTLINE}" stroke-width="2.5"/>')
A('<path d="M256 10 C258 120 258 220 256 316 M626 10 C628 120 628 220 624 320" fill="none" stroke="#a8845a" stroke-width="2.5" stroke-opacity="0.55"/>')
for x0, length, sway in [(262, 230, 0.4), (276, 160, -0.3), (630, 250, 0.5), (642, 180, -0.4)]:
    sd, ld = vine_d(rng, x0, 0, length, sway, 13, 12, 5)
    A(f'<path d="{sd}" fill="none" stroke="#24472a" stroke-width="2.2"/><path d="{ld}" fill="#3f7f45"/>')

# big left tree framing the plant
A(f'<path d="M0 0 L64 0 C58 110 56 230 62 340 C70 372 92 392 118 404 L0 410Z" fill="url(#trunk)" stroke="{OUTLINE}" stroke-width="2.5"/>')
A('<path d="M10 20 C14 140 18 250 16 360" fill="none" stroke="#a8845a" stroke-width="3" stroke-opacity="0.5"/>')
A('<path d="M36 60 C40 160 36 260 44 350" fill="none" stroke="#1e150e" stroke-width="2" stroke-opacity="0.6"/>')

# crowns
A(crown(rng, 60, 20, 190, 70, "#1b5543", "#2a7157", "#7fb069", 22, light_op=0.8))
A(crown(rng, 420, -10, 220, 46, "#1f5a47", "#2e7a5c", "#6aa55a", 22, light_op=0.55))
A(crown(rng, 720, 10, 150, 70, "#1b5543", "#276b52", "#5e9c58", 18, light_op=0.5))

# ------------------------------------------------------------------ banks and pool
A('<path d="M0 330 C120 318 300 322 420 326 C560 330 700 320 800 326 L800 540 L0 540Z" fill="url(#bank)"/>')
# the trail to the lake, leaving to the upper right
A('<path d="M650 372 C680 356 704 336 720 322 C736 314 760 310 800 310 L800 324 C770 326 748 332 734 344 C716 362 700 380 690 392Z" fill="url(#path)"/>')
A('<path d="M656 370 C686 352 708 334 724 322" fill="none" stroke="#d8c49a" stroke-width="1.8" stroke-opacity="0.6"/>')
# mossy rim of the pool (slightly larger than the water)
A('<path d="M130 406 C124 360 206 328 330 322 C424 316 524 320 606 328 C692 336 732 368 728 406 C724 448 670 490 564 506 C470 520 326 520 232 502 C166 488 134 448 130 406Z" fill="#2c5a33"/>')
A('<path d="M140 404 C134 364 210 334 330 327 C420 322 522 325 602 333 C686 341 722 370 718 404" fill="none" stroke="#6f9e4a" stroke-width="3" stroke-opacity="0.7"/>')
# the water
A(f'<path d="{POOL_D}" fill="url(#water)"/>')
A(f'<path d="{POOL_D}" fill="url(#waterGlow)"/>')
# reflections of the trees (dark, wavy) and of the sky (light)
A('<path d="M246 336 L290 336 L284 380 L252 384Z M616 340 L656 342 L650 382 L622 380Z" fill="#0d302c" fill-opacity="0.3"/>')
A('<path d="M330 340 C380 336 450 336 520 340 C470 346 390 348 330 346Z" fill="#d9efe0" fill-opacity="0.35"/>')
A(f'<path d="{POOL_D}" fill="none" stroke="#0b2a26" stroke-width="3" stroke-opacity="0.8"/>')
# stone shadows in the water (beneath the water animation)
for x, y, rx, ry in STONES:
    A(f'<ellipse cx="{n(x + 5)}" cy="{n(y + ry + 3)}" rx="{n(rx + 4)}" ry="{n(ry * 0.6)}" fill="#082624" fill-opacity="0.45"/>')

# rocks around the pool (mid plane)
rocks = [(160, 352, 34, 20), (206, 336, 26, 14), (600, 334, 30, 14), (690, 364, 34, 22),
         (710, 430, 30, 24), (150, 470, 40, 26), (420, 324, 22, 9)]
for x, y, rx, ry in rocks:
    A(f'<path d="M{n(x - rx)} {n(y + ry * 0.4)} C{n(x - rx)} {n(y - ry)} {n(x + rx * 0.3)} {n(y - ry * 1.1)} {n(x + rx)} {n(y - ry * 0.1)} C{n(x + rx * 1.05)} {n(y + ry * 0.6)} {n(x + rx * 0.5)} {n(y + ry * 0.8)} {n(x)} {n(y + ry * 0.8)} C{n(x - rx * 0.6)} {n(y + ry * 0.8)} {n(x - rx)} {n(y + ry * 0.7)} {n(x - rx)} {n(y + ry * 0.4)}Z" fill="url(#rock)" stroke="{OUTLINE}" stroke-width="2.2"/>')
    A(f'<path d="M{n(x - rx * 0.8)} {n(y - ry * 0.1)} C{n(x - rx * 0.6)} {n(y - ry * 0.8)} {n(x)} {n(y - ry * 0.95)} {n(x + rx * 0.5)} {n(y - ry * 0.7)}" fill="none" stroke="#e6d6ac" stroke-width="1.5" stroke-opacity="0.6"/>')
    A(f'<path d="{blob_d(rng, x - rx * 0.2, y - ry * 0.75, rx * 0.5, ry * 0.2, 5, 2.5, ry * 0.3 + 2)}" fill="#6f9e4a"/>')

# reeds and ferns on the banks
gd = []
for x, y in [(200, 344), (236, 338), (570, 336), (650, 350), (300, 330), (520, 330), (705, 390)]:
    gd.append(grass_d(rng, x, y, 26, 6, 10, 0.3, 2))
A(f'<path d="{"".join(gd)}" fill="#4f8a3e"/>')
for x, y, L, ang, curl in [(330, 330, 44, -150, 4), (340, 332, 40, -50, -4), (540, 330, 46, -140, 4),
                           (552, 332, 42, -40, -4), (680, 352, 52, -120, 3)]:
    sd, ld = frond_d(x, y, L, ang, curl, 9, 14, 3.5, rng=rng)
    A(f'<path d="{sd}" fill="none" stroke="#2a4f2a" stroke-width="1.5"/><path d="{ld}" fill="#5e9c4c"/>')

# sun shafts onto the pool
A(light_shafts([(40, 60, 300, 110, 540), (150, 36, 430, 70, 540), (-30, 40, 150, 80, 540)]))

# ------------------------------------------------------------------ holder of the water animation
A('<g id="s02_Holder" data-class="BLACK_SCREEN" transform="translate(0 0)"></g>')

# Everything from here to the tap areas lies over the water and takes no taps: a tap goes to what
# lies beneath (the tap areas are above it all anyway).
A('<g pointer-events="none">')

# ------------------------------------------------------------------ the seven stepping stones (above the water)
srng = random.Random(77)
for x, y, rx, ry in STONES:
    th = ry * 0.6
    a1, a2, a3 = srng.uniform(0, 6.3), srng.uniform(0, 6.3), srng.uniform(0, 6.3)
    top = []
    for k in range(28):
        th_ = k / 28 * math.tau
        r = 1 + 0.07 * math.sin(2 * th_ + a1) + 0.05 * math.sin(3 * th_ + a2) + 0.03 * math.sin(5 * th_ + a3)
        top.append((x + rx * r * math.cos(th_), y + ry * r * math.sin(th_)))
    lower = [p for p in top[:15]]  # angles 0..pi: the near half
    side = lower + [(px, py + th) for px, py in reversed(lower)]
    A(f'<polygon points="{pts(side)}" fill="url(#stoneSide)" stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round"/>')
    A(f'<polygon points="{pts(top)}" fill="url(#stoneTop)" stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round"/>')
    hl = top[15:24]
    A(f'<polyline points="{pts([(px + (x - px) * 0.12, py + (y - py) * 0.18) for px, py in hl])}" fill="none" stroke="#fff2cc" stroke-width="1.6" stroke-opacity="0.7" stroke-linecap="round"/>')
    A(f'<path d="{blob_d(rng, x + rx * 0.35, y + ry * 0.25, rx * 0.3, ry * 0.25, 3, 2, 3.5)}{blob_d(rng, x - rx * 0.7, y + ry * 0.5, rx * 0.1, ry * 0.2, 2, 1.5, 2.5)}" fill="#6f9e4a" fill-opacity="0.85"/>')
    # a crack or a worn hollow on some stones
    if srng.random() < 0.6:
        cx0 = x + srng.uniform(-0.4, 0.2) * rx
        A(f'<path d="M{n(cx0)} {n(y - ry * 0.6)} l{n(srng.uniform(2, 5))} {n(ry * 0.45)} l{n(srng.uniform(-4, 4))} {n(ry * 0.4)}" fill="none" stroke="#5a4d3a" stroke-width="1.1"/>')
    # wet line where the stone meets the water
    A(f'<polyline points="{pts([(px, py + th + 1.5) for px, py in lower])}" fill="none" stroke="#cfeee0" stroke-width="1.4" stroke-opacity="0.55"/>')

# ------------------------------------------------------------------ the strange dripping plant (left bank)
plant = []
# spiky base leaves
for ang, L, col in [(-160, 70, "#2f6e3a"), (-130, 84, "#3f8a45"), (-100, 76, "#2f6e3a"), (-70, 80, "#4a9a4c"),
                    (-30, 66, "#3f8a45"), (-10, 54, "#2f6e3a")]:
    plant.append(f'<path d="{leaf_d(96, 396, L, 13, ang, bend=0.12)}" fill="{col}" stroke="#10291a" stroke-width="1.8" stroke-linejoin="round"/>')
# the curling stalk
plant.append(f'<path d="M88 396 C78 320 84 240 108 196 C126 164 160 160 176 184 C186 200 182 222 170 236 L162 230 C172 218 174 202 168 192 C156 176 132 180 120 204 C102 244 98 320 104 396Z" fill="url(#stalk)" stroke="#10291a" stroke-width="2.2" stroke-linejoin="round"/>')
plant.append('<path d="M92 380 C86 320 90 250 110 206 C124 178 146 170 164 178" fill="none" stroke="#b6e08a" stroke-width="1.6" stroke-opacity="0.7"/>')
# little thorns on the stalk
plant.append('<path d="M86 330 l-8 -4 l8 -2Z M88 280 l-8 -5 l9 -1Z M98 232 l-8 -6 l10 0Z M104 350 l8 -3 l-7 -3Z M108 290 l8 -3 l-7 -4Z" fill="#24502a" stroke="#10291a" stroke-width="1"/>')
# the hanging pod
plant.append('<path d="M166 232 C150 240 146 270 156 296 C162 310 172 318 176 330 C182 318 192 308 196 292 C202 266 192 240 176 232Z" fill="url(#pod)" stroke="#2a0f36" stroke-width="2.4" stroke-linejoin="round"/>')
plant.append('<path d="M170 236 C162 256 164 286 176 326 M178 236 C188 258 188 288 176 326 M160 256 C166 276 170 300 176 326 M192 258 C188 280 182 304 176 326" fill="none" stroke="#3d1450" stroke-width="1.3" stroke-opacity="0.8"/>')
plant.append('<path d="M158 262 C158 248 164 238 172 236" fill="none" stroke="#f0d0ff" stroke-width="2" stroke-opacity="0.7"/>')
# a leafy cap where the pod hangs from the stalk
plant.append('<path d="M158 236 C162 224 172 222 176 228 C182 222 192 226 192 236 C184 232 176 236 174 240 C170 234 164 234 158 236Z" fill="#3f8a45" stroke="#10291a" stroke-width="1.6"/>')
# the glowing tip and the drops
plant.append('<circle cx="176" cy="334" r="22" fill="url(#acidGlow)"/>')
plant.append('<path d="M176 326 C172 332 172 338 176 340 C180 338 180 332 176 326Z" fill="#9cff6a" stroke="#2f6a1a" stroke-width="1"/>')
for dy, r in [(356, 3.2), (374, 2.6)]:
    plant.append(f'<path d="M176 {dy - r * 2} C{n(176 - r)} {n(dy - r * 0.4)} {n(176 - r)} {n(dy + r)} 176 {n(dy + r)} C{n(176 + r)} {n(dy + r)} {n(176 + r)} {n(dy - r * 0.4)} 176 {dy - r * 2}Z" fill="#b6ff7a" stroke="#2f6a1a" stroke-width="0.8"/>')
plant.append(f'<ellipse cx="{DRIP[0]}" cy="{DRIP[1]}" rx="20" ry="6" fill="url(#acidGlow)"/>')
# scorched, bleached stones where the drops have splashed
plant.append('<path d="M150 392 l6 -3 l5 3 l-5 2Z M196 396 l6 -2 l4 3 l-6 1Z" fill="#c9d8a0" fill-opacity="0.7"/>')
A("\n".join(plant))

# ------------------------------------------------------------------ foreground
# plants on the near banks
A(broadleaf_plant(rng, 60, 470, 54, [-170, -135, -100, -65, -30], dark="#1f5e45", light="#2f7a52"))
A(broadleaf_plant(rng, 748, 480, 56, [-160, -125, -90, -55, -20], dark="#1f5e45", light="#2f7a52"))
for x, y, L, ang, curl in [(700, 540, 110, -120, 3), (730, 540, 100, -80, -2), (110, 540, 100, -70, -3), (80, 540, 90, -110, 3)]:
    sd, ld = frond_d(x, y, L, ang, curl, 11, 24, 5.5, rng=rng)
    A(f'<path d="{sd}" fill="none" stroke="#0a2420" stroke-width="2.2"/><path d="{ld}" fill="#14463a"/>')
fg = []
for x, y, L, W, ang, col in [(-10, 566, 150, 30, -50, "#0f3b33"), (30, 570, 120, 26, -80, "#12443a"),
                             (-20, 530, 110, 24, -18, "#0c302a"), (90, 570, 90, 20, -40, "#164a3e"),
                             (810, 566, 140, 30, -128, "#0f3b33"), (770, 570, 120, 26, -100, "#12443a"),
                             (820, 520, 110, 24, -160, "#0c302a")]:
    fg.append(big_leaf(x, y, L, W, ang, col, rib="#08201c"))
A("\n".join(fg))
# reeds in front of the pool's near edge
gd = []
for x in [262, 300, 420, 470, 590, 650]:
    gd.append(grass_d(rng, x, 524, 40, 7, 12, 0.25, 2.4))
A(f'<path d="{"".join(gd)}" fill="#123f33"/>')
A('<path d="M292 520 C292 500 294 480 298 470 M476 520 C474 500 476 486 480 476" stroke="#0c2a24" stroke-width="2"/>')
A('<ellipse cx="298" cy="466" rx="3.4" ry="9" fill="#5a3a1e" stroke="#1d140c" stroke-width="1.2"/><ellipse cx="480" cy="472" rx="3.2" ry="8" fill="#5a3a1e" stroke="#1d140c" stroke-width="1.2"/>')
# overhanging foliage at the top
A(f'<path d="{blob_d(rng, 420, -8, 420, 16, 34, 12, 24)}" fill="#123f33"/>')
for x0, length, sway in [(330, 100, 0.3), (380, 70, -0.4), (500, 120, 0.5), (720, 150, -0.2)]:
    sd, ld = vine_d(rng, x0, 0, length, sway, 12, 14, 6)
    A(f'<path d="{sd}" fill="none" stroke="#0c2a24" stroke-width="2.2"/><path d="{ld}" fill="#164a3c"/>')
A('<rect x="0" y="0" width="800" height="540" fill="url(#vignette)"/>')

# ------------------------------------------------------------------ bar strip and tap areas
A(bar_strip())
A('</g>')
A(hotspot_rect("hs_s02_Acid", 120, 214, 96, 162))
A(hotspot_rect("hs_Puzzle01", 196, 382, 474, 86))
A(hotspot_poly("hs_s02_Exit", [(690, 290), (800, 280), (800, 340), (730, 370), (690, 380)]))

path = doc.write("art/screens/scene02.svg")
print("wrote", os.path.normpath(path), os.path.getsize(path), "bytes")


# ================================================================== the water animation
def water():
    FR = FRAMES
    wr = random.Random(7)
    glints = []
    for _ in range(26):
        # a point inside the pool (ellipse approximation of POOL_D, kept away from the edges)
        while True:
            x = wr.uniform(170, 690)
            y = wr.uniform(340, 495)
            ex = (x - 430) / 265
            ey = (y - 418) / 80
            if ex * ex + ey * ey < 0.85 and all(((x - sx) / (rx + 14)) ** 2 + ((y - sy - 3) / (ry + 10)) ** 2 > 1
                                              for sx, sy, rx, ry in STONES):
                break
        depth = (y - 330) / 180  # nearer glints are longer
        glints.append((x, y, 6 + depth * 16, wr.uniform(0, 1), wr.uniform(0.3, 0.8)))
    frames = []
    for f in range(FR):
        t = f / FR
        ph = t * math.tau
        g = [f'<g data-frame="{f + 1}">']
        # slow swell: light bands drifting across the pool
        for i, (x, y, L, p, op) in enumerate(glints):
            dx = math.sin(ph + p * math.tau) * 6
            a = 0.5 + 0.5 * math.sin(ph * (1 if i % 2 else 2) + p * math.tau)
            w = L * (0.6 + 0.4 * a)
            g.append(f'<path d="M{n(x + dx - w)} {n(y)} Q{n(x + dx)} {n(y - 1.6)} {n(x + dx + w)} {n(y)}" fill="none" stroke="#e8fff4" stroke-width="1.8" stroke-linecap="round" stroke-opacity="{n(op * (0.25 + 0.75 * a) * 10) if False else round(op * (0.25 + 0.75 * a), 2)}"/>')
        # rings around the stepping stones, breathing with the swell
        for i, (sx, sy, rx, ry) in enumerate(STONES):
            a = 0.5 + 0.5 * math.sin(ph + i * 0.9)
            g.append(f'<ellipse cx="{n(sx)}" cy="{n(sy + ry * 0.55 + 1)}" rx="{n(rx + 5 + a * 4)}" ry="{n(ry + 3 + a * 1.6)}" fill="none" stroke="#d6f5e8" stroke-width="1.3" stroke-opacity="{round(0.2 + 0.3 * (1 - a), 2)}"/>')
        # rings spreading from the drip (two drops per loop)
        for k in range(2):
            s = (t + k * 0.5) % 1.0
            rx = 4 + s * 34
            g.append(f'<ellipse cx="{DRIP[0]}" cy="{DRIP[1]}" rx="{n(rx)}" ry="{n(rx * 0.3)}" fill="none" stroke="#b6ff7a" stroke-width="1.5" stroke-opacity="{round(0.75 * (1 - s), 2)}"/>')
            s2 = (s + 0.18) % 1.0
            g.append(f'<ellipse cx="{DRIP[0]}" cy="{DRIP[1]}" rx="{n(2 + s2 * 24)}" ry="{n((2 + s2 * 24) * 0.3)}" fill="none" stroke="#e8ffd0" stroke-width="1" stroke-opacity="{round(0.5 * (1 - s2), 2)}"/>')
        # a few sparkles in the sun shaft, blinking in turn
        for i, (x, y) in enumerate([(330, 372), (392, 360), (452, 380), (300, 470), (540, 470), (410, 482)]):
            a = max(0.0, math.sin(ph * 2 + i * 1.7))
            if a > 0.05:
                r = 1.2 + a * 2.2
                g.append(f'<path d="M{n(x - r * 2)} {n(y)} L{n(x + r * 2)} {n(y)} M{n(x)} {n(y - r)} L{n(x)} {n(y + r)}" stroke="#ffffff" stroke-width="1.2" stroke-linecap="round" stroke-opacity="{round(0.8 * a, 2)}"/>')
        g.append("</g>")
        frames.append("\n".join(g))
    doc = svgkit.Doc(title="stardoor - forest pool water, 16 frames at 15 per second", inline_defs=True)
    doc.d(f'<clipPath id="poolClip"><path d="{POOL_D}"/></clipPath>')
    # every frame's drawing is clipped to the pool
    frames = [f.replace(f'<g data-frame="{i + 1}">', f'<g data-frame="{i + 1}"><g clip-path="url(#poolClip)">', 1)
              .replace("\n</g>", "\n</g></g>") for i, f in enumerate(frames)]
    wpath = animation(doc, "forestWater", frames, "water/forestWater.svg")
    print("wrote", os.path.normpath(wpath), os.path.getsize(wpath), "bytes")

water()
