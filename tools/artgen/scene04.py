#!/usr/bin/env python3
"""Generates assets/art/screens/scene04.svg: the courtyard of the Angel statue.

Run from the repository root: python3 tools/artgen/scene04.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ruin_kit
from svgkit import BAR_X, STAGE_H, Doc, TapAreas, bar_rect  # noqa: E402
from ruin_kit import (LeafBatch, feather, OUT1, OUT2, f, pts, poly, path, leaf, blob, smooth_closed, smooth_open,
                      vine, fern, rand_blocks, mix, lerp)

rng = random.Random(404)

# ---------------------------------------------------------------- floor perspective
HZ, K, F = 150.0, 1880.0, 720.0  # horizon, focal*eye height, focal


def P(X, d, Y=0.0):
    """World floor point (X across, d depth, Y height) to the stage."""
    return (400 + F * X / d, HZ + (K - F * Y) / d)


TILE_X0, TILE_D0 = 1.0, 5.5  # the cell the floor tile covers (1 x 1)
TILE_O = P(TILE_X0 + 0.5, TILE_D0 + 0.5)

STAT_O = (238.0, 339.0)  # statue's feet on the plinth
LAMP_HAND = (-50.0, -262.0)
SWORD_HAND = (60.0, -115.0)
SWORD_ROT = -42.0

defs = []
bg = []


def add(s):
    bg.append(s)


# ================================================================ defs
defs.append("""
<linearGradient id="sky" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#f7e9b4"/><stop offset="0.32" stop-color="#c4d9a6"/>
  <stop offset="0.62" stop-color="#6fa792"/><stop offset="1" stop-color="#2c6760"/>
</linearGradient>
<radialGradient id="sun" cx="40" cy="10" r="330" gradientUnits="userSpaceOnUse">
  <stop offset="0" stop-color="#fff6d2" stop-opacity="0.95"/>
  <stop offset="0.4" stop-color="#ffe6a0" stop-opacity="0.35"/>
  <stop offset="1" stop-color="#ffe6a0" stop-opacity="0"/>
</radialGradient>
<linearGradient id="haze" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#cfe3bf" stop-opacity="0"/><stop offset="1" stop-color="#cfe3bf" stop-opacity="0.45"/>
</linearGradient>
<linearGradient id="wall" x1="0" y1="0" x2="1" y2="0.6">
  <stop offset="0" stop-color="#b9a57c"/><stop offset="0.5" stop-color="#907e5e"/><stop offset="1" stop-color="#6a5d47"/>
</linearGradient>
<linearGradient id="wallShade" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#1d140c" stop-opacity="0"/><stop offset="0.7" stop-color="#1d140c" stop-opacity="0.12"/>
  <stop offset="1" stop-color="#1d140c" stop-opacity="0.38"/>
</linearGradient>
<linearGradient id="blkA" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#c4b187"/><stop offset="1" stop-color="#9a8764"/>
</linearGradient>
<linearGradient id="blkB" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#ad9a73"/><stop offset="1" stop-color="#857357"/>
</linearGradient>
<linearGradient id="blkC" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#9e9170"/><stop offset="1" stop-color="#76694f"/>
</linearGradient>
<radialGradient id="niche" cx="240" cy="150" r="230" gradientUnits="userSpaceOnUse">
  <stop offset="0" stop-color="#4f4a3c"/><stop offset="0.6" stop-color="#37332a"/><stop offset="1" stop-color="#24211b"/>
</radialGradient>
<linearGradient id="exitIn" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#22302b"/><stop offset="0.55" stop-color="#2f4038"/><stop offset="1" stop-color="#3f4a3a"/>
</linearGradient>
<radialGradient id="exitGlow" cx="712" cy="300" r="70" gradientUnits="userSpaceOnUse">
  <stop offset="0" stop-color="#d8e8b0" stop-opacity="0.85"/><stop offset="1" stop-color="#d8e8b0" stop-opacity="0"/>
</radialGradient>
<linearGradient id="flA" x1="0" y1="0" x2="0.4" y2="1">
  <stop offset="0" stop-color="#b6a47e"/><stop offset="1" stop-color="#978561"/>
</linearGradient>
<linearGradient id="flB" x1="0" y1="0" x2="0.4" y2="1">
  <stop offset="0" stop-color="#a8977a"/><stop offset="1" stop-color="#8a7a5c"/>
</linearGradient>
<linearGradient id="flC" x1="0" y1="0" x2="0.4" y2="1">
  <stop offset="0" stop-color="#a99a72"/><stop offset="1" stop-color="#8f7f58"/>
</linearGradient>
<radialGradient id="floorSun" cx="170" cy="470" r="360" gradientUnits="userSpaceOnUse">
  <stop offset="0" stop-color="#ffe7a8" stop-opacity="0.32"/><stop offset="1" stop-color="#ffe7a8" stop-opacity="0"/>
</radialGradient>
<linearGradient id="floorFar" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#1d140c" stop-opacity="0.45"/><stop offset="0.18" stop-color="#1d140c" stop-opacity="0.1"/>
  <stop offset="0.7" stop-color="#1d140c" stop-opacity="0"/><stop offset="1" stop-color="#1d140c" stop-opacity="0.25"/>
</linearGradient>
<linearGradient id="stat" x1="0" y1="0" x2="1" y2="0.5">
  <stop offset="0" stop-color="#e6d7b0"/><stop offset="0.45" stop-color="#c2ae86"/><stop offset="1" stop-color="#807056"/>
</linearGradient>
<linearGradient id="statV" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#dccba1"/><stop offset="1" stop-color="#9d8a67"/>
</linearGradient>
<linearGradient id="wingL" x1="0" y1="0" x2="0.6" y2="1">
  <stop offset="0" stop-color="#e3d3ab"/><stop offset="1" stop-color="#a89470"/>
</linearGradient>
<linearGradient id="wingR" x1="0" y1="0" x2="0.6" y2="1">
  <stop offset="0" stop-color="#bba77f"/><stop offset="1" stop-color="#7a6a50"/>
</linearGradient>
<linearGradient id="plTop" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#d4c194"/><stop offset="1" stop-color="#b4a178"/>
</linearGradient>
<linearGradient id="plFront" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#a99671"/><stop offset="1" stop-color="#7d6d52"/>
</linearGradient>
<linearGradient id="plSide" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#655a46"/><stop offset="1" stop-color="#4a4238"/>
</linearGradient>
<linearGradient id="shaft" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#fff3c8" stop-opacity="0.4"/><stop offset="1" stop-color="#fff3c8" stop-opacity="0"/>
</linearGradient>
<linearGradient id="strip" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#231a14"/><stop offset="1" stop-color="#1a1410"/>
</linearGradient>
<linearGradient id="tileFace" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#c7b58c"/><stop offset="1" stop-color="#8f7d5c"/>
</linearGradient>
<linearGradient id="pitWall" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#4a4034"/><stop offset="1" stop-color="#0d0a07"/>
</linearGradient>
<radialGradient id="lampGlow" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#ffefb8" stop-opacity="0.85"/><stop offset="0.3" stop-color="#ffd27a" stop-opacity="0.35"/>
  <stop offset="1" stop-color="#ffc45e" stop-opacity="0"/>
</radialGradient>
<linearGradient id="flame" x1="0" y1="1" x2="0" y2="0">
  <stop offset="0" stop-color="#e8741c"/><stop offset="0.45" stop-color="#f2b441"/><stop offset="1" stop-color="#fff4c6"/>
