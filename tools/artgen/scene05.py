#!/usr/bin/env python3
"""Generates assets/art/screens/scene05.svg: the pillared hall open to the jungle.

Run from the repository root: python3 tools/artgen/scene05.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ruin_kit
from svgkit import Doc, TapAreas  # noqa: E402
from ruin_kit import (LeafBatch, OUT1, OUT2, f, poly, leaf, blob, smooth_closed, smooth_open, vine, fern,
                      rand_blocks, mix, lerp)
from cu_Pillars import shield, shield_defs, pillar, pillar_defs, numeral_plaque

rng = random.Random(505)
HZ, K, F = 150.0, 1840.0, 720.0


def P(X, d, Y=0.0):
    return (400 + F * X / d, HZ + (K - F * Y) / d)


WALL_X0, WALL_X1, WALL_TOP, WALL_BASE = 214.0, 586.0, 96.0, 380.0
COMP = (400.0, 214.0)      # the hidden compartment (centre)
TORCH = (276.0, 206.0)     # the ring of the torch bracket
TABLE_CX = 400.0
CANDLES = ["#2e86de", "#f1c40f", "#e67e22", "#8e44ad", "#27ae60", "#c0392b"]
CANDLE_HI = ["#7fb8f0", "#fbe58a", "#f5b07a", "#c08ad6", "#7fd8a4", "#e88a7e"]

defs = [shield_defs("sh"), pillar_defs("pl")]
bg = []
add = bg.append

defs.append("""
<linearGradient id="sky" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#f7e9b4"/><stop offset="0.3" stop-color="#c4d9a6"/>
  <stop offset="0.65" stop-color="#6fa792"/><stop offset="1" stop-color="#2c6760"/>
</linearGradient>
<radialGradient id="sun" cx="60" cy="60" r="360" gradientUnits="userSpaceOnUse">
  <stop offset="0" stop-color="#fff6d2" stop-opacity="0.9"/><stop offset="1" stop-color="#fff6d2" stop-opacity="0"/>
</radialGradient>
<linearGradient id="blkA" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#b5a27a"/><stop offset="1" stop-color="#8c7a5b"/></linearGradient>
<linearGradient id="blkB" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#a38f6a"/><stop offset="1" stop-color="#7a6a50"/></linearGradient>
<linearGradient id="blkC" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#968766"/><stop offset="1" stop-color="#6e624a"/></linearGradient>
<linearGradient id="wallShade" x1="0" y1="0" x2="1" y2="0.3">
  <stop offset="0" stop-color="#14100b" stop-opacity="0"/><stop offset="0.6" stop-color="#14100b" stop-opacity="0.12"/>
  <stop offset="1" stop-color="#14100b" stop-opacity="0.35"/>
</linearGradient>
<linearGradient id="wallTop" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#14100b" stop-opacity="0.55"/><stop offset="0.2" stop-color="#14100b" stop-opacity="0"/>
</linearGradient>
<linearGradient id="ceil" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#2c261e"/><stop offset="1" stop-color="#4a4238"/>
</linearGradient>
<linearGradient id="beam" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#7d6d52"/><stop offset="0.45" stop-color="#a8956f"/><stop offset="1" stop-color="#5f5443"/>
</linearGradient>
<linearGradient id="flA" x1="0" y1="0" x2="0.4" y2="1"><stop offset="0" stop-color="#a8957a"/><stop offset="1" stop-color="#857458"/></linearGradient>
<linearGradient id="flB" x1="0" y1="0" x2="0.4" y2="1"><stop offset="0" stop-color="#9d8c6c"/><stop offset="1" stop-color="#7a6b52"/></linearGradient>
<linearGradient id="floorShade" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#14100b" stop-opacity="0.45"/><stop offset="0.25" stop-color="#14100b" stop-opacity="0.1"/>
  <stop offset="0.8" stop-color="#14100b" stop-opacity="0.05"/><stop offset="1" stop-color="#14100b" stop-opacity="0.35"/>
</linearGradient>
<radialGradient id="floorSun" cx="250" cy="470" r="330" gradientUnits="userSpaceOnUse">
  <stop offset="0" stop-color="#ffe7a8" stop-opacity="0.3"/><stop offset="1" stop-color="#ffe7a8" stop-opacity="0"/>
