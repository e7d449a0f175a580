"""Writes assets/art/screens/puzzle05.svg: the coloured sliding tiles on the wall panel of the hall
of three doors. Run: python3 tools/artgen/puzzle05.py

A 5 x 5 board of cells 100 wide (cell centres x = 175 .. 575, y = 50 .. 450; the board spans
x 125..625, y 0..500) holds 24 glazed tiles and one blank, the centre (375, 250). The colours and
their marks are the shared clue colours (colour_marks.py): yellow with a gold ring, blue with a
wave, green with a leaf, red with a diamond.

Instances:
  p05_Keyhole (P05_KEYHOLE)   a bronze keyhole plate in the centre cell, beneath the tiles.
  p05_Y1..Y12, p05_B1..B4, p05_G1..G4, p05_R1..R4
                              the tiles, placed in the solved pattern with their origins at the
                              spot (the tile's centre), numbered within a colour in reading order.
  hs_p05_Keyhole (HOTSPOT)    over the keyhole."""

import random

from colour_marks import COLOURS, mark
from puzzle_kit import (hotspot_rect, INK, INK2, Doc, bar_strip, bolt, f, motes, pts, rect_path, smooth_open, stone_blocks,
                        torch_flame, vignette)

XS = [175, 275, 375, 475, 575]
YS = [50, 150, 250, 350, 450]
# the solved pattern, row by row (None: the blank centre)
PATTERN = [
    "yybyy",
    "yrgry",
    "bg.gb",
    "yrgry",
    "yybyy",
]
NAMES = {"y": "yellow", "b": "blue", "g": "green", "r": "red"}
MARKS = {"y": "ring", "b": "wave", "g": "leaf", "r": "diamond"}


def hall_wall(doc, rng, key, y1=540, warm=True):
    """Torch-lit underground wall of dressed blocks (scene06 .. scene09)."""
    stone_blocks(doc, rng, 0, 0, 800, y1, 58, 120, "#54442f", "#7a6044", "#2a2018", "#140f0a", key + "Wall",
                 crack=0.3, moss="#3d5a3a", moss_amt=0.06)
    if warm:
        tint = doc.lg(key + "Tint", 0, 0, 800, 540, [(0, "#f2b441", 0.06), (1, "#1d140c", 0.45)])
        doc.add('<rect x="0" y="0" width="800" height="%d" fill="%s"/>' % (y1, tint))