</linearGradient>
<linearGradient id="bronze" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#ffd98a"/><stop offset="0.45" stop-color="#d49a3c"/><stop offset="1" stop-color="#7a4f1c"/>
</linearGradient>
<linearGradient id="steel" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#eef1f2"/><stop offset="0.5" stop-color="#b5bcc0"/><stop offset="1" stop-color="#6e767c"/>
</linearGradient>
<linearGradient id="paintBg" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#e9cf8f"/><stop offset="1" stop-color="#c39a55"/>
</linearGradient>
<linearGradient id="mane" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#d98a2b"/><stop offset="1" stop-color="#8e4a18"/>
</linearGradient>
""")

# ================================================================ sky and far jungle
ruin_kit.PREC = 0
add('<rect x="0" y="0" width="800" height="540" fill="url(#sky)"/>')
add('<rect x="0" y="0" width="800" height="400" fill="url(#sun)"/>')

# distant stepped temple, hazy
t = []
cx = 560
for i, (w, h) in enumerate([(190, 22), (150, 20), (112, 20), (76, 18), (40, 22)]):
    y = 178 - sum(hh for _, hh in [(190, 22), (150, 20), (112, 20), (76, 18), (40, 22)][:i + 1])
    t.append('<rect x="%s" y="%s" width="%s" height="%s"/>' % (f(cx - w / 2), f(y), f(w), f(h + 1)))
add('<g fill="#7fa894" fill-opacity="0.75">%s</g>' % "".join(t))
add('<rect x="551" y="86" width="18" height="14" fill="#4f7d6d" fill-opacity="0.7"/>')

# far canopy (plane 1)
r2 = random.Random(11)
puffs = "".join(blob(x, 150 - r2.uniform(0, 60) - 40 * math.exp(-((x - 90) / 120) ** 2) + (45 if abs(x - 560) < 100 else 0), r2.uniform(30, 55), r2)
                for x in range(-20, 830, 48))
add('<path d="M-20 160L830 160L830 260L-20 260Z%s" fill="#5d9483" fill-opacity="0.85"/>' % puffs)
puffs = "".join(blob(x, 185 - r2.uniform(0, 40), r2.uniform(28, 44), r2) for x in range(-10, 830, 38))
add('<path d="M-20 190L830 190L830 270L-20 270Z%s" fill="#3f7b6b"/>' % puffs)
# a few far trunks
for x, w in [(40, 9), (470, 7), (760, 10), (430, 6)]:
    add('<path d="M%s 270L%s 120L%s 120L%s 270Z" fill="#2f6457" fill-opacity="0.8"/>' % (
        f(x - w), f(x - w * 0.6), f(x + w * 0.6), f(x + w)))
add('<rect x="0" y="120" width="800" height="160" fill="url(#haze)"/>')

# mid canopy right behind walls (plane 2 greenery)
r3 = random.Random(23)
mid = "".join(blob(x, 175 - r3.uniform(0, 30), r3.uniform(22, 34), r3) for x in range(380, 820, 26))
mid += "".join(blob(x, 110 - r3.uniform(0, 30), r3.uniform(20, 32), r3) for x in range(-20, 110, 26))
add('<path d="%s" fill="#1f6b55"/>' % mid)
lv = LeafBatch(stroke=None)
for i in range(48):
    x = r3.uniform(380, 800)
    y = r3.uniform(140, 200)
    lv.add(x, y, r3.uniform(-160, -20), r3.uniform(12, 22), r3.uniform(4, 6),
           r3.choice(["#2d7d5e", "#3f8c5f", "#256e55", "#7fb069"]), curl=r3.uniform(-.2, .2))
for i in range(26):
    x = r3.uniform(-10, 110)
    y = r3.uniform(80, 130)
    lv.add(x, y, r3.uniform(-160, -20), r3.uniform(12, 22), r3.uniform(4, 6),
           r3.choice(["#2d7d5e", "#3f8c5f", "#7fb069", "#8fbf72"]), curl=r3.uniform(-.2, .2))
add(lv.svg())


# ================================================================ back wall
def wall_region(clip_id, d_poly, seed, course=26, wmin=40, wmax=78, shade_right=False):
    defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip_id, d_poly))
    rr = random.Random(seed)
    s = ['<g clip-path="url(#%s)">' % clip_id]
    s.append('<path d="%s" fill="#3b3327"/>' % d_poly)
    xs = [float(v) for v in d_poly.replace("M", " ").replace("L", " ").replace("Z", " ").split()]
    x0, x1 = min(xs[0::2]), max(xs[0::2])
    y0, y1 = min(xs[1::2]), max(xs[1::2])
    lit, cracks = [], []
    for (x, y, w, h) in rand_blocks(rr, x0, y0 - rr.uniform(0, 20), x1, y1, course, wmin, wmax):
        g = rr.choice(["blkA", "blkB", "blkB", "blkC"])
        s.append('<rect x="%s" y="%s" width="%s" height="%s" rx="2.5" fill="url(#%s)"/>' % (
            f(x + 1.2), f(y + 1.2), f(w - 2.4), f(h - 2.4), g))
        # a lit upper-left edge and a few chips
        lit.append('M%s %sV%sH%s' % (f(x + 2.5), f(y + h - 3), f(y + 2.5), f(x + w - 3)))
        if rr.random() < 0.25:
            cx_, cy_ = x + rr.uniform(6, w - 6), y + rr.uniform(5, h - 5)
            cracks.append('M%s %sl%s %sl%s %s' % (
                f(cx_), f(cy_), f(rr.uniform(-6, 6)), f(rr.uniform(3, 7)), f(rr.uniform(-5, 5)), f(rr.uniform(3, 7))))
    s.append('<path d="%s" fill="none" stroke="#e3d2a6" stroke-width="1" stroke-opacity="0.45"/>' % "".join(lit))
    s.append('<path d="%s" fill="none" stroke="#4a4238" stroke-width="1" stroke-opacity="0.7"/>' % "".join(cracks))
    s.append('<path d="%s" fill="url(#wallShade)"/>' % d_poly)
    s.append("</g>")
    s.append('<path d="%s" fill="none" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (d_poly, OUT2))
    return "".join(s)


# left wall (behind the painted tile)
add(wall_region("cLeft", "M-4 122L24 114L46 126L70 106L96 100L96 386L-4 386Z", 1))
# middle wall, broken top
add(wall_region("cMid", "M384 204L404 188L430 196L452 170L478 176L500 160L530 168L556 150L590 158L624 144L652 150L652 386L384 386Z", 2))
# exit wall with the arch
add(wall_region("cExit", "M648 150L676 140L700 128L732 134L756 122L780 130L804 126L804 386L648 386Z", 3))
# middle frieze band
fr = ['<rect x="384" y="262" width="264" height="26" fill="#a28f6a" stroke="%s" stroke-width="2"/>' % OUT2]
for i in range(11):
    x = 396 + i * 23.5
    fr.append('<path d="M%s 282C%s 266 %s 266 %s 275C%s 281 %s 281 %s 276" fill="none" stroke="#5a4e3c" stroke-width="2.2" stroke-linecap="round"/>' % (
        f(x), f(x + 2), f(x + 16), f(x + 14), f(x + 12), f(x + 7), f(x + 8)))
fr.append('<path d="M386 264L646 264" stroke="#e6d6ac" stroke-width="1.2" stroke-opacity="0.6"/>')
add("".join(fr))

# exit arch opening: a view into the pillared hall
arch = "M656 386L656 250A58 58 0 0 1 772 250L772 386Z"
defs.append('<clipPath id="cArch"><path d="%s"/></clipPath>' % arch)
ex = ['<g clip-path="url(#cArch)">', '<rect x="650" y="180" width="130" height="210" fill="url(#exitIn)"/>']
ex.append('<rect x="650" y="200" width="130" height="190" fill="url(#exitGlow)"/>')
# far pillars in the hall
for x, w, c in [(672, 16, "#1f2b26"), (700, 12, "#24322c"), (742, 12, "#24322c"), (762, 18, "#1b2622")]:
    ex.append('<rect x="%s" y="186" width="%s" height="190" fill="%s"/>' % (f(x), f(w), c))
    ex.append('<rect x="%s" y="226" width="%s" height="6" fill="#3b4a40"/>' % (f(x - 2), f(w + 4)))
ex.append('<path d="M650 356L780 356L780 390L650 390Z" fill="#4d5540" fill-opacity="0.7"/>')
ex.append('<path d="M690 356L736 356L752 390L676 390Z" fill="#d6e2a8" fill-opacity="0.25"/>')
ex.append('</g>')
ex.append('<path d="%s" fill="none" stroke="%s" stroke-width="3"/>' % (arch, OUT2))
# voussoirs of the arch
vs = []
for i in range(9):
    a0 = math.pi + i * math.pi / 9
    a1 = math.pi + (i + 1) * math.pi / 9
    r0, r1 = 58, 76
    q = [(714 + math.cos(a0) * r0, 250 + math.sin(a0) * r0), (714 + math.cos(a0) * r1, 250 + math.sin(a0) * r1),
         (714 + math.cos(a1) * r1, 250 + math.sin(a1) * r1), (714 + math.cos(a1) * r0, 250 + math.sin(a1) * r0)]
    vs.append(poly(q, fill="url(#blkA)" if i < 4 else "url(#blkB)", stroke=OUT2, stroke_width="2", stroke_linejoin="round"))
vs.append('<rect x="636" y="246" width="24" height="10" fill="#b29f77" stroke="%s" stroke-width="2"/>' % OUT2)
vs.append('<rect x="768" y="246" width="24" height="10" fill="#8c7a5b" stroke="%s" stroke-width="2"/>' % OUT2)
# keystone carved with a small star
vs.append('<path d="M704 170L724 170L720 194L708 194Z" fill="#cbb78d" stroke="%s" stroke-width="2"/>' % OUT2)
vs.append('<path d="M714 176L716 181L721 181L717 184L719 189L714 186L709 189L711 184L707 181L712 181Z" fill="#6a5b44"/>')
add("".join(ex) + "".join(vs))

# ---- the niche portal behind the statue
NC = 240.0
portal = "M92 -4L388 -4L388 386L92 386Z"
add(wall_region("cPortal", portal, 4, course=28, wmin=44, wmax=80))
niche = "M122 386L122 120A118 100 0 0 1 358 120L358 386Z"
add('<path d="%s" fill="url(#niche)" stroke="%s" stroke-width="3"/>' % (niche, OUT2))
# carved halo behind the head
halo = ['<g fill="none" stroke="#5d5646" stroke-width="2.2" stroke-opacity="0.9">']
hx, hy = 241, 120
halo.append('<circle cx="%s" cy="%s" r="34"/><circle cx="%s" cy="%s" r="40" stroke-opacity="0.5"/>' % (hx, hy, hx, hy))
for i in range(16):
    a = math.radians(-180 + i * 180 / 15)
    halo.append('<path d="M%s %sL%s %s"/>' % (f(hx + math.cos(a) * 46), f(hy + math.sin(a) * 46),
                                             f(hx + math.cos(a) * (70 if i % 2 == 0 else 60)),
                                             f(hy + math.sin(a) * (70 if i % 2 == 0 else 60))))
halo.append('</g>')
halo.append('<path d="M%s %sA34 34 0 0 1 %s %s" fill="none" stroke="#8a7f66" stroke-width="1.2" stroke-opacity="0.6"/>' % (
    f(hx - 33), f(hy + 6), f(hx + 6), f(hy - 33)))
add("".join(halo))
# inner niche shadow on the right side (light from the upper left)
add('<path d="M300 386L300 40A118 100 0 0 1 358 120L358 386Z" fill="#14100b" fill-opacity="0.25"/>')
add('<path d="M122 386L122 120A118 100 0 0 1 170 38L150 60L140 120L140 386Z" fill="#14100b" fill-opacity="0.35"/>')
# arch voussoirs and pilasters
vs = []
for i in range(11):
    a0 = math.pi + i * math.pi / 11
    a1 = math.pi + (i + 1) * math.pi / 11
    q = [(NC + math.cos(a0) * 118, 120 + math.sin(a0) * 100), (NC + math.cos(a0) * 142, 120 + math.sin(a0) * 122),
         (NC + math.cos(a1) * 142, 120 + math.sin(a1) * 122), (NC + math.cos(a1) * 118, 120 + math.sin(a1) * 100)]
    vs.append(poly(q, fill="url(#blkA)" if i < 6 else "url(#blkB)", stroke=OUT2, stroke_width="2", stroke_linejoin="round"))
add("".join(vs))
for x0, lit in [(92, True), (358, False)]:
    g = "url(#blkA)" if lit else "url(#blkC)"
    add('<rect x="%s" y="132" width="30" height="254" fill="%s" stroke="%s" stroke-width="2.5"/>' % (x0, g, OUT2))
    for y in range(160, 380, 44):
        add('<path d="M%s %sL%s %s" stroke="%s" stroke-width="1.6"/>' % (x0 + 2, y, x0 + 28, y, "#4a4238"))
    add('<path d="M%s 140L%s 378" stroke="#5a4e3c" stroke-width="2" stroke-opacity="0.7"/>' % (x0 + 15, x0 + 15))
    add('<rect x="%s" y="116" width="38" height="16" fill="%s" stroke="%s" stroke-width="2.5"/>' % (x0 - 4, "#c7b48b" if lit else "#8c7a5b", OUT2))
    add('<rect x="%s" y="372" width="38" height="14" fill="%s" stroke="%s" stroke-width="2.5"/>' % (x0 - 4, "#b4a17a" if lit else "#7d6d52", OUT2))

# moss and vines on the walls
mo = []
for (x, y, r) in [(100, 112, 12), (60, 118, 10), (20, 120, 9), (410, 196, 12), (470, 178, 10), (560, 156, 12),
                  (630, 150, 11), (700, 134, 12), (760, 128, 10), (372, 118, 8), (108, 118, 9), (250, 6, 16),
                  (330, 4, 12), (150, 8, 14)]:
    mo.append('<path d="%s" fill="#4f7d3f" fill-opacity="0.9"/>' % blob(x, y, r, rng))
    mo.append('<path d="%s" fill="#7fb069" fill-opacity="0.8"/>' % blob(x - r * 0.3, y - r * 0.35, r * 0.55, rng))
add("".join(mo))
vr = random.Random(77)
greens = ["#2d7d5e", "#3f8c5f", "#7fb069", "#5f9e5a"]
add(vine(vr, [(400, 196), (404, 230), (398, 262), (404, 300), (400, 330)], greens))
add(vine(vr, [(470, 178), (474, 210), (468, 240)], greens))
add(vine(vr, [(612, 148), (616, 190), (610, 240), (618, 290), (612, 350)], greens))
add(vine(vr, [(690, 132), (686, 160), (692, 186)], greens))
add(vine(vr, [(40, 118), (44, 160), (38, 200), (44, 250)], greens))
add(vine(vr, [(150, 0), (156, 30), (150, 62), (146, 84)], greens))
add(vine(vr, [(336, 0), (330, 36), (338, 70), (332, 96), (336, 118)], greens))

# ================================================================ floor
FLOOR_TOP = 386
floor = ['<rect x="0" y="%s" width="800" height="%s" fill="#3a3226"/>' % (FLOOR_TOP, 540 - FLOOR_TOP)]
rows = [4.1, 5.5, 6.5, 7.35, 8.0]
defs.append('<clipPath id="cFloor"><rect x="0" y="%s" width="800" height="%s"/></clipPath>' % (FLOOR_TOP, 540 - FLOOR_TOP))
floor.append('<g clip-path="url(#cFloor)">')
fr_rng = random.Random(9)
for ri in range(len(rows) - 1):
    dn, dfar = rows[ri], rows[ri + 1]
    off = 0.0 if ri == 1 else 0.5
    for k in range(-9, 9):
        X0 = k + off
        X1 = X0 + 1
        q = [P(X0, dn), P(X1, dn), P(X1, dfar), P(X0, dfar)]
        if max(p[0] for p in q) < -5 or min(p[0] for p in q) > 805:
            continue
        # inset for the joints
        cxq = sum(p[0] for p in q) / 4
        cyq = sum(p[1] for p in q) / 4
        ins = 0.035
        qi = [(p[0] + (cxq - p[0]) * ins * 1.2, p[1] + (cyq - p[1]) * ins * 2.6) for p in q]
        g = fr_rng.choice(["flA", "flB", "flC", "flA"])
        floor.append(poly(qi, fill="url(#%s)" % g))
        # lit near-left edge
        floor.append('<path d="M%s %sL%s %s" stroke="#e4d4a8" stroke-width="1" stroke-opacity="0.35" fill="none"/>' % (
            f(qi[3][0]), f(qi[3][1]), f(qi[2][0]), f(qi[2][1])))
        if fr_rng.random() < 0.35 and not (ri == 1 and k == 1):
            # a crack
            a = fr_rng.uniform(0.2, 0.8)
            p0 = (lerp(qi[0][0], qi[1][0], a), lerp(qi[0][1], qi[1][1], a))
            p1 = (lerp(p0[0], cxq, 0.6) + fr_rng.uniform(-8, 8), lerp(p0[1], cyq, 0.6))
            floor.append('<path d="M%s %sL%s %sL%s %s" fill="none" stroke="#54493a" stroke-width="1.1"/>' % (
                f(p0[0]), f(p0[1]), f(p1[0]), f(p1[1]), f(p1[0] + fr_rng.uniform(-10, 10)), f(p1[1] - fr_rng.uniform(2, 6))))
        if fr_rng.random() < 0.4 and not (ri == 1 and k in (1,)):
            # moss in a joint corner
            cpt = q[fr_rng.randrange(4)]
            floor.append('<path d="%s" fill="#5f8f45" fill-opacity="0.85"/>' % blob(cpt[0], cpt[1], fr_rng.uniform(4, 9), fr_rng))
floor.append('</g>')
floor.append('<rect x="0" y="%s" width="800" height="%s" fill="url(#floorFar)"/>' % (FLOOR_TOP, 540 - FLOOR_TOP))
floor.append('<rect x="0" y="%s" width="800" height="%s" fill="url(#floorSun)"/>' % (FLOOR_TOP, 540 - FLOOR_TOP))
floor.append('<path d="M0 %sL800 %s" stroke="%s" stroke-width="2.5"/>' % (FLOOR_TOP, FLOOR_TOP, OUT2))
add("".join(floor))

# a fallen column drum and rubble before the middle wall (plane between wall and statue)
cd = []
cd.append('<ellipse cx="470" cy="392" rx="64" ry="9" fill="#1d140c" fill-opacity="0.35"/>')
cd.append('<path d="M420 352L500 346C507 346 511 364 511 372C511 381 507 391 500 391L420 395Z" fill="url(#blkB)" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % OUT1)
cd.append('<ellipse cx="420" cy="373.5" rx="12" ry="21.5" fill="#b7a47c" stroke="%s" stroke-width="2.5"/>' % OUT1)
cd.append('<ellipse cx="420" cy="373.5" rx="6" ry="12" fill="none" stroke="#7d6d52" stroke-width="1.5"/>')
for y in (358, 366, 378, 386):
    cd.append('<path d="M430 %sL502 %s" stroke="#6a5d47" stroke-width="1.3" stroke-opacity="0.8"/>' % (y, y - 2))
cd.append('<path d="M424 353L498 348" stroke="#e3d3a8" stroke-width="1.4" stroke-opacity="0.6"/>')
cd.append('<path d="%s" fill="#5f8f45"/>' % blob(470, 349, 9, rng))
cd.append('<path d="%s" fill="#8fbf72"/>' % blob(466, 347, 4.5, rng))
for (x, y, w, h) in [(516, 380, 18, 12), (536, 386, 12, 8), (404, 388, 14, 9)]:
    cd.append('<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="#9a8764" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (
        x, y + h, x + 2, y, x + w, y + 2, x + w + 1, y + h, OUT1))
add("".join(cd))

# fallen leaves and pebbles on the floor, kept off the tile's place
fl = LeafBatch(stroke=OUT1, sw=1.0)
frl = random.Random(31)
n = 0
while n < 16:
    x, y = frl.uniform(20, 790), frl.uniform(400, 535)
    if 480 < x < 690 and 420 < y < 505:
        continue
    if 130 < x < 370 and y < 445:
        continue
    sc = 0.6 + (y - 400) / 135 * 0.6
    fl.add(x, y, frl.uniform(0, 360), 18 * sc, 6 * sc, frl.choice(["#8a9a3c", "#b08a3a", "#6f8f3f", "#a06a2a"]),
           curl=frl.uniform(-.3, .3))
    n += 1
add(fl.svg())
for (x, y, r) in [(120, 500, 4), (128, 503, 2.5), (420, 470, 3), (700, 420, 3.5), (706, 424, 2), (350, 520, 3)]:
    add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#8c7a5b" stroke="%s" stroke-width="1.2"/>' % (x, y, r, r * 0.6, OUT1))

# grass tufts along the wall base
tu = []
for x in [8, 30, 84, 410, 440, 520, 590, 640, 780]:
    for j in range(5):
        tu.append(leaf(x + j * 3, FLOOR_TOP + 4, -90 + (j - 2) * 18 + rng.uniform(-6, 6), rng.uniform(10, 20), 2.2,
                       rng.choice(["#4f8f45", "#7fb069", "#3f7b4a"]), curl=rng.uniform(-.2, .2)))
add("".join(tu))

# ================================================================ plinth
ruin_kit.PREC = 1
X0p, X1p, D0p, D1p, H = -2.3, -0.9, 6.6, 7.6, 0.75
cor = 0.08  # cornice overhang
pl = []
# contact shadow
pl.append(poly([P(X0p - 0.1, D0p - 0.12), P(X1p + 0.35, D0p - 0.1), P(X1p + 0.45, D1p + 0.1), P(X0p, D1p + 0.1)],
               fill="#1d140c", fill_opacity="0.35"))
# base step
bY = 0.12
front = [P(X0p - 0.06, D0p - 0.06, 0), P(X1p + 0.06, D0p - 0.06, 0), P(X1p + 0.06, D0p - 0.06, bY), P(X0p - 0.06, D0p - 0.06, bY)]
side = [P(X1p + 0.06, D0p - 0.06, 0), P(X1p + 0.06, D1p + 0.06, 0), P(X1p + 0.06, D1p + 0.06, bY), P(X1p + 0.06, D0p - 0.06, bY)]
pl.append(poly(side, fill="url(#plSide)", stroke=OUT2, stroke_width="2", stroke_linejoin="round"))
pl.append(poly(front, fill="url(#plFront)", stroke=OUT2, stroke_width="2", stroke_linejoin="round"))
# shaft
front = [P(X0p, D0p, bY), P(X1p, D0p, bY), P(X1p, D0p, H - 0.1), P(X0p, D0p, H - 0.1)]
side = [P(X1p, D0p, bY), P(X1p, D1p, bY), P(X1p, D1p, H - 0.1), P(X1p, D0p, H - 0.1)]
pl.append(poly(side, fill="url(#plSide)", stroke=OUT2, stroke_width="2", stroke_linejoin="round"))
pl.append(poly(front, fill="url(#plFront)", stroke=OUT2, stroke_width="2.5", stroke_linejoin="round"))
# carved panel with a star on the front
pa = [P(X0p + 0.18, D0p, bY + 0.1), P(X1p - 0.18, D0p, bY + 0.1), P(X1p - 0.18, D0p, H - 0.2), P(X0p + 0.18, D0p, H - 0.2)]
pl.append(poly(pa, fill="none", stroke="#5b4f3c", stroke_width="2"))
pl.append('<path d="M%s %sL%s %s" stroke="#d8c79f" stroke-width="1.2" stroke-opacity="0.6"/>' % (
    f(pa[0][0] + 1), f(pa[0][1] + 1.5), f(pa[1][0]), f(pa[1][1] + 1.5)))
scx, scy = (pa[0][0] + pa[1][0]) / 2, (pa[0][1] + pa[2][1]) / 2
star = []
for i in range(10):
    a = -math.pi / 2 + i * math.pi / 5
    r = 16 if i % 2 == 0 else 6.5
    star.append((scx + math.cos(a) * r, scy + math.sin(a) * r))
pl.append(poly(star, fill="#6e5f47", stroke="#4a4030", stroke_width="1.2"))
pl.append(poly([(x + 1, y + 1) for x, y in star], fill="none", stroke="#d9c8a0", stroke_width="0.9", stroke_opacity="0.5"))
# cornice
cY0, cY1 = H - 0.1, H
top = [P(X0p - cor, D0p - cor, cY1), P(X1p + cor, D0p - cor, cY1), P(X1p + cor, D1p + cor, cY1), P(X0p - cor, D1p + cor, cY1)]
cf = [P(X0p - cor, D0p - cor, cY0), P(X1p + cor, D0p - cor, cY0), P(X1p + cor, D0p - cor, cY1), P(X0p - cor, D0p - cor, cY1)]
cs = [P(X1p + cor, D0p - cor, cY0), P(X1p + cor, D1p + cor, cY0), P(X1p + cor, D1p + cor, cY1), P(X1p + cor, D0p - cor, cY1)]
pl.append(poly(cs, fill="url(#plSide)", stroke=OUT2, stroke_width="2", stroke_linejoin="round"))
pl.append(poly(cf, fill="#b9a67e", stroke=OUT2, stroke_width="2", stroke_linejoin="round"))
pl.append(poly(top, fill="url(#plTop)", stroke=OUT2, stroke_width="2.5", stroke_linejoin="round"))
# moss on the plinth
for (X, d, Y, r) in [(X0p + 0.1, D0p, 0.3, 8), (X0p + 0.05, D0p, 0.55, 6), (X1p, D0p + 0.3, 0.2, 6)]:
    x, y = P(X, d, Y)
    pl.append('<path d="%s" fill="#4f7d3f" fill-opacity="0.85"/>' % blob(x, y, r, rng))
    pl.append('<path d="%s" fill="#7fb069" fill-opacity="0.7"/>' % blob(x - 2, y - 2, r * 0.5, rng))
add("".join(pl))


# ================================================================ the Angel
def wing(sign):
    """Feathered wing in statue coordinates; sign -1 = viewer's left (lit), +1 = right (shaded)."""
    g = "url(#wingL)" if sign < 0 else "url(#wingR)"
    base = "#8c7a5b" if sign < 0 else "#6a5d47"
    R = (10 * sign, -182)
    # the bone: shoulder of the wing rises, then sweeps out to the tip
    bone = [(10, -182), (22, -214), (40, -240), (62, -254), (84, -264), (102, -274)]
    bone = [(x * sign, y) for x, y in bone]
    s = []
    sil = bone + [(110 * sign, -240), (112 * sign, -196), (104 * sign, -150), (88 * sign, -114), (66 * sign, -94),
                  (44 * sign, -112), (24 * sign, -146)]
    s.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (
        smooth_closed(sil, 0.14), base, OUT1))
    # flight feathers from the bone down to the trailing edge, outer first
    quills = [(96, -268), (86, -262), (76, -256), (66, -250), (56, -244), (46, -236), (36, -224), (27, -210), (19, -194)]
    tips = [(112, -226), (114, -196), (108, -166), (100, -140), (88, -118), (74, -100), (58, -100), (42, -116), (30, -138)]
    for (qx, qy), (tx, ty) in zip(quills, tips):
        s.append(feather(qx * sign, qy, tx * sign, ty, 7.5, g, sw=1.5))
        s.append('<path d="M%s %sL%s %s" stroke="#5e513e" stroke-width="1" stroke-opacity="0.55"/>' % (
            f(qx * sign), f(qy), f(lerp(qx, tx, 0.82) * sign), f(lerp(qy, ty, 0.82))))
    # coverts: two rows of short round feathers along the bone
    for row, (rl, rw, drop) in enumerate([(30, 7.5, 6), (18, 6.5, 2)]):
        for i in range(7):
            t = (i + 0.5) / 7
            k = t * (len(bone) - 1)
            j = min(int(k), len(bone) - 2)
            bx = lerp(bone[j][0], bone[j + 1][0], k - j)
            by = lerp(bone[j][1], bone[j + 1][1], k - j) + drop
            ang = math.radians(90 - 35 * sign * (0.4 + t))
            ln = rl * (0.8 + 0.3 * t)
            s.append(feather(bx, by, bx + math.cos(ang) * ln, by + math.sin(ang) * ln, rw, g, sw=1.4))
    # the leading edge
    s.append('<path d="%s" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % (smooth_open(bone), OUT1))
    s.append('<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % (
        smooth_open(bone), "#e2d2a9" if sign < 0 else "#a8956f"))
    if sign > 0:
        s.append('<path d="%s" fill="#14100b" fill-opacity="0.2"/>' % smooth_closed(sil, 0.14))
    return "".join(s)