</radialGradient>
<linearGradient id="shaft" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#fff3c8" stop-opacity="0.45"/><stop offset="1" stop-color="#fff3c8" stop-opacity="0"/>
</linearGradient>
<linearGradient id="tTop" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#d2bf94"/><stop offset="1" stop-color="#a8956f"/></linearGradient>
<linearGradient id="tFront" x1="0" y1="0" x2="1" y2="0.4"><stop offset="0" stop-color="#a99671"/><stop offset="1" stop-color="#6f6249"/></linearGradient>
<linearGradient id="bronze" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#ffd98a"/><stop offset="0.4" stop-color="#c98f35"/><stop offset="1" stop-color="#6e4418"/>
</linearGradient>
<linearGradient id="wood" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#b27a44"/><stop offset="0.45" stop-color="#8a5a2c"/><stop offset="1" stop-color="#5a3818"/>
</linearGradient>
<linearGradient id="cloth" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#8a7a62"/><stop offset="0.5" stop-color="#5e5242"/><stop offset="1" stop-color="#3a3128"/>
</linearGradient>
<linearGradient id="iron" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#6b6a66"/><stop offset="1" stop-color="#2e2d2b"/></linearGradient>
<linearGradient id="recessBack" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#15110c"/><stop offset="1" stop-color="#2c251c"/></linearGradient>
<radialGradient id="crysGlow" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#bfe6ff" stop-opacity="0.9"/><stop offset="0.35" stop-color="#5fb4f0" stop-opacity="0.4"/>
  <stop offset="1" stop-color="#2e86de" stop-opacity="0"/>