def grid_well(doc, x0, y0, cols, rows, cell, key, inner="#15100b", gap_col="#0a0705"):
    """A recessed board of square cells, each cell a little sunk with a lit lower-right lip."""
    w, h = cols * cell, rows * cell
    well = doc.lg(key + "Well", x0, y0, x0 + w, y0 + h, [(0, "#0b0806"), (1, "#2a2016")])
    doc.add('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (x0, y0, w, h, well))
    cells, lips, shad = [], [], []
    for r in range(rows):
        for c in range(cols):
            x, y = x0 + c * cell, y0 + r * cell
            cells.append(rect_path(x + 4, y + 4, cell - 8, cell - 8, 3))
            lips.append("M%d %dH%dV%d" % (x + 6, y + cell - 5, x + cell - 5, y + 6))
            shad.append("M%d %dV%dH%d" % (x + 5, y + cell - 6, x + 5, y + cell - 6 - (cell - 12) + (cell - 12)))
    cg = doc.lg(key + "Cell", x0, y0, x0 + w, y0 + h, [(0, "#1a130d"), (1, inner)])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.5"/>' % ("".join(cells), cg, gap_col))
    doc.add('<path d="%s" fill="none" stroke="#f2d49a" stroke-opacity="0.16" stroke-width="1.5"/>' % "".join(lips))


def gold_frame(doc, x0, y0, x1, y1, width, key, rng=None, studs=True, dark=False):
    """A gilded moulded frame around the opening x0..x1, y0..y1: four mitred sides, the top
    and left catching the light, the bottom and right in shade."""
    W = width
    ox0, oy0, ox1, oy1 = x0 - W, y0 - W, x1 + W, y1 + W
    if dark:
        cols = ("#d89a3a", "#b07a2a", "#6a4414", "#4a2e0c")
    else:
        cols = ("#ffd98a", "#f2b441", "#a8731f", "#7a5014")
    sides = [
        ("T", [(ox0, oy0), (ox1, oy0), (x1, y0), (x0, y0)], cols[0], (0, oy0, 0, y0)),
        ("L", [(ox0, oy0), (x0, y0), (x0, y1), (ox0, oy1)], cols[1], (ox0, 0, x0, 0)),
        ("R", [(ox1, oy0), (ox1, oy1), (x1, y1), (x1, y0)], cols[2], (ox1, 0, x1, 0)),
        ("B", [(ox0, oy1), (x0, y1), (x1, y1), (ox1, oy1)], cols[3], (0, oy1, 0, y1)),
    ]
    for nm, poly, c, (gx1, gy1, gx2, gy2) in sides:
        g = doc.lg(key + "Fr" + nm, gx1, gy1, gx2, gy2, [(0, c), (0.45, "#fff0c0" if nm in "TL" else c), (1, c)])
        doc.add('<polygon points="%s" fill="%s"/>' % (pts(poly), g))
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="3"/>' % (rect_path(ox0, oy0, ox1 - ox0, oy1 - oy0, 0), INK))
    doc.add('<path d="M%s %sL%s %sM%s %sL%s %sM%s %sL%s %sM%s %sL%s %s" stroke="%s" stroke-opacity="0.5" stroke-width="1.5"/>' % tuple(
        [f(float(v)) for v in (ox0, oy0, x0, y0, ox1, oy0, x1, y0, ox0, oy1, x0, y1, ox1, oy1, x1, y1)] + [INK]))
    m = W * 0.5
    doc.add('<path d="%s" fill="none" stroke="#5a3a10" stroke-opacity="0.6" stroke-width="2"/>' % rect_path(
        x0 - m, y0 - m, (x1 - x0) + 2 * m, (y1 - y0) + 2 * m, 0))
    doc.add('<path d="%s" fill="none" stroke="#fff2c4" stroke-opacity="0.45" stroke-width="1.2"/>' % rect_path(
        x0 - m + 2, y0 - m + 2, (x1 - x0) + 2 * m - 4, (y1 - y0) + 2 * m - 4, 0))
    doc.add('<path d="%s" fill="none" stroke="#1d140c" stroke-width="3"/>' % rect_path(x0, y0, x1 - x0, y1 - y0, 0))
    if studs:
        out = []
        for (cx, cy) in [(x0 - W / 2, y0 - W / 2), (x1 + W / 2, y0 - W / 2), (x0 - W / 2, y1 + W / 2), (x1 + W / 2, y1 + W / 2)]:
            r = W * 0.42
            out.append('<path d="M%s %sl%s %sl%s %sl%s %sZ" fill="#c0392b" stroke="%s" stroke-width="2"/>' % (
                f(cx), f(cy - r), f(r), f(r), f(-r), f(r), f(-r), f(-r), INK))
            out.append('<circle cx="%s" cy="%s" r="%s" fill="#ffd0c0" fill-opacity="0.75"/>' % (f(cx - r * 0.25), f(cy - r * 0.3), f(r * 0.22)))
        doc.add("".join(out))

def tile_defs(doc):
    for key, name in NAMES.items():
        base, light, dark = COLOURS[name]
        doc.lgb("p05Glaze" + key, 0, 0, 1, 1, [(0, light), (0.35, base), (1, dark)])
        doc.lgb("p05Face" + key, 0, 0, 1, 1, [(0, base), (0.6, base), (1, dark)])
    doc.lgb("p05Gold", 0, 0, 1, 1, [(0, "#fff0c0"), (0.4, "#f2c060"), (1, "#8a5a14")])


def tile(key, rng):
    """One glazed tile drawn around its centre."""
    name = NAMES[key]
    base, light, dark = COLOURS[name]
    s = ['<path d="%s" fill="#000" fill-opacity="0.45"/>' % rect_path(-43, -41, 90, 90, 8)]
    s.append('<path d="%s" fill="url(#p05Glaze%s)" stroke="%s" stroke-width="2.5"/>' % (rect_path(-45, -45, 90, 90, 8), key, INK))
    s.append('<path d="%s" fill="url(#p05Face%s)" stroke="%s" stroke-opacity="0.55" stroke-width="1.5"/>' % (
        rect_path(-36, -36, 72, 72, 5), key, dark))
    # bevel: lit upper left, shaded lower right
    s.append('<path d="M-40 36V-36Q-40 -40 -36 -40H36" fill="none" stroke="#fff" stroke-opacity="0.45" stroke-width="2.5"/>')
    s.append('<path d="M-36 40H36Q40 40 40 36V-36" fill="none" stroke="#000" stroke-opacity="0.3" stroke-width="2.5"/>')
    # fine crackle in the glaze
    cr = []
    for _ in range(3):
        x, y = rng.uniform(-30, 30), rng.uniform(-30, 30)
        seg = ["M%s %s" % (f(x), f(y))]
        for _k in range(3):
            x += rng.uniform(-9, 9)
            y += rng.uniform(-9, 9)
            seg.append("L%s %s" % (f(max(-34, min(34, x))), f(max(-34, min(34, y)))))
        cr.append("".join(seg))
    s.append('<path d="%s" fill="none" stroke="%s" stroke-opacity="0.35" stroke-width="0.9"/>' % ("".join(cr), dark))
    # the four corner studs
    for cx, cy in ((-38, -38), (38, -38), (-38, 38), (38, 38)):
        s.append('<circle cx="%d" cy="%d" r="3" fill="url(#p05Gold)" stroke="%s" stroke-width="1"/>' % (cx, cy, INK))
    # the mark
    if key == "y":
        s.append(mark("ring", 15, "url(#p05Gold)", INK, 1.8))
    elif key == "b":
        s.append(mark("wave", 22, "#dff0ff", INK, 2.2))
    elif key == "g":
        s.append(mark("leaf", 22, "#d8f5c8", INK, 2))
    else:
        s.append(mark("diamond", 22, "#ffd6cc", INK, 2))
    # a soft gloss on the glaze
    s.append('<path d="M-38 -14Q-36 -36 -14 -38Q-34 -30 -38 -14Z" fill="#fff" fill-opacity="0.4"/>')
    return "".join(s)


def keyhole(doc):
    plate = doc.lgb("p05Plate", 0, 0, 1, 1, [(0, "#ffe2a0"), (0.45, "#c08a3a"), (1, "#5a3614")])
    s = ['<g id="p05_Keyhole" data-class="P05_KEYHOLE" transform="translate(375 250)">']
    s.append('<circle cx="3" cy="4" r="36" fill="#000" fill-opacity="0.45"/>')
    s.append('<path d="M0 -38L11 -27L27 -27L27 -11L38 0L27 11L27 27L11 27L0 38L-11 27L-27 27L-27 11L-38 0L-27 -11L-27 -27L-11 -27Z" '
             'fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (plate, INK))
    s.append('<circle cx="0" cy="0" r="24" fill="none" stroke="%s" stroke-opacity="0.6" stroke-width="1.6"/>' % INK)
    s.append('<circle cx="0" cy="0" r="22" fill="none" stroke="#fff2c4" stroke-opacity="0.5" stroke-width="1.2"/>')
    for a in range(0, 360, 90):
        import math
        x, y = 30 * math.cos(math.radians(a + 45)), 30 * math.sin(math.radians(a + 45))
        s.append(bolt(x, y, 3, "#8a5a24"))
    # the keyhole itself, deep and dark
    s.append('<path d="M0 -14a8 8 0 0 1 5 14.2L8 16H-8L-5 0.2A8 8 0 0 1 0 -14Z" fill="#0a0604" stroke="%s" stroke-width="2"/>' % INK)
    s.append('<path d="M-3 -10a5 5 0 0 1 6 0" fill="none" stroke="#000" stroke-width="1.5"/>')
    s.append('<path d="M6 -12a9 9 0 0 1 3 8" fill="none" stroke="#fff2c4" stroke-opacity="0.7" stroke-width="1.5" stroke-linecap="round"/>')
    s.append('<path d="M-30 -14Q-26 -26 -14 -30" fill="none" stroke="#fff" stroke-opacity="0.55" stroke-width="2" stroke-linecap="round"/>')
    s.append("</g>")
    doc.add("".join(s))


def backdrop(doc, rng):
    hall_wall(doc, rng, "p05")
    # carved stone surround of the panel
    sur = doc.lg("p05Sur", 90, 0, 660, 540, [(0, "#a08a66"), (0.5, "#6e5c44"), (1, "#30261c")])
    doc.add('<path d="%s" fill="#000" fill-opacity="0.35" transform="translate(8 8)"/>' % rect_path(84, -20, 582, 556, 8))
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(84, -20, 582, 556, 8), sur, INK))
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-opacity="0.5" stroke-width="2"/>' % (rect_path(94, -10, 562, 536, 4), INK))
    doc.add('<path d="%s" fill="none" stroke="#fff0d0" stroke-opacity="0.2" stroke-width="1.5"/>' % rect_path(96, -8, 562, 536, 4))
    for y in range(40, 500, 60):
        for x in (97, 653):
            doc.add(bolt(x, y, 3.5, "#6b5f4c", "#e8dcc0"))
    # a frieze of the four marks along the foot of the surround: the colours the board asks for
    for i, x in enumerate(range(160, 620, 58)):
        k = "ybgr"[i % 4]
        doc.add('<g transform="translate(%d 524)">%s</g>' % (x, mark(MARKS[k], 7, "#8c7a5b", INK, 1.2)))
    gold_frame(doc, 125, 0, 625, 500, 18, "p05")
    grid_well(doc, 125, 0, 5, 5, 100, "p05")
    # the centre socket, where the blank belongs: a carved rosette
    doc.add('<circle cx="375" cy="250" r="40" fill="#050302" fill-opacity="0.45"/>')
    doc.add('<circle cx="375" cy="250" r="34" fill="none" stroke="#f2b441" stroke-opacity="0.25" stroke-width="2"/>')
    doc.add('<circle cx="375" cy="250" r="24" fill="none" stroke="#f2b441" stroke-opacity="0.15" stroke-width="1.5"/>')
    # the wall to the right: a torch
    torch_flame(doc, 730, 215, 1.15, "p05")


