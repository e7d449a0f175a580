#!/usr/bin/env python3
"""Generates assets/art/screens/scene06.svg: the torch-lit hall of three doors under the floor tile.

Run from the repository root: python3 tools/artgen/scene06.py

Planes: the passages behind the doors (far), the back wall with its doors, panels and lamps
(middle), the floor with the old key, hanging roots and a pillar edge (near). Each door slab is
drawn between its passage and a copy of the wall above it, so a door raised by 120 slides in
behind the masonry.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paint_s06_s12 import Doc, blocks, cracks, flame, flame_defs, glow, leaf, smooth_open, f, bar_strip
from svgkit import TapAreas  # noqa: E402
import puzzle06
import puzzle_kit

INK, INK2 = "#2a1a0e", "#1d140c"
rng = random.Random(606)
doc = Doc("scene06: hall of three doors. Doors s06_Door1..3 (to the mooring, the mirror room, the machine "
          "room) slide up by 120 behind the wall; wall panels puzzle05..07 (frame 1 unsolved, 2 solved); "
          "lamps s06_Lamp1/2 (frame 1 burning, 2 unlit); the old key s06_RustyKey on the floor.")

FLOOR = 402.0                  # wall base / floor line
DOOR_TOP, DOOR_W = 236.0, 104.0
DOORS = [(112.0, "wave"), (356.0, "eye"), (592.0, "gear")]   # centres: to scene09, scene08, scene07
PANELS = {"puzzle05": (232.0, 276.0), "puzzle06": (474.0, 276.0), "puzzle07": (722.0, 276.0)}
LAMP1, LAMP2 = (232.0, 168.0), (722.0, 168.0)
KEY = (462.0, 478.0)

# ---------------------------------------------------------------- gradients
for gid, a, b in (("sA", "#9a8763", "#5a4d3c"), ("sB", "#8c7a5b", "#4a4238"), ("sC", "#a89270", "#62543f"),
                  ("sD", "#7a6a50", "#433a30")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
for gid, a, b in (("fA", "#7d6c52", "#4a4238"), ("fB", "#6e5f48", "#3e352b"), ("fC", "#8c7a5b", "#544838")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("ceil", 0, 0, 0, 70, [(0, "#1d140c"), (1, "#3a3128")])
doc.lg("floorBase", 0, FLOOR, 0, 540, [(0, "#5a4d3c"), (1, "#2e261d")])
doc.lg("jamb", 0, 0, 1, 0, [(0, "#c9b38a"), (0.45, "#8c7a5b"), (1, "#4a4238")], units="bbox")
doc.lg("lintel", 0, 0, 0, 1, [(0, "#c9b38a"), (1, "#6e5f48")], units="bbox")
doc.lg("slab", 0, 0, 1, 1, [(0, "#9c8862"), (0.5, "#6b5a42"), (1, "#3e342a")], units="bbox")
doc.lg("bronze", 0, 0, 1, 1, [(0, "#ffd98a"), (0.4, "#c08a3a"), (1, "#6b4420")], units="bbox")
doc.lg("iron", 0, 0, 1, 1, [(0, "#6a625a"), (1, "#231e1a")], units="bbox")
doc.lg("keyIron", 0, 0, 1, 1, [(0, "#c8bcaa"), (0.5, "#7a6e60"), (1, "#3a322a")], units="bbox")
doc.lg("pillar", 0, 0, 1, 0, [(0, "#6e5f48"), (0.3, "#4a4238"), (1, "#1d140c")], units="bbox")
doc.lg("frameStone", 0, 0, 1, 1, [(0, "#d2bd92"), (0.5, "#9a8763"), (1, "#5a4d3c")], units="bbox")
doc.lg("gold", 0, 0, 1, 1, [(0, "#fff0c0"), (0.45, "#f2b441"), (1, "#8a5a1e")], units="bbox")
doc.lg("beam", 0, 0, 0.4, 1, [(0, "#fff1c8", 0.34), (0.6, "#ffe7a8", 0.12), (1, "#ffe7a8", 0)], units="bbox")
doc.lg("darkTop", 0, 0, 0, 200, [(0, "#0b0705", 0.75), (1, "#0b0705", 0)])
doc.lg("darkBottom", 0, 470, 0, 540, [(0, "#0b0705", 0), (1, "#0b0705", 0.6)])
doc.lg("darkRight", 520, 0, 800, 0, [(0, "#0b0705", 0), (1, "#0b0705", 0.35)])
doc.rg("vign", 330, 270, 600, [(0, "#0b0705", 0), (0.45, "#0b0705", 0.1), (1, "#0b0705", 0.8)])
doc.rg("pool", 420, 490, 130, [(0, "#fff1c8", 0.3), (1, "#fff1c8", 0)],
       transform="translate(420 490) scale(1 0.3) translate(-420 -490)")
doc.rg("cornerDark", 0.5, 0.45, 0.5, [(0, "#07040a", 0.86), (0.55, "#07040a", 0.72), (1, "#07040a", 0)], units="bbox")
doc.rg("lampWarm", 0.5, 0.5, 0.5, [(0, "#ffd98a", 0.3), (0.4, "#f2b441", 0.12), (1, "#f2b441", 0)], units="bbox")
doc.lg("p07Sky", 0, 0, 0, 1, [(0, "#1b2440"), (0.3, "#5a4a80"), (0.5, "#e8a0a0"), (0.62, "#f2b441"), (1, "#f2b441")], units="bbox")
PASS_LIGHT = {"wave": ("#7fd0d0", "#1f6b55"), "eye": ("#e0e4f4", "#5a6a90"), "gear": ("#ffc060", "#a0401a")}
for kind, (hi, lo) in PASS_LIGHT.items():
    doc.rg("pl_" + kind, 0.5, 0.55, 0.6, [(0, hi, 0.95), (0.35, lo, 0.7), (1, "#0b0705", 0)], units="bbox")
flame_defs(doc)

# tile colours and marks shared with the sliding-tile puzzle
YEL, BLU, GRN, RED = "#f2b441", "#2e86de", "#27ae60", "#c0392b"
P05 = ["YYBYY", "YRGRY", "BG.GB", "YRGRY", "YYBYY"]

bg, over, mid, light, lamps, fg = [], [], [], [], [], []


# ---------------------------------------------------------------- plane 1: the far ends of the passages
def passage(kind, x0, w):
    """A short corridor seen through an open doorway, lit from its far end in the colour of where it leads."""
    y0, y1 = DOOR_TOP, FLOOR
    cx = x0 + w / 2
    s = ['<rect x="%s" y="%s" width="%s" height="%s" fill="#0b0705"/>' % (f(x0), f(y0), f(w), f(y1 - y0))]
    bx0, bx1, by0, by1 = cx - 22, cx + 22, y0 + 44, y1 - 44
    s.append('<rect x="%s" y="%s" width="44" height="%s" fill="url(#pl_%s)"/>' % (f(bx0), f(by0), f(by1 - by0), kind))
    # side walls, ceiling and floor converging on the far opening
    s.append('<path d="M%s %sL%s %sV%sL%s %sZ" fill="#2a2118"/>' % (f(x0), f(y0), f(bx0), f(by0), f(by1), f(x0), f(y1)))
    s.append('<path d="M%s %sL%s %sV%sL%s %sZ" fill="#17110c"/>' % (f(x0 + w), f(y0), f(bx1), f(by0), f(by1), f(x0 + w), f(y1)))
    s.append('<path d="M%s %sH%sL%s %sH%sZ" fill="#120d09"/>' % (f(x0), f(y0), f(x0 + w), f(bx1), f(by0), f(bx0)))
    s.append('<path d="M%s %sH%sL%s %sH%sZ" fill="#3a3026"/>' % (f(x0), f(y1), f(x0 + w), f(bx1), f(by1), f(bx0)))
    # steps down the corridor floor
    for k in range(1, 4):
        t = k / 4.0
        yy = y1 - (y1 - by1) * t
        xa = x0 + (bx0 - x0) * t
        xb = x0 + w + (bx1 - x0 - w) * t
        s.append('<path d="M%s %sH%s" stroke="#0b0705" stroke-width="2"/>' % (f(xa), f(yy), f(xb)))
    hi = PASS_LIGHT[kind][0]
    s.append('<path d="M%s %sH%sL%s %s" fill="none" stroke="%s" stroke-opacity="0.35" stroke-width="1.5"/>' % (
        f(bx0), f(by1), f(bx1), f(x0 + w - 6), f(y1 - 2), hi))
    if kind == "wave":      # water glinting at the far end
        s.append('<path d="M%s %sc4 -3 8 -3 12 0s8 3 12 0 8 -3 12 0" fill="none" stroke="#bff0ea" stroke-opacity="0.8" stroke-width="1.6"/>' % (f(bx0 + 4), f(by1 - 10)))
    elif kind == "eye":     # a glint of a mirror
        s.append('<path d="M%s %sl10 -26 6 0 -10 26Z" fill="#ffffff" fill-opacity="0.55"/>' % (f(cx - 6), f(by1 - 8)))
    else:                   # embers of the forge
        for (dx, dy) in ((-8, -14), (4, -22), (10, -10), (-2, -30)):
            s.append('<circle cx="%s" cy="%s" r="1.6" fill="#ffe2a0"/>' % (f(cx + dx), f(by1 + dy)))
    return "".join(s)


# ---------------------------------------------------------------- plane 2: the back wall
bg.append('<rect x="0" y="0" width="800" height="540" fill="#1d140c"/>')
wall = blocks(rng, 0, 52, 800, FLOOR, 44, 70, 120, ["url(#sA)", "url(#sB)", "url(#sC)", "url(#sD)", "url(#sB)"])
bg.append(wall)
bg.append(cracks(rng, 20, 110, 780, 380, 12))
streaks = []
for _ in range(14):
    x, y = rng.uniform(10, 790), rng.uniform(112, 200)
    streaks.append('<path d="M%s %sc2 20 -3 40 1 %s" stroke="#2a2118" stroke-opacity="0.35" stroke-width="%s" fill="none" stroke-linecap="round"/>'
                   % (f(x), f(y), f(rng.uniform(40, 110)), f(rng.uniform(3, 7))))
bg.append("".join(streaks))
# vault and the opening of the floor tile above, with daylight
bg.append('<path d="M0 0H800V46C700 58 620 62 400 62S100 58 0 46Z" fill="url(#ceil)"/>')
bg.append('<path d="M0 44C100 56 250 62 400 62S700 56 800 44V58C700 70 560 74 400 74S100 70 0 58Z" fill="#6e5f48" stroke="#1d140c" stroke-width="2.5"/>')
bg.append('<path d="M0 46C100 58 250 64 400 64S700 58 800 46" fill="none" stroke="#c9b38a" stroke-opacity="0.45" stroke-width="1.5"/>')
bg.append('<path d="M188 0H282L276 30H196Z" fill="#fff1c8" fill-opacity="0.9" stroke="#1d140c" stroke-width="3"/>')
bg.append('<path d="M196 30H276L280 44H192Z" fill="#4a4238" stroke="#1d140c" stroke-width="2"/>')
# carved frieze
fr = ['<rect x="0" y="84" width="800" height="22" fill="#8c7a5b" stroke="#1d140c" stroke-width="2"/>',
      '<path d="M0 86H800" stroke="#e8d3a8" stroke-opacity="0.45" stroke-width="1.5"/>']
fr.append('<path d="%s" fill="none" stroke="#4a3a26" stroke-width="2.2" stroke-linejoin="round"/>'
          % "".join("M%d 101l10 -12 10 12 10 -12 10 12" % i for i in range(0, 800, 40)))
fr.append('<path d="%s" stroke="#f2b441" stroke-opacity="0.6" stroke-width="4" stroke-linecap="round"/>'
          % "".join("M%d 95h0" % (i + 20) for i in range(0, 800, 40)))
bg.append("".join(fr))
# plinth
bg.append('<rect x="0" y="%s" width="800" height="12" fill="#5a4d3c" stroke="#1d140c" stroke-width="2"/>' % f(FLOOR - 8))
bg.append('<path d="M0 %sH800" stroke="#c9b38a" stroke-opacity="0.4" stroke-width="1.5"/>' % f(FLOOR - 6))
# floor
bg.append('<rect x="0" y="%s" width="800" height="%s" fill="url(#floorBase)"/>' % (f(FLOOR + 4), f(540 - FLOOR - 4)))
VP = (400.0, 150.0)
ys = [FLOOR + 4, 424, 450, 484, 540]
quads = []
for i in range(len(ys) - 1):
    ya, yb = ys[i], ys[i + 1]
    for j in range(-6, 14):
        off = 55 if i % 2 else 0

        def at(x, y):
            return VP[0] + (x - VP[0]) * (y - VP[1]) / (FLOOR - VP[1]) * 0.55
        X0, X1 = j * 110 + off - 120, j * 110 + 110 + off - 120
        q = [at(X0, ya), at(X1, ya), at(X1, yb), at(X0, yb)]
        if max(q) < -20 or min(q) > 820:
            continue
        quads.append('<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="url(#%s)"/>' % (
            f(q[0] + 1.5), f(ya + 1.5), f(q[1] - 1.5), f(ya + 1.5), f(q[2] - 1.5), f(yb - 1.5), f(q[3] + 1.5), f(yb - 1.5),
            rng.choice(["fA", "fB", "fC", "fA"])))
bg.append('<g stroke="#1d140c" stroke-width="1.8">%s</g>' % "".join(quads))
# rubble, a fallen block and a broken pot
bg.append('<path d="M628 474l34 -10 30 6 6 24 -38 8 -30 -6Z" fill="url(#sD)" stroke="#2a1a0e" stroke-width="2.5"/>')
bg.append('<path d="M632 474l30 -8 28 6" fill="none" stroke="#c9b38a" stroke-opacity="0.5" stroke-width="1.5"/>')
for (cx, cy, r) in ((606, 500, 7), (712, 502, 9), (150, 470, 6), (170, 478, 4), (540, 514, 5), (90, 500, 8)):
    bg.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#sB)" stroke="#2a1a0e" stroke-width="2"/>' % (cx, cy, f(r * 1.4), r))
bg.append('<path d="M256 470c-6 -16 2 -28 16 -30l16 0c14 2 22 14 16 30Z" fill="#8a5a2e" stroke="#2a1a0e" stroke-width="2.5"/>'
          '<path d="M262 446h36" stroke="#2a1a0e" stroke-width="2"/><path d="M264 462c4 -6 12 -8 20 -8" fill="none" stroke="#d8a870" stroke-opacity="0.6" stroke-width="1.5"/>'
          '<path d="M300 476l12 -6 8 6 -6 6Z" fill="#7a4e28" stroke="#2a1a0e" stroke-width="2"/>')

# passages and door frames
for (cx, kind) in DOORS:
    x0 = cx - DOOR_W / 2
    bg.append(passage(kind, x0, DOOR_W))
    # a dark rim just inside the opening, where the slab runs in its groove
    bg.append('<rect x="%s" y="%s" width="%s" height="%s" fill="none" stroke="#0b0705" stroke-width="3"/>' % (
        f(x0 + 1.5), f(DOOR_TOP), f(DOOR_W - 3), f(FLOOR - DOOR_TOP)))


# ---------------------------------------------------------------- the doors (instances)
def emblem(kind, cx, cy):
    g = '<g transform="translate(%s %s)" fill="none" stroke="#2a1a0e" stroke-width="3" stroke-linecap="round">' % (f(cx), f(cy))
    g += '<circle r="24" fill="url(#bronze)" stroke="#2a1a0e" stroke-width="2.5"/><circle r="18" stroke="#6b4420" stroke-width="1.5"/>'
    if kind == "wave":
        g += '<path d="M-13 -4c4 -6 8 -6 12 0s8 6 12 0"/><path d="M-13 7c4 -6 8 -6 12 0s8 6 12 0"/>'
    elif kind == "eye":
        g += '<path d="M-14 0C-7 -9 7 -9 14 0C7 9 -7 9 -14 0Z"/><circle r="4" fill="#2a1a0e"/>'
    else:
        g += '<circle r="7"/>'
        for i in range(8):
            a = math.radians(i * 45)
            g += '<path d="M%s %sL%s %s"/>' % (f(8 * math.cos(a)), f(8 * math.sin(a)), f(14 * math.cos(a)), f(14 * math.sin(a)))
    g += '<path d="M-17 -14A22 22 0 0 1 10 -20" stroke="#fff1c8" stroke-opacity="0.6" stroke-width="2"/>'
    return g + "</g>"


doors = []
for n, (cx, kind) in enumerate(DOORS, 1):
    h = FLOOR - DOOR_TOP + 4
    w = DOOR_W + 4
    d = ['<g id="s06_Door%d" data-class="S06_DOOR%d" transform="translate(%s %s)">' % (n, n, f(cx), f(DOOR_TOP))]
    d.append('<rect x="%s" y="-4" width="%s" height="%s" fill="url(#slab)" stroke="#2a1a0e" stroke-width="3"/>' % (f(-w / 2), f(w), f(h)))
    for k in (1, 2, 3):
        d.append('<path d="M%s %sH%s" stroke="#2a1a0e" stroke-opacity="0.55" stroke-width="2"/>' % (f(-w / 2), f(-4 + k * h / 4), f(w / 2)))
    d.append('<path d="M0 -4V%s" stroke="#2a1a0e" stroke-opacity="0.35" stroke-width="2"/>' % f(h - 4))
    d.append('<path d="M%s -1H%sM%s -1V%s" stroke="#e8d3a8" stroke-opacity="0.5" stroke-width="2"/>' % (f(-w / 2 + 3), f(w / 2 - 3), f(-w / 2 + 3), f(h - 8)))
    # bronze bands with rivets
    for by in (18, h - 30):
        d.append('<rect x="%s" y="%s" width="%s" height="9" fill="url(#bronze)" stroke="#2a1a0e" stroke-width="2"/>' % (f(-w / 2 + 2), f(by), f(w - 4)))
        d.append("".join('<circle cx="%s" cy="%s" r="1.6" fill="#4a2c12"/>' % (f(x), f(by + 4.5)) for x in range(int(-w / 2 + 10), int(w / 2 - 4), 14)))
    d.append(emblem(kind, 0, 72))
    # a lifting ring and the worn bottom edge
    d.append('<circle cx="0" cy="%s" r="7" fill="none" stroke="#2a1a0e" stroke-width="4.5"/><circle cx="0" cy="%s" r="7" fill="none" stroke="#8a7a66" stroke-width="2"/>' % (f(h - 48), f(h - 48)))
    d.append('<path d="M%s %sH%s" stroke="#1d140c" stroke-width="3"/>' % (f(-w / 2), f(h - 6), f(w / 2)))
    d.append('</g>')
    doors.append("".join(d))

# the wall over each doorway, drawn above the slab so a raised door hides behind it
clip = "".join('<rect x="%s" y="108" width="%s" height="%s"/>' % (f(cx - DOOR_W / 2 - 4), f(DOOR_W + 8), f(DOOR_TOP - 108)) for cx, _ in DOORS)
doc.d('<clipPath id="overDoor">%s</clipPath>' % clip)
over.append('<g clip-path="url(#overDoor)">%s</g>' % wall)
for (cx, kind) in DOORS:
    x0 = cx - DOOR_W / 2
    for jx in (x0 - 16, x0 + DOOR_W):
        over.append('<rect x="%s" y="%s" width="16" height="%s" fill="url(#jamb)" stroke="#1d140c" stroke-width="2.5"/>' % (
            f(jx), f(DOOR_TOP - 4), f(FLOOR - DOOR_TOP + 4)))
        for k in range(1, 5):
            over.append('<path d="M%s %sh16" stroke="#1d140c" stroke-width="1.6"/>' % (f(jx), f(DOOR_TOP - 4 + k * (FLOOR - DOOR_TOP + 4) / 5)))
    over.append('<rect x="%s" y="%s" width="%s" height="30" rx="2" fill="url(#lintel)" stroke="#1d140c" stroke-width="2.5"/>' % (
        f(x0 - 24), f(DOOR_TOP - 30), f(DOOR_W + 48)))
    over.append('<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="url(#sC)" stroke="#1d140c" stroke-width="2.5"/>' % (
        f(cx - 15), f(DOOR_TOP - 38), f(cx + 15), f(DOOR_TOP - 38), f(cx + 10), f(DOOR_TOP - 2), f(cx - 10), f(DOOR_TOP - 2)))
    over.append('<path d="M%s %sh%s" stroke="#e8d3a8" stroke-opacity="0.5" stroke-width="1.5"/>' % (f(x0 - 22), f(DOOR_TOP - 28), f(DOOR_W + 44)))
    # the door's sign carved in the keystone, so the way is known before it opens
    over.append('<g transform="translate(%s %s) scale(0.42)">%s</g>' % (f(cx), f(DOOR_TOP - 20), emblem(kind, 0, 0)))


# ---------------------------------------------------------------- the wall panels (instances)
def panel_frame(w, h, lit=False):
    s = ['<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="#1d140c" fill-opacity="0.5" transform="translate(4 5)"/>' % (f(-w / 2 - 8), f(-h / 2 - 8), f(w + 16), f(h + 16))]
    s.append('<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="url(#frameStone)" stroke="%s" stroke-width="2.5"/>' % (f(-w / 2 - 8), f(-h / 2 - 8), f(w + 16), f(h + 16), INK))
    s.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#1a120c" stroke="%s" stroke-width="%s"/>' % (
        f(-w / 2 - 2), f(-h / 2 - 2), f(w + 4), f(h + 4), "#ffd98a" if lit else "#8a5a1e", "2.5" if lit else "2"))
    s.append('<path d="M%s %sH%sM%s %sV%s" stroke="#fff1c8" stroke-opacity="0.55" stroke-width="1.5"/>' % (
        f(-w / 2 - 6), f(-h / 2 - 6), f(w / 2 + 6), f(-w / 2 - 6), f(-h / 2 - 6), f(h / 2 + 6)))
    for (sx, sy) in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        s.append('<circle cx="%s" cy="%s" r="2.6" fill="url(#gold)" stroke="%s" stroke-width="1"/>' % (f(sx * (w / 2 + 4)), f(sy * (h / 2 + 4)), INK))
    return "".join(s)


def p05_tile(kind, x, y, c):
    """One tile of the colour pattern: colour plus its own mark (ring, wave, leaf, diamond)."""
    col = {"Y": YEL, "B": BLU, "G": GRN, "R": RED}[kind]
    s = '<rect x="%s" y="%s" width="%s" height="%s" rx="1.5" fill="%s" stroke="%s" stroke-width="1.2"/>' % (f(x + 0.8), f(y + 0.8), f(c - 1.6), f(c - 1.6), col, INK)
    m = c / 2
    if kind == "Y":
        s += '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#fff0c0" stroke-width="1.4"/>' % (f(x + m), f(y + m), f(c * 0.22))
    elif kind == "B":
        s += '<path d="M%s %sc2 -2.5 4 -2.5 6 0s4 2.5 6 0" fill="none" stroke="#e8f4ff" stroke-width="1.4" stroke-linecap="round"/>' % (f(x + m - 6), f(y + m))
    elif kind == "G":
        s += '<path d="M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" fill="#bff0c8" stroke="none"/>' % (
            f(x + m - 4), f(y + m + 4), f(x + m - 4), f(y + m - 2), f(x + m), f(y + m - 4), f(x + m + 4), f(y + m - 4),
            f(x + m + 4), f(y + m + 2), f(x + m), f(y + m + 4), f(x + m - 4), f(y + m + 4))
    else:
        s += '<path d="M%s %sl%s %sl%s %sl%s %sZ" fill="#ffd0c8"/>' % (f(x + m), f(y + m - 4.5), f(3.5), f(4.5), f(-3.5), f(4.5), f(-3.5), f(-4.5))
    s += '<path d="M%s %sh%s" stroke="#ffffff" stroke-opacity="0.35" stroke-width="1"/>' % (f(x + 2), f(y + 2), f(c - 4))
    return s


def panel05(solved):
    c = 15.0
    w = h = 5 * c
    s = [panel_frame(w, h, solved)]
    for r, row in enumerate(P05):
        for k, ch in enumerate(row):
            x, y = -w / 2 + k * c, -h / 2 + r * c
            if ch == ".":
                s.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#0b0705"/>' % (f(x + 0.8), f(y + 0.8), f(c - 1.6), f(c - 1.6)))
                if solved:   # the keyhole the finished pattern uncovers
                    s.append('<circle cx="0" cy="-1.5" r="3" fill="url(#gold)" stroke="%s" stroke-width="0.8"/>'
                             '<path d="M-1.6 0L1.6 0L2.6 5.5H-2.6Z" fill="url(#gold)" stroke="%s" stroke-width="0.8"/>' % (INK, INK))
                else:
                    s.append('<circle cx="0" cy="0" r="4" fill="none" stroke="#8a5a1e" stroke-width="1.2"/>')
            else:
                s.append(p05_tile(ch, x, y, c))
    if solved:
        s.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#ffd98a" fill-opacity="0.12"/>' % (f(-w / 2), f(-h / 2), f(w), f(h)))
    return "".join(s)


def lion_picture(w, h):
    """The picture of puzzle06 itself, painted once there, shrunk into a w x h box around 0."""
    k = w / (puzzle06.X1 - puzzle06.X0)
    cx, cy = (puzzle06.X0 + puzzle06.X1) / 2, (puzzle06.Y0 + puzzle06.Y1) / 2
    return '<use href="#p06Art" transform="scale(%g) translate(%g %g)"/>' % (k, -cx, -cy)


def panel06(solved):
    c = 14.0
    w, h = 6 * c, 5 * c
    s = [panel_frame(w, h, solved), '<g clip-path="url(#p06Pic)">%s</g>' % lion_picture(w, h)]
    grid = "".join("M%s %sV%s" % (f(-w / 2 + k * c), f(-h / 2), f(h / 2)) for k in range(1, 6))
    grid += "".join("M%s %sH%s" % (f(-w / 2), f(-h / 2 + k * c), f(w / 2)) for k in range(1, 5))
    s.append('<path d="%s" stroke="#1d140c" stroke-opacity="%s" stroke-width="1"/>' % (grid, "0.25" if solved else "0.6"))
    if not solved:   # the seventeenth piece is missing: an empty socket with the lion-paw mark
        x, y = -w / 2 + 4 * c, -h / 2 + 2 * c
        s.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#0b0705" stroke="#8a5a1e" stroke-width="1"/>' % (f(x), f(y), f(c), f(c)))
        px, py = x + c / 2, y + c / 2 + 1.5
        s.append('<ellipse cx="%s" cy="%s" rx="2.6" ry="2.1" fill="#8a5a1e"/>' % (f(px), f(py)))
        for (dx, dy) in ((-3.2, -3), (-1.1, -4.4), (1.1, -4.4), (3.2, -3)):
            s.append('<circle cx="%s" cy="%s" r="1" fill="#8a5a1e"/>' % (f(px + dx), f(py + dy)))
    else:
        s.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#ffd98a" fill-opacity="0.1"/>' % (f(-w / 2), f(-h / 2), f(w), f(h)))
    return "".join(s)


doc.d('<clipPath id="p06Pic"><rect x="-42" y="-35" width="84" height="70"/></clipPath>')
# Panel 6 shows the lion picture of puzzle06, so its painting comes from there.
p06 = puzzle_kit.Doc("")
puzzle06.painting(p06)
doc.defs.extend(p06.defs)
P07_TURNS = [1, 3, 0, 2, 1, 2, 0, 3, 1, 3, 3, 1, 2, 0, 2, 0, 2, 1, 3, 1, 2, 3, 1, 0, 3]


def p07_picture(c):
    """The rotating tiles' picture in small: a stepped temple before the rising sun, palms on
    either side, the lake below, the moon in the night sky at the upper left."""
    w = 5 * c
    h = w / 2
    s = ['<rect x="%s" y="%s" width="%s" height="%s" fill="url(#p07Sky)"/>' % (f(-h), f(-h), f(w), f(w))]
    s.append('<path d="M-29 -27A5 5 0 1 0 -22 -21A4 4 0 1 1 -29 -27Z" fill="#fff1c8"/>')
    for (x, y) in ((-12, -30), (6, -28), (24, -31), (-30, -14), (28, -22)):
        s.append('<circle cx="%s" cy="%s" r="0.7" fill="#ffffff"/>' % (x, y))
    s.append('<circle cx="0" cy="-5" r="11" fill="#ffe9a8" stroke="#f2b441" stroke-width="1.2"/>')
    s.append('<path d="M-30 -10c3 -4 9 -4 12 -1c3 -3 8 -2 9 1ZM10 -12c3 -4 9 -4 12 -1c3 -3 7 -2 8 1Z" fill="#f2b8a8"/>')
    s.append('<path d="M-35 4L-22 -6L-12 0L0 -8L12 0L24 -7L35 2V12H-35Z" fill="#6a4a80"/>')
    s.append('<path d="M-35 6C-26 2 -18 4 -10 6S8 8 16 5 30 3 35 5V22H-35Z" fill="#1f6b55"/>')
    for (x, y, r) in ((-30, 8, 4), (-22, 7, 3.5), (22, 7, 3.5), (30, 9, 4), (-14, 10, 3), (14, 10, 3)):
        s.append('<circle cx="%s" cy="%s" r="%s" fill="#2d7d5e"/>' % (x, y, r))
    # the stepped temple with its shrine and star door
    for k in range(5):
        sw = 40 - k * 7
        y = 20 - k * 4
        s.append('<rect x="%s" y="%s" width="%s" height="4" fill="#d8c49a" stroke="#2a1a0e" stroke-width="0.6"/>' % (f(-sw / 2), f(y - 4), f(sw)))
    s.append('<path d="M-2.5 20V3H2.5V20Z" fill="#b09a74" stroke="#2a1a0e" stroke-width="0.5"/>')
    s.append('<path d="M-6 -1H6V-6L0 -10L-6 -6Z" fill="#d8c49a" stroke="#2a1a0e" stroke-width="0.7"/>')
    s.append('<path d="M-1.8 -1V-4.6H1.8V-1Z" fill="#2a1a0e"/><circle cx="0" cy="-2.8" r="0.8" fill="#f2b441"/>')
    # palms
    for sx in (-1, 1):
        s.append('<path d="M%s 24C%s 12 %s 2 %s -6" fill="none" stroke="#5a3a1a" stroke-width="1.8"/>' % (
            f(sx * 28), f(sx * 27), f(sx * 24), f(sx * 19)))
        for ang in (200, 240, 300, 340, 20):
            a = math.radians(ang if sx > 0 else 180 - ang)
            s.append('<path d="M%s -6q%s %s %s %s" fill="none" stroke="#1f6b55" stroke-width="2" stroke-linecap="round"/>' % (
                f(sx * 19), f(5 * math.cos(a)), f(5 * math.sin(a) - 2), f(9 * math.cos(a)), f(9 * math.sin(a) + 2)))
    # the lake, the sun's path on it, reeds at the edges
    s.append('<path d="M-35 22H35V35H-35Z" fill="#3d6a9a"/>')
    s.append('<path d="M-5 25h10M-4 28h8M-3 31h6" stroke="#ffd98a" stroke-width="1.2"/>')
    s.append('<path d="M-33 35v-8M-31 35v-6M31 35v-7M33 35v-5" stroke="#2d7d5e" stroke-width="1"/>')
    return "".join(s)


def panel07(solved):
    c = 14.0
    w = 5 * c
    s = [panel_frame(w, w, solved)]
    pic = p07_picture(c)
    for r in range(5):
        for k in range(5):
            x, y = -w / 2 + k * c, -w / 2 + r * c
            cid = "p07c%d" % (r * 5 + k)
            if not solved:
                doc.d('<clipPath id="%s"><rect x="%s" y="%s" width="%s" height="%s"/></clipPath>' % (cid, f(x), f(y), f(c), f(c)))
                turn = 90 * P07_TURNS[r * 5 + k]
                s.append('<g transform="rotate(%d %s %s)"><g clip-path="url(#%s)">%s</g></g>' % (turn, f(x + c / 2), f(y + c / 2), cid, pic))
    if solved:
        s.append(pic)
    grid = "".join("M%s %sV%s" % (f(-w / 2 + k * c), f(-w / 2), f(w / 2)) for k in range(1, 5))
    grid += "".join("M%s %sH%s" % (f(-w / 2), f(-w / 2 + k * c), f(w / 2)) for k in range(1, 5))
    s.append('<path d="%s" stroke="#1d140c" stroke-opacity="%s" stroke-width="1.1"/>' % (grid, "0.3" if solved else "0.75"))
    if solved:
        s.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#ffd98a" fill-opacity="0.1"/>' % (f(-w / 2), f(-w / 2), f(w), f(w)))
    return "".join(s)


PAINT = {"puzzle05": panel05, "puzzle06": panel06, "puzzle07": panel07}
for name, (px, py) in PANELS.items():
    mid.append('<g id="%s" data-class="%s" transform="translate(%s %s)"><g data-frame="1" data-label="unsolved">%s</g>'
               '<g data-frame="2" data-label="solved">%s</g></g>' % (name, name.upper(), f(px), f(py), PAINT[name](False), PAINT[name](True)))

# ---------------------------------------------------------------- the old iron key on the floor
k = ['<g id="s06_RustyKey" data-class="S06_RUSTYKEY" transform="translate(%s %s) rotate(-18)">' % (f(KEY[0]), f(KEY[1]))]
k.append('<ellipse cx="4" cy="7" rx="34" ry="6" fill="#0b0705" fill-opacity="0.4"/>')
k.append('<circle cx="-30" cy="0" r="11" fill="url(#keyIron)" stroke="%s" stroke-width="2"/>' % INK)
# the bow's four round holes around a cross, as on the key's picture in the bar
for (dx, dy) in ((0, -5), (5, 0), (0, 5), (-5, 0)):
    k.append('<circle cx="%s" cy="%s" r="2.6" fill="#1d140c"/>' % (f(-30 + dx), f(dy)))
k.append('<circle cx="-30" cy="0" r="1.8" fill="#8a7a66"/>')
k.append('<path d="M-19 -3H22V3H-19Z" fill="url(#keyIron)" stroke="%s" stroke-width="2"/>' % INK)
k.append('<path d="M12 3V13H15V9H18V13H22V3Z" fill="url(#keyIron)" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % INK)
k.append('<path d="M-20 -5H-16V5H-20Z" fill="#4a403a" stroke="%s" stroke-width="1.2"/>' % INK)
# rust patches and the light on its upper edge
for (x, y, r) in ((-36, -5, 2.6), (-24, 6, 2.2), (2, 0, 2), (16, 8, 1.8)):
    k.append('<circle cx="%s" cy="%s" r="%s" fill="#a0522a" fill-opacity="0.85"/>' % (f(x), f(y), f(r)))
k.append('<path d="M-38 -6A10 10 0 0 1 -26 -10M-14 -1.5H20" fill="none" stroke="#fff6e0" stroke-opacity="0.85" stroke-width="1.6" stroke-linecap="round"/>')
k.append('<path d="M-40 -14l1.6 3.6 3.6 1.6 -3.6 1.6 -1.6 3.6 -1.6 -3.6 -3.6 -1.6 3.6 -1.6Z" fill="#fff6e0"/>')
k.append('</g>')
mid.append("".join(k))

# ---------------------------------------------------------------- light over the room (no taps)
light.append('<rect x="0" y="0" width="800" height="540" fill="url(#darkTop)"/>')
light.append('<rect x="0" y="0" width="800" height="540" fill="url(#darkRight)"/>')
light.append(glow(doc, "glowL1", LAMP1[0], LAMP1[1] + 10, 250, "#f2b441", 0.4))
light.append(glow(doc, "glowDoor", 356, 330, 360, "#f28c28", 0.12))
light.append('<path d="M192 30H278L520 520H320Z" fill="url(#beam)"/>')
light.append('<ellipse cx="420" cy="490" rx="130" ry="40" fill="url(#pool)"/>')
light.append("".join('<circle cx="%s" cy="%s" r="%s" fill="#fff1c8" fill-opacity="%s"/>' % (
    f(rng.uniform(230, 440)), f(rng.uniform(60, 480)), f(rng.uniform(0.8, 1.8)), "%.2f" % rng.uniform(0.3, 0.7)) for _ in range(20)))
light.append('<rect x="0" y="0" width="800" height="540" fill="url(#darkBottom)"/>')
light.append('<rect x="0" y="0" width="800" height="540" fill="url(#vign)"/>')
light.append('<rect x="0" y="0" width="800" height="540" fill="#c46a1e" fill-opacity="0.08"/>')


# ---------------------------------------------------------------- the lamps (instances, above the shade)
def lamp_body():
    s = ['<g stroke="#1d140c" stroke-width="2.5" stroke-linejoin="round">']
    s.append('<rect x="-9" y="10" width="18" height="32" rx="3" fill="url(#iron)"/>')
    s.append('<circle cx="0" cy="20" r="2" fill="#8a837a" stroke-width="1"/><circle cx="0" cy="34" r="2" fill="#8a837a" stroke-width="1"/>')
    s.append('<path d="M0 30C0 22 0 16 0 8" fill="none" stroke="#3a322b" stroke-width="5"/>')
    s.append('<path d="M-22 0L22 0C20 12 10 16 0 16C-10 16 -20 12 -22 0Z" fill="url(#bronze)"/>')
    s.append('<ellipse cx="0" cy="0" rx="22" ry="5" fill="#3a2410"/>')
    s.append('<path d="M-18 4C-14 10 -6 12 2 12" fill="none" stroke="#fff1c8" stroke-opacity="0.6" stroke-width="1.5"/>')
    s.append('</g>')
    return "".join(s)


def lamp(name, x, y, dark_corner):
    s = ['<g id="%s" data-class="S06_LAMP" transform="translate(%s %s)">' % (name, f(x), f(y))]
    s.append('<g data-frame="1" data-label="burning">')
    s.append('<ellipse cx="0" cy="-6" rx="120" ry="110" fill="url(#lampWarm)"/>')
    s.append(lamp_body())
    s.append(flame(0, 0, 0.9))
    s.append('<circle cx="0" cy="-18" r="16" fill="#ffd98a" fill-opacity="0.18"/>')
    s.append('</g>')
    s.append('<g data-frame="2" data-label="unlit">')
    if dark_corner:   # the corner stays in the dark until this lamp is lit
        s.append('<rect x="-150" y="-150" width="240" height="330" fill="url(#cornerDark)"/>')
    s.append(lamp_body())
    s.append('<path d="M0 -1c2 -4 -1 -7 1 -10" stroke="#1d140c" stroke-width="2.5" fill="none" stroke-linecap="round"/>')
    s.append('<path d="M2 -14c4 -6 -2 -10 2 -18" stroke="#8a837a" stroke-opacity="0.35" stroke-width="2" fill="none" stroke-linecap="round"/>')
    s.append('<path d="M-20 -1A22 5 0 0 1 8 -5" fill="none" stroke="#ffd98a" stroke-opacity="0.6" stroke-width="1.5"/>')
    s.append('</g></g>')
    return "".join(s)


lamps.append(lamp("s06_Lamp1", LAMP1[0], LAMP1[1], False))
lamps.append(lamp("s06_Lamp2", LAMP2[0], LAMP2[1], True))

# ---------------------------------------------------------------- plane 3: foreground (no taps)
roots = []
for (x, l, w) in ((168, 130, 5), (196, 80, 3.5), (300, 110, 4), (314, 64, 3), (520, 100, 4), (548, 56, 3), (664, 90, 4)):
    p = [(x, 0)]
    yy, xx = 0.0, float(x)
    while yy < l:
        yy += rng.uniform(18, 30)
        xx += rng.uniform(-8, 8)
        p.append((xx, yy))
    roots.append('<path d="%s" fill="none" stroke="#2a1a0e" stroke-width="%s" stroke-linecap="round"/>' % (smooth_open(p), f(w + 2.5)))
    roots.append('<path d="%s" fill="none" stroke="#6b5638" stroke-width="%s" stroke-linecap="round"/>' % (smooth_open(p), f(w)))
    for j in range(1, len(p) - 1, 2):
        px, py = p[j]
        roots.append('<path d="M%s %sq%s 8 %s 22" fill="none" stroke="#4a3a26" stroke-width="1.6" stroke-linecap="round"/>' % (
            f(px), f(py), f(rng.uniform(-10, 10)), f(rng.uniform(-12, 12))))
fg.append("".join(roots))
for (cx, cy, a) in ((350, 522, -20), (372, 510, 30), (520, 528, 160), (404, 530, 80)):
    fg.append(leaf(cx, cy, 18, 5, a, "#1f6b55", "#1d140c", 1.5))
fg.append('<path d="M0 0H34V540H0Z" fill="url(#pillar)" stroke="#1d140c" stroke-width="2.5"/>')
fg.append('<path d="M' + "".join("0 %dH34M" % y for y in range(60, 540, 70)) + '0 0" stroke="#1d140c" stroke-width="2"/>')
fg.append('<path d="M33 0V540" stroke="#e8c890" stroke-opacity="0.45" stroke-width="2"/>')
fg.append('<path d="M0 0H800V24C640 10 520 6 400 6S160 10 0 24Z" fill="#0b0705" fill-opacity="0.85"/>')


# ---------------------------------------------------------------- tap areas
taps = TapAreas()
for n, (cx, _) in enumerate(DOORS, 1):
    taps.rect("hs_s06_Door%d" % n, cx - DOOR_W / 2, DOOR_TOP, DOOR_W, FLOOR - DOOR_TOP)
for name, (px, py) in PANELS.items():
    taps.rect("hs_P" + name[1:], px - 48, py - 46, 96, 92)
taps.rect("hs_s06_Lamp1", LAMP1[0] - 34, LAMP1[1] - 56, 68, 100)
taps.rect("hs_s06_Lamp2", LAMP2[0] - 34, LAMP2[1] - 56, 68, 100)
taps.rect("hs_s06_RustyKey", KEY[0] - 46, KEY[1] - 32, 92, 64)

# ---------------------------------------------------------------- write
doc.layer(bg)
doc.body.extend(doors)
doc.paint_layer(over)
doc.body.extend(mid)
doc.paint_layer(light)
doc.body.extend(lamps)
doc.paint_layer(fg)
# the strip under the bar, over anything painted past the play area
doc.add('<g pointer-events="none">')
bar_strip(doc)
doc.add("</g>")
doc.body.extend(taps.check())
print("wrote", doc.render("assets/art/screens/scene06.svg"))