</radialGradient>
<linearGradient id="crysA" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#e6f6ff"/><stop offset="1" stop-color="#5fb4f0"/></linearGradient>
<linearGradient id="crysB" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#5fb4f0"/><stop offset="1" stop-color="#1b5fa8"/></linearGradient>
<linearGradient id="strip" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#231a14"/><stop offset="1" stop-color="#1a1410"/></linearGradient>
""")

# ================================================================ plane 1: sky and jungle seen through the hall
ruin_kit.PREC = 0
add('<rect width="800" height="540" fill="url(#sky)"/><rect width="800" height="540" fill="url(#sun)"/>')
r1 = random.Random(1)
puffs = "".join(blob(x, 210 - r1.uniform(0, 70), r1.uniform(32, 56), r1) for x in range(-20, 830, 40))
add('<path d="M-20 220H830V400H-20Z%s" fill="#6d9f8a" fill-opacity="0.85"/>' % puffs)
for x, w in [(120, 10), (690, 12), (40, 8), (760, 8)]:
    add('<path d="M%s 400L%s 110L%s 110L%s 400Z" fill="#2f6457" fill-opacity="0.7"/>' % (
        f(x - w), f(x - w * 0.6), f(x + w * 0.6), f(x + w)))
puffs = "".join(blob(x, 300 - r1.uniform(0, 50), r1.uniform(28, 44), r1) for x in range(-20, 830, 34))
add('<path d="M-20 310H830V420H-20Z%s" fill="#3f7b6b"/>' % puffs)
lb = LeafBatch(stroke=None)
for i in range(90):
    x = r1.choice([r1.uniform(0, 230), r1.uniform(570, 800)])
    lb.add(x, r1.uniform(250, 380), r1.uniform(-170, -10), r1.uniform(14, 24), r1.uniform(4, 7),
           r1.choice(["#2d7d5e", "#3f8c5f", "#256e55", "#7fb069", "#5f9e5a"]), curl=r1.uniform(-.25, .25))
add(lb.svg())

# ================================================================ plane 2: ceiling, back wall, parapets
# ceiling underside in perspective, converging on the vanishing point
add('<path d="M-10 58H810L%s %sL%s %sZ" fill="url(#ceil)"/>' % (f(WALL_X1 + 40), f(WALL_TOP), f(WALL_X0 - 40), f(WALL_TOP)))
jo = []
for k in range(-6, 7):
    x0 = 400 + k * 120
    x1 = 400 + k * 120 * (WALL_TOP - HZ) / (58 - HZ)
    jo.append("M%s 58L%s %s" % (f(x0), f(x1), f(WALL_TOP)))
add('<path d="%s" stroke="#1d140c" stroke-width="3" fill="none"/>' % "".join(jo))
add('<path d="M-10 74H810M100 88H700" stroke="#1d140c" stroke-width="1.6" stroke-opacity="0.6"/>')
# a broken gap in the ceiling at the upper left, letting the sun in
add('<path d="M96 58L190 58L172 76L138 80L110 70Z" fill="#f3e6b4"/>')
gl = LeafBatch(stroke=None)
for i in range(10):
    gl.add(rng.uniform(104, 184), rng.uniform(56, 64), rng.uniform(60, 120), rng.uniform(10, 18), 4, rng.choice(["#3f8c5f", "#7fb069"]))
add(gl.svg())
add('<path d="M96 58L190 58L172 76L138 80L110 70Z" fill="none" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % OUT2)

# low parapets at the open sides
ruin_kit.PREC = 1
par = []
for (x0, x1, seed) in [(-10, WALL_X0, 3), (WALL_X1, 810, 4)]:
    rr = random.Random(seed)
    x = x0
    while x < x1:
        w = rr.uniform(44, 70)
        h = rr.uniform(26, 34)
        par.append('<rect x="%s" y="%s" width="%s" height="%s" rx="2" fill="%s" stroke="%s" stroke-width="2"/>' % (
            f(x + 1), f(WALL_BASE - 8 - h), f(min(w, x1 - x) - 2), f(h), rr.choice(["#9a8764", "#8c7a5b", "#a39070"]), OUT2))
        x += w
    par.append('<rect x="%s" y="%s" width="%s" height="10" fill="#6a5d47" stroke="%s" stroke-width="2"/>' % (
        f(x0), f(WALL_BASE - 10), f(x1 - x0), OUT2))
add("".join(par))

# the back wall
wall = "M%s %sH%sV%sH%sZ" % (f(WALL_X0), f(WALL_TOP), f(WALL_X1), f(WALL_BASE), f(WALL_X0))
defs.append('<clipPath id="cWall"><path d="%s"/></clipPath>' % wall)
w = ['<g clip-path="url(#cWall)">', '<path d="%s" fill="#3b3327"/>' % wall]
rr = random.Random(7)
lit = []
for (x, y, bw, bh) in rand_blocks(rr, WALL_X0, WALL_TOP, WALL_X1, WALL_BASE, 28, 46, 84):
    g = rr.choice(["blkA", "blkB", "blkB", "blkC"])
    w.append('<rect x="%s" y="%s" width="%s" height="%s" rx="2.5" fill="url(#%s)"/>' % (f(x + 1.2), f(y + 1.2), f(bw - 2.4), f(bh - 2.4), g))
    lit.append("M%s %sV%sH%s" % (f(x + 2.5), f(y + bh - 3), f(y + 2.5), f(x + bw - 3)))
w.append('<path d="%s" fill="none" stroke="#e3d2a6" stroke-width="1" stroke-opacity="0.4"/>' % "".join(lit))
# carved frieze band
w.append('<rect x="%s" y="118" width="%s" height="26" fill="#a28f6a" stroke="%s" stroke-width="2"/>' % (f(WALL_X0), f(WALL_X1 - WALL_X0), OUT2))
fr = []
for i in range(16):
    x = WALL_X0 + 8 + i * 23
    fr.append("M%s 138C%s 122 %s 122 %s 131C%s 137 %s 137 %s 132" % (f(x), f(x + 2), f(x + 16), f(x + 14), f(x + 12), f(x + 7), f(x + 8)))
w.append('<path d="%s" fill="none" stroke="#5a4e3c" stroke-width="2.2" stroke-linecap="round"/>' % "".join(fr))
w.append('<path d="M%s 120H%s" stroke="#e6d6ac" stroke-width="1.2" stroke-opacity="0.6"/>' % (f(WALL_X0), f(WALL_X1)))
w.append('<path d="%s" fill="url(#wallShade)"/><path d="%s" fill="url(#wallTop)"/>' % (wall, wall))
w.append('</g>')
w.append('<path d="%s" fill="none" stroke="%s" stroke-width="2.5"/>' % (wall, OUT2))
add("".join(w))

# the closed compartment: a carved square panel flush in the wall (a diamond in a ring)
cx, cy = COMP
cp = []
cp.append('<rect x="%s" y="%s" width="72" height="78" rx="3" fill="#a8956f" stroke="%s" stroke-width="2.5"/>' % (f(cx - 36), f(cy - 39), OUT2))
cp.append('<rect x="%s" y="%s" width="60" height="66" rx="2" fill="none" stroke="#5b4e3a" stroke-width="1.8"/>' % (f(cx - 30), f(cy - 33)))
cp.append('<path d="M%s %sH%sM%s %sV%s" stroke="#e6d6ac" stroke-width="1.2" stroke-opacity="0.7"/>' % (
    f(cx - 34), f(cy - 37), f(cx + 34), f(cx - 34), f(cy - 37), f(cy + 37)))
cp.append('<circle cx="%s" cy="%s" r="22" fill="none" stroke="#5b4e3a" stroke-width="2"/>' % (f(cx), f(cy)))
cp.append(poly([(cx, cy - 16), (cx + 10, cy), (cx, cy + 16), (cx - 10, cy)], fill="#7d6d52", stroke="#4a4030", stroke_width="1.6"))
cp.append('<path d="M%s %sL%s %s" stroke="#4a4030" stroke-width="1.2"/>' % (f(cx), f(cy - 16), f(cx), f(cy + 16)))
for (dx, dy) in [(-28, -31), (28, -31), (-28, 31), (28, 31)]:
    cp.append('<circle cx="%s" cy="%s" r="2.2" fill="#5b4e3a"/>' % (f(cx + dx), f(cy + dy)))
add("".join(cp))

# a carved stone mask on the right of the wall: the temple's watching eyes
mx, my = 522.0, 212.0
mk = []
mk.append('<path d="M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" fill="#b09d76" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (
    f(mx - 30), f(my - 34), f(mx - 10), f(my - 44), f(mx + 10), f(my - 44), f(mx + 30), f(my - 34),
    f(mx + 34), f(my), f(mx + 20), f(my + 30), f(mx), f(my + 38), f(mx - 20), f(my + 30), f(mx - 34), f(my), f(mx - 30), f(my - 34), OUT2))
mk.append('<path d="M%s %sC%s %s %s %s %s %s" fill="none" stroke="#5b4e3a" stroke-width="2.4"/>' % (
    f(mx - 24), f(my - 14), f(mx - 14), f(my - 22), f(mx + 14), f(my - 22), f(mx + 24), f(my - 14)))
for sx in (-1, 1):
    ex = mx + sx * 12
    mk.append('<path d="M%s %sQ%s %s %s %sQ%s %s %s %sZ" fill="#3a3126" stroke="%s" stroke-width="1.6"/>' % (
        f(ex - 9), f(my - 6), f(ex), f(my - 13), f(ex + 9), f(my - 6), f(ex), f(my + 1), f(ex - 9), f(my - 6), OUT2))
    mk.append('<circle cx="%s" cy="%s" r="2.4" fill="#c9b38a"/>' % (f(ex), f(my - 6)))
mk.append('<path d="M%s %sL%s %sL%s %s" fill="none" stroke="#5b4e3a" stroke-width="2" stroke-linejoin="round"/>' % (
    f(mx), f(my - 4), f(mx - 5), f(my + 10), f(mx + 4), f(my + 11)))
mk.append('<path d="M%s %sQ%s %s %s %s" fill="none" stroke="#4a4030" stroke-width="2.2"/>' % (
    f(mx - 11), f(my + 20), f(mx), f(my + 25), f(mx + 11), f(my + 20)))
mk.append('<path d="M%s %sC%s %s %s %s %s %s" fill="none" stroke="#e6d6ac" stroke-width="1.3" stroke-opacity="0.6"/>' % (
    f(mx - 26), f(my - 30), f(mx - 32), f(my - 4), f(mx - 22), f(my + 22), f(mx - 6), f(my + 34)))
add("".join(mk))

# the torch bracket (iron wall plate with a ring); the torch itself is an instance
tx, ty = TORCH
add('<rect x="%s" y="%s" width="16" height="30" rx="3" fill="url(#iron)" stroke="%s" stroke-width="2"/>' % (f(tx - 8), f(ty - 4), OUT2))
add('<circle cx="%s" cy="%s" r="1.8" fill="#9a9894"/><circle cx="%s" cy="%s" r="1.8" fill="#9a9894"/>' % (
    f(tx), f(ty + 2), f(tx), f(ty + 20)))
add('<path d="M%s %sL%s %s" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (f(tx), f(ty + 12), f(tx + 2), f(ty + 4), OUT2))
add('<ellipse cx="%s" cy="%s" rx="11" ry="4.5" fill="none" stroke="%s" stroke-width="5.5"/>' % (f(tx + 2), f(ty), OUT2))
add('<ellipse cx="%s" cy="%s" rx="11" ry="4.5" fill="none" stroke="#5a5956" stroke-width="2.6"/>' % (f(tx + 2), f(ty)))

# engaged piers closing the back wall at its sides
for x0, g in [(WALL_X0 - 16, "url(#blkA)"), (WALL_X1 - 6, "url(#blkC)")]:
    add('<rect x="%s" y="%s" width="22" height="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
        f(x0), f(WALL_TOP - 4), f(WALL_BASE - WALL_TOP + 4), g, OUT2))
    add('<path d="M%s %sV%s" stroke="#5a4e3c" stroke-width="1.6" stroke-opacity="0.7"/>' % (f(x0 + 11), f(WALL_TOP + 4), f(WALL_BASE - 6)))

# moss and vines on the back wall
for (x, y, r) in [(230, 100, 10), (300, 98, 8), (470, 100, 9), (570, 102, 10), (240, 372, 9), (560, 370, 10)]:
    add('<path d="%s" fill="#4f7d3f" fill-opacity="0.9"/>' % blob(x, y, r, rng))
    add('<path d="%s" fill="#7fb069" fill-opacity="0.8"/>' % blob(x - r * 0.3, y - r * 0.35, r * 0.55, rng))
vr = random.Random(55)
greens = ["#2d7d5e", "#3f8c5f", "#7fb069", "#5f9e5a"]
add(vine(vr, [(236, 100), (240, 140), (232, 180), (238, 230)], greens))
add(vine(vr, [(566, 100), (570, 150), (562, 200), (568, 260), (562, 310)], greens))

# ================================================================ floor
FLOOR_TOP = WALL_BASE
fl = ['<rect x="0" y="%s" width="800" height="%s" fill="#3a3226"/>' % (f(FLOOR_TOP), f(540 - FLOOR_TOP))]
defs.append('<clipPath id="cFloor"><rect x="0" y="%s" width="800" height="%s"/></clipPath>' % (f(FLOOR_TOP), f(540 - FLOOR_TOP)))
fl.append('<g clip-path="url(#cFloor)">')
rows = [4.0, 4.9, 5.8, 6.8, 8.0]
fr_rng = random.Random(12)
for ri in range(len(rows) - 1):
    dn, dfar = rows[ri], rows[ri + 1]
    off = 0.5 * (ri % 2)
    for k in range(-9, 9):
        X0 = k * 1.1 + off
        X1 = X0 + 1.1
        q = [P(X0, dn), P(X1, dn), P(X1, dfar), P(X0, dfar)]
        if max(p[0] for p in q) < -5 or min(p[0] for p in q) > 805:
            continue
        cxq = sum(p[0] for p in q) / 4
        cyq = sum(p[1] for p in q) / 4
        qi = [(p[0] + (cxq - p[0]) * 0.04, p[1] + (cyq - p[1]) * 0.09) for p in q]
        fl.append(poly(qi, fill="url(#%s)" % fr_rng.choice(["flA", "flB"])))
        if fr_rng.random() < 0.35:
            cpt = q[fr_rng.randrange(4)]
            fl.append('<path d="%s" fill="#5f8f45" fill-opacity="0.85"/>' % blob(cpt[0], cpt[1], fr_rng.uniform(4, 8), fr_rng))
fl.append('</g>')
fl.append('<rect x="0" y="%s" width="800" height="%s" fill="url(#floorShade)"/>' % (f(FLOOR_TOP), f(540 - FLOOR_TOP)))
fl.append('<rect x="0" y="%s" width="800" height="%s" fill="url(#floorSun)"/>' % (f(FLOOR_TOP), f(540 - FLOOR_TOP)))
fl.append('<path d="M0 %sH800" stroke="%s" stroke-width="2.5"/>' % (f(FLOOR_TOP), OUT2))
add("".join(fl))

frl = random.Random(44)
flb = LeafBatch(stroke=OUT1, sw=1.0)
n = 0
while n < 14:
    x, y = frl.uniform(20, 780), frl.uniform(392, 535)
    if 240 < x < 560 and y < 450:
        continue
    sc = 0.7 + (y - 390) / 150 * 0.7
    flb.add(x, y, frl.uniform(0, 360), 18 * sc, 6 * sc, frl.choice(["#8a9a3c", "#b08a3a", "#6f8f3f", "#a06a2a"]), curl=frl.uniform(-.3, .3))
    n += 1
add(flb.svg())

# ================================================================ the candle table (entrance to the weights puzzle)
tb = []
tb.append('<ellipse cx="%s" cy="440" rx="165" ry="13" fill="#1d140c" fill-opacity="0.4"/>' % f(TABLE_CX + 12))
for lx in (-100, 66):
    x0 = TABLE_CX + lx
    tb.append('<rect x="%s" y="382" width="34" height="58" fill="url(#tFront)" stroke="%s" stroke-width="2.5"/>' % (f(x0), OUT2))
    tb.append('<path d="M%s 392H%sM%s 428H%s" stroke="#5b4e3a" stroke-width="1.6"/>' % (f(x0 + 4), f(x0 + 30), f(x0 + 4), f(x0 + 30)))
    tb.append('<path d="M%s 384V438" stroke="#e3d3a8" stroke-width="1.2" stroke-opacity="0.5"/>' % f(x0 + 3))
top = [(TABLE_CX - 122, 340), (TABLE_CX + 122, 340), (TABLE_CX + 140, 368), (TABLE_CX - 140, 368)]
tb.append(poly(top, fill="url(#tTop)", stroke=OUT2, stroke_width="2.5", stroke_linejoin="round"))
tb.append('<rect x="%s" y="368" width="280" height="16" fill="url(#tFront)" stroke="%s" stroke-width="2.5"/>' % (f(TABLE_CX - 140), OUT2))
tb.append('<path d="M%s 376H%s" stroke="#5b4e3a" stroke-width="1.4"/>' % (f(TABLE_CX - 132), f(TABLE_CX + 132)))
# six tall stands at the back, each holding a coloured candle; in front of each, an empty low stand
xs = [TABLE_CX - 100 + i * 40 for i in range(6)]
for i, x in enumerate(xs):
    tb.append('<ellipse cx="%s" cy="346" rx="8" ry="2.6" fill="url(#bronze)" stroke="%s" stroke-width="1.6"/>' % (f(x), OUT1))
    tb.append('<path d="M%s 346L%s 314L%s 314L%s 346Z" fill="url(#bronze)" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>' % (
        f(x - 2.2), f(x - 1.6), f(x + 1.6), f(x + 2.2), OUT1))
    tb.append('<circle cx="%s" cy="330" r="2.6" fill="url(#bronze)" stroke="%s" stroke-width="1.2"/>' % (f(x), OUT1))
    tb.append('<path d="M%s 312Q%s 318 %s 318Q%s 318 %s 312Z" fill="url(#bronze)" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>' % (
        f(x - 10), f(x - 8), f(x), f(x + 8), f(x + 10), OUT1))
    h = [30, 26, 32, 28, 24, 30][i]
    c = CANDLES[i]
    tb.append('<rect x="%s" y="%s" width="11" height="%s" rx="2" fill="%s" stroke="%s" stroke-width="1.6"/>' % (
        f(x - 5.5), f(312 - h), f(h), c, OUT1))
    tb.append('<path d="M%s %sV%s" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % (f(x - 2.8), f(315 - h), f(309), CANDLE_HI[i]))
    tb.append('<path d="M%s %sQ%s %s %s %s" fill="none" stroke="%s" stroke-width="1.4"/>' % (
        f(x + 5.5), f(314 - h), f(x + 7), f(318 - h), f(x + 5.5), f(322 - h), c))
    tb.append('<path d="M%s %sL%s %s" stroke="#2a1a0e" stroke-width="1.6" stroke-linecap="round"/>' % (f(x), f(312 - h), f(x + 0.8), f(306 - h)))
for i, x in enumerate(xs):
    x = TABLE_CX + (x - TABLE_CX) * 1.1
    # the empty low stand: a round bronze dish on a short foot
    tb.append('<path d="M%s 367L%s 361L%s 361L%s 367Z" fill="url(#bronze)" stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>' % (
        f(x - 5), f(x - 2.5), f(x + 2.5), f(x + 5), OUT1))
    tb.append('<ellipse cx="%s" cy="360" rx="10.5" ry="3.6" fill="url(#bronze)" stroke="%s" stroke-width="1.6"/>' % (f(x), OUT1))
    tb.append('<ellipse cx="%s" cy="359.4" rx="6.8" ry="1.9" fill="#6e4418"/>' % f(x))
# moss on the table
tb.append('<path d="%s" fill="#4f7d3f"/>' % blob(TABLE_CX - 132, 370, 7, rng))
tb.append('<path d="%s" fill="#7fb069"/>' % blob(TABLE_CX - 134, 368, 3.5, rng))
add("".join(tb))

# ================================================================ plane 3: the pillars with their shields
PIL = [(66, 2, "I"), (170, 4, "II"), (630, 4, "III"), (734, 2, "IV")]
pr = random.Random(9)
for (cx_, col, num) in PIL:
    add('<ellipse cx="%s" cy="478" rx="52" ry="8" fill="#1d140c" fill-opacity="0.4"/>' % f(cx_ + 8))
    add(pillar("pl", cx_, 44, 482, 64, pr, sc=0.5))
    add(numeral_plaque("pl", cx_, 176, num, sc=0.5))
    add('<circle cx="%s" cy="196" r="2.4" fill="#b07a2a" stroke="%s" stroke-width="1.4"/>' % (f(cx_), OUT2))
    add('<g transform="translate(%s 240)">%s</g>' % (f(cx_), shield(col, "sh", sc=0.44, detail=False)))
# vines winding on the outer pillars
add(vine(vr, [(46, 470), (40, 420), (48, 360), (42, 300)], greens, lw=2.2))
add(vine(vr, [(756, 470), (760, 420), (752, 380), (758, 330)], greens, lw=2.2))

# the beam (architrave) across the front, carried by the pillars
add('<rect x="-5" y="-2" width="810" height="50" fill="url(#beam)" stroke="%s" stroke-width="2.5"/>' % OUT2)
fr = []
for i in range(26):
    x = 6 + i * 31
    fr.append("M%s 34C%s 14 %s 14 %s 24C%s 30 %s 30 %s 25" % (f(x), f(x + 3), f(x + 20), f(x + 18), f(x + 15), f(x + 8), f(x + 10)))
add('<path d="%s" fill="none" stroke="#4a4030" stroke-width="2.2" stroke-linecap="round"/>' % "".join(fr))
add('<path d="M0 6H800" stroke="#e6d6ac" stroke-width="1.3" stroke-opacity="0.5"/><path d="M0 42H800" stroke="#3a3226" stroke-width="2"/>')
# broken piece of the beam over the gap
add('<path d="M96 46L120 30L150 40L190 28L196 48Z" fill="#e9dcaa"/>')
add('<path d="M96 46L120 30L150 40L190 28L196 48" fill="none" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % OUT2)

# light falling in through the broken ceiling
add('<path d="M100 50L196 50L560 540L330 540Z" fill="url(#shaft)"/>')
add('<path d="M120 50L160 50L260 540L180 540Z" fill="url(#shaft)" fill-opacity="0.5"/>')

# ================================================================ foreground
ruin_kit.PREC = 0
fg = random.Random(21)
for x in [118, 452, 688]:
    add(vine(fg, [(x, 40), (x + 6, 70), (x - 4, 100), (x + 3, 110 + fg.uniform(0, 30))], ["#1f6b55", "#2d7d5e", "#3f8c5f"],
             lw=2.6, lsize=(12, 20), out=OUT2))
lbf = LeafBatch(stroke=OUT2, sw=1.6, rib="#7fb069")
for i in range(18):
    left = i % 2 == 0
    x = fg.uniform(0, 60) if left else fg.uniform(745, 800)
    lbf.add(x, 548, fg.uniform(-80, -30) if left else fg.uniform(-150, -100), fg.uniform(45, 75), fg.uniform(11, 16),
            fg.choice(["#0f3b3a", "#154a3f", "#1f6b55"]), curl=fg.uniform(-.25, .25))
for i in range(16):
    lbf.add(fg.uniform(0, 800), -8, fg.uniform(50, 130), fg.uniform(24, 40), fg.uniform(7, 11),
            fg.choice(["#0f3b3a", "#154a3f", "#1f6b55", "#2d7d5e"]), curl=fg.uniform(-.25, .25))
add(lbf.svg())
for i in range(3):
    add(fern(fg, fg.uniform(-10, 20), 545, fg.uniform(-70, -40), fg.uniform(70, 95), fg.choice(["#1f6b55", "#2d7d5e"]), n=7))
    add(fern(fg, fg.uniform(780, 805), 545, fg.uniform(-140, -115), fg.uniform(70, 95), fg.choice(["#1f6b55", "#2d7d5e"]), n=7))
ruin_kit.PREC = 1
add(ruin_kit.bar_strip())

# ================================================================ instances
inst = []
# ---- s05_Torch: an unlit torch in the bracket ring
to = ['<g id="s05_Torch" data-class="S05_TORCH" transform="translate(%s %s) rotate(-10)">' % (f(tx + 2), f(ty))]
# its shadow on the wall (light from the upper left)
to.append('<g transform="rotate(10)"><path d="M4 8C12 18 14 32 11 50" fill="none" stroke="#14100b" stroke-opacity="0.3" stroke-width="6" stroke-linecap="round"/></g>')
to.append('<path d="M-4 -30L4 -30L3.2 52Q0 56 -3.2 52Z" fill="url(#wood)" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % OUT1)
to.append('<path d="M-2.6 -26L-2 48" stroke="#e0b27a" stroke-width="1.2" stroke-opacity="0.75"/>')
to.append('<path d="M-2 14L1 18M0 34L2.5 37" stroke="#4a2c10" stroke-width="1"/>')
# the wrapped head: cloth soaked in pitch, bound with cord, a little charred on top
to.append('<path d="M-8 -30C-10 -40 -9 -52 -5 -58C-2 -62 3 -62 6 -58C10 -52 10 -40 8 -30Z" fill="url(#cloth)" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % OUT1)
to.append('<path d="M-5 -58C-2 -62 3 -62 6 -58C3 -56 -2 -56 -5 -58Z" fill="#2a2018"/>')
for y in (-50, -42, -34):
    to.append('<path d="M-9 %sQ0 %s 9 %s" fill="none" stroke="#c2a36a" stroke-width="1.8"/>' % (y + 2, y + 5, y))
to.append('<path d="M-7 -52C-8 -44 -8 -38 -6 -32" fill="none" stroke="#c9b89a" stroke-width="1.3" stroke-opacity="0.8"/>')
# the front half of the bracket ring, over the shaft
to.append('<g transform="rotate(10)"><path d="M-11 0A11 4.5 0 0 0 11 0" fill="none" stroke="%s" stroke-width="5.5"/>'
          '<path d="M-11 0A11 4.5 0 0 0 11 0" fill="none" stroke="#6d6c68" stroke-width="2.6"/></g>' % OUT2)
to.append('</g>')
inst.append("".join(to))

# ---- s05_Crystal: the opened compartment; frame 1 with the crystal, frame 2 empty
cr = ['<g id="s05_Crystal" data-class="S05_CRYSTAL" transform="translate(%s %s)">' % (f(COMP[0]), f(COMP[1]))]
# the recess (shared by both frames): a deep square niche where the carved panel was
cr.append('<rect x="-36" y="-39" width="72" height="78" rx="3" fill="#1a140e" stroke="%s" stroke-width="2.5"/>' % OUT2)
cr.append('<path d="M-32 -35H32L24 -27H-24Z" fill="#2a231a"/>')
cr.append('<path d="M-32 -35L-24 -27V25L-32 35Z" fill="#241d15"/>')
cr.append('<path d="M32 -35L24 -27V25L32 35Z" fill="#5a4e3c"/>')
cr.append('<path d="M-32 35L-24 25H24L32 35Z" fill="#6e604a"/>')
cr.append('<rect x="-24" y="-27" width="48" height="52" fill="url(#recessBack)"/>')
cr.append('<path d="M-36 -39H36V39H-36Z" fill="none" stroke="%s" stroke-width="2.5"/>' % OUT2)
cr.append('<path d="M-38 -41H38" stroke="#e6d6ac" stroke-width="1.3" stroke-opacity="0.6"/>')
# a small stone pedestal in the niche
cr.append('<path d="M-10 28L-8 18H8L10 28Z" fill="#8c7a5b" stroke="%s" stroke-width="1.8" stroke-linejoin="round"/>' % OUT1)
cr.append('<ellipse cx="0" cy="18" rx="8" ry="2.4" fill="#b3a07a" stroke="%s" stroke-width="1.5"/>' % OUT1)
cr.append('<g data-frame="1" data-label="crystal">')
cr.append('<circle cx="0" cy="0" r="46" fill="url(#crysGlow)"/>')
cr.append('<path d="M0 -24L9 -8L6 17L-6 17L-9 -8Z" fill="url(#crysB)" stroke="#0e2f57" stroke-width="1.8" stroke-linejoin="round"/>')
cr.append('<path d="M0 -24L-9 -8L-6 17L-1 17L-2 -6Z" fill="url(#crysA)"/>')
cr.append('<path d="M0 -24L9 -8L2 -6Z" fill="#9fd4f8"/>')
cr.append('<path d="M-2 -6L2 -6L1 17" fill="none" stroke="#0e2f57" stroke-width="1" stroke-opacity="0.6"/>')
cr.append('<path d="M-5 -10L-3 8" stroke="#ffffff" stroke-width="1.6" stroke-linecap="round" stroke-opacity="0.85"/>')
cr.append('<path d="M12 -18l1.5 3.5l3.5 1.5l-3.5 1.5l-1.5 3.5l-1.5 -3.5l-3.5 -1.5l3.5 -1.5Z" fill="#ffffff" fill-opacity="0.9"/>')
cr.append('<path d="M-0 -24L9 -8L6 17L-6 17L-9 -8Z" fill="none" stroke="#0e2f57" stroke-width="1.8" stroke-linejoin="round"/>')
cr.append('</g>')
cr.append('<g data-frame="2" data-label="empty">')
cr.append('<ellipse cx="0" cy="17.6" rx="4" ry="1.2" fill="#2a231a"/>')
cr.append('</g>')
cr.append('</g>')
inst.append("".join(cr))

# ---- hotspots
taps = TapAreas()
taps.rect("hs_s05_Torch", tx - 34, ty - 72, 70, 134)
taps.rect("hs_s05_Crystal", COMP[0] - 44, COMP[1] - 46, 88, 92)
taps.rect("hs_cu_LeftPillars", 18, 60, 214, 410)
taps.rect("hs_cu_RightPillars", 578, 60, 206, 410)
taps.rect("hs_Puzzle04", TABLE_CX - 146, 278, 292, 168)

doc = Doc(inline_defs=True)
doc.defs = defs
doc.layer(bg)
doc.body.extend(inst)
doc.body.extend(taps.check())
out = doc.write("art/screens/scene05.svg")
print("wrote", os.path.normpath(out), os.path.getsize(out), "bytes")