def top_lip(doc):
    """The frame's top rail, within the stage: it lies over the top row's upper edge (the tiles
    slide beneath it) and meets the side rails, so the board is framed all round."""
    x0, x1, W, lip = 125, 625, 18, 15
    g = doc.lg("p05Lip", 0, 0, 0, lip, [(0, "#ffd98a"), (0.45, "#fff0c0"), (1, "#a8731f")])
    s = ['<g pointer-events="none">']
    s.append('<rect x="%d" y="%d" width="%d" height="5" fill="#000" fill-opacity="0.3"/>' % (x0, lip, x1 - x0))
    s.append('<path d="M%d -4H%dV%dH%dZ" fill="%s" stroke="%s" stroke-width="3"/>' % (x0 - W, x1 + W, lip, x0 - W, g, INK))
    s.append('<path d="M%d 3H%d" stroke="#fff6dc" stroke-opacity="0.6" stroke-width="1.5"/>' % (x0 - W + 2, x1 + W - 2))
    for cx in (x0 - W / 2.0, x1 + W / 2.0):
        r = 5.5
        s.append('<path d="M%s %sl%s %sl%s %sl%s %sZ" fill="#c0392b" stroke="%s" stroke-width="2"/>' % (
            f(cx), f(7.5 - r), f(r), f(r), f(-r), f(r), f(-r), f(-r), INK))
    s.append("</g>")
    doc.add("".join(s))


