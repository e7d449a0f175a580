#!/usr/bin/env python3
"""Generates assets/art/screens/scene01.svg: the first clearing at the ruin's edge.

Run from the repository root: python3 tools/artgen/scene01.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from forest_scenes_kit import (BAR_GRADIENT, broadleaf_plant, flower, flowers, OUTLINE, bar_strip, big_leaf, blob_d, circle_d, crown,
                               ellipse_d, flagstones, frond_d, grass_d, document, hotspot_poly,
                               hotspot_rect, leaf_d, lin, light_shafts, n, pts, rad, vine_d)

rng = random.Random(1201)

defs = "\n".join([
    BAR_GRADIENT,
    lin("sky", [(0, "#d9e8b8", None), (0.35, "#9cc79a", None), (0.7, "#5e9b80", None), (1, "#3c7a66", None)]),
    rad("sun", [(0, "#fff6d2", 1), (0.35, "#ffe6a0", 0.55), (1, "#ffd98a", 0)], cx=0.12, cy=0.02, r=0.75),
    lin("haze", [(0, "#cfe3c0", 0), (1, "#cfe3c0", 0.55)]),
    lin("ground", [(0, "#5d8a45", None), (0.4, "#3f6e37", None), (1, "#24452a", None)]),
    lin("path", [(0, "#c4a774", None), (0.6, "#a3865a", None), (1, "#7c6142", None)], x1=0, y1=0, x2=0, y2=1),
    lin("shaft", [(0, "#fff3c8", 0.34), (0.7, "#fff3c8", 0.08), (1, "#fff3c8", 0)], x1=0, y1=0, x2=0.35, y2=1),
    rad("sunPatch", [(0, "#ffe7a3", 0.42), (0.6, "#ffd98a", 0.14), (1, "#ffd98a", 0)], cx=0.45, cy=0.5, r=0.5),
    lin("trunk", [(0, "#8a6a48", None), (0.45, "#5a4330", None), (1, "#2e2218", None)], x1=0, y1=0, x2=1, y2=0),
    lin("trunkFar", [(0, "#5f8a70", None), (1, "#3f6e5a", None)], x1=0, y1=0, x2=1, y2=0),
    lin("wallStone", [(0, "#bba67c", None), (0.5, "#8c7a5b", None), (1, "#5e5140", None)], x1=0, y1=0, x2=1, y2=1),
    lin("wallStoneDark", [(0, "#7a6a4f", None), (1, "#4a4238", None)], x1=0, y1=0, x2=0, y2=1),
    lin("blockTop", [(0, "#d9c79b", None), (1, "#a8936d", None)], x1=0, y1=0, x2=1, y2=1),
    lin("blockFront", [(0, "#8c7a5b", None), (1, "#5a4d3a", None)], x1=0, y1=0, x2=0, y2=1),
    lin("paper", [(0, "#fff8e4", None), (1, "#e6d3a8", None)], x1=0, y1=0, x2=1, y2=1),
    lin("headStone", [(0, "#e2d0a4", None), (0.45, "#ad9870", None), (1, "#6a5a42", None)], x1=0.1, y1=0, x2=0.9, y2=1),
    lin("headDress", [(0, "#cdb88c", None), (1, "#7d6c50", None)], x1=0, y1=0, x2=1, y2=1),
    lin("leverWood", [(0, "#d29a5e", None), (0.45, "#9a6636", None), (1, "#55321a", None)]),
    lin("leverIron", [(0, "#b9c1c4", None), (0.4, "#6d757b", None), (1, "#2c3135", None)]),
    lin("grip", [(0, "#7b5434", None), (1, "#3e2816", None)]),
    rad("vignette", [(0, "#000000", 0), (0.7, "#0b1a14", 0), (1, "#0b1a14", 0.55)], cx=0.45, cy=0.45, r=0.75),
    lin("fgShade", [(0, "#0c2622", None), (1, "#071614", None)]),
])

doc = document("stardoor - scene01: the first clearing", defs)
A = doc.add

# ------------------------------------------------------------------ far background
A('<rect x="0" y="0" width="800" height="540" fill="url(#sky)"/>')
A('<rect x="0" y="0" width="800" height="540" fill="url(#sun)"/>')

# far temple on the ridge, in the haze (the temple whose stone eyes watch the valley)
temple = [(430, 330), (440, 250), (458, 250), (462, 212), (482, 212), (486, 176), (506, 176),
          (510, 146), (530, 146), (532, 122), (572, 122), (574, 146), (594, 146), (598, 176),
          (618, 176), (622, 212), (642, 212), (646, 250), (664, 250), (674, 330)]
A(f'<polygon points="{pts(temple)}" fill="#8fb59a" fill-opacity="0.85"/>')
A('<path d="M540 122 L552 104 L564 122 Z" fill="#8fb59a" fill-opacity="0.85"/>')
# its two eyes
A('<path d="M541 134 q6 -5 12 0 q-6 4 -12 0Z M553 134 q6 -5 12 0 q-6 4 -12 0Z" fill="#5f8c78" fill-opacity="0.9"/>')
A('<path d="M486 190 h132 M462 226 h180 M440 262 h224" stroke="#a9c8ac" stroke-width="2" stroke-opacity="0.6"/>')

# far trees (hazy)
far = []
for i in range(16):
    x = rng.uniform(-20, 820)
    if 420 < x < 690 and rng.random() < 0.7:
        continue
    h = rng.uniform(140, 230)
    far.append((x, h))
for x, h in far:
    A(f'<path d="M{n(x - 4)} 340 L{n(x - 2)} {n(340 - h)} L{n(x + 2)} {n(340 - h)} L{n(x + 5)} 340Z" fill="#6f9f86" fill-opacity="0.8"/>')
    A(f'<path d="{blob_d(rng, x, 340 - h, 46, 30, 9, 14, 26)}" fill="#7cab8f" fill-opacity="0.85"/>')
A('<rect x="0" y="200" width="800" height="150" fill="url(#haze)"/>')

# mid-far tree line
A(f'<path d="{blob_d(rng, 120, 300, 170, 48, 26, 20, 40)}{blob_d(rng, 700, 290, 160, 55, 26, 20, 40)}" fill="#3f876b"/>')
A(f'<path d="{blob_d(rng, 95, 285, 120, 30, 14, 14, 26)}{blob_d(rng, 680, 270, 110, 30, 14, 14, 26)}" fill="#5aa07c" fill-opacity="0.8"/>')
A(f'<path d="{blob_d(rng, 400, 340, 420, 26, 40, 16, 30)}" fill="#356f57"/>')

# ------------------------------------------------------------------ ground
A('<path d="M0 330 Q200 318 400 326 T800 322 L800 540 L0 540Z" fill="url(#ground)"/>')

# ------------------------------------------------------------------ mid plane: the ruin's edge
# broken wall on the right, behind the right path
wall = []
rows = [(250, 276), (276, 302), (302, 328), (328, 356)]
for ri, (y0, y1) in enumerate(rows):
    x = 520 + (ri % 2) * 18
    top_limit = [640, 700, 760, 790][ri]
    while x < top_limit:
        w = rng.uniform(34, 52)
        x1 = min(x + w, top_limit)
        if not (ri == 0 and x > 610):
            wall.append((x, y0, x1, y1))
        x = x1
wall_d = "".join(f"M{n(a + 1)} {n(b + 1)}H{n(c - 1)}V{n(d - 1)}H{n(a + 1)}Z" for a, b, c, d in wall)
A(f'<path d="{wall_d}" fill="url(#wallStone)" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>')
A(f'<path d="{"".join(f"M{n(a + 2)} {n(d - 2)}V{n(b + 2)}H{n(c - 2)}" for a, b, c, d in wall)}" fill="none" stroke="#e4d3a6" stroke-width="1.2" stroke-opacity="0.6"/>')
# a carved lintel fallen against the wall
A(f'<path d="M560 250 L630 236 L636 250 L566 264Z" fill="url(#wallStone)" stroke="{OUTLINE}" stroke-width="2"/>')
A('<path d="M575 252 l8 -8 l8 8 l8 -8 l8 8 l8 -8 l8 8" fill="none" stroke="#5e5140" stroke-width="1.6"/>')
# moss on the wall tops
A(f'<path d="{blob_d(rng, 580, 252, 60, 5, 12, 4, 9)}{blob_d(rng, 690, 278, 60, 5, 12, 4, 9)}{blob_d(rng, 770, 304, 30, 5, 8, 4, 8)}" fill="#6f9e4a"/>')
A(f'<path d="{blob_d(rng, 574, 248, 44, 3, 8, 3, 6)}{blob_d(rng, 684, 274, 44, 3, 8, 3, 6)}" fill="#a4c96e"/>')

# bushes along the back of the clearing
A(crown(rng, 300, 350, 90, 22, "#2b6e4f", "#3f8a5a", "#7fb069", 12, light_op=0.7))
A(crown(rng, 440, 356, 70, 16, "#2b6e4f", "#3a825a", "#8cbf74", 10, light_op=0.6))
# a broken carved pillar on the left, behind the left path
A(f'<path d="M150 382 L152 196 L160 188 L172 194 L180 186 L192 196 L194 382Z" fill="url(#wallStone)" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>')
A('<path d="M156 230 H190 M156 290 H190 M156 350 H190" stroke="#5e5140" stroke-width="2"/>')
A('<path d="M163 244 q9 -10 18 0 q-9 10 -18 0Z M163 304 q9 -10 18 0 q-9 10 -18 0Z" fill="#5e5140" fill-opacity="0.8"/>')
A('<path d="M154 200 L154 378" stroke="#ecdcb0" stroke-width="2" stroke-opacity="0.55"/>')
sd, ld = vine_d(rng, 160, 190, 150, 0.6, 12, 12, 5)
A(f'<path d="{sd}" fill="none" stroke="#2f5a30" stroke-width="2.2"/><path d="{ld}" fill="#4f8f4a"/>')
sd, ld = vine_d(rng, 186, 194, 110, -0.4, 12, 11, 5)
A(f'<path d="{sd}" fill="none" stroke="#2f5a30" stroke-width="2"/><path d="{ld}" fill="#6aa55a"/>')

# big trees: left and right, mid plane
# a dark opening into the forest at the left edge
A('<path d="M0 300 C14 300 30 320 36 350 L40 392 L0 400Z" fill="#163d33" fill-opacity="0.85"/>')
A('<path d="M0 330 C10 332 20 346 24 364 L26 396 L0 400Z" fill="#0e2c25"/>')
A(f'<path d="M40 0 L104 0 C100 120 98 250 110 350 C118 372 140 386 160 392 L20 396 C40 380 50 360 52 330 C60 230 50 110 40 0Z" fill="url(#trunk)" stroke="{OUTLINE}" stroke-width="2.5"/>')
A('<path d="M52 20 C56 120 60 240 58 330" fill="none" stroke="#b08c62" stroke-width="3" stroke-opacity="0.6"/>')
A('<path d="M74 60 C78 140 76 220 80 300 M88 120 C90 190 86 250 94 320" fill="none" stroke="#2e2218" stroke-width="2" stroke-opacity="0.7"/>')
A(f'<path d="M690 0 L734 0 C728 110 726 230 736 330 C742 352 760 364 778 370 L660 372 C676 360 684 346 686 320 C694 220 696 100 690 0Z" fill="url(#trunk)" stroke="{OUTLINE}" stroke-width="2.5"/>')
A('<path d="M698 10 C700 120 702 230 694 320" fill="none" stroke="#b08c62" stroke-width="3" stroke-opacity="0.55"/>')
# roots
A(f'<path d="M30 392 C10 396 0 404 -4 410 L0 398 C10 388 26 384 40 384Z M140 388 C160 392 176 400 190 410 C170 404 150 400 132 398Z" fill="#3e2e20" stroke="{OUTLINE}" stroke-width="1.5"/>')
# vines on the trunks
for x0, length, sway in [(60, 300, 0.5), (84, 250, -0.3), (700, 280, 0.4), (722, 200, -0.5)]:
    sd, ld = vine_d(rng, x0, 0, length, sway, 13, 13, 5.5)
    A(f'<path d="{sd}" fill="none" stroke="#24472a" stroke-width="2.4"/><path d="{ld}" fill="#3f7f45"/>')

# crowns (upper canopy), mid plane
A(crown(rng, 80, 30, 170, 70, "#1f5a47", "#2e7a5c", "#7fb069", 22))
A(crown(rng, 720, 20, 160, 70, "#1f5a47", "#2a7157", "#6aa55a", 22, light_op=0.6))
A(crown(rng, 330, -10, 140, 40, "#24624d", "#33806a", "#8cbf74", 16, light_op=0.75))

# the two trails, in front of the tree roots
A('<path d="M0 392 C40 386 90 390 140 398 C190 406 230 420 262 438 L196 456 C150 436 100 426 50 424 C26 423 10 424 0 426Z" fill="url(#path)"/>')
A('<path d="M0 396 C40 391 90 395 138 403 C180 410 214 422 240 434" fill="none" stroke="#d8c49a" stroke-width="2" stroke-opacity="0.5"/>')
A('<path d="M20 424 C60 428 120 434 190 454" fill="none" stroke="#4e3e28" stroke-width="2" stroke-opacity="0.6"/>')
A('<path d="M800 372 C760 372 722 378 692 390 C664 402 646 414 628 430 L708 440 C722 422 744 410 772 404 C786 401 794 400 800 400Z" fill="url(#path)"/>')
A('<path d="M800 377 C760 377 724 384 696 396 C676 405 660 416 646 428" fill="none" stroke="#e0cc9c" stroke-width="2" stroke-opacity="0.55"/>')
# sunlight spilling in along the right trail
A('<path d="M800 320 L800 404 C770 404 730 412 704 430 L700 400 C730 380 770 352 800 320Z" fill="#ffe7a3" fill-opacity="0.2"/>')
# grass lining the trails
gd = []
for t in range(14):
    x = 10 + t * 17
    gd.append(grass_d(rng, x, 392 + x * 0.05 + (x / 262) ** 2 * 30, 12, 3, 5, 0.4, 1.7))
    gd.append(grass_d(rng, x - 4, 426 + (x / 200) ** 2 * 24, 14, 3, 5, 0.4, 1.8))
for t in range(9):
    x = 790 - t * 18
    gd.append(grass_d(rng, x, 372 + (790 - x) * 0.12 + ((790 - x) / 170) ** 2 * 20, 12, 3, 5, 0.4, 1.7))
    gd.append(grass_d(rng, x, 402 + ((790 - x) / 100) ** 2 * 10, 14, 3, 5, 0.4, 1.8))
A(f'<path d="{"".join(gd)}" fill="#4f8a3e"/>')
# pebbles along the trails
A('<path d="%s" fill="#b8a47c" stroke="#2a1a0e" stroke-width="1"/>' % "".join(ellipse_d(x, y, rx, ry) for x, y, rx, ry in [(60, 428, 5, 2.5), (120, 432, 4, 2), (170, 448, 6, 3), (740, 412, 5, 2.4), (690, 428, 4, 2), (780, 400, 3.5, 1.8)]))

# ------------------------------------------------------------------ the clearing floor
def x_range(y):
    t = (y - 360) / 180
    return 120 - t * 120, 690 + t * 110


def keep(cx, cy):
    # leave the two trails free where they leave the clearing
    if cx < 230 and cy < 450 and cy > 380 + (230 - cx) * 0.05:
        return False
    if cx > 620 and cy < 440:
        return False
    ex = (cx - 410) / (330 + (cy - 360) * 0.9)
    ey = (cy - 470) / 115
    r = ex * ex + ey * ey
    if r > 1.0:
        return False
    if r > 0.62 and rng.random() < 0.45:
        return False
    return rng.random() > 0.06


A(flagstones(rng, [364, 378, 395, 416, 442, 473, 510, 552], (410, 150), x_range, keep,
             ["#9b8866", "#8c7a5b", "#a8936d", "#857457", "#b09b72"]))

# grass and moss between and around the stones
gd = []
for _ in range(52):
    t = rng.random()
    y = 365 + t * 180
    x = rng.uniform(-10, 810)
    ex = (x - 410) / (330 + (y - 360) * 0.9)
    ey = (y - 470) / 115
    if ex * ex + ey * ey < 0.55:
        continue
    gd.append(grass_d(rng, x, y, 10 + t * 26, 5 + int(t * 6), 8 + t * 14))
A(f'<path d="{"".join(gd[::2])}" fill="#4f8a3e"/>')
A(f'<path d="{"".join(gd[1::2])}" fill="#6ea34e"/>')
gd = []
for _ in range(40):
    y = rng.uniform(380, 530)
    x = rng.uniform(140, 680)
    gd.append(grass_d(rng, x, y, 7 + (y - 380) * 0.06, 3, 4, 0.4, 1.6))
A(f'<path d="{"".join(gd)}" fill="#7fb069" fill-opacity="0.9"/>')

# ferns at the clearing's edges (mid plane)
fern_dark, fern_light = [], []
for x, y, L, ang, curl in [(250, 372, 60, -150, 4), (262, 374, 56, -60, -4), (520, 366, 50, -140, 4),
                           (530, 368, 54, -40, -4), (130, 470, 60, -150, 5), (96, 476, 50, -100, 3),
                           (640, 430, 70, -20, -4), (650, 432, 60, -80, -3), (300, 368, 40, -110, 4)]:
    sd, ld = frond_d(x, y, L, ang, curl, 9, 16, 4, rng=rng)
    (fern_dark if rng.random() < 0.5 else fern_light).append((sd, ld))
for group, col in ((fern_dark, "#3f7f45"), (fern_light, "#5e9c4c")):
    for sd, ld in group:
        A(f'<path d="{sd}" fill="none" stroke="#2a4f2a" stroke-width="1.6"/><path d="{ld}" fill="{col}"/>')

# broad-leaved plants at the foot of the ruins
A(broadleaf_plant(rng, 505, 372, 46, [-160, -120, -80, -40, -10]))
A(broadleaf_plant(rng, 205, 384, 40, [-170, -130, -95, -55, -20], dark="#2a7a55", light="#4f9a5c"))
A(broadleaf_plant(rng, 770, 356, 44, [-170, -130, -95, -60], dark="#24704f", light="#3f8f5f"))
# flowers
A(flowers([(212, 352, 5, "#f2b441"), (226, 344, 4.5, "#ffd98a"), (198, 360, 4, "#f2b441"),
                     (520, 338, 5, "#e8735a"), (536, 346, 4.5, "#f2b441"), (500, 348, 4, "#e8735a"),
                     (760, 328, 4.5, "#ffd98a"), (778, 336, 4, "#f2b441"),
                     (110, 452, 4, "#f2b441"), (96, 460, 3.5, "#ffd98a"), (680, 452, 4, "#e8735a"), (694, 446, 3.5, "#f2b441"),
                     (300, 372, 3.5, "#ffd98a"), (470, 372, 3.5, "#f2b441")], rng=rng))

# ------------------------------------------------------------------ the grandfather's letter on a stone
A('<path d="M338 424 L478 424 L512 436 L470 444 L350 444Z" fill="#1b2e18" fill-opacity="0.45"/>')  # shadow
A(f'<path d="M344 380 L456 376 L476 394 L470 428 L352 432 L338 412Z" fill="url(#blockFront)" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>')
A(f'<path d="M344 380 L456 376 L476 394 L362 400Z" fill="url(#blockTop)" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>')
A('<path d="M346 382 L454 378" stroke="#f4e6bf" stroke-width="1.6" stroke-opacity="0.8"/>')
A('<path d="M362 400 L352 432 M420 410 l6 10 l-4 8" fill="none" stroke="#3a3020" stroke-width="1.6" stroke-opacity="0.8"/>')
A(f'<path d="{blob_d(rng, 356, 418, 14, 8, 7, 3, 6)}{blob_d(rng, 466, 410, 8, 12, 6, 3, 5)}" fill="#6f9e4a"/>')
# the letter: a folded sheet, lying on the stone top
A('<g transform="translate(410 388) scale(1.3) translate(-410 -388)">')
A(f'<path d="M378 382 L430 379 L444 391 L390 395Z" fill="url(#paper)" stroke="#5a3f22" stroke-width="1.6" stroke-linejoin="round"/>')
A('<path d="M404 380.6 L417 393" stroke="#c9b38a" stroke-width="1.2"/>')
A('<path d="M384 384.6 L400 383.6 M386 387.2 L404 386.1 M388 389.8 L408 388.6 M409 382.8 L426 381.8 M412 385.4 L432 384.2 M415 388 L437 386.8" stroke="#3a2a18" stroke-width="0.9" stroke-opacity="0.85"/>')
A('<path d="M379 382.2 L429.6 379.2" stroke="#ffffff" stroke-width="1" stroke-opacity="0.9"/>')
A('<path d="M434 389 a3.4 2.2 0 1 0 6.8 0 a3.4 2.2 0 1 0 -6.8 0Z" fill="#a8302a" stroke="#5a1a14" stroke-width="0.8"/>')
# a pebble weighting it down
A(f'<path d="M392 392 q5 -7 12 -3 q4 4 -2 7 q-6 2 -10 -4Z" fill="#6b6250" stroke="{OUTLINE}" stroke-width="1.2"/>')
A('</g>')

# ------------------------------------------------------------------ light
A(light_shafts([(60, 70, 280, 120, 540), (180, 40, 430, 80, 540), (250, 26, 560, 60, 540), (-40, 50, 120, 90, 540)]))
A('<ellipse cx="400" cy="448" rx="300" ry="90" fill="url(#sunPatch)"/>')

# two butterflies dancing in the light
for bx, by, rot in [(262, 300, -20), (292, 282, 15)]:
    A(f'<g transform="translate({bx} {by}) rotate({rot})"><path d="M0 0 C-6 -9 -12 -6 -9 -1 C-12 3 -6 6 0 1Z M0 0 C6 -9 12 -6 9 -1 C12 3 6 6 0 1Z" fill="#f2b441" stroke="#5a3a12" stroke-width="0.9"/><path d="M0 -3 V3" stroke="#3a2410" stroke-width="1.4"/></g>')

# ------------------------------------------------------------------ items
lever = f'''<g id="s01_Lever" data-class="S01_LEVER" transform="translate(238 474) rotate(-9)">
<ellipse cx="8" cy="11" rx="82" ry="8" fill="#12230f" fill-opacity="0.45"/>
<path d="M-74 -5.5 C-80 -5 -82 5 -74 6.5 L38 4.5 L38 -4.5Z" fill="url(#leverWood)" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>
<path d="M-40 -1 C-20 -2 0 0 30 -1 M-30 2 C-10 3 10 1 34 2" fill="none" stroke="#5a3518" stroke-width="1" stroke-opacity="0.7"/>
<path d="M-72 -5.8 L-48 -5.2 L-48 5.6 L-72 6.2 Z" fill="url(#grip)"/>
<path d="M-70 -6 l-4 12 M-65 -6 l-4 12 M-60 -5.8 l-4 11.8 M-55 -5.6 l-4 11.6 M-50 -5.4 l-4 11.2" stroke="#2a1a0e" stroke-width="1.4"/>
<path d="M-70 -6 L-48 -5.4 L-48 5.8 L-72 6.2" fill="none" stroke="{OUTLINE}" stroke-width="1.6"/>
<path d="M36 -9 L46 -9 L46 9 L36 9Z" fill="url(#leverIron)" stroke="{OUTLINE}" stroke-width="2.2"/>
<path d="M46 -7 L64 -7 L64 7 L46 7Z" fill="url(#leverIron)" stroke="{OUTLINE}" stroke-width="2.2"/>
<path d="M64 -11 L72 -11 L72 11 L64 11Z" fill="url(#leverIron)" stroke="{OUTLINE}" stroke-width="2.2"/>
<rect x="66" y="-3.5" width="4" height="7" fill="#15181a"/>
<circle cx="41" cy="-4.5" r="1.6" fill="#d9dfe1"/><circle cx="41" cy="4.5" r="1.6" fill="#8a9296"/>
<circle cx="55" cy="0" r="2" fill="#c9d0d3" stroke="#2a1a0e" stroke-width="0.8"/>
<path d="M-72 -4.6 L36 -3.6 M37 -7.6 L45 -7.6 M47 -5.6 L63 -5.6 M65 -9.6 L71 -9.6" stroke="#ffe9c0" stroke-width="1.3" stroke-opacity="0.8"/>
</g>'''
A(lever)

head = f'''<g id="s01_Head" data-class="S01_HEAD" transform="translate(598 450) rotate(-7) scale(1.15)">
<ellipse cx="16" cy="38" rx="46" ry="9" fill="#12230f" fill-opacity="0.5"/>
<path d="M-19 24 L19 24 L22 38 L-22 38Z" fill="#7d6c50" stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round"/>
<path d="M-34 -16 L-35 8 L-27 10 L-26 -14Z M34 -16 L35 8 L27 10 L26 -14Z" fill="url(#headDress)" stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round"/>
<path d="M-27 -20 L27 -20 L25 8 Q22 28 0 33 Q-22 28 -25 8Z" fill="url(#headStone)" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>
<path d="M-31 -18 L-28 -42 Q0 -52 28 -42 L31 -18 Q0 -24 -31 -18Z" fill="url(#headDress)" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>
<path d="M-29 -30 Q0 -37 29 -30" fill="none" stroke="#4a4238" stroke-width="1.8"/>
<path d="M-24 -28 l5 -6 l5 6 l5 -6 l5 6 l5 -6 l5 6 l5 -6 l5 6 l5 -6 l4 5" fill="none" stroke="#4a4238" stroke-width="1.4"/>
<circle cx="0" cy="-40" r="4" fill="#8c7a5b" stroke="#4a4238" stroke-width="1.4"/>
<path d="M-21 -8 Q-11 -13 -3 -8 M3 -8 Q11 -13 21 -8" fill="none" stroke="#4a3e2c" stroke-width="2.2" stroke-linecap="round"/>
<path d="M-19 -2 Q-11 -7 -4 -2 Q-11 2 -19 -2Z M4 -2 Q11 -7 19 -2 Q11 2 4 -2Z" fill="#3b3224"/>
<path d="M-18 -1.6 Q-11 1.4 -5 -1.6 M5 -1.6 Q11 1.4 18 -1.6" fill="none" stroke="#e8d8ae" stroke-width="1" stroke-opacity="0.8"/>
<path d="M-2 -4 L-6 11 Q0 14 6 11 L2 -4" fill="#9b8866" stroke="#4a3e2c" stroke-width="1.4" stroke-linejoin="round"/>
<path d="M-2 -3 L-5.4 10.4" stroke="#f0e2ba" stroke-width="1" stroke-opacity="0.9"/>
<path d="M-10 19 Q0 23 10 19 Q0 26 -10 19Z" fill="#4a3e2c"/>
<path d="M-25 -18 L-23 8 Q-20 24 -6 30" fill="none" stroke="#fff0c8" stroke-width="1.6" stroke-opacity="0.65"/>
<path d="M-29 -20 L-26 -41 Q-10 -47 4 -47" fill="none" stroke="#fff0c8" stroke-width="1.6" stroke-opacity="0.7"/>
<path d="M14 -20 l-3 9 l5 7 l-2 8" fill="none" stroke="#4a3e2c" stroke-width="1.2"/>
<path d="{blob_d(rng, 8, -46, 18, 4, 8, 3, 6)}{blob_d(rng, 26, -26, 5, 8, 5, 2.5, 4.5)}{blob_d(rng, -16, 30, 8, 3, 4, 2.5, 4)}" fill="#6f9e4a"/>
<path d="{blob_d(rng, 2, -48, 10, 2.5, 5, 2, 3.5)}" fill="#a4c96e"/>
</g>'''
A(head)

# Everything from here to the tap areas is drawn over the items and takes no taps: a tap on a
# leaf or a blade of grass goes to what lies beneath.
A('<g pointer-events="none">')
# grass in front of the items, so they sit in the meadow
gd = []
for x, y in [(170, 486), (190, 490), (262, 478), (150, 470), (560, 492), (575, 494), (640, 492), (620, 494)]:
    gd.append(grass_d(rng, x, y, 16, 4, 6, 0.45, 1.8))
A(f'<path d="{"".join(gd)}" fill="#5e9c4c"/>')

# ------------------------------------------------------------------ foreground silhouettes
fg = []
# bottom-left leaves (kept below the left trail)
for x, y, L, W, ang, col in [(-10, 566, 150, 32, -52, "#0f3b33"), (20, 570, 130, 28, -34, "#12443a"),
                             (-20, 540, 120, 26, -14, "#0c302a"), (70, 566, 110, 24, -74, "#0f3b33"),
                             (110, 566, 100, 22, -28, "#164a3e")]:
    fg.append(big_leaf(x, y, L, W, ang, col, rib="#08201c"))
# bottom-right leaves (kept below the right trail)
for x, y, L, W, ang, col in [(810, 566, 150, 32, -128, "#0f3b33"), (780, 570, 130, 28, -146, "#12443a"),
                             (820, 540, 120, 26, -166, "#0c302a"), (730, 566, 100, 22, -104, "#164a3e")]:
    fg.append(big_leaf(x, y, L, W, ang, col, rib="#08201c"))
A("\n".join(fg))
# a fern frond reaching in from the right edge
sd, ld = frond_d(812, 500, 130, -172, -3, 12, 26, 6, rng=rng)
A(f'<path d="{sd}" fill="none" stroke="#0a2420" stroke-width="2.4"/><path d="{ld}" fill="#103a32"/>')
sd, ld = frond_d(-12, 505, 120, -8, 3, 11, 24, 6, rng=rng)
A(f'<path d="{sd}" fill="none" stroke="#0a2420" stroke-width="2.4"/><path d="{ld}" fill="#0f3830"/>')
# hanging foliage at the top
A(f'<path d="{blob_d(rng, 400, -6, 420, 16, 36, 12, 24)}" fill="#123f33"/>')
for x0, length, sway in [(250, 110, 0.3), (300, 70, -0.4), (470, 90, 0.5), (520, 140, -0.2), (600, 60, 0.3)]:
    sd, ld = vine_d(rng, x0, 0, length, sway, 12, 14, 6)
    A(f'<path d="{sd}" fill="none" stroke="#0c2a24" stroke-width="2.2"/><path d="{ld}" fill="#164a3c"/>')
A('<rect x="0" y="0" width="800" height="540" fill="url(#vignette)"/>')

# ------------------------------------------------------------------ bar strip and tap areas
A(bar_strip())
A('</g>')
A(hotspot_rect("hs_s01_Lever", 162, 440, 156, 64))
A(hotspot_rect("hs_s01_Head", 556, 400, 88, 100))
A(hotspot_rect("hs_cu_Letter", 366, 360, 90, 64))
A(hotspot_poly("hs_s01_ExitLeft", [(0, 350), (120, 360), (120, 430), (0, 432)]))
A(hotspot_poly("hs_s01_ExitRight", [(700, 330), (800, 320), (800, 400), (700, 410)]))

path = doc.write("art/screens/scene01.svg")
print("wrote", os.path.normpath(path), os.path.getsize(path), "bytes")
