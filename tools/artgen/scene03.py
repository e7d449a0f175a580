#!/usr/bin/env python3
"""Generates assets/art/screens/scene03.svg: the knight's skeleton by the carved boulder.

Run from the repository root: python3 tools/artgen/scene03.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from forest_scenes_kit import (BAR_GRADIENT, OUTLINE, bar_strip, big_leaf, blob_d, broadleaf_plant,
                               circle_d, crown, ellipse_d, flower, frond_d, glyph_svg, grass_d,
                               document, hotspot_poly, hotspot_rect, leaf_d, lin, light_shafts, n,
                               pts, rad, vine_d)

rng = random.Random(3303)

defs = "\n".join([
    BAR_GRADIENT,
    lin("sky", [(0, "#d6e4b0", None), (0.4, "#93c092", None), (1, "#417e68", None)]),
    rad("sun", [(0, "#fff4cc", 1), (0.4, "#ffe6a0", 0.45), (1, "#ffd98a", 0)], cx=0.08, cy=0.0, r=0.7),
    lin("haze", [(0, "#cfe3c0", 0), (1, "#cfe3c0", 0.55)]),
    lin("ground", [(0, "#5b7f3e", None), (0.35, "#4a6a34", None), (1, "#2a3f22", None)]),
    lin("path", [(0, "#c4a774", None), (0.6, "#a3865a", None), (1, "#7c6142", None)]),
    lin("shaft", [(0, "#fff3c8", 0.32), (0.75, "#fff3c8", 0.07), (1, "#fff3c8", 0)], x1=0, y1=0, x2=0.35, y2=1),
    lin("trunk", [(0, "#8a6a48", None), (0.45, "#5a4330", None), (1, "#2e2218", None)], x1=0, y1=0, x2=1, y2=0),
    lin("boulder", [(0, "#cbb68c", None), (0.35, "#9c8866", None), (0.75, "#6b5e4a", None), (1, "#463e33", None)], x1=0.1, y1=0, x2=0.9, y2=1),
    lin("boulderFlank", [(0, "#5e5342", 0), (1, "#2f2a22", 0.85)], x1=0, y1=0, x2=1, y2=0.2),
    lin("panel", [(0, "#6d604b", None), (1, "#8c7a5b", None)], x1=0, y1=0, x2=0.4, y2=1),
    lin("bronze", [(0, "#f0c070", None), (0.4, "#b9782e", None), (1, "#5e3a14", None)], x1=0, y1=0, x2=0.3, y2=1),
    rad("dialStone", [(0, "#c9b38a", None), (0.7, "#8c7a5b", None), (1, "#5e5140", None)], cx=0.35, cy=0.3, r=0.8),
    lin("bone", [(0, "#f4ead2", None), (1, "#c2b08a", None)], x1=0, y1=0, x2=1, y2=1),
    lin("steel", [(0, "#eef3f4", None), (0.35, "#a9b3b8", None), (0.75, "#6b757b", None), (1, "#3c4449", None)], x1=0.1, y1=0, x2=0.9, y2=1),
    lin("blade", [(0, "#f4f8fa", None), (0.5, "#b8c3c8", None), (1, "#6b767c", None)], x1=0, y1=0, x2=0, y2=1),
    lin("guard", [(0, "#ffe08a", None), (0.5, "#c8902e", None), (1, "#6e4612", None)], x1=0, y1=0, x2=1, y2=1),
    lin("cloth", [(0, "#8a4434", None), (1, "#4a1c16", None)], x1=0, y1=0, x2=0.6, y2=1),
    rad("angelGlow", [(0, "#f6f8e4", 0.9), (0.5, "#d8ead2", 0.5), (1, "#b8d8c0", 0)]),
    rad("vignette", [(0, "#000000", 0), (0.68, "#0b1a14", 0), (1, "#0b1a14", 0.58)], cx=0.45, cy=0.45, r=0.75),
])

doc = document("stardoor - scene03: the skeleton by the boulder", defs)
A = doc.add

# ------------------------------------------------------------------ far background
A('<rect x="0" y="0" width="800" height="540" fill="url(#sky)"/>')
A('<rect x="0" y="0" width="800" height="540" fill="url(#sun)"/>')
for i in range(14):
    x = 10 + i * 60 + rng.uniform(-20, 20)
    if 690 < x < 790:
        continue
    h = rng.uniform(150, 240)
    A(f'<path d="M{n(x - 5)} 340 L{n(x - 2)} {n(340 - h)} L{n(x + 2)} {n(340 - h)} L{n(x + 6)} 340Z" fill="#6f9f86" fill-opacity="0.75"/>')
    A(f'<path d="{blob_d(rng, x, 340 - h, 48, 32, 8, 14, 27)}" fill="#7cab8f" fill-opacity="0.8"/>')
# the way on: a bright glade on the right, the winged statue far away in the light
A('<ellipse cx="744" cy="250" rx="90" ry="110" fill="url(#angelGlow)"/>')
angel = ('M742 320 L740 250 C734 246 732 236 736 228 C730 222 730 212 740 210 C748 208 752 214 750 222 '
         'C754 228 754 240 748 250 L750 320Z '
         'M738 236 C722 224 712 204 714 182 C722 196 730 212 740 226Z '
         'M748 236 C764 224 774 204 772 182 C764 196 756 212 746 226Z '
         'M748 246 L770 236 L772 240 L750 252Z')
A(f'<path d="{angel}" fill="#a9c8b0" fill-opacity="0.9"/>')
A('<path d="M728 320 H762 L766 332 H724Z" fill="#a9c8b0" fill-opacity="0.9"/>')
A('<rect x="0" y="200" width="800" height="150" fill="url(#haze)"/>')

# mid-far tree line
A(f'<path d="{blob_d(rng, 160, 300, 220, 50, 28, 22, 42)}{blob_d(rng, 620, 300, 70, 46, 12, 20, 36)}" fill="#3f876b"/>')
A(f'<path d="{blob_d(rng, 130, 282, 150, 30, 14, 14, 26)}" fill="#5aa07c" fill-opacity="0.8"/>')
A(f'<path d="{blob_d(rng, 400, 338, 380, 22, 34, 14, 28)}" fill="#356f57"/>')

# mid-plane trunks
A(f'<path d="M600 0 L632 0 C628 110 630 220 640 340 L596 344 C602 220 604 110 600 0Z" fill="url(#trunk)" stroke="{OUTLINE}" stroke-width="2.5"/>')
A('<path d="M606 10 C608 120 608 230 604 336" fill="none" stroke="#b08c62" stroke-width="2.5" stroke-opacity="0.55"/>')
A(f'<path d="M8 0 L70 0 C64 120 62 240 70 360 C76 380 96 392 116 398 L0 402 L0 0Z" fill="url(#trunk)" stroke="{OUTLINE}" stroke-width="2.5"/>')
A('<path d="M18 20 C22 140 24 250 22 370" fill="none" stroke="#b08c62" stroke-width="3" stroke-opacity="0.5"/>')
for x0, length, sway in [(30, 280, 0.5), (52, 220, -0.3), (610, 240, 0.4), (622, 170, -0.5)]:
    sd, ld = vine_d(rng, x0, 0, length, sway, 13, 12, 5)
    A(f'<path d="{sd}" fill="none" stroke="#24472a" stroke-width="2.2"/><path d="{ld}" fill="#3f7f45"/>')
A(crown(rng, 60, 20, 180, 70, "#1f5a47", "#2e7a5c", "#7fb069", 22, light_op=0.8))
A(crown(rng, 600, 0, 170, 60, "#1f5a47", "#2a7157", "#6aa55a", 20, light_op=0.55))
A(crown(rng, 330, -14, 160, 40, "#24624d", "#33806a", "#8cbf74", 16, light_op=0.6))

# ------------------------------------------------------------------ ground and the path onward
A('<path d="M0 336 C160 326 320 332 480 334 C620 336 720 326 800 330 L800 540 L0 540Z" fill="url(#ground)"/>')
A('<path d="M560 436 C610 410 660 380 700 358 C728 344 760 334 800 330 L800 350 C770 354 744 364 724 378 C690 402 660 430 640 452Z" fill="url(#path)"/>')
A('<path d="M566 434 C614 408 662 378 702 356 C730 342 762 334 800 331" fill="none" stroke="#e0cc9c" stroke-width="2" stroke-opacity="0.55"/>')
A('<path d="M800 300 L800 352 C770 356 744 366 724 380 L712 360 C740 336 770 320 800 300Z" fill="#ffe7a3" fill-opacity="0.2"/>')
# fallen leaves and pebbles on the forest floor
lv = []
for _ in range(40):
    x = rng.uniform(0, 800)
    y = rng.uniform(380, 530)
    lv.append(leaf_d(x, y, rng.uniform(6, 11), 3, rng.uniform(0, 360)))
A(f'<path d="{"".join(lv[:20])}" fill="#8a6a2e" fill-opacity="0.8"/><path d="{"".join(lv[20:])}" fill="#6e7a32" fill-opacity="0.8"/>')
gd = []
for _ in range(46):
    x = rng.uniform(0, 800)
    y = rng.uniform(340, 535)
    if 150 < x < 520 and y < 480:
        continue
    t = (y - 340) / 200
    gd.append(grass_d(rng, x, y, 10 + t * 24, 4 + int(t * 5), 7 + t * 12))
A(f'<path d="{"".join(gd[::2])}" fill="#4f8a3e"/><path d="{"".join(gd[1::2])}" fill="#6ea34e"/>')

# ------------------------------------------------------------------ the great carved boulder
A('<ellipse cx="340" cy="472" rx="210" ry="22" fill="#1a2a14" fill-opacity="0.5"/>')
BOULDER = ("M146 474 C128 404 136 306 168 232 C198 162 258 118 330 114 C412 110 474 148 500 210 "
           "C526 272 530 382 514 474 C460 486 210 488 146 474Z")
A(f'<path d="{BOULDER}" fill="url(#boulder)" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>')
# the shaded right flank and the lit upper-left face
A('<path d="M440 140 C480 170 504 220 512 280 C520 350 518 420 512 472 C490 476 470 478 452 478 C470 420 476 340 468 270 C462 210 452 170 440 140Z" fill="url(#boulderFlank)"/>')
A('<path d="M160 300 C172 230 210 166 268 132 C300 118 330 116 352 118" fill="none" stroke="#f2e4bc" stroke-width="3" stroke-opacity="0.55" stroke-linecap="round"/>')
# facets and cracks
A('<path d="M200 200 C230 190 260 196 286 186 M170 350 C190 340 210 346 236 336 M460 330 l-14 26 l6 18 l-10 30 M210 400 l20 14 l-6 20 M420 140 l-10 30 l8 20" fill="none" stroke="#3f3628" stroke-width="1.8" stroke-opacity="0.8" stroke-linecap="round"/>')
A('<path d="M202 202 C232 193 260 199 286 189 M172 353 C192 343 210 349 236 339" fill="none" stroke="#e6d6ac" stroke-width="1.2" stroke-opacity="0.5"/>')
# lichen spots
lich = []
for _ in range(26):
    x = rng.uniform(170, 500)
    y = rng.uniform(140, 460)
    if 230 < x < 426 and 200 < y < 312 or 240 < x < 420 and 380 < y < 458:
        continue
    ex = (x - 330) / 180
    ey = (y - 300) / 180
    if ex * ex + ey * ey > 0.9:
        continue
    lich.append(blob_d(rng, x, y, 5, 3, 3, 1.5, 3.2))
A(f'<path d="{"".join(lich)}" fill="#c9d8a0" fill-opacity="0.45"/>')
# a worn carved frieze around the panel
fr = "".join(f"M{240 + i * 12} 320 l6 -7 l6 7" for i in range(15))
A(f'<path d="{fr}" fill="none" stroke="#4a3e2c" stroke-width="1.6" stroke-opacity="0.65"/>')
A(f'<path d="{"".join(f"M{240 + i * 12} 321.4 l6 -7 l6 7" for i in range(15))}" fill="none" stroke="#e6d6ac" stroke-width="1" stroke-opacity="0.4"/>')
# the carved panel with four glyphs
A(f'<path d="M244 212 L412 212 L414 300 L242 300Z" fill="url(#panel)" stroke="#3a3020" stroke-width="2"/>')
A('<path d="M244 300 L244 212 L412 212" fill="none" stroke="#2a2218" stroke-width="3" stroke-opacity="0.8"/>')
A('<path d="M414 214 L414 300 L244 300" fill="none" stroke="#e6d6ac" stroke-width="2" stroke-opacity="0.7"/>')
A('<path d="M236 204 H420 V308 H236Z" fill="none" stroke="#4a3e2c" stroke-width="1.6" stroke-opacity="0.7"/>')
for i, digit in enumerate([2, 8, 6, 3]):
    A(f'<g transform="translate({n(274 + i * 36)} 256) scale(0.5)">{glyph_svg(digit, groove="#2a2016", lit="#e8d8ae")}</g>')
# moss cap and a little ivy
A(f'<path d="{blob_d(rng, 320, 122, 90, 10, 18, 6, 14)}{blob_d(rng, 200, 186, 30, 12, 8, 5, 10)}{blob_d(rng, 470, 196, 24, 14, 7, 5, 10)}" fill="#4f8a3e"/>')
A(f'<path d="{blob_d(rng, 306, 116, 60, 6, 12, 4, 9)}{blob_d(rng, 196, 180, 18, 6, 5, 3, 7)}" fill="#8cbf74"/>')
sd, ld = vine_d(rng, 468, 196, 150, 0.4, 11, 11, 5)
A(f'<path d="{sd}" fill="none" stroke="#2f5a30" stroke-width="2"/><path d="{ld}" fill="#4f8f4a"/>')
sd, ld = vine_d(rng, 190, 186, 110, -0.5, 11, 11, 5)
A(f'<path d="{sd}" fill="none" stroke="#2f5a30" stroke-width="2"/><path d="{ld}" fill="#5e9c4c"/>')

# the dial mechanism set into the boulder's base: four stone dials in a bronze frame
A('<path d="M248 390 L408 390 L410 452 L246 452Z" fill="#2a2218"/>')  # the niche
A(f'<rect x="254" y="396" width="150" height="52" rx="5" fill="url(#bronze)" stroke="{OUTLINE}" stroke-width="2.5"/>')
A('<path d="M257 445 V399 H401" fill="none" stroke="#ffe6a8" stroke-width="1.6" stroke-opacity="0.8"/>')
for i in range(4):
    cx = 277 + i * 35
    A(f'<circle cx="{cx}" cy="422" r="15.5" fill="#3a2610" stroke="#5e3a14" stroke-width="1.5"/>')
    A(f'<circle cx="{cx}" cy="422" r="13" fill="url(#dialStone)" stroke="{OUTLINE}" stroke-width="1.8"/>')
    A(f'<g transform="translate({cx} 422) scale(0.28)">{glyph_svg(0, groove="#2a2016", lit="#efe2bc")}</g>')
    A(f'<path d="M{cx - 9} 414 A12 12 0 0 1 {cx + 2} 410" fill="none" stroke="#fff2cc" stroke-width="1.2" stroke-opacity="0.7"/>')
for x, y in [(260, 402), (398, 402), (260, 442), (398, 442)]:
    A(f'<circle cx="{x}" cy="{y}" r="2.2" fill="#ffe08a" stroke="#5e3a14" stroke-width="0.8"/>')
A('<path d="M262 396 l6 -8 l6 8 M386 396 l6 -8 l6 8" fill="#b9782e" stroke="#2a1a0e" stroke-width="1.4"/>')

# moss and ferns at the boulder's foot
A(f'<path d="{blob_d(rng, 190, 470, 40, 8, 10, 5, 10)}{blob_d(rng, 470, 472, 36, 8, 9, 5, 10)}" fill="#3f7a3a"/>')
for x, y, L, ang, curl in [(160, 472, 60, -150, 4), (176, 474, 50, -100, 3), (230, 476, 44, -60, -3),
                           (440, 478, 46, -120, 3), (490, 476, 40, -50, -4)]:
    sd, ld = frond_d(x, y, L, ang, curl, 9, 14, 3.6, rng=rng)
    A(f'<path d="{sd}" fill="none" stroke="#2a4f2a" stroke-width="1.5"/><path d="{ld}" fill="#5e9c4c"/>')

# light
A(light_shafts([(40, 60, 280, 110, 540), (170, 36, 440, 70, 540), (-30, 40, 140, 80, 540)]))


# ------------------------------------------------------------------ the knight's skeleton
def bone(x1, y1, x2, y2, w=7):
    return (f'<path d="M{n(x1)} {n(y1)} L{n(x2)} {n(y2)}" stroke="{OUTLINE}" stroke-width="{w + 4}" stroke-linecap="round"/>'
            f'<path d="M{n(x1)} {n(y1)} L{n(x2)} {n(y2)}" stroke="url(#bone)" stroke-width="{w}" stroke-linecap="round"/>'
            f'<path d="M{n(x1 - 1)} {n(y1 - 1.5)} L{n(x2 - 1)} {n(y2 - 1.5)}" stroke="#fffaf0" stroke-width="1.4" stroke-opacity="0.6" stroke-linecap="round"/>')


def knob(x, y, r=5):
    return f'<circle cx="{n(x)}" cy="{n(y)}" r="{r}" fill="#e8dcbc" stroke="{OUTLINE}" stroke-width="2"/>'


sk = ['<g id="s03_Skeleton" data-class="S03_SKELETON" transform="translate(548 432)">']
sk.append('<ellipse cx="50" cy="24" rx="118" ry="13" fill="#12200c" fill-opacity="0.5"/>')
# the torn cape spread beneath
sk.append(f'<path d="M-44 -92 C-60 -60 -66 -20 -58 22 L-40 18 L-34 28 L-18 20 L-6 30 L6 22 L20 26 L18 -10 C12 -50 0 -80 -10 -96Z" fill="#4a1c16" stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round"/>')
# far leg (knee up)
sk.append(bone(4, -4, 54, -44, 8) + bone(54, -44, 90, 14, 7) + knob(54, -44, 6))
sk.append(f'<path d="M88 12 L106 18 L112 14 M90 16 L108 22" stroke="{OUTLINE}" stroke-width="5" stroke-linecap="round"/><path d="M88 12 L106 18 L112 14 M90 16 L108 22" stroke="#e8dcbc" stroke-width="2.6" stroke-linecap="round"/>')
# far arm hanging down to the ground
sk.append(bone(-36, -86, -44, -44, 6) + bone(-44, -44, -38, -6, 5) + knob(-44, -44, 4.5))
sk.append(f'<path d="M-40 -6 l-6 10 M-38 -5 l-2 12 M-35 -6 l3 11 M-36 -6 l8 8" stroke="{OUTLINE}" stroke-width="4" stroke-linecap="round"/><path d="M-40 -6 l-6 10 M-38 -5 l-2 12 M-35 -6 l3 11 M-36 -6 l8 8" stroke="#e8dcbc" stroke-width="2" stroke-linecap="round"/>')
# spine and ribs
sk.append(f'<path d="M-2 -4 C-6 -40 -10 -70 -16 -100" stroke="{OUTLINE}" stroke-width="10" stroke-linecap="round" fill="none"/>')
sk.append('<path d="M-2 -4 C-6 -40 -10 -70 -16 -100" stroke="url(#bone)" stroke-width="6" stroke-linecap="round" fill="none" stroke-dasharray="5 2"/>')
ribs = []
for i in range(5):
    y = -88 + i * 10
    w = 22 + i * 2 - (i // 4) * 6
    ribs.append(f"M{n(-12 - i * 0.6)} {n(y)} C{n(-12 - w)} {n(y - 2)} {n(-14 - w)} {n(y + 10)} {n(-10 - w * 0.4)} {n(y + 12)}")
    ribs.append(f"M{n(-12 - i * 0.6)} {n(y)} C{n(-12 + w)} {n(y - 2)} {n(-10 + w)} {n(y + 10)} {n(-14 + w * 0.4)} {n(y + 12)}")
rd = "".join(ribs)
sk.append(f'<path d="{rd}" fill="none" stroke="{OUTLINE}" stroke-width="6" stroke-linecap="round"/><path d="{rd}" fill="none" stroke="url(#bone)" stroke-width="3.2" stroke-linecap="round"/>')
# pelvis
sk.append(f'<path d="M-22 -8 C-26 -18 -14 -22 -4 -14 C6 -22 18 -18 14 -8 C12 2 4 6 -4 4 C-12 6 -20 2 -22 -8Z" fill="url(#bone)" stroke="{OUTLINE}" stroke-width="2.2"/>')
# the knight's tattered tabard and mail
sk.append(f'<path d="M-40 -62 C-30 -68 4 -70 14 -62 L16 -40 L12 -36 L18 -24 L14 8 L8 0 L2 12 L-6 2 L-14 14 L-20 2 L-28 12 L-32 0 L-40 6 L-38 -20 L-44 -28Z" fill="url(#cloth)" stroke="{OUTLINE}" stroke-width="2.4" stroke-linejoin="round"/>')
sk.append('<path d="M-38 -58 C-28 -64 2 -66 12 -58" fill="none" stroke="#c89040" stroke-width="2.4"/>')
sk.append('<path d="M-30 -34 L-14 -34 M-22 -44 L-22 -20" stroke="#c89040" stroke-width="3.2" stroke-linecap="round"/>')
sk.append('<path d="M-8 -60 l10 8 l-6 10 l8 6" fill="none" stroke="#2a1208" stroke-width="1.6"/>')
sk.append(f'<path d="M-38 -76 C-30 -88 0 -90 10 -78 C0 -84 -28 -84 -38 -76Z" fill="#8d979e" stroke="{OUTLINE}" stroke-width="2"/>')
mail = "".join(f"M{n(-34 + i * 5)} -80 a2.5 2.5 0 0 0 5 0" for i in range(9))
sk.append(f'<path d="{mail}" fill="none" stroke="#3c4449" stroke-width="1"/>')
# belt
sk.append(f'<path d="M-42 -12 C-26 -8 4 -8 18 -14 L18 -6 C4 0 -26 0 -42 -4Z" fill="#4a2e18" stroke="{OUTLINE}" stroke-width="2"/><rect x="-16" y="-12" width="9" height="9" fill="none" stroke="#d8a048" stroke-width="2"/>')
# near leg stretched out
sk.append(bone(8, 2, 70, -4, 8.5) + bone(70, -4, 132, 16, 7.5) + knob(70, -4, 6.5))
sk.append(f'<path d="M132 16 L140 2 M132 16 L146 6 M132 16 L148 12" stroke="{OUTLINE}" stroke-width="5" stroke-linecap="round"/><path d="M132 16 L140 2 M132 16 L146 6 M132 16 L148 12" stroke="#e8dcbc" stroke-width="2.6" stroke-linecap="round"/>')
# near arm resting on the knee
sk.append(bone(10, -86, 30, -52, 6.5) + bone(30, -52, 52, -40, 5.5) + knob(30, -52, 4.5))
sk.append(f'<path d="M52 -40 l8 -6 M53 -38 l10 -2 M52 -37 l9 3" stroke="{OUTLINE}" stroke-width="4" stroke-linecap="round"/><path d="M52 -40 l8 -6 M53 -38 l10 -2 M52 -37 l9 3" stroke="#e8dcbc" stroke-width="2" stroke-linecap="round"/>')
# shoulders and collarbones
sk.append(bone(-36, -86, 10, -86, 5) + knob(-36, -86, 6) + knob(10, -86, 6))
# neck
sk.append(bone(-16, -98, -10, -104, 6))

# the head: frame 1 wears the dented helmet, frame 2 is bare
skull_jaw = (f'<path d="M-13 6 C-12 16 -4 22 4 22 C12 22 17 14 16 6 Z" fill="url(#bone)" stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round"/>'
             '<path d="M-8 8 V14 M-3 9 V16 M2 9 V16 M7 9 V15 M11 8 V13" stroke="#6a5a40" stroke-width="1.2"/>')
helmet = (
    '<g data-frame="1" data-label="helmet"><g transform="translate(-8 -113) rotate(26)">'
    + skull_jaw +
    f'<path d="M-24 8 C-28 -18 -16 -40 2 -41 C20 -42 30 -20 26 8 L24 12 C8 16 -8 16 -22 12Z" fill="url(#steel)" stroke="{OUTLINE}" stroke-width="2.6" stroke-linejoin="round"/>'
    # the dent
    '<path d="M-14 -30 C-8 -24 -2 -24 2 -32" fill="none" stroke="#3c4449" stroke-width="2.2" stroke-linecap="round"/>'
    '<path d="M-13 -27 C-7 -21 -1 -21 3 -28" fill="none" stroke="#ffffff" stroke-width="1.4" stroke-opacity="0.8"/>'
    '<path d="M-12 -31 C-7 -27 -3 -27 1 -33 C-3 -30 -8 -30 -12 -31Z" fill="#4a5258" fill-opacity="0.7"/>'
    # ridge, visor slit and breathing holes
    f'<path d="M2 -41 C4 -24 4 -8 2 12" fill="none" stroke="#4a5258" stroke-width="2"/>'
    f'<path d="M-20 -6 C-8 -2 10 -2 24 -6 L24 -1 C10 3 -8 3 -20 -1Z" fill="#15191c" stroke="{OUTLINE}" stroke-width="1.4"/>'
    '<circle cx="10" cy="6" r="1.3" fill="#15191c"/><circle cx="15" cy="5" r="1.3" fill="#15191c"/><circle cx="10" cy="10" r="1.3" fill="#15191c"/><circle cx="15" cy="9" r="1.3" fill="#15191c"/>'
    '<path d="M-22 10 C-8 14 8 14 24 10" fill="none" stroke="#3c4449" stroke-width="1.6"/>'
    '<circle cx="-18" cy="9" r="1.6" fill="#d8dfe2"/><circle cx="-8" cy="11.5" r="1.6" fill="#d8dfe2"/><circle cx="12" cy="11.5" r="1.6" fill="#d8dfe2"/><circle cx="20" cy="9.5" r="1.6" fill="#d8dfe2"/>'
    '<path d="M-22 2 C-25 -18 -14 -36 2 -38" fill="none" stroke="#ffffff" stroke-width="2" stroke-opacity="0.75" stroke-linecap="round"/>'
    '<path d="M18 -22 l3 2 M-6 4 l2 1" stroke="#8a4a22" stroke-width="2" stroke-opacity="0.6" stroke-linecap="round"/>'
    "</g></g>"
)
skull = (
    '<g data-frame="2" data-label="bare"><g transform="translate(-8 -113) rotate(26)">'
    + skull_jaw +
    f'<path d="M-19 6 C-24 -14 -14 -32 2 -32 C18 -32 26 -16 21 6 C16 10 10 10 8 8 C2 10 -6 10 -12 8 C-15 10 -18 9 -19 6Z" fill="url(#bone)" stroke="{OUTLINE}" stroke-width="2.4" stroke-linejoin="round"/>'
    '<path d="M-12 -10 C-10 -16 -2 -16 -2 -8 C-2 -2 -10 -2 -12 -10Z M6 -8 C6 -16 14 -16 16 -10 C14 -2 6 -2 6 -8Z" fill="#2a1f15"/>'
    '<path d="M2 -2 L-1 4 L5 4Z" fill="#2a1f15"/>'
    '<path d="M-18 -2 C-20 -16 -10 -28 2 -29" fill="none" stroke="#fffaf0" stroke-width="1.8" stroke-opacity="0.8" stroke-linecap="round"/>'
    '<path d="M8 -28 l-3 6 l3 4" fill="none" stroke="#8a7a5a" stroke-width="1.1"/>'
    "</g></g>"
)
sk.append(helmet)
sk.append(skull)
sk.append("</g>")
A("\n".join(sk))

# ------------------------------------------------------------------ the sword lying beside him
sword = f'''<g id="s03_Sword" data-class="S03_SWORD" transform="translate(604 500) rotate(-5)">
<ellipse cx="14" cy="10" rx="104" ry="7" fill="#12200c" fill-opacity="0.5"/>
<path d="M-44 -5.5 L96 -4 L114 0 L96 4 L-44 5.5Z" fill="url(#blade)" stroke="{OUTLINE}" stroke-width="2.4" stroke-linejoin="round"/>
<path d="M-40 0 L92 0" stroke="#7d888e" stroke-width="1.6"/>
<path d="M-42 -4.2 L96 -2.8 L110 0" fill="none" stroke="#ffffff" stroke-width="1.4" stroke-opacity="0.95"/>
<path d="M30 -4.6 l4 2 l4 -2 M60 4 l3 -2 l3 2" fill="none" stroke="#6b767c" stroke-width="1"/>
<path d="M-52 -18 C-48 -14 -46 -8 -46 0 C-46 8 -48 14 -52 18 L-42 18 C-40 10 -40 -10 -42 -18Z" fill="url(#guard)" stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round"/>
<path d="M-76 -4 L-50 -4 L-50 4 L-76 4Z" fill="#5a3418" stroke="{OUTLINE}" stroke-width="2"/>
<path d="M-72 -4 l-3 8 M-67 -4 l-3 8 M-62 -4 l-3 8 M-57 -4 l-3 8" stroke="#2a1a0e" stroke-width="1.3"/>
<circle cx="-82" cy="0" r="7" fill="url(#guard)" stroke="{OUTLINE}" stroke-width="2.2"/>
<circle cx="-82" cy="0" r="2.6" fill="#c0392b" stroke="#5a1a14" stroke-width="0.8"/>
<path d="M-86 -4 A6 6 0 0 1 -80 -6.4 M-51 -16 C-48 -10 -47 -4 -47 0" fill="none" stroke="#fff4c8" stroke-width="1.3" stroke-opacity="0.9"/>
</g>'''
A(sword)

# Everything from here to the tap areas is drawn over the items and takes no taps: a tap on a
# leaf or a blade of grass goes to what lies beneath.
A('<g pointer-events="none">')
# grass tufts in front of the legs and the sword, so they lie in the grass
gd = []
for x, y in [(520, 512), (548, 516), (690, 506), (712, 508), (640, 470), (700, 464)]:
    gd.append(grass_d(rng, x, y, 14, 4, 6, 0.45, 1.8))
A(f'<path d="{"".join(gd)}" fill="#5e9c4c"/>')

# ------------------------------------------------------------------ foreground silhouettes
fg = []
for x, y, L, W, ang, col in [(-10, 566, 150, 30, -52, "#0f3b33"), (20, 570, 130, 28, -34, "#12443a"),
                             (-20, 540, 120, 26, -14, "#0c302a"), (70, 566, 110, 24, -74, "#0f3b33"),
                             (810, 566, 140, 30, -128, "#0f3b33"), (790, 570, 120, 26, -146, "#12443a"),
                             (820, 540, 110, 24, -166, "#0c302a")]:
    fg.append(big_leaf(x, y, L, W, ang, col, rib="#08201c"))
A("\n".join(fg))
A(f'<path d="{blob_d(rng, 400, -6, 420, 16, 34, 12, 24)}" fill="#123f33"/>')
for x0, length, sway in [(200, 90, 0.3), (260, 60, -0.4), (440, 110, 0.5), (520, 70, -0.2), (700, 120, 0.3)]:
    sd, ld = vine_d(rng, x0, 0, length, sway, 12, 14, 6)
    A(f'<path d="{sd}" fill="none" stroke="#0c2a24" stroke-width="2.2"/><path d="{ld}" fill="#164a3c"/>')
A('<rect x="0" y="0" width="800" height="540" fill="url(#vignette)"/>')

# ------------------------------------------------------------------ bar strip and tap areas
A(bar_strip())
A('</g>')
A(hotspot_rect("hs_cu_Boulder", 234, 204, 188, 104))
A(hotspot_rect("hs_Puzzle02", 244, 386, 170, 70))
A(hotspot_rect("hs_s03_Helmet", 500, 268, 76, 78))
A(hotspot_rect("hs_s03_Sword", 512, 472, 214, 60))
A(hotspot_poly("hs_s03_Exit", [(700, 250), (800, 240), (800, 360), (730, 384), (700, 380)]))

path = doc.write("art/screens/scene03.svg")
print("wrote", os.path.normpath(path), os.path.getsize(path), "bytes")
