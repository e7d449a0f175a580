#!/usr/bin/env python3
"""Generates assets/art/screens/scene12.svg: the golden final chamber.

Back to front: the way out behind the doors (`s12_Exit`), the two door leaves (they slide 300 apart
into pockets behind the wall), the stone wall with its doorway and, under the lion, the niche the
lion leaves once the quiz is won (its four stars lit), the lion relief on its carved panel
(`s12_Lion`, five frames: 0 to 4 of its star gems lit, one per right answer), the numeral tablet
with ten symbol tiles (their sockets stay when a tile is hidden) and the plaque that shows a
number spelt tile by tile, the keyhole on the lion's plinth, the grime over lion and tablet
(`s12_Dust`), the light and the near plane, and the question panel that hangs down from above
(`s12_Question`, placed out of sight at y -150). Tap areas last.

Run from the repository root: python3 tools/artgen/scene12.py
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paint_s06_s12 import *  # noqa: F401,F403
import svgkit

rng = random.Random(12)
doc = Doc("scene12: the golden final chamber. Exit, doors, wall (no taps), lion, numeral tiles, dust, "
          "light (no taps), question panel (no taps, placed above the screen), tap areas.")

LION = (114, 248)       # centre of the lion's face
PANEL = (30, 152, 198, 392)   # the lion's carved panel (the lion's own frames cover it)
TAB = (602, 152, 778, 440)
SYMS = [("1", "I"), ("2", "II"), ("3", "III"), ("4", "IV"), ("5", "V"), ("10", "X"), ("50", "L"),
        ("100", "C"), ("500", "D"), ("1000", "M")]
# units down the left column, the great numerals down the right
POS = [(652 + (i // 5) * 76, 186 + (i % 5) * 46) for i in range(10)]
TILE_W, TILE_H = 60, 38
KEYHOLE = (114, 420)
GEMS = [(60 + i * 36, 362) for i in range(4)]

O = "#2a1a0e"
for gid, a, b in (("sA", "#a88e66", "#6e5840"), ("sB", "#967c58", "#5e4a36"), ("sC", "#b09670", "#7a6448")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("gold", 0, 0, 1, 1, [(0, "#fff0c0"), (0.35, "#f2b441"), (0.75, "#b07a22"), (1, "#6b4420")], units="bbox")
doc.lg("goldV", 0, 0, 1, 0, [(0, "#ffe7a8"), (0.35, "#f2b441"), (1, "#7a4e18")], units="bbox")
doc.lg("bronze", 0, 0, 1, 1, [(0, "#e8b860"), (0.45, "#b9802c"), (1, "#5e3c14")], units="bbox")
doc.lg("doorPanel", 0, 0, 1, 1, [(0, "#8a5a1e"), (0.6, "#a8742c"), (1, "#d49a46")], units="bbox")
doc.rg("passage", 0.5, 0.55, 0.75, [(0, "#fffbe8"), (0.35, "#ffe7a8"), (0.8, "#f2b441"), (1, "#b07a22")], units="bbox")
doc.lg("floorG", 0, 440, 0, 540, [(0, "#8c7a5b"), (1, "#3a3026")])
for gid, a, b in (("fA", "#a8936c", "#6a5a44"), ("fB", "#8c7a5b", "#4a4238")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("tablet", 0, 0, 1, 1, [(0, "#4a4238"), (1, "#241c15")], units="bbox")
doc.lg("pillar", 0, 0, 1, 0, [(0, "#e8d3a8"), (0.3, "#b8a27a"), (1, "#5a4d3c")], units="bbox")
doc.lg("nearPillar", 0, 0, 1, 0, [(0, "#5a4d3c"), (0.4, "#3a3026"), (1, "#1d140c")], units="bbox")
doc.lg("darkTop", 0, 0, 0, 170, [(0, "#1d140c", 0.65), (1, "#1d140c", 0)])
doc.rg("vign", 380, 260, 560, [(0, "#1d140c", 0), (0.55, "#1d140c", 0.1), (1, "#1d140c", 0.72)])
doc.lg("mane", 0, 0, 1, 1, [(0, "#f8d488"), (0.5, "#c08a34"), (1, "#6b4420")], units="bbox")
doc.lg("maneIn", 0, 0, 1, 1, [(0, "#ffe7a8"), (0.55, "#d49a36"), (1, "#8a5a1e")], units="bbox")
doc.lg("face", 0, 0, 1, 1, [(0, "#fff4d0"), (0.45, "#f2c060"), (1, "#a8701e")], units="bbox")
doc.lg("recess", 0, 0, 1, 1, [(0, "#241c15"), (1, "#5a4d3c")], units="bbox")
doc.rg("gemLit", 0.4, 0.35, 0.7, [(0, "#ffffff"), (0.35, "#ffe7a8"), (0.75, "#f2b441"), (1, "#c07a1a")], units="bbox")
doc.rg("gemDull", 0.4, 0.35, 0.7, [(0, "#8a6a3a"), (0.6, "#4a3620"), (1, "#2a1a0e")], units="bbox")
doc.rg("gemGlow", 0.5, 0.5, 0.5, [(0, "#fffbe8", 0.95), (0.35, "#ffd98a", 0.55), (1, "#f2b441", 0)], units="bbox")
# a ring of light round the mane, clear over the face
doc.rg("lionHalo", 0.5, 0.5, 0.5, [(0, "#fff1c8", 0), (0.62, "#fff1c8", 0), (0.8, "#ffd98a", 0.6), (1, "#ffd98a", 0)], units="bbox")
doc.rg("nicheGlow", 0.5, 0.45, 0.6, [(0, "#fffbe8", 0.9), (0.3, "#ffd98a", 0.55), (1, "#f2b441", 0)], units="bbox")
doc.lg("parch", 0, 0, 0, 1, [(0, "#fbf0d0"), (0.6, "#f0dcaa"), (1, "#d8bf84")], units="bbox")
doc.lg("shaft", 0, 0, 1, 1, [(0, "#fff6d8", 0.22), (1, "#fff6d8", 0)], units="bbox")
doc.lg("tile", 0, 0, 1, 1, [(0, "#fff0c0"), (0.4, "#f2b441"), (1, "#8a5a1e")], units="bbox")
doc.lg("tileFace", 0, 0, 0, 1, [(0, "#f6cc70"), (1, "#c89236")], units="bbox")
doc.lg("grime", 0, 0, 0, 1, [(0, "#76644a"), (0.6, "#5c4a36"), (1, "#42331f")], units="bbox")
flame_defs(doc)


# ================================================================== far: the way out behind the doors
doc.add('<rect x="0" y="0" width="800" height="540" fill="#3a2a18"/>')


def exit_passage():
    """s12_Exit, origin at the middle of the threshold: a bright hall with steps up to the star door."""
    s = '<g id="s12_Exit" data-class="S12_EXIT" transform="translate(400 442)">'
    s += '<rect x="-160" y="-322" width="320" height="322" fill="url(#passage)"/>'
    # side walls and ceiling of the hall in perspective, the lit one on the right (light from the left)
    s += '<path d="M-160 -322L-70 -220V-96L-160 0Z" fill="#a87a34" fill-opacity="0.7"/>'
    s += '<path d="M160 -322L70 -220V-96L160 0Z" fill="#f2d08a" fill-opacity="0.6"/>'
    s += '<path d="M-160 -322H160L70 -220H-70Z" fill="#b07a22" fill-opacity="0.45"/>'
    for k in range(1, 4):
        t = k / 4.0
        x = 160 - 90 * t
        s += '<path d="M%s %sV%s M%s %sV%s" stroke="#7a4e18" stroke-opacity="0.45" stroke-width="1.5"/>' % (
            f(-x), f(-322 + 102 * t), f(-124 * t), f(x), f(-322 + 102 * t), f(-124 * t))
    s += '<path d="M-160 -322L-70 -220M160 -322L70 -220M-160 0L-70 -96M160 0L70 -96" stroke="#7a4e18" stroke-width="1.5" stroke-opacity="0.7"/>'
    for i in range(6):
        y = -i * 16
        w = 150 - i * 14
        s += '<path d="M%s %sH%sV%sH%sZ" fill="#f2d08a" stroke="#a06a1a" stroke-width="1.5"/>' % (f(-w + 6), f(y - 16), f(w - 6), f(y), f(-w + 6))
        s += '<path d="M%s %sH%s" stroke="#fffbe8" stroke-opacity="0.7" stroke-width="1.5"/>' % (f(-w + 8), f(y - 15), f(w - 8))
    # the star door far away, round, with its star
    s += '<circle cx="0" cy="-150" r="54" fill="#b07a22" stroke="#7a4e18" stroke-width="2.5"/>'
    s += '<circle cx="0" cy="-150" r="46" fill="#e8c070" stroke="#7a4e18" stroke-width="1.5"/>'
    s += '<path d="%s" fill="#fffbe8" stroke="#b07a22" stroke-width="1.5"/>' % star_path(0, -150, 30, 12)
    s += '<g fill="#fffbe8" fill-opacity="0.18">%s</g>' % "".join(
        '<path d="M0 -150L%s %sL%s %sZ"/>' % (f(260 * math.cos(math.radians(a - 3))), f(-150 + 260 * math.sin(math.radians(a - 3))),
                                             f(260 * math.cos(math.radians(a + 3))), f(-150 + 260 * math.sin(math.radians(a + 3))))
        for a in range(0, 360, 24))
    s += '</g>'
    return s


doc.add(exit_passage())


# ================================================================== the door leaves: bronze, with a half sun each
def leafdoor(name, x0, side):
    s = '<g id="%s" data-class="S12_DOOR" transform="translate(%s 120)">' % (name, x0)
    s += '<g stroke="%s" stroke-width="3" stroke-linejoin="round">' % O
    s += '<rect x="0" y="0" width="160" height="322" fill="url(#bronze)"/>'
    for (y, h) in ((18, 128), (164, 142)):
        s += '<rect x="18" y="%s" width="124" height="%s" rx="3" fill="url(#doorPanel)" stroke-width="2.5"/>' % (y, h)
        s += '<path d="M20 %sH140M20 %sV%s" fill="none" stroke="#2a1a0e" stroke-opacity="0.45" stroke-width="3"/>' % (y + 3, y + 3, y + h - 2)
        s += '<path d="M20 %sH140V%s" fill="none" stroke="#ffe7a8" stroke-opacity="0.5" stroke-width="2"/>' % (y + h - 2, y + 4)
        # a groove cut round the panel, lit on its lower right edge
        s += '<rect x="28" y="%s" width="104" height="%s" rx="2" fill="none" stroke="#4a2e10" stroke-opacity="0.7" stroke-width="2"/>' % (y + 10, h - 20)
        s += '<path d="M30 %sH131V%s" fill="none" stroke="#ffe7a8" stroke-opacity="0.35" stroke-width="1.2"/>' % (y + h - 9, y + 11)
    s += '<path d="%s" fill="url(#gold)" stroke-width="2"/>' % star_path(80, 82, 32, 13)
    s += '<path d="%s" fill="none" stroke="#fff6d8" stroke-opacity="0.6" stroke-width="1.5"/>' % star_path(80, 82, 24, 9)
    # the two halves of a sun meet at the seam
    sx = 160 if side == "L" else 0
    a0, a1 = (90, 270) if side == "L" else (-90, 90)
    rays = "".join('<path d="M%s %sL%s %s" stroke="#6b4420" stroke-width="3.5" stroke-linecap="round"/>' % (
        f(sx + 38 * math.cos(math.radians(a))), f(236 + 38 * math.sin(math.radians(a))),
        f(sx + 56 * math.cos(math.radians(a))), f(236 + 56 * math.sin(math.radians(a)))) for a in range(a0 + 15, a1, 30))
    s += rays
    s += '<path d="M%s 206A30 30 0 0 %d %s 266Z" fill="url(#gold)" stroke-width="2.5"/>' % (sx, 0 if side == "L" else 1, sx)
    # studs along the edges
    s += '<g fill="#e8b860" stroke-width="1.2">%s</g>' % "".join(
        '<circle cx="%s" cy="%s" r="3"/>' % (x, y) for x in (8, 152) for y in range(14, 320, 28))
    s += '<path d="M4 4h152" stroke="#fff6d8" stroke-opacity="0.6" stroke-width="2"/>'
    s += '</g></g>'
    return s


doc.add(leafdoor("s12_Door1", 240, "L"))
doc.add(leafdoor("s12_Door2", 400, "R"))

# ================================================================== the wall (no taps): the leaves slide into it
HOLE = "M0 0H800V444H0ZM240 120V442H560V120Z"
W = ['<g pointer-events="none">']
W.append('<path d="%s" fill="#4a4238" fill-rule="evenodd"/>' % HOLE)
wall = blocks(rng, 0, 0, 800, 444, 40, 70, 130, ["url(#sA)", "url(#sB)", "url(#sC)"], stroke=O, hi="#fff0c8", hi_op=0.3, sh_op=0.4)
doc.d('<clipPath id="wallClip"><path d="%s" clip-rule="evenodd"/></clipPath>' % HOLE)
W.append('<g clip-path="url(#wallClip)">%s</g>' % wall)
doc.lg("damp", 0, 0, 0, 1, [(0, "#1d140c", 0), (1, "#1d140c", 0.35)], units="bbox")
W.append('<path d="M0 360H800V444H0Z" fill="url(#damp)"/>')
W.append(cracks(rng, 20, 400, 200, 440, 3, O, 0.35))
W.append(cracks(rng, 600, 20, 780, 130, 3, O, 0.35))
# the reveal of the doorway: the lintel and the left jamb throw their shadow inside
W.append('<path d="M240 120H560V138L540 132H256L240 442Z" fill="#1d140c" fill-opacity="0.45"/>')
# the ceiling's beam ends over the frieze, each throwing its shadow to the right
for x in range(40, 800, 120):
    W.append('<path d="M%s 16H%sL%s 40H%sZ" fill="#1d140c" fill-opacity="0.4"/>' % (x + 26, x + 38, x + 44, x + 30))
    W.append('<path d="M%s 0H%sV34H%sZ" fill="url(#sB)" stroke="%s" stroke-width="2"/>' % (x, x + 28, x, O))
    W.append('<path d="M%s 30H%sV38H%sZ" fill="url(#gold)" stroke="%s" stroke-width="1.5"/>' % (x - 2, x + 30, x - 2, O))
    W.append('<path d="M%s 2V30" stroke="#fff0c8" stroke-opacity="0.35" stroke-width="2"/>' % (x + 3))
# golden frieze band under the ceiling
W.append('<rect x="0" y="40" width="800" height="22" fill="url(#gold)" stroke="%s" stroke-width="2"/>' % O)
W.append('<path d="M0 64H800" stroke="#1d140c" stroke-opacity="0.45" stroke-width="5"/>')
W.append('<g fill="#7a4e18" fill-opacity="0.75">%s</g>' % "".join('<path d="%s"/>' % star_path(x + 8, 51, 7, 3) for x in range(10, 800, 36)))
# the doorway's pillars and lintel, with the shadows they cast to the lower right
W.append('<path d="M242 106H252V444H242ZM588 106H600V444H588Z" fill="#1d140c" fill-opacity="0.35"/>')
for x in (210, 558):
    W.append('<rect x="%s" y="104" width="32" height="340" fill="url(#pillar)" stroke="%s" stroke-width="2.5"/>' % (x, O))
    W.append('<path d="M%s 110V436" stroke="#fff6d8" stroke-opacity="0.6" stroke-width="2"/>' % (x + 6))
    W.append('<path d="M%s 110V436" stroke="#1d140c" stroke-opacity="0.35" stroke-width="4"/>' % (x + 27))
    W.append('<rect x="%s" y="418" width="40" height="26" fill="url(#pillar)" stroke="%s" stroke-width="2.5"/>' % (x - 4, O))
W.append('<path d="M194 120H606V90H194Z" fill="url(#gold)" stroke="%s" stroke-width="2.5"/>' % O)
W.append('<path d="M198 93H602" stroke="#fff6d8" stroke-opacity="0.6" stroke-width="1.5"/>')
W.append('<path d="M196 124H606" stroke="#1d140c" stroke-opacity="0.4" stroke-width="6"/>')
W.append('<path d="%s" fill="url(#gold)" stroke="%s" stroke-width="2"/>' % (star_path(400, 96, 22, 9), O))

# the lion's frame and plinth; the niche under the lion is what the chamber shows once he has gone
px0, py0, px1, py1 = PANEL
W.append('<rect x="%s" y="%s" width="%s" height="%s" rx="6" fill="#1d140c" fill-opacity="0.45"/>' % (px0 + 6, py0 + 8, px1 - px0 + 4, py1 - py0 + 30))
W.append('<rect x="%s" y="%s" width="%s" height="%s" rx="6" fill="url(#gold)" stroke="%s" stroke-width="3"/>'
         % (px0 - 10, py0 - 10, px1 - px0 + 20, py1 - py0 + 20, O))
W.append('<path d="M%s %sH%s" stroke="#fff6d8" stroke-opacity="0.7" stroke-width="2"/>' % (px0 - 6, py0 - 7, px1 + 6))
W.append('<rect x="%s" y="%s" width="%s" height="%s" fill="url(#recess)" stroke="%s" stroke-width="2"/>' % (px0, py0, px1 - px0, py1 - py0, O))
W.append('<path d="M%s %sH%sV%s" fill="none" stroke="#000000" stroke-opacity="0.5" stroke-width="6"/>' % (px0 + 3, py1 - 3, px0 + 3, py0 + 3))
W.append('<ellipse cx="%s" cy="%s" rx="70" ry="90" fill="url(#nicheGlow)"/>' % (LION[0], LION[1] + 4))
W.append('<g stroke="#fff6d8" stroke-opacity="0.55" stroke-width="2" stroke-linecap="round">%s</g>' % "".join(
    '<path d="M%s %sL%s %s"/>' % (f(LION[0] + 50 * math.cos(math.radians(a))), f(LION[1] + 6 + 50 * math.sin(math.radians(a))),
                               f(LION[0] + 66 * math.cos(math.radians(a))), f(LION[1] + 6 + 66 * math.sin(math.radians(a))))
    for a in range(-90, 270, 24)))
W.append('<path d="%s" fill="url(#gold)" stroke="%s" stroke-width="2.5"/>' % (star_path(LION[0], LION[1] + 6, 44, 18), O))
W.append('<path d="%s" fill="none" stroke="#fff6d8" stroke-opacity="0.8" stroke-width="1.5"/>' % star_path(LION[0], LION[1] + 6, 32, 13))
for (gx, gy) in GEMS:
    W.append('<circle cx="%s" cy="%s" r="20" fill="url(#gemGlow)"/>' % (gx, gy))
    W.append('<path d="%s" fill="url(#gemLit)" stroke="%s" stroke-width="1.6"/>' % (star_path(gx, gy, 12, 5), O))
# the plinth with the small keyhole, clear of the lion's panel
kx, ky = KEYHOLE
W.append('<rect x="%s" y="402" width="%s" height="42" fill="url(#sC)" stroke="%s" stroke-width="2.5"/>' % (px0 - 14, px1 - px0 + 28, O))
W.append('<path d="M%s 405H%s" stroke="#fff0c8" stroke-opacity="0.45" stroke-width="2"/>' % (px0 - 12, px1 + 12))
W.append('<g stroke="%s" stroke-width="2.5"><path d="M%s %sH%sV%sC%s %s %s %s %s %sZ" fill="url(#gold)"/>'
         '<circle cx="%s" cy="%s" r="5" fill="#1d140c" stroke="none"/><path d="M%s %sh6l2 12h-10Z" fill="#1d140c" stroke="none"/></g>'
         % (O, kx - 16, ky - 15, kx + 16, ky + 8, kx + 16, ky + 15, kx - 16, ky + 15, kx - 16, ky + 8, kx, ky - 5, kx - 3, ky - 3))
W.append('<path d="M%s %sH%s" stroke="#fff6d8" stroke-opacity="0.8" stroke-width="1.5"/>' % (kx - 13, ky - 12, kx + 13))
for dx in (-44, 44):
    W.append('<circle cx="%s" cy="%s" r="4" fill="url(#gold)" stroke="%s" stroke-width="1.5"/>' % (kx + dx, ky + 2, O))


# the numeral tablet: a gold frame, dark stone, ten sockets and the plaque beneath
def tile(cx, cy, text, w, h, size):
    """One numeral as one carved sign: the letters stand between two rules that bind them."""
    s = '<g transform="translate(%s %s)">' % (f(cx), f(cy))
    s += '<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="#1d140c" fill-opacity="0.55" transform="translate(2.5 3.5)"/>' % (
        f(-w / 2), f(-h / 2), f(w), f(h))
    s += '<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="url(#tile)" stroke="%s" stroke-width="2.2"/>' % (
        f(-w / 2), f(-h / 2), f(w), f(h), O)
    s += '<rect x="%s" y="%s" width="%s" height="%s" rx="2" fill="url(#tileFace)" stroke="#8a5a1e" stroke-width="1"/>' % (
        f(-w / 2 + 4), f(-h / 2 + 4), f(w - 8), f(h - 8))
    gw = {1: 0.42, 2: 0.62, 3: 0.86}[len(text)] * size + 8
    for y in (-size * 0.52, size * 0.44):
        s += '<path d="M%s %sH%s" stroke="#fff6d8" stroke-opacity="0.8" stroke-width="1.5" transform="translate(0.8 1.2)"/>' % (f(-gw / 2), f(y), f(gw / 2))
        s += '<path d="M%s %sH%s" stroke="#3a2410" stroke-width="2.4" stroke-linecap="round"/>' % (f(-gw / 2), f(y), f(gw / 2))
    for (dx, dy, col) in ((0.9, 1.2, "#fff6d8"), (0, 0, "#3a2410")):
        s += ('<text x="%s" y="%s" font-family="EB Garamond" font-weight="bold" font-size="%s" text-anchor="middle" '
              'fill="%s"%s>%s</text>') % (f(dx), f(size * 0.34 + dy), f(size), col,
                                           ' fill-opacity="0.7"' if dx else '', text)
    s += '</g>'
    return s


x0, y0, x1, y1 = TAB
W.append('<rect x="%s" y="%s" width="%s" height="%s" rx="6" fill="#1d140c" fill-opacity="0.45"/>' % (x0 + 6, y0 + 8, x1 - x0, y1 - y0))
W.append('<rect x="%s" y="%s" width="%s" height="%s" rx="6" fill="url(#gold)" stroke="%s" stroke-width="3"/>' % (x0, y0, x1 - x0, y1 - y0, O))
W.append('<path d="M%s %sH%s" stroke="#fff6d8" stroke-opacity="0.7" stroke-width="2"/>' % (x0 + 4, y0 + 3, x1 - 4))
W.append('<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="url(#tablet)" stroke="%s" stroke-width="2"/>'
         % (x0 + 10, y0 + 10, x1 - x0 - 20, y1 - y0 - 20, O))
W.append('<path d="M%s %sV%s" stroke="#8c7a5b" stroke-opacity="0.5" stroke-width="1.5" stroke-dasharray="3 4"/>' % ((x0 + x1) / 2.0, y0 + 18, POS[4][1] + 22))
for (_, text), (x, y) in zip(SYMS, POS):
    W.append('<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="#2a221a" stroke="%s" stroke-width="2"/>'
             % (x - TILE_W / 2 - 2, y - TILE_H / 2 - 2, TILE_W + 4, TILE_H + 4, O))
    W.append('<path d="M%s %sV%sH%s" fill="none" stroke="#000000" stroke-opacity="0.6" stroke-width="4"/>'
             % (x - TILE_W / 2 + 1, y + TILE_H / 2 - 1, y - TILE_H / 2 + 1, x + TILE_W / 2 - 1))
    # the socket's back bears its numeral too, so a sunk tile still says what it was
    W.append('<text x="%s" y="%s" font-family="EB Garamond" font-weight="bold" font-size="22" text-anchor="middle" '
             'fill="#5a4d3c" fill-opacity="0.8">%s</text>' % (x + 1, y + 9, text))
# the plaque: a number spelt tile by tile, as the lion wants it
py = 412
W.append('<rect x="%s" y="%s" width="%s" height="40" rx="3" fill="url(#parch)" stroke="#7a4e18" stroke-width="2"/>' % (x0 + 16, py - 20, x1 - x0 - 32))
W.append('<text x="%s" y="%s" font-family="EB Garamond" font-weight="bold" font-size="28" fill="#3a2410">44 =</text>' % (x0 + 21, py + 7))
for i, t in enumerate(("X", "L", "IV")):
    W.append(tile(x0 + 88 + i * 28, py, t, 26, 32, 18))
# floor of stone flags in perspective
W.append('<rect x="0" y="444" width="800" height="96" fill="url(#floorG)"/>')
VP = (400, 200)
ys = [444, 462, 490, 540]
quads = []
for i in range(len(ys) - 1):
    ya, yb = ys[i], ys[i + 1]
    for j in range(-8, 16):
        off = 45 if i % 2 else 0

        def at(x, y):
            return VP[0] + (x - VP[0]) * (y - VP[1]) / (444 - VP[1]) * 0.6
        xa, xb = at(j * 90 + off, ya), at(j * 90 + 90 + off, ya)
        xc, xd = at(j * 90 + 90 + off, yb), at(j * 90 + off, yb)
        if max(xa, xb, xc, xd) < -20 or min(xa, xb, xc, xd) > 820:
            continue
        quads.append('<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="url(#%s)"/>'
                     % (f(xa + 1.5), ya + 1.5, f(xb - 1.5), ya + 1.5, f(xc - 1.5), yb - 1.5, f(xd + 1.5), yb - 1.5, rng.choice(["fA", "fB"])))
W.append('<g stroke="%s" stroke-width="1.8">%s</g>' % (O, "".join(quads)))
# the passage's light spills over the floor
doc.rg("floorGlow", 400, 466, 250, [(0, "#fff1c8", 0.5), (1, "#fff1c8", 0)], transform="translate(400 466) scale(1 0.3) translate(-400 -466)")
W.append('<ellipse cx="400" cy="466" rx="250" ry="75" fill="url(#floorGlow)"/>')
# the gold of the doors glints in the polished floor
doc.lg("sheen", 0, 0, 0, 1, [(0, "#f2b441", 0.3), (1, "#f2b441", 0)], units="bbox")
W.append('<path d="M240 446H560L600 500H200Z" fill="url(#sheen)"/>')
W.append('<path d="M242 444H252L330 540H290ZM598 444H608L700 540H656ZM198 444H212L262 540H236Z" fill="#1d140c" fill-opacity="0.28"/>')
W.append('<path d="M0 444H800" stroke="%s" stroke-width="2.5"/>' % O)
W.append('<path d="M0 447H800" stroke="#1d140c" stroke-opacity="0.4" stroke-width="4"/>')
W.append('</g>')
doc.add("".join(W))


# ================================================================== the lion (five frames)
def lion_head():
    """A lion's head in gold relief, front on: a shaggy mane that falls to a ruff below the chin,
    round ears in it, a long face with a heavy brow, a broad nose and a stern closed mouth."""
    s = '<g stroke="%s" stroke-linejoin="round">' % O
    def locks(n, rx, ry, cy0, ln, wd, phase, droop):
        """Locks of hair rooted round an oval, combed outwards and falling under their weight."""
        out = []
        for i in range(n):
            t = 2 * math.pi * (i + phase) / n
            ox, oy = math.sin(t), -math.cos(t)
            bx, by = rx * ox, ry * oy + cy0
            dx, dy = ox, oy + droop
            m = math.hypot(dx, dy)
            dx, dy = dx / m, dy / m
            length = ln * (1.0 + 0.35 * max(0.0, oy)) * lrng.uniform(0.85, 1.15)
            side = 1 if ox >= 0 else -1
            tx, ty = bx + dx * length, by + dy * length
            nx, ny = -dy * wd / 2, dx * wd / 2
            # the tip curls to the side, like a combed lock
            cx1, cy1 = bx + dx * length * 0.55 + nx * 1.6, by + dy * length * 0.55 + ny * 1.6
            cx2, cy2 = bx + dx * length * 0.5 - nx * 0.4, by + dy * length * 0.5 - ny * 0.4
            tx += side * 4 * abs(oy) - nx * 0.5
            ty += ny * 0.2
            out.append('<path d="M%s %sQ%s %s %s %sQ%s %s %s %sZ"/>' % (
                f(bx + nx), f(by + ny), f(cx1), f(cy1), f(tx), f(ty), f(cx2), f(cy2), f(bx - nx), f(by - ny)))
            out.append('<path d="M%s %sQ%s %s %s %s" fill="none" stroke="#6b4420" stroke-opacity="0.55" stroke-width="1.2"/>' % (
                f(bx + dx * 4), f(by + dy * 4), f((bx + tx) / 2 + nx * 0.5), f((by + ty) / 2 + ny * 0.5), f(tx - dx * 6), f(ty - dy * 6)))
        return "".join(out)
    lrng = random.Random(1212)
    # the relief's shadow on the panel, to the lower right
    s += '<ellipse cx="7" cy="16" rx="76" ry="90" fill="#000000" fill-opacity="0.35" stroke="none"/>'
    s += '<g fill="url(#mane)" stroke-width="2">%s</g>' % locks(20, 52, 62, 8, 34, 26, 0.5, 0.9)
    s += '<ellipse cx="0" cy="6" rx="56" ry="64" fill="url(#mane)" stroke-width="2"/>'
    s += '<g fill="url(#maneIn)" stroke-width="1.8">%s</g>' % locks(16, 42, 50, 6, 26, 22, 0.5, 0.7)
    # ears, round, half in the mane
    for sx in (-1, 1):
        s += '<path d="M%s -30C%s -52 %s -56 %s -40Z" fill="url(#face)" stroke-width="2.2"/>' % (
            f(sx * 22), f(sx * 26), f(sx * 46), f(sx * 40))
        s += '<path d="M%s -34C%s -46 %s -48 %s -40Z" fill="#7a4e18" stroke="none"/>' % (f(sx * 27), f(sx * 30), f(sx * 40), f(sx * 37))
    # the face: broad brow, cheeks, and a long muzzle
    face = "M-30 -34C-14 -42 14 -42 30 -34C40 -22 42 -4 36 10C32 22 24 30 20 40C14 50 -14 50 -20 40C-24 30 -32 22 -36 10C-42 -4 -40 -22 -30 -34Z"
    s += '<path d="%s" fill="url(#face)" stroke-width="2.6"/>' % face
    # fur at the cheeks
    s += '<path d="M-36 8l-8 4 6 2-7 6 8 0M36 8l8 4-6 2 7 6-8 0" fill="none" stroke-width="1.8" stroke-linecap="round"/>'
    # heavy brow, frowning to the middle
    s += '<path d="M-30 -16Q-20 -24 -5 -14M30 -16Q20 -24 5 -14" fill="none" stroke-width="3.2" stroke-linecap="round"/>'
    s += '<path d="M-4 -30V-18M4 -30V-18" fill="none" stroke="#8a5a1e" stroke-width="1.6" stroke-linecap="round"/>'
    # almond eyes under the brow
    for sx in (-1, 1):
        s += '<path d="M%s -9Q%s -16 %s -10Q%s -5 %s -9Z" fill="#fff6d8" stroke-width="1.6"/>' % (
            f(sx * 26), f(sx * 17), f(sx * 7), f(sx * 16), f(sx * 26))
        s += '<ellipse cx="%s" cy="-10" rx="2.8" ry="3.4" fill="#2a1a0e" stroke="none"/>' % f(sx * 16)
    # the nose: a long broad bridge down to a wide dark pad
    s += '<path d="M-6 -10C-8 2 -12 10 -14 16H14C12 10 8 2 6 -10Z" fill="#f6d488" stroke-width="1.6"/>'
    s += '<path d="M-15 15Q0 10 15 15Q12 24 0 27Q-12 24 -15 15Z" fill="#5e3c14" stroke-width="1.8"/>'
    s += '<path d="M-9 16Q0 13 8 16" fill="none" stroke="#b9802c" stroke-width="1.4" stroke-linecap="round"/>'
    # muzzle pads, the line down from the nose and a closed mouth with its corners down
    s += '<path d="M0 27V32M-24 40Q-14 30 0 32Q14 30 24 40" fill="none" stroke-width="2.2" stroke-linecap="round"/>'
    s += '<path d="M-11 41Q0 36 11 41" fill="none" stroke-width="2" stroke-linecap="round"/>'
    s += '<path d="M-7 45Q0 47.5 7 45" fill="none" stroke="#8a5a1e" stroke-width="1.4" stroke-linecap="round"/>'
    s += '<g fill="#6b4420" stroke="none">%s</g>' % "".join(
        '<circle cx="%s" cy="%s" r="1.3"/>' % (sx * x, y) for sx in (-1, 1) for (x, y) in ((8, 32), (13, 30), (18, 32), (11, 35), (16, 36)))
    s += '<path d="M-18 30h-22M-18 34l-20 5M18 30h22M18 34l20 5" fill="none" stroke="#6b4420" stroke-width="1" stroke-opacity="0.8"/>'
    # light from the upper left on brow, cheek and mane
    s += '<path d="M-28 -30C-16 -38 0 -39 10 -37" fill="none" stroke="#fffbe8" stroke-opacity="0.85" stroke-width="2"/>'
    s += '<path d="M-34 -12C-38 0 -36 10 -30 18" fill="none" stroke="#fffbe8" stroke-opacity="0.5" stroke-width="2"/>'
    s += '</g>'
    return s


def lion():
    s = '<g id="s12_Lion" data-class="S12_LION" transform="translate(%s %s)">' % LION
    # shared: the carved panel (it covers the niche) and the head
    px0, py0, px1, py1 = PANEL
    lx, ly = LION
    s += '<rect x="%s" y="%s" width="%s" height="%s" fill="url(#recess)" stroke="%s" stroke-width="2"/>' % (
        px0 - lx, py0 - ly, px1 - px0, py1 - py0, O)
    s += '<path d="M%s %sH%sV%s" fill="none" stroke="#000000" stroke-opacity="0.5" stroke-width="6"/>' % (
        px0 - lx + 3, py1 - ly - 3, px0 - lx + 3, py0 - ly + 3)
    s += '<path d="M%s %sH%s" stroke="#8c7a5b" stroke-width="2"/>' % (px0 - lx + 12, 340 - ly, px1 - lx - 12)
    s += lion_head()
    for k in range(5):
        s += '<g data-frame="%d">' % (k + 1)
        if k:
            s += '<ellipse cx="0" cy="6" rx="88" ry="100" fill="url(#lionHalo)" fill-opacity="%.2f"/>' % (0.25 + 0.18 * k)
            for ex in (-16, 16):
                s += '<circle cx="%s" cy="-10" r="9" fill="url(#gemGlow)" fill-opacity="%.2f"/>' % (ex, 0.15 + 0.2 * k)
        for i, (gx, gy) in enumerate(GEMS):
            gx, gy = gx - lx, gy - ly
            s += '<circle cx="%s" cy="%s" r="13" fill="#120c07" stroke="%s" stroke-width="1.6"/>' % (gx, gy, O)
            if i < k:
                s += '<circle cx="%s" cy="%s" r="20" fill="url(#gemGlow)"/>' % (gx, gy)
                s += '<path d="%s" fill="url(#gemLit)" stroke="%s" stroke-width="1.6"/>' % (star_path(gx, gy, 12, 5), O)
                s += '<circle cx="%s" cy="%s" r="1.8" fill="#ffffff"/>' % (gx - 2, gy - 3)
            else:
                # a gem still dark: set in its socket, waiting for a right answer
                s += '<path d="%s" fill="url(#gemDull)" stroke="#5e3c14" stroke-width="1.4"/>' % star_path(gx, gy, 10, 4.2)
        s += '</g>'
    s += '</g>'
    return s


doc.add(lion())


# ================================================================== the ten numeral tiles
def symbol(value, text, x, y):
    s = '<g id="s12_%s" data-class="S12_SYMBOL" transform="translate(%s %s)">' % (value, x, y)
    s += tile(0, 0, text, TILE_W, TILE_H, 24)
    s += '</g>'
    return s


for (value, text), (x, y) in zip(SYMS, POS):
    doc.add(symbol(value, text, x, y))


# ================================================================== the grime over the lion and the tablet
def dust():
    s = '<g id="s12_Dust" data-class="S12_DUST" transform="translate(0 0)">'
    areas = ((PANEL[0] - 14, PANEL[1] - 14, PANEL[2] + 14, PANEL[3] + 8, "lion"),
             (TAB[0] - 6, TAB[1] - 8, TAB[2] + 6, TAB[3] - 2, "tablet"))
    for (ax, ay, bx, by, what) in areas:
        cx, cy = (ax + bx) / 2.0, (ay + by) / 2.0
        rx, ry = (bx - ax) / 2.0, (by - ay) / 2.0

        def ragged(grow, jit, n=40):
            p = []
            for i in range(n):
                a = 2 * math.pi * i / n
                c, sn = math.cos(a), math.sin(a)
                k = 1.0 / max(abs(c), abs(sn)) ** 0.92
                r = grow * rng.uniform(1 - jit, 1 + jit)
                p.append((cx + rx * c * min(k, 1.35) * r, cy + ry * sn * min(k, 1.35) * r + max(0.0, sn) * 6))
            return smooth_closed(p)
        # a thin fringe, then the crust, thick enough to hide what it covers
        s += '<path d="%s" fill="#3e3226" fill-opacity="0.45"/>' % ragged(1.05, 0.035)
        s += '<path d="%s" fill="url(#grime)" fill-opacity="0.95"/>' % ragged(1.0, 0.025)
        # what lies under it shows only as form: dust lit on the relief's upper left, dark below
        if what == "lion":
            lx, ly = LION
            s += '<path d="M%s %sA68 76 0 0 1 %s %s" fill="none" stroke="#c9b38a" stroke-opacity="0.4" stroke-width="5" stroke-linecap="round"/>' % (
                lx - 66, ly + 20, lx + 30, ly - 62)
            s += '<path d="M%s %sA68 76 0 0 1 %s %s" fill="none" stroke="#1d140c" stroke-opacity="0.45" stroke-width="5" stroke-linecap="round"/>' % (
                lx + 62, ly - 16, lx - 30, ly + 82)
            s += '<path d="M%s %sQ%s %s %s %s" fill="none" stroke="#c9b38a" stroke-opacity="0.3" stroke-width="4" stroke-linecap="round"/>' % (
                lx - 30, ly - 30, lx, ly - 42, lx + 30, ly - 30)
            s += '<path d="M%s %sQ%s %s %s %s" fill="none" stroke="#1d140c" stroke-opacity="0.35" stroke-width="4" stroke-linecap="round"/>' % (
                lx - 20, ly + 46, lx, ly + 54, lx + 20, ly + 46)
            for (gx, gy) in GEMS:
                s += '<path d="M%s %sa11 11 0 0 1 16 -8" fill="none" stroke="#1d140c" stroke-opacity="0.4" stroke-width="3"/>' % (gx - 9, gy + 4)
        else:
            for (x, y) in POS:
                s += '<path d="M%s %sV%sH%s" fill="none" stroke="#c9b38a" stroke-opacity="0.28" stroke-width="3"/>' % (
                    x - TILE_W / 2, y + TILE_H / 2, y - TILE_H / 2, x + TILE_W / 2)
                s += '<path d="M%s %sH%sV%s" fill="none" stroke="#1d140c" stroke-opacity="0.35" stroke-width="3"/>' % (
                    x - TILE_W / 2 + 2, y + TILE_H / 2, x + TILE_W / 2, y - TILE_H / 2 + 2)
        # damp stains with soft edges, and fine speckle
        for _ in range(7):
            gx, gy = rng.uniform(ax + 24, bx - 24), rng.uniform(ay + 30, by - 30)
            w, h = rng.uniform(14, 30), rng.uniform(10, 22)
            s += '<path d="%s" fill="#2a2018" fill-opacity="0.18"/>' % blob(rng, gx, gy, w * 1.3, h * 1.3, 9, 0.25)
            s += '<path d="%s" fill="#2a2018" fill-opacity="0.22"/>' % blob(rng, gx, gy, w, h, 9, 0.25)
        for _ in range(90):
            s += '<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="%s"/>' % (
                f(rng.uniform(ax + 6, bx - 6)), f(rng.uniform(ay + 6, by - 6)), f(rng.uniform(0.8, 2.6)),
                rng.choice(["#1d140c", "#2a2018", "#a8936c", "#c9b38a"]), "%.2f" % rng.uniform(0.25, 0.55))
        # streaks where damp ran down through it, and the crust heaped at the foot
        streaks = ""
        for _ in range(12):
            x = rng.uniform(ax + 12, bx - 12)
            y = rng.uniform(ay + 6, ay + 80)
            streaks += "M%s %sq%s %s %s %s" % (f(x), f(y), f(rng.uniform(-3, 3)), f(40), f(rng.uniform(-2, 2)), f(rng.uniform(60, 170)))
        s += '<path d="%s" fill="none" stroke="#2a2018" stroke-opacity="0.3" stroke-width="3.5" stroke-linecap="round"/>' % streaks
        s += '<path d="%s" fill="none" stroke="#c9b38a" stroke-opacity="0.14" stroke-width="1.5" stroke-linecap="round" transform="translate(-3 0)"/>' % streaks
        heap = [(ax - 4, by - 4)] + [(ax + (bx - ax) * t, by + rng.uniform(-2, 6)) for t in (0.15, 0.35, 0.55, 0.75, 0.9)] + [(bx + 4, by - 4)]
        s += '<path d="M%s %s%sZ" fill="#3e3226" fill-opacity="0.85"/>' % (f(ax - 4), f(by - 14), "".join(
            "L%s %s" % (f(x), f(y)) for x, y in heap))
        # a glint of gold where the grime has flaked off an edge
        for _ in range(3):
            gx, gy = rng.uniform(ax + 20, bx - 20), rng.uniform(ay + 30, by - 30)
            s += '<path d="%s" fill="#d49a36" fill-opacity="0.6"/>' % blob(rng, gx, gy, rng.uniform(4, 8), rng.uniform(2, 4), 6, 0.3)
        # cobwebs in the upper corners
        for (wx, wy, sx) in ((ax + 4, ay + 4, 1), (bx - 4, ay + 4, -1)):
            web = ""
            for a in (0, 22, 45, 68, 90):
                r = math.radians(a)
                web += "M%s %sL%s %s" % (wx, wy, f(wx + sx * 50 * math.cos(r)), f(wy + 50 * math.sin(r)))
            for rr in (14, 27, 40):
                ptsw = [(wx + sx * rr * math.cos(math.radians(a)), wy + rr * math.sin(math.radians(a))) for a in (0, 22, 45, 68, 90)]
                web += "M%s %s" % (f(ptsw[0][0]), f(ptsw[0][1])) + "".join("Q%s %s %s %s" % (
                    f((p[0] + q[0]) / 2 - sx * 3), f((p[1] + q[1]) / 2 - 3), f(q[0]), f(q[1])) for p, q in zip(ptsw, ptsw[1:]))
            s += '<path d="%s" fill="none" stroke="#f0e6cc" stroke-opacity="0.45" stroke-width="1"/>' % web
    s += '</g>'
    return s


doc.add(dust())

# ================================================================== light and the near plane (no taps)
L = ['<g pointer-events="none">']
L.append('<rect x="0" y="0" width="800" height="540" fill="url(#darkTop)"/>')
L.append(glow(doc, "gL", 110, 90, 330, "#ffe7a8", 0.28))
L.append('<path d="M20 0H170L500 540H280Z" fill="url(#shaft)"/>')
for (x, ln) in ((150, 74), (650, 74)):
    L.append('<path d="M%s 0V%s" stroke="%s" stroke-width="3"/>' % (x, ln, O))
    L.append('<path d="M%s %sh36l-6 22h-24Z" fill="url(#gold)" stroke="%s" stroke-width="2.5"/>' % (x - 18, ln, O))
    L.append(flame(x, ln + 2, 0.55))
    L.append(glow(doc, "gc%d" % x, x, ln, 90, "#f2b441", 0.45))
L.append('<rect x="0" y="0" width="800" height="540" fill="url(#vign)"/>')
# two braziers at the near corners, half out of the picture
for bx in (26, 774):
    L.append(glow(doc, "fb%d" % bx, bx, 450, 120, "#f2b441", 0.5))
    L.append('<g stroke="%s" stroke-width="2.5" stroke-linejoin="round">' % O)
    L.append('<path d="M%s 540L%s 498M%s 540L%s 498M%s 540V498" fill="none" stroke-width="6"/>' % (bx - 40, bx - 16, bx + 40, bx + 16, bx))
    L.append('<path d="M%s 540L%s 498M%s 540L%s 498" fill="none" stroke="#f2b441" stroke-width="2"/>' % (bx - 40, bx - 16, bx + 40, bx + 16))
    L.append('<path d="M%s 470H%sC%s 490 %s 502 %s 502H%sC%s 502 %s 490 %s 470Z" fill="url(#gold)"/>' % (
        bx - 50, bx + 50, bx + 46, bx + 28, bx + 16, bx - 16, bx - 28, bx - 46, bx - 50))
    L.append('<path d="M%s 470H%s" stroke-width="4"/><path d="M%s 472H%s" stroke="#fff6d8" stroke-opacity="0.7" stroke-width="1.5"/>' % (
        bx - 52, bx + 52, bx - 46, bx + 46))
    L.append('</g>')
    L.append(flame(bx - 16, 470, 0.75) + flame(bx + 14, 470, 0.65) + flame(bx, 472, 1.1))
# the near pillars frame the chamber: dark, with a gold rim where the light catches them
L.append('<path d="M0 0H24V540H0Z" fill="url(#nearPillar)" stroke="%s" stroke-width="2"/>' % O)
L.append('<path d="M21 0V540" stroke="#f2b441" stroke-opacity="0.55" stroke-width="2"/>')
L.append('<path d="M778 0H800V540H778Z" fill="url(#nearPillar)" stroke="%s" stroke-width="2"/>' % O)
L.append('<path d="M780 0V540" stroke="#f2b441" stroke-opacity="0.35" stroke-width="2"/>')
doc.lg("nearFloor", 0, 500, 0, 540, [(0, "#1d140c", 0), (1, "#1d140c", 0.6)])
L.append('<rect x="0" y="500" width="800" height="40" fill="url(#nearFloor)"/>')
L.append('</g>')
doc.add("".join(L))


# ================================================================== the question panel (hangs down from above)
def question_panel():
    s = '<g id="s12_Question" data-class="S12_QUESTION" transform="translate(400 -150)" pointer-events="none">'
    # chains up to the ceiling
    for cx in (-250, 250):
        links = "".join('<ellipse cx="%s" cy="%s" rx="%s" ry="6"/>' % (cx, y, "3" if (y // 10) % 2 else "4.5") for y in range(-196, 4, 10))
        s += '<g fill="none" stroke="%s" stroke-width="3.6">%s</g><g fill="none" stroke="#f2b441" stroke-width="1.6">%s</g>' % (O, links, links)
    s += '<path d="M-306 8H306Q318 8 318 20V124Q318 136 306 136H-306Q-318 136 -318 124V20Q-318 8 -306 8Z" fill="#1d140c" fill-opacity="0.45" transform="translate(4 5)"/>'
    s += '<path d="M-306 8H306Q318 8 318 20V124Q318 136 306 136H-306Q-318 136 -318 124V20Q-318 8 -306 8Z" fill="url(#gold)" stroke="%s" stroke-width="3"/>' % O
    s += '<rect x="-304" y="18" width="608" height="108" rx="6" fill="url(#parch)" stroke="#7a4e18" stroke-width="2"/>'
    s += '<path d="M-300 22H300" stroke="#ffffff" stroke-opacity="0.6" stroke-width="1.5"/>'
    for cx in (-250, 250):
        s += '<circle cx="%s" cy="10" r="7" fill="url(#gold)" stroke="%s" stroke-width="2"/>' % (cx, O)
    for cx in (-311, 311):
        s += '<path d="%s" fill="url(#gold)" stroke="%s" stroke-width="1.5"/>' % (star_path(cx, 72, 9, 4), O)
    s += ('<text id="dialogue" data-field="1" data-box="-292 22 584 100" data-align="center" data-valign="middle" '
          'font-family="EB Garamond" font-size="20" fill="#3a2410" x="0" y="79" text-anchor="middle">'
          'How old was Emperor Markshnun when the War commenced?</text>')
    s += '</g>'
    return s


doc.add(question_panel())
bar_strip(doc)

# ================================================================== tap areas
for (value, _), (x, y) in zip(SYMS, POS):
    doc.add(hotspot_rect("hs_s12_%s" % value, x - TILE_W / 2 - 2, y - 21, TILE_W + 4, 42))
doc.add(hotspot_rect("hs_Puzzle13", KEYHOLE[0] - 22, KEYHOLE[1] - 20, 44, 40))
svgkit.untappable_drawing(doc)
print("wrote", doc.render("assets/art/screens/scene12.svg"))