st = ['<g transform="translate(%s %s)">' % (f(STAT_O[0]), f(STAT_O[1]))]
st.append(wing(+1))
st.append(wing(-1))
# long hair falling down the back
st.append('<path d="M-14 -222C-22 -206 -22 -186 -16 -170C-10 -178 -8 -196 -6 -210Z" fill="#a5916c" stroke="%s" stroke-width="2"/>' % OUT1)
# robe
robe = ("M-26 -194C-31 -180 -27 -165 -20 -152C-28 -120 -36 -70 -40 -30C-42 -15 -46 -6 -50 0"
        "Q-30 6 -10 0Q10 -5 28 2Q42 6 52 0C46 -8 44 -18 42 -32C38 -72 30 -120 22 -152"
        "C28 -165 31 -180 28 -192C14 -198 -12 -199 -26 -194Z")
st.append('<path d="%s" fill="url(#stat)" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (robe, OUT1))
st.append('<path d="M10 -152C16 -110 22 -60 26 -2Q40 4 52 0C46 -8 44 -18 42 -32C38 -72 30 -120 22 -152Z" fill="#14100b" fill-opacity="0.2"/>')
for dd in ["M-8 -146C-14 -100 -18 -50 -22 -3", "M6 -146C8 -100 12 -50 16 -3", "M-17 -140C-25 -100 -30 -60 -36 -6",
           "M16 -140C23 -100 29 -60 34 -3", "M-2 -190C-4 -176 -2 -164 0 -156", "M-18 -186C-16 -174 -12 -164 -8 -156"]:
    st.append('<path d="%s" fill="none" stroke="#6a5b44" stroke-width="1.6" stroke-linecap="round" stroke-opacity="0.85"/>' % dd)
st.append('<path d="M-12 -140C-18 -100 -22 -60 -26 -8" fill="none" stroke="#f0e2bc" stroke-width="1.2" stroke-opacity="0.6"/>')
st.append('<path d="M-21 -156Q0 -149 23 -156L23 -150Q0 -143 -21 -150Z" fill="#a99570" stroke="%s" stroke-width="1.6"/>' % OUT1)
# feet under the hem
st.append('<path d="M-2 -2Q6 -8 16 -3Q12 2 -2 1Z" fill="#cdbb92" stroke="%s" stroke-width="1.6"/>' % OUT1)
# neck and head
st.append('<path d="M-5 -208L-5 -194L9 -194L9 -208Z" fill="#bda982" stroke="%s" stroke-width="2"/>' % OUT1)
st.append('<ellipse cx="3" cy="-219" rx="13" ry="16" fill="url(#stat)" stroke="%s" stroke-width="2.5"/>' % OUT1)
st.append('<path d="M8 -232C16 -226 17 -214 12 -205C10 -212 10 -222 8 -232Z" fill="#14100b" fill-opacity="0.22"/>')
st.append('<path d="M2 -221Q5 -219 8 -221M9 -221Q12 -219 14 -220" fill="none" stroke="#5a4c38" stroke-width="1.3" stroke-linecap="round"/>')
st.append('<path d="M11 -219Q14 -214 11 -212" fill="none" stroke="#6a5b44" stroke-width="1.2"/>')
st.append('<path d="M7 -208Q10 -207 12 -209" fill="none" stroke="#6a5b44" stroke-width="1.2"/>')
# hair
st.append('<path d="M-11 -214C-16 -232 -6 -240 6 -238C14 -236 18 -230 16 -224C10 -230 2 -232 -4 -228C-8 -224 -8 -216 -6 -206C-10 -206 -11 -210 -11 -214Z" fill="#b19d77" stroke="%s" stroke-width="2"/>' % OUT1)
st.append('<circle cx="-8" cy="-236" r="7" fill="#b19d77" stroke="%s" stroke-width="2"/>' % OUT1)
st.append('<path d="M-6 -232C-2 -236 6 -237 12 -232" fill="none" stroke="#e6d6ae" stroke-width="1.2" stroke-opacity="0.7"/>')
# raised arm (viewer's left) with a draped sleeve
st.append('<path d="M-22 -190L-44 -214L-50 -252" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>' % OUT1)
st.append('<path d="M-22 -190L-44 -214L-50 -252" fill="none" stroke="#d7c69d" stroke-width="9.5" stroke-linecap="round" stroke-linejoin="round"/>')
st.append('<path d="M-20 -194C-30 -200 -40 -208 -46 -216C-50 -200 -44 -182 -34 -170C-30 -178 -26 -182 -20 -178Z" fill="url(#stat)" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % OUT1)
st.append('<path d="M-42 -206C-42 -194 -38 -184 -34 -176" fill="none" stroke="#6a5b44" stroke-width="1.3"/>')
# open raised hand, palm up, fingers curled a little
st.append('<path d="M-62 -258C-67 -264 -65 -273 -59 -272C-56 -269 -58 -265 -56 -262L-44 -262C-42 -265 -41 -269 -38 -269C-35 -267 -35 -260 -39 -256C-43 -251 -57 -251 -62 -258Z" fill="#dccba2" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % OUT1)
st.append('<path d="M-62 -262Q-60 -264 -58 -263M-63 -266Q-61 -268 -58.5 -267" fill="none" stroke="#6a5b44" stroke-width="1"/>')
st.append('<path d="M-58 -255Q-50 -252 -42 -256" fill="none" stroke="#6a5b44" stroke-width="1"/>')
# lowered arm (viewer's right)
st.append('<path d="M26 -190L42 -154L56 -124" fill="none" stroke="%s" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>' % OUT1)
st.append('<path d="M26 -190L42 -154L56 -124" fill="none" stroke="#b5a17a" stroke-width="8.5" stroke-linecap="round" stroke-linejoin="round"/>')
st.append('<path d="M22 -194C34 -190 42 -176 44 -162C38 -166 30 -168 24 -166Z" fill="#b19d77" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % OUT1)
# curled empty hand, the gap where a hilt would go
st.append('<g transform="translate(%s %s) rotate(%s)">' % (f(SWORD_HAND[0]), f(SWORD_HAND[1]), f(SWORD_ROT)))
st.append('<path d="M-7 -8C-2 -12 8 -10 9 -4L9 6C6 11 -2 11 -7 7Z" fill="#c3af87" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % OUT1)
st.append('<rect x="-2.6" y="-9" width="5.2" height="18" rx="2.2" fill="#2b241a"/>')
st.append('<path d="M3 -7L8 -6M3 -2L8.6 -1M3 3L8.4 4" stroke="#6a5b44" stroke-width="1.1"/>')
st.append('</g>')
# moss and weathering on the statue
for (x, y, r) in [(-22, -194, 6), (-46, -222, 4), (-70, -240, 6), (90, -214, 5), (-36, -20, 7), (30, -8, 5)]:
    st.append('<path d="%s" fill="#5f8f45" fill-opacity="0.85"/>' % blob(x, y, r, rng))
    st.append('<path d="%s" fill="#8fbf72" fill-opacity="0.7"/>' % blob(x - 1.5, y - 1.5, r * 0.45, rng))
st.append('<path d="M-30 -60L-26 -48L-29 -38" fill="none" stroke="#5a4c38" stroke-width="1.1"/>')
st.append('</g>')
add("".join(st))

# ================================================================ light shafts (over everything in the back)
add('<path d="M0 0L150 0L420 540L250 540Z" fill="url(#shaft)" fill-opacity="0.55"/>')
add('<path d="M210 0L270 0L560 540L470 540Z" fill="url(#shaft)" fill-opacity="0.35"/>')
add('<path d="M-40 60L20 0L160 540L40 540Z" fill="url(#shaft)" fill-opacity="0.3"/>')

# ================================================================ foreground foliage (corners, away from the tap areas)
fg = []
ruin_kit.PREC = 0
fr4 = random.Random(5)
for i in range(4):
    fg.append(fern(fr4, -10 + fr4.uniform(0, 40), 545, -60 + fr4.uniform(-25, 20), fr4.uniform(80, 120),
                   fr4.choice(["#1f6b55", "#2d7d5e", "#17584a"]), n=7))
lb = LeafBatch(stroke=OUT2, sw=1.6, rib="#7fb069")
for i in range(14):
    x = fr4.uniform(0, 70)
    lb.add(x, 545, fr4.uniform(-100, -40), fr4.uniform(40, 70), fr4.uniform(10, 15),
           fr4.choice(["#0f3b3a", "#154a3f", "#1f6b55"]), curl=fr4.uniform(-.25, .25))
for i in range(4):
    fg.append(fern(fr4, 800 + fr4.uniform(-20, 10), 545, -120 + fr4.uniform(-20, 25), fr4.uniform(70, 105),
                   fr4.choice(["#1f6b55", "#2d7d5e", "#17584a"]), n=7))
for i in range(10):
    lb.add(800 - fr4.uniform(0, 60), 545, fr4.uniform(-150, -95), fr4.uniform(40, 62), fr4.uniform(10, 14),
           fr4.choice(["#0f3b3a", "#154a3f", "#1f6b55"]), curl=fr4.uniform(-.25, .25))
fg.append(lb.svg())
# hanging vines at the top right
fg.append(vine(fr4, [(560, -5), (566, 30), (560, 70), (568, 104)], ["#1f6b55", "#2d7d5e", "#3f8c5f"], lw=2.6, lsize=(12, 20), out=OUT2))
fg.append(vine(fr4, [(620, -5), (626, 40), (618, 80)], ["#1f6b55", "#2d7d5e", "#3f8c5f"], lw=2.6, lsize=(12, 20), out=OUT2))
fg.append(vine(fr4, [(760, -5), (752, 40), (760, 84), (754, 110)], ["#1f6b55", "#2d7d5e", "#3f8c5f"], lw=2.6, lsize=(12, 20), out=OUT2))
lb = LeafBatch(stroke=OUT2, sw=1.5, rib="#7fb069")
for i in range(22):
    x = fr4.uniform(520, 800)
    lb.add(x, -6, fr4.uniform(40, 140), fr4.uniform(30, 55), fr4.uniform(9, 13),
           fr4.choice(["#0f3b3a", "#154a3f", "#1f6b55", "#2d7d5e"]), curl=fr4.uniform(-.25, .25))
fg.append(lb.svg())
add("".join(fg))
ruin_kit.PREC = 1

# inventory strip backdrop
add(bar_rect("url(#strip)"))
add('<path d="M%d 0L%d %d" stroke="#0f0b08" stroke-width="2"/>' % (BAR_X, BAR_X, STAGE_H))


# ================================================================ instances
def rel(p, o):
    return (p[0] - o[0], p[1] - o[1])


def tmap(u, v, lift=0.0, X0=TILE_X0, D0=TILE_D0):
    return rel(P(X0 + u, D0 + v, lift), TILE_O)


def tile_face(X0, D0, lift, shade=1.0):
    """Carved tile with a ring of four pointers, projected on the floor cell at (X0, D0)."""
    s = []
    m = lambda u, v: tmap(u, v, lift, X0, D0)
    ins = 0.035
    face = [m(ins, ins * 1.2), m(1 - ins, ins * 1.2), m(1 - ins, 1 - ins), m(ins, 1 - ins)]
    s.append(poly(face, fill="url(#tileFace)", stroke=OUT2, stroke_width="2", stroke_linejoin="round"))
    b = 0.11
    s.append(poly([m(b, b), m(1 - b, b), m(1 - b, 1 - b), m(b, 1 - b)], fill="none", stroke="#5b4e3a", stroke_width="1.8"))
    s.append('<path d="M%s %sL%s %s" stroke="#eadbb2" stroke-width="1" stroke-opacity="0.6"/>' % (
        *map(f, m(b + 0.02, 1 - b - 0.03)), *map(f, m(1 - b - 0.02, 1 - b - 0.03))))
    ring = lambda r: [m(0.5 + math.cos(a) * r, 0.5 + math.sin(a) * r) for a in [i * math.pi / 24 for i in range(48)]]
    s.append(poly(ring(0.3), fill="none", stroke="#54473a", stroke_width="2.2"))
    s.append(poly(ring(0.34), fill="none", stroke="#e6d6ac", stroke_width="0.9", stroke_opacity="0.45"))
    s.append(poly(ring(0.09), fill="#6d5e46", stroke="#4a3f30", stroke_width="1.5"))
    # four pointers on the ring, each with its own tail mark
    for k in range(4):
        a = math.pi / 2 * k + math.pi / 4
        ca, sa = math.cos(a), math.sin(a)
        def pt(rr, t):
            return m(0.5 + ca * rr - sa * t, 0.5 + sa * rr + ca * t)
        head = [pt(0.46, 0), pt(0.36, 0.065), pt(0.385, 0), pt(0.36, -0.065)]
        s.append(poly(head, fill="#4e4232", stroke="#3d3327", stroke_width="1"))
        s.append('<path d="M%s %sL%s %s" stroke="#4e4232" stroke-width="2.2" stroke-linecap="round"/>' % (
            *map(f, pt(0.37, 0)), *map(f, pt(0.16, 0))))
        if k == 0:
            tail = poly([pt(0.16 + 0.035 * math.cos(q), 0.035 * math.sin(q)) for q in [i * math.pi / 6 for i in range(12)]],
                        fill="#4e4232")
        elif k == 1:
            tail = '<path d="M%s %sL%s %s" stroke="#4e4232" stroke-width="2.2" stroke-linecap="round"/>' % (
                *map(f, pt(0.17, -0.06)), *map(f, pt(0.17, 0.06)))
        elif k == 2:
            tail = '<path d="M%s %sL%s %sL%s %s" fill="none" stroke="#4e4232" stroke-width="1.8" stroke-linecap="round"/>' % (
                *map(f, pt(0.13, -0.05)), *map(f, pt(0.18, 0)), *map(f, pt(0.13, 0.05)))
        else:
            tail = poly([pt(0.2, 0), pt(0.16, 0.04), pt(0.12, 0), pt(0.16, -0.04)], fill="#4e4232")
        s.append(tail)
    # a little moss in the far corners
    for (u, v, r) in [(0.08, 0.9, 4), (0.93, 0.86, 3.5)]:
        x, y = m(u, v)
        s.append('<path d="%s" fill="#5f8f45" fill-opacity="0.8"/>' % blob(x, y, r, rng))
    return "".join(s)


inst = []
# ---- s04_Tile
tl = ['<g id="s04_Tile" data-class="S04_TILE" transform="translate(%s %s)">' % (f(TILE_O[0]), f(TILE_O[1]))]
tl.append('<g data-frame="1" data-label="closed">')
tl.append(tile_face(TILE_X0, TILE_D0, 0.0))
tl.append('</g>')
tl.append('<g data-frame="2" data-label="open">')
# the open pit with a stairway going down (clipped to the opening)
opening = [tmap(0.0, 0.0), tmap(1.0, 0.0), tmap(1.0, 1.0), tmap(0.0, 1.0)]
defs.append('<clipPath id="cPit">%s</clipPath>' % poly(opening))
tl.append(poly(opening, fill="#0b0806"))
tl.append('<g clip-path="url(#cPit)">')
# steps going down towards the viewer: each riser faces us and catches a little light,
# each tread lies lower and nearer; painted from the farthest step
N = 9
for k in range(N):
    Ytop, Ybot = -0.085 * k, -0.085 * (k + 1)
    vf, vn = 1 - 0.13 * k, 1 - 0.13 * (k + 1)
    dk = min(1.0, k / 5.0)
    riser = [tmap(0, vf, Ytop), tmap(1, vf, Ytop), tmap(1, vf, Ybot), tmap(0, vf, Ybot)]
    tl.append(poly(riser, fill=mix("#7a6a50", "#120d08", dk ** 0.8)))
    tread = [tmap(0, vf, Ybot), tmap(1, vf, Ybot), tmap(1, vn, Ybot), tmap(0, vn, Ybot)]
    tl.append(poly(tread, fill=mix("#3e352a", "#0a0705", dk ** 0.7)))
    tl.append('<path d="M%s %sL%s %s" stroke="%s" stroke-width="1.2"/>' % (
        *map(f, tmap(0, vf, Ytop)), *map(f, tmap(1, vf, Ytop)), mix("#b8a682", "#1a140e", dk)))
# the right inner wall, in shade, drawn over the step ends
rw = [tmap(1, 1), tmap(1, 0), tmap(1, 0, -1.4), tmap(1, 1, -0.2)]
tl.append(poly(rw, fill="#15100b", fill_opacity="0.85"))
# darkness gathering towards the viewer's side of the pit
defs.append('<linearGradient id="pitDark" gradientUnits="userSpaceOnUse" x1="0" y1="%s" x2="0" y2="%s">'
            '<stop offset="0" stop-color="#0b0806" stop-opacity="0"/><stop offset="1" stop-color="#0b0806" stop-opacity="0.9"/>'
            '</linearGradient>' % (f(tmap(0, 1)[1]), f(tmap(0, 0)[1])))
tl.append(poly(opening, fill="url(#pitDark)"))
tl.append('</g>')
# near edge lip shadow and rim of the opening
tl.append('<path d="M%s %sL%s %s" stroke="%s" stroke-width="2.5"/>' % (*map(f, tmap(0, 0)), *map(f, tmap(1, 0)), OUT2))
tl.append(poly(opening, fill="none", stroke=OUT2, stroke_width="2.5", stroke_linejoin="round"))
# the slid tile, resting on the neighbouring cell, with its thickness showing
SX, SD, TH = TILE_X0 + 0.96, TILE_D0 + 0.04, 0.06
sm = lambda u, v, y=0.0: tmap(u, v, y, SX, SD)
tl.append(poly([sm(-0.05, -0.04), sm(1.05, -0.04), sm(1.05, 1.02), sm(-0.05, 1.02)], fill="#1d140c", fill_opacity="0.35"))
tl.append(poly([sm(0.035, 0.042), sm(0.035, 0.965), sm(0.035, 0.965, TH), sm(0.035, 0.042, TH)],
               fill="#6a5b44", stroke=OUT2, stroke_width="1.6", stroke_linejoin="round"))
tl.append(poly([sm(0.035, 0.042), sm(0.965, 0.042), sm(0.965, 0.042, TH), sm(0.035, 0.042, TH)],
               fill="#857457", stroke=OUT2, stroke_width="1.6", stroke_linejoin="round"))
tl.append(tile_face(SX, SD, TH))
tl.append('</g>')
tl.append('</g>')
inst.append("".join(tl))

# ---- s04_Shadow: lamp and sword cast together an arrow that points at the tile
A = (-0.86, 7.12)
T = (TILE_X0 - 0.04, TILE_D0 + 0.5)
SH_O = P(*A)
ax, ad = T[0] - A[0], T[1] - A[1]
L = math.hypot(ax, ad)
ux, ud = ax / L, ad / L
nx, nd = -ud, ux


def W(s, t, grow=0.0):
    X = A[0] + ux * s * L + nx * t * (1 + grow)
    d = A[1] + ud * s * L + nd * t * (1 + grow)
    return rel(P(X, d), SH_O)


outline = [(0.0, 0.0), (0.02, 0.09), (0.09, 0.1), (0.13, 0.05), (0.2, 0.035), (0.22, 0.26), (0.26, 0.27), (0.27, 0.05),
           (0.78, 0.04), (0.76, 0.19), (1.0, 0.0)]
full = outline + [(s, -t) for (s, t) in reversed(outline[1:-1])]
shp = ['<g id="s04_Shadow" data-class="S04_SHADOW" pointer-events="none" transform="translate(%s %s)">' % (
    f(SH_O[0]), f(SH_O[1]))]
shp.append(poly([W(s, t, 0.35) for (s, t) in full], fill="#120c06", fill_opacity="0.16", stroke_linejoin="round"))
shp.append(poly([W(s, t) for (s, t) in full], fill="#120c06", fill_opacity="0.5", stroke_linejoin="round"))
shp.append(poly([W(s, t * 0.4) for (s, t) in full if s > 0.28], fill="#120c06", fill_opacity="0.18"))
shp.append('</g>')
inst.append("".join(shp))

# ---- s04_Lamp: an oil lamp resting on the raised palm, lit
lp = (STAT_O[0] + LAMP_HAND[0], STAT_O[1] + LAMP_HAND[1])
lm = ['<g id="s04_Lamp" data-class="S04_LAMP" transform="translate(%s %s)">' % (f(lp[0]), f(lp[1]))]
lm.append('<circle cx="20" cy="-30" r="95" fill="url(#lampGlow)"/>')
lm.append('<circle cx="20" cy="-30" r="34" fill="url(#lampGlow)"/>')
lm.append('<path d="M-5 0L-7 -4L7 -4L5 0Z" fill="url(#bronze)" stroke="%s" stroke-width="1.8" stroke-linejoin="round"/>' % OUT1)
lm.append('<path d="M-18 -11C-19 -7 -24 -8 -23 -13C-22 -18 -16 -18 -14 -14" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % OUT1)
lm.append('<path d="M-18 -11C-19 -7 -24 -8 -23 -13C-22 -18 -16 -18 -14 -14" fill="none" stroke="#c98f35" stroke-width="2.4" stroke-linecap="round"/>')
lm.append('<path d="M-15 -9C-16 -15 -8 -19 2 -18C10 -17 16 -15 22 -17L26 -16C26 -12 20 -8 14 -6C6 -3 -12 -3 -15 -9Z" fill="url(#bronze)" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % OUT1)
lm.append('<ellipse cx="-2" cy="-16" rx="5" ry="1.8" fill="#5a3a14" stroke="%s" stroke-width="1.2"/>' % OUT1)
lm.append('<path d="M-11 -13C-8 -16 -2 -17 4 -16" fill="none" stroke="#fff0c0" stroke-width="1.4" stroke-opacity="0.8" stroke-linecap="round"/>')
lm.append('<path d="M24 -17C19 -23 21 -31 24 -38C27 -31 30 -24 24 -17Z" fill="url(#flame)" stroke="#b5561a" stroke-width="1"/>')
lm.append('<path d="M24 -19C22 -23 23 -27 24 -30C25 -27 26 -23 24 -19Z" fill="#fffbe6"/>')
# the stone thumb over the lamp's foot so it sits in the hand
lm.append('<path d="M-12 4C-17 -2 -15 -11 -9 -10C-6 -7 -8 -3 -6 0Z" fill="#dccba2" stroke="%s" stroke-width="1.8" stroke-linejoin="round"/>' % OUT1)
lm.append('<path d="M6 0C8 -3 9 -7 12 -7C15 -5 15 2 11 6" fill="#dccba2" stroke="%s" stroke-width="1.8" stroke-linejoin="round"/>' % OUT1)
lm.append('</g>')
inst.append("".join(lm))

# ---- s04_Sword: held in the lowered hand, pointing at the floor
sp = (STAT_O[0] + SWORD_HAND[0], STAT_O[1] + SWORD_HAND[1])
sw = ['<g id="s04_Sword" data-class="S04_SWORD" transform="translate(%s %s) rotate(%s)">' % (f(sp[0]), f(sp[1]), f(SWORD_ROT))]
sw.append('<path d="M-4.5 14L4.5 14L4 104L0 120L-4 104Z" fill="url(#steel)" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % OUT1)
sw.append('<path d="M0 18L0 100" stroke="#7d868c" stroke-width="1.4"/>')
sw.append('<path d="M-2.6 18L-2.4 100" stroke="#ffffff" stroke-width="0.9" stroke-opacity="0.7"/>')
sw.append('<path d="M-17 9C-12 7 -6 8 0 9C6 8 12 7 17 9C19 10 19 14 17 14C12 12 6 13 0 14C-6 13 -12 12 -17 14C-19 14 -19 10 -17 9Z" fill="url(#bronze)" stroke="%s" stroke-width="1.8" stroke-linejoin="round"/>' % OUT1)
sw.append('<rect x="-3" y="-16" width="6" height="26" rx="2" fill="#5b3a1e" stroke="%s" stroke-width="1.6"/>' % OUT1)
for y in [-13, -9, -5, -1, 3, 7]:
    sw.append('<path d="M-3 %sL3 %s" stroke="#2f1d0e" stroke-width="1"/>' % (y, y + 2))
sw.append('<circle cx="0" cy="-19" r="4.6" fill="url(#bronze)" stroke="%s" stroke-width="1.8"/>' % OUT1)
# the statue's stone fingers closing over the grip
for y in [-6.5, -1.5, 3.5]:
    sw.append('<path d="M-5 %sC-2 %s 6 %s 8.5 %sL8.5 %sC6 %s -2 %s -5 %sZ" fill="#c3af87" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>' % (
        f(y - 2.2), f(y - 3.4), f(y - 3.2), f(y - 1.6), f(y + 2.4), f(y + 3.2), f(y + 3.2), f(y + 2.2), OUT1))
sw.append('<path d="M-7 -7Q-9 0 -6 6" fill="none" stroke="#dccba2" stroke-width="2" stroke-linecap="round"/>')
sw.append('</g>')
inst.append("".join(sw))

# ---- s04_Block: the painted tile leaning against the wall
BP = (66.0, 366.0)
bk = ['<g id="s04_Block" data-class="S04_BLOCK" transform="translate(%s %s) rotate(-7)">' % (f(BP[0]), f(BP[1]))]
bk.append('<path d="M-22 28L30 26L44 34L-18 36Z" fill="#1d140c" fill-opacity="0.35"/>')
bk.append('<path d="M24 -26L32 -22L32 30L24 27Z" fill="#5d4f3b" stroke="%s" stroke-width="1.8" stroke-linejoin="round"/>' % OUT1)
bk.append('<rect x="-25" y="-27" width="50" height="54" rx="2" fill="#b3a07a" stroke="%s" stroke-width="2.5"/>' % OUT1)
bk.append('<rect x="-21" y="-23" width="42" height="46" fill="url(#paintBg)"/>')
defs.append('<clipPath id="cPaint"><rect x="-21" y="-23" width="42" height="46"/></clipPath>')
bk.append('<g clip-path="url(#cPaint)">')
# a piece of a lion's head: the mane on the left, a rounded ear, an amber eye, the broad nose and
# the whiskered muzzle cut off by the edge
bk.append('<path d="M-22 -24L26 -24L26 -20C10 -22 -2 -14 -6 -2C-9 8 -6 18 0 26L-22 26Z" fill="url(#mane)"/>')
for (x, y, a) in [(-14, -18, 20), (-16, -6, 10), (-14, 6, 0), (-10, 17, -15), (-4, -22, 35), (6, -26, 60)]:
    bk.append(leaf(x - 7, y + 4, -a - 35, 16, 3.6, "#b8621c", curl=0.25, stroke="#6b3410", sw=1.1))
bk.append('<path d="M8 -13C8 -21 18 -23 21 -16C18 -15 13 -14 8 -13Z" fill="#d9a24e" stroke="#5a2e10" stroke-width="1.4"/>')
bk.append('<path d="M11 -14.5C12 -18 16 -19 18 -16.5" fill="none" stroke="#7a3c14" stroke-width="1.2"/>')
bk.append('<path d="M-3 -6C1 -10 7 -10 10 -6" fill="none" stroke="#5a2e10" stroke-width="2.4" stroke-linecap="round"/>')
bk.append('<path d="M-3 -2C0 -6 7 -6 10 -3C7 1 1 1 -3 -2Z" fill="#f2c14a" stroke="#2a1a0e" stroke-width="1.4"/>')
bk.append('<ellipse cx="3.8" cy="-2.4" rx="1.3" ry="2.4" fill="#2a1a0e"/>')
bk.append('<path d="M6 10C10 4 22 4 26 8L26 26L6 26C3 20 3 14 6 10Z" fill="#f4dfae" stroke="#a86a2c" stroke-width="1"/>')
bk.append('<path d="M5 6C9 3 17 3 20 6C18 10 14 13 12.5 13C11 13 7 10 5 6Z" fill="#6b3416" stroke="#2a1a0e" stroke-width="1.3" stroke-linejoin="round"/>')
bk.append('<path d="M12.5 13L12.5 18" stroke="#6b3416" stroke-width="1.3"/>')
for (x, y) in [(9, 18), (14, 20), (19, 17), (10, 22), (17, 22)]:
    bk.append('<circle cx="%s" cy="%s" r="0.9" fill="#6b3416"/>' % (x, y))
for (x, y) in [(-2, 6), (0, 12), (-1, 18)]:
    bk.append('<path d="M%s %sl4 -1.5" stroke="#a85e22" stroke-width="1.2" stroke-linecap="round"/>' % (x, y))
bk.append('</g>')
bk.append('<rect x="-21" y="-23" width="42" height="46" fill="none" stroke="#8a2f22" stroke-width="1.6"/>')
# chipped corner and a rim of light on the upper left
bk.append('<path d="M25 27L16 27L25 19Z" fill="#8c7a5b" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>' % OUT1)
bk.append('<path d="M-23 24L-23 -25L23 -25" fill="none" stroke="#fff1c8" stroke-width="1.6" stroke-opacity="0.85"/>')
bk.append('</g>')
inst.append("".join(bk))

# ---- hotspots
taps = TapAreas()
taps.rect("hs_s04_Lamp", lp[0] - 38, lp[1] - 56, 80, 86)
taps.rect("hs_s04_Sword", sp[0] - 34, sp[1] - 30, 84, 78)
taps.rect("hs_s04_Tile", 496, 430, 174, 74)
taps.rect("hs_s04_Block", BP[0] - 36, BP[1] - 38, 72, 76)
taps.rect("hs_s04_Exit", 652, 196, 124, 190)

doc = Doc(inline_defs=True)
doc.defs = defs
doc.layer(bg)
doc.body.extend(inst)
doc.body.extend(taps.check())

out = doc.write("art/screens/scene04.svg")
print("wrote", os.path.normpath(out), os.path.getsize(out), "bytes")