def roots(doc, rng):
    """Roots that have grown through the ceiling of the hall, hanging beside the panel."""
    dark, lit = [], []
    for x0, length in ((22, 300), (52, 170), (690, 120), (712, 60), (788, 260)):
        pts_ = [(x0, -5)]
        x, y = x0, -5
        while y < length:
            x += rng.uniform(-8, 8)
            y += rng.uniform(30, 45)
            pts_.append((x, min(y, length)))
        d = smooth_open(pts_)
        dark.append(d)
        lit.append(d)
        for _k in range(2):
            i = rng.randrange(1, len(pts_))
            bx, by = pts_[i]
            dark.append("M%s %sq%s %s %s %s" % (f(bx), f(by), f(rng.uniform(-12, 12)), f(18), f(rng.uniform(-18, 18)), f(rng.uniform(26, 40))))
    doc.add('<path d="%s" fill="none" stroke="#1d140c" stroke-width="7" stroke-linecap="round"/>' % "".join(dark))
    doc.add('<path d="%s" fill="none" stroke="#5a4028" stroke-width="3.5" stroke-linecap="round"/>' % "".join(dark))
    doc.add('<path d="%s" fill="none" stroke="#a08060" stroke-opacity="0.6" stroke-width="1.2" stroke-linecap="round" '
            'transform="translate(-1 0)"/>' % "".join(lit))


def foreground(doc, rng):
    sub = Doc("")
    sub.ids, sub.defs = doc.ids, doc.defs
    roots(sub, rng)
    glow = sub.rg("p05Glow", 730, 190, 300, [(0, "#ffcf6a", 0.16), (1, "#ffcf6a", 0)])
    sub.add('<rect x="430" y="0" width="370" height="540" fill="%s"/>' % glow)
    motes(sub, rng, 30, (600, 60, 800, 400), rmax=1.6)
    vignette(sub, 0.55)
    doc.add('<g pointer-events="none">%s</g>' % "".join(sub.body))


def build():
    rng = random.Random(505)
    doc = Doc("Coloured sliding tiles")
    tile_defs(doc)
    backdrop(doc, rng)
    bar_strip(doc)
    keyhole(doc)
    counters = {k: 0 for k in NAMES}
    trng = random.Random(55)
    for r, row in enumerate(PATTERN):
        for c, key in enumerate(row):
            if key == ".":
                continue
            counters[key] += 1
            name = "p05_%s%d" % (key.upper(), counters[key])
            doc.add('<g id="%s" transform="translate(%d %d)">%s</g>' % (name, XS[c], YS[r], tile(key, trng)))
    top_lip(doc)
    foreground(doc, rng)
    doc.add(hotspot_rect("hs_p05_Keyhole", 335, 210, 80, 80, placed=True))
    return doc


if __name__ == "__main__":
    print(build().render("puzzle05"))
