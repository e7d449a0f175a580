"""Writes the backdrops of the puzzle screens: assets/art/screens/puzzle04.svg .. puzzle06.svg,
puzzle11.svg, puzzle13.svg and puzzle15.svg. Run: python3 tools/artgen/puzzle_screens.py [puzzle04 ...]
(puzzle01 .. puzzle03 and puzzle07 .. puzzle10 are painted whole by scripts of their own.)

Each backdrop paints the place of the puzzle and its empty board or frame; the moving pieces
are separate instances laid on top of it. The places the pieces are meant to take are noted
above each painter function."""

import math
import random
import sys

from puzzle_kit import (INK, INK2, Doc, bar_strip, blob, bolt, f, frond, leaf_d, light_shafts, motes,
                        pts, rect_path, rib_d, smooth_closed, smooth_open, speckle, star_pts, stone_blocks,
                        torch_flame, vignette, vines)

PAINTERS = {}


def painter(name):
    def wrap(fn):
        PAINTERS[name] = fn
        return fn
    return wrap


def jungle_backdrop(doc, rng, key, haze="#cfe3c0"):
    """Far jungle behind a close-up: hazy light, tree trunks, canopy masses (three planes)."""
    sky = doc.lg(key + "Sky", 0, 0, 0, 540, [(0, haze), (0.5, "#7fae84"), (1, "#2e5a45")])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % sky)
    far = []
    for i in range(9):
        far.append(blob(rng, i * 100 + rng.uniform(-20, 20), rng.uniform(60, 140), rng.uniform(70, 100), rng.uniform(50, 80), 9, 0.2))
    doc.add('<path d="%s" fill="#8fb894" fill-opacity="0.55"/>' % "".join(far))
    trunks = []
    for x in (60, 180, 330, 520, 690):
        w = rng.uniform(14, 24)
        trunks.append('<rect x="%s" y="0" width="%s" height="540" fill="#5f8a70" fill-opacity="0.5"/>' % (f(x), f(w)))
    doc.add("".join(trunks))
    mid = []
    for i in range(10):
        mid.append(blob(rng, i * 90 + rng.uniform(-20, 20), rng.uniform(-10, 50), rng.uniform(70, 110), rng.uniform(50, 80), 10, 0.22))
    doc.add('<path d="%s" fill="#2f6b55"/>' % "".join(mid))
    doc.add('<path d="%s" fill="#1f5a46" fill-opacity="0.6" transform="translate(6 10)"/>' % "".join(mid[::2]))


def sym_sun(cx, cy, r):
    rays = []
    for k in range(12):
        a = math.radians(k * 30)
        a1, a2 = math.radians(k * 30 - 8), math.radians(k * 30 + 8)
        rays.append((cx + math.cos(a1) * r * 0.62, cy + math.sin(a1) * r * 0.62))
        rays.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
        rays.append((cx + math.cos(a2) * r * 0.62, cy + math.sin(a2) * r * 0.62))
    return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in rays) + "Z"


def sym_moon(cx, cy, r):
    return "M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 1 %s %sZ" % (
        f(cx + r * 0.3), f(cy - r * 0.95), f(r), f(r), f(cx + r * 0.3), f(cy + r * 0.95), f(r * 0.78), f(r * 0.78),
        f(cx + r * 0.3), f(cy - r * 0.95))


def sym_star(cx, cy, r):
    return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in star_pts(cx, cy, r, r * 0.42, 5)) + "Z"


def sym_leaf(cx, cy, r):
    return leaf_d(cx - r * 0.15, cy + r * 1.0, r * 2.0, r * 0.8, -84, 0.04)


def pillar(doc, rng, x, w, y0, y1, key, moss=True):
    """A round stone pillar, lit from the left, with a capital and a base."""
    g = doc.lg(key, x, 0, x + w, 0, [(0, "#7a6a50"), (0.25, "#d8c49a"), (0.55, "#a08c68"), (1, "#3e372e")])
    doc.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (f(x), f(y0), f(w), f(y1 - y0), g, INK))
    fl = []
    for k in range(1, 5):
        xx = x + w * k / 5.0
        fl.append("M%s %sV%s" % (f(xx), f(y0 + 30), f(y1 - 30)))
    doc.add('<path d="%s" stroke="#2a1a0e" stroke-opacity="0.28" stroke-width="2.5"/>' % "".join(fl))
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(x - 12, y0, w + 24, 30, 4), g, INK))
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(x - 12, y1 - 30, w + 24, 30, 4), g, INK))
    for yy in range(int(y0) + 70, int(y1) - 40, 95):
        doc.add('<path d="M%s %sh%s" stroke="%s" stroke-width="2" stroke-opacity="0.7"/>' % (f(x), f(yy), f(w), INK2))
    if moss:
        mb = [blob(rng, x + rng.uniform(0, w), rng.uniform(y0, y1), rng.uniform(8, 18), rng.uniform(10, 26), 7, 0.3) for _ in range(5)]
        doc.add('<path d="%s" fill="#2f7d5a" fill-opacity="0.75" stroke="%s" stroke-width="1.5"/>' % ("".join(mb), INK2))


@painter("puzzle04")
def puzzle04():
    """Stone table of the pillared hall. Weight stands (top of each shaft, centre):
    x = 150 250 350 450 550 650 at y = 392. Candle tracks in the wall above the same x,
    from y 40 to 330. The table front (y 405..540) hides weights that sink into the shafts."""
    rng = random.Random(404)
    doc = Doc("Stone table with weight stands")
    # back wall
    stone_blocks(doc, rng, 0, 30, 800, 420, 62, 130, "#5e5444", "#8c7a5b", "#2e2a22", "#1a1612", "p04Wall",
                 crack=0.3, moss="#2f7d5a", moss_amt=0.15)
    # broken top edge of the wall
    edge = [(0, 0), (800, 0), (800, 30)]
    for x in range(800, -1, -50):
        edge.append((x, 30 + rng.uniform(-6, 22)))
    edge.append((0, 40))
    doc.add('<path d="M0 0H800V34%s" fill="none"/>' % "")
    # the carved panel behind the candles
    doc.add('<path d="%s" fill="#1d140c" fill-opacity="0.3"/>' % rect_path(96, 36, 608, 310, 10))
    pan = doc.lg("p04Panel", 100, 40, 700, 340, [(0, "#8c7a5b"), (0.5, "#5e5444"), (1, "#332d25")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(100, 40, 600, 300, 8), pan, INK))
    ptrim = doc.lg("p04PTrim", 100, 40, 700, 340, [(0, "#ffd98a"), (0.5, "#b07a34"), (1, "#5a3614")])
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="5"/>' % (rect_path(110, 48, 580, 284, 5), ptrim))
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.2"/>' % (rect_path(107.5, 45.5, 585, 289, 6), INK))
    doc.add('<path d="M104 336V44H696" fill="none" stroke="#fff0d0" stroke-opacity="0.3" stroke-width="3"/>')
    track = doc.lg("p04Track", 0, 0, 26, 0, [(0, "#0d0906"), (1, "#3a2e22")])
    for x in (150, 250, 350, 450, 550, 650):
        doc.add('<path d="%s" fill="#0f0b08" stroke="%s" stroke-width="2"/>' % (rect_path(x - 13, 52, 26, 276, 12), INK2))
        doc.add('<path d="M%d 58V322" stroke="#fff0d0" stroke-opacity="0.22" stroke-width="2"/>' % (x + 12))
        doc.add('<path d="M%d 58V322" stroke="#000" stroke-opacity="0.5" stroke-width="4"/>' % (x - 9))
    # carved flame marks between the tracks
    for x in (200, 300, 400, 500, 600):
        doc.add('<path d="M%d 70c-8 10 -8 18 0 24c8 -6 8 -14 0 -24Z" fill="#2a1a0e" fill-opacity="0.35" stroke="#fff0d0" stroke-opacity="0.2" stroke-width="1"/>' % x)
        doc.add('<path d="M%d 300l8 10l-8 10l-8 -10Z" fill="#2a1a0e" fill-opacity="0.3"/>' % x)
    # floor
    fl = doc.lg("p04Floor", 0, 420, 0, 540, [(0, "#4a4238"), (1, "#2a241d")])
    doc.add('<rect x="0" y="420" width="800" height="120" fill="%s"/>' % fl)
    doc.add('<path d="M0 450H800M0 490H800M120 420L60 540M300 420L280 540M500 420L520 540M680 420L740 540" stroke="#1d140c" stroke-opacity="0.6" stroke-width="2"/>')
    # lintel across the top
    lin = doc.lg("p04Lintel", 0, 0, 0, 36, [(0, "#5e5140"), (0.6, "#8c7a5b"), (1, "#4a4238")])
    doc.add('<rect x="0" y="-4" width="800" height="38" fill="%s" stroke="%s" stroke-width="3"/>' % (lin, INK))
    doc.add('<path d="M0 30H800" stroke="#1d140c" stroke-opacity="0.6" stroke-width="3"/>')
    doc.add('<path d="M240 0l10 20l-6 12M520 0l-8 14l10 18" fill="none" stroke="%s" stroke-width="2"/>' % INK2)
    mo = []
    for x in range(10, 800, 26):
        L = rng.uniform(6, 22) * (1.6 if (x // 26) % 5 == 0 else 1)
        mo.append("M%d 28q3 %d 7 %dq4 %d 7 %dZ" % (x, L * 0.7, L, -L * 0.3, -L))
    doc.add('<path d="%s" fill="#2f7d5a" stroke="%s" stroke-width="1.6"/>' % ("".join(mo), INK2))
    # shadow of the table on the floor
    doc.add('<path d="M740 420L800 430V540H740Z" fill="#000" fill-opacity="0.35"/>')
    # pillars at the sides (middle plane)
    pillar(doc, rng, 14, 62, 0, 470, "p04PillarL")
    pillar(doc, rng, 724, 62, 0, 470, "p04PillarR")
    # table top seen slightly from above
    top = doc.lg("p04Top", 0, 370, 0, 410, [(0, "#dcc08a"), (1, "#a8875a")])
    doc.add('<path d="M60 410L92 372H708L740 410Z" fill="%s" stroke="%s" stroke-width="3"/>' % (top, INK))
    doc.add('<path d="M95 375H705" stroke="#fff6dc" stroke-opacity="0.55" stroke-width="2"/>')
    front = doc.lg("p04Front", 0, 410, 0, 540, [(0, "#9a7c52"), (0.5, "#6e5a40"), (1, "#3a3024")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(60, 408, 680, 140, 0), front, INK))
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.5"/>' % (rect_path(60, 408, 680, 10, 0), ptrim, INK))
    doc.add('<path d="M60 418H740" stroke="#1d140c" stroke-opacity="0.5" stroke-width="3"/>')
    # front carving: a row of six panels under the stands
    for x in (150, 250, 350, 450, 550, 650):
        doc.add('<path d="%s" fill="#1d140c" fill-opacity="0.22" stroke="#fff0d0" stroke-opacity="0.18" stroke-width="1.5"/>' % rect_path(x - 38, 438, 76, 70, 6))
        doc.add('<path d="M%d 452l14 22l-14 22l-14 -22Z" fill="none" stroke="#2a1a0e" stroke-opacity="0.5" stroke-width="2.5"/>' % x)
    # the shafts in the table top
    shaft = doc.rgb("p04Shaft", 0.5, 0.35, 0.6, [(0, "#000"), (1, "#2a2016")])
    for x in (150, 250, 350, 450, 550, 650):
        doc.add('<ellipse cx="%d" cy="392" rx="39" ry="12.5" fill="%s" stroke="%s" stroke-width="2"/>' % (x, doc.lgb("p04Brass", 0, 0, 0, 1, [(0, "#ffd98a"), (1, "#8a5a24")]), INK))
        doc.add('<ellipse cx="%d" cy="391" rx="33" ry="9.5" fill="%s" stroke="%s" stroke-width="2"/>' % (x, shaft, INK))
    speckle(doc, rng, 120, (60, 372, 740, 540), ["#2a1a0e", "#fff0d0"], 0.6, 1.8, 0.1, 0.3)
    # leaves and vines falling in from the broken roof (nearest plane)
    vines(doc, rng, [(90, 0, 240), (200, 0, 90), (600, 0, 130), (700, 0, 260)])
    # ferns at the foot of the pillars (nearest plane)
    for x, y, ang in [(-10, 545, -60), (810, 545, -120)]:
        fr, st = [], []
        for k in range(4):
            sd, ld = frond(rng, x, y, rng.uniform(110, 150), ang + rng.uniform(-30, 30), rng.uniform(-4, 4), 7, 26, 7, 58)
            fr.append(ld)
            st.append(sd)
        doc.add('<path d="%s" fill="#1f6b55" stroke="%s" stroke-width="1.3"/>' % ("".join(fr[:2]), INK2))
        doc.add('<path d="%s" fill="#2f7d5a" stroke="%s" stroke-width="1.3"/>' % ("".join(fr[2:]), INK2))
    shade = doc.lg("p04Shade", 0, 0, 800, 540, [(0, "#000", 0), (0.6, "#000", 0.08), (1, "#000", 0.4)])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % shade)
    light_shafts(doc, [(40, 110, 330, 190), (260, 70, 560, 110)], alpha=0.11)
    warm = doc.rg("p04Warm", 160, 60, 520, [(0, "#ffd98a", 0.14), (1, "#ffd98a", 0)])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % warm)
    motes(doc, rng, 40, (40, 0, 600, 420))
    vignette(doc, 0.55)
    bar_strip(doc)
    return doc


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


@painter("puzzle05")
def puzzle05():
    """Wall panel of the hall of three doors: a 5 x 5 board of cells 100 wide, cell centres
    x = 175..575, y = 50..450 (the board spans x 125..625, y 0..500). The centre cell (375,250)
    is where the keyhole shows."""
    rng = random.Random(505)
    doc = Doc("Wall panel for the coloured tiles")
    hall_wall(doc, rng, "p05")
    # carved stone surround of the panel
    sur = doc.lg("p05Sur", 90, 0, 660, 540, [(0, "#a08a66"), (0.5, "#6e5c44"), (1, "#30261c")])
    doc.add('<path d="%s" fill="#000" fill-opacity="0.35" transform="translate(8 8)"/>' % rect_path(84, -20, 582, 556, 8))
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(84, -20, 582, 556, 8), sur, INK))
    # carved chevrons on the surround
    doc.add('<path d="%s" fill="none" stroke="#2a1a0e" stroke-opacity="0.5" stroke-width="2"/>' % rect_path(94, -10, 562, 536, 4))
    doc.add('<path d="%s" fill="none" stroke="#fff0d0" stroke-opacity="0.2" stroke-width="1.5"/>' % rect_path(96, -8, 562, 536, 4))
    for y in range(40, 500, 60):
        for x in (97, 653):
            doc.add(bolt(x, y, 3.5, "#6b5f4c", "#e8dcc0"))
    for x in range(160, 620, 58):
        doc.add('<path d="M%d 524l9 -7l9 7l-9 7Z" fill="#2a1a0e" fill-opacity="0.45"/>' % x)
    gold_frame(doc, 125, 0, 625, 500, 18, "p05")
    grid_well(doc, 125, 0, 5, 5, 100, "p05")
    # the centre cell is the blank: a carved rosette lies under the keyhole's place
    doc.add('<circle cx="375" cy="250" r="34" fill="none" stroke="#f2b441" stroke-opacity="0.25" stroke-width="2"/>')
    doc.add('<circle cx="375" cy="250" r="24" fill="none" stroke="#f2b441" stroke-opacity="0.15" stroke-width="1.5"/>')
    # a torch on the wall to the right
    torch_flame(doc, 730, 215, 1.15, "p05")
    # the lit side of the surround
    glow = doc.rg("p05Glow", 730, 190, 300, [(0, "#ffcf6a", 0.18), (1, "#ffcf6a", 0)])
    doc.add('<rect x="430" y="0" width="370" height="540" fill="%s"/>' % glow)
    motes(doc, rng, 30, (600, 60, 800, 400), rmax=1.6)
    vignette(doc, 0.6)
    bar_strip(doc)
    return doc


@painter("puzzle06")
def puzzle06():
    """Picture frame of the hall of three doors: 6 x 5 cells 100 wide, cell centres
    x = 125..625, y = 50..450 (the board spans x 75..675, y 0..500). The missing piece's
    cell is (525,250)."""
    rng = random.Random(606)
    doc = Doc("Frame for the lion picture")
    hall_wall(doc, rng, "p06")
    doc.add('<path d="%s" fill="#000" fill-opacity="0.4" transform="translate(10 10)"/>' % rect_path(49, -30, 652, 558, 4))
    gold_frame(doc, 75, 0, 675, 500, 24, "p06")
    # ornament on the frame: beads along the sides, a cartouche under the frame
    beads = []
    for y in range(20, 500, 22):
        beads.append('<circle cx="63" cy="%d" r="3"/>' % y)
        beads.append('<circle cx="687" cy="%d" r="3"/>' % y)
    for x in range(95, 660, 22):
        beads.append('<circle cx="%d" cy="512" r="3"/>' % x)
    doc.add('<g fill="#fff0c0" fill-opacity="0.55" stroke="#6a4414" stroke-width="1">%s</g>' % "".join(beads))
    grid_well(doc, 75, 0, 6, 5, 100, "p06")
    # the cell of the missing piece: a deeper socket with a carved lion-paw mark
    doc.add('<path d="%s" fill="#050302" fill-opacity="0.55"/>' % rect_path(479, 204, 92, 92, 3))
    paw = ["M525 262m-14 0a14 11 0 1 0 28 0a14 11 0 1 0 -28 0"]
    for dx, dy in ((-17, -14), (-6, -22), (6, -22), (17, -14)):
        paw.append("M%d %dm-5 0a5 6 0 1 0 10 0a5 6 0 1 0 -10 0" % (525 + dx, 262 + dy))
    doc.add('<path d="%s" fill="#f2b441" fill-opacity="0.18" stroke="#f2b441" stroke-opacity="0.3" stroke-width="1.5"/>' % "".join(paw))
    # nameplate under the frame
    plate = doc.lg("p06Plate", 0, 520, 0, 540, [(0, "#ffd98a"), (1, "#8a5a24")])
    doc.add('<path d="M330 524h140l10 8l-10 8h-140l-10 -8Z" fill="%s" stroke="%s" stroke-width="2"/>' % (plate, INK))
    torch_flame(doc, 748, 205, 1.1, "p06")
    glow = doc.rg("p06Glow", 748, 180, 320, [(0, "#ffcf6a", 0.2), (1, "#ffcf6a", 0)])
    doc.add('<rect x="400" y="0" width="400" height="540" fill="%s"/>' % glow)
    motes(doc, rng, 24, (690, 40, 800, 400), rmax=1.5)
    vignette(doc, 0.6)
    bar_strip(doc)
    return doc


def frog_silhouette(cx, cy, s):
    """A small frog seen from above, as a carving."""
    d = blob(random.Random(int(cx * 7 + cy)), cx, cy, 10 * s, 13 * s, 8, 0.05)
    legs = []
    for sx in (-1, 1):
        legs.append("M%s %sq%s %s %s %s" % (f(cx + sx * 7 * s), f(cy - 6 * s), f(sx * 8 * s), f(-4 * s), f(sx * 10 * s), f(-12 * s)))
        legs.append("M%s %sq%s %s %s %s" % (f(cx + sx * 8 * s), f(cy + 6 * s), f(sx * 12 * s), f(2 * s), f(sx * 9 * s), f(13 * s)))
    return d, "".join(legs)


@painter("puzzle11")
def puzzle11():
    """Frog panel of the mirror room: 4 x 4 cells 104 wide, cell centres x = 244 348 452 556,
    y = 106 210 314 418 (board x 192..608, y 54..470). The four middle cells (x 296..504,
    y 158..366) are a lined hollow where the jewel frog rests."""
    rng = random.Random(1111)
    doc = Doc("Panel of frog buttons")
    hall_wall(doc, rng, "p11")
    # two tall mirrors, one each side
    for cx in (70, 730):
        fr = doc.lg("p11MirF%d" % cx, cx - 60, 0, cx + 60, 0, [(0, "#ffe6a0"), (0.5, "#b07a34"), (1, "#5a3614")])
        doc.add('<ellipse cx="%d" cy="270" rx="58" ry="200" fill="%s" stroke="%s" stroke-width="3"/>' % (cx, fr, INK))
        gl = doc.lg("p11MirG%d" % cx, cx - 50, 80, cx + 50, 460, [(0, "#c8dce8"), (0.4, "#6a8aa8"), (1, "#1b2440")])
        doc.add('<ellipse cx="%d" cy="270" rx="46" ry="186" fill="%s" stroke="%s" stroke-width="2"/>' % (cx, gl, INK2))
        doc.add('<path d="M%d 150L%d 120M%d 230L%d 170" stroke="#fff" stroke-opacity="0.45" stroke-width="5" stroke-linecap="round"/>' % (cx - 28, cx - 10, cx - 30, cx + 4))
        doc.add('<path d="M%d 110Q%d 270 %d 430" fill="none" stroke="#fff" stroke-opacity="0.15" stroke-width="8"/>' % (cx - 30, cx - 44, cx - 30))
    # jade-green stone panel
    doc.add('<path d="%s" fill="#000" fill-opacity="0.4" transform="translate(8 8)"/>' % rect_path(146, 8, 508, 508, 20))
    jade = doc.lg("p11Jade", 146, 8, 654, 516, [(0, "#7fb069"), (0.4, "#1f6b55"), (1, "#0f3b3a")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(146, 8, 508, 508, 20), jade, INK))
    doc.add('<path d="%s" fill="none" stroke="#d8f0c0" stroke-opacity="0.4" stroke-width="2"/>' % rect_path(154, 16, 492, 492, 16))
    veins = []
    for _ in range(8):
        x, y = rng.uniform(170, 630), rng.uniform(30, 490)
        veins.append("M%d %dq%d %d %d %d" % (x, y, rng.uniform(-30, 30), rng.uniform(-20, 20), rng.uniform(-60, 60), rng.uniform(-40, 40)))
    doc.add('<path d="%s" fill="none" stroke="#c8e8b0" stroke-opacity="0.18" stroke-width="1.5"/>' % "".join(veins))
    # carved frogs at the corners of the panel
    for cx, cy in [(400, 30), (400, 494), (167, 262), (633, 262), (170, 32), (630, 32), (170, 492), (630, 492)]:
        d, legs = frog_silhouette(cx, cy, 0.8)
        doc.add('<path d="%s" fill="#0f3b3a" stroke="#d8f0c0" stroke-opacity="0.35" stroke-width="1"/>' % d)
        doc.add('<path d="%s" fill="none" stroke="#0f3b3a" stroke-width="3" stroke-linecap="round"/>' % legs)
    # gold inner rim of the board
    gold = doc.lg("p11Gold", 186, 48, 614, 476, [(0, "#ffe6a0"), (0.5, "#f2b441"), (1, "#8a5a14")])
    doc.add('<path d="%s%s" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="2.5"/>' % (
        rect_path(184, 46, 432, 432, 6), rect_path(192, 54, 416, 416, 0), gold, INK))
    grid_well(doc, 192, 54, 4, 4, 104, "p11", inner="#0a1a18")
    # the lined hollow in the middle
    hol = doc.rg("p11Hollow", 400, 262, 150, [(0, "#8a2a2a"), (0.7, "#5a1414"), (1, "#2a0808")])
    doc.add('<path d="%s" fill="#050302"/>' % rect_path(296, 158, 208, 208, 4))
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (rect_path(304, 166, 192, 192, 20), hol, INK2))
    # tufted lining
    tufts = []
    for gx in range(3):
        for gy in range(3):
            tufts.append('<circle cx="%d" cy="%d" r="3"/>' % (336 + gx * 64, 198 + gy * 64))
    doc.add('<g fill="#2a0808" fill-opacity="0.7">%s</g>' % "".join(tufts))
    doc.add('<path d="M336 198L464 326M464 198L336 326M336 262H464M400 198V326" stroke="#2a0808" stroke-opacity="0.35" stroke-width="1.5"/>')
    doc.add('<path d="%s" fill="none" stroke="#f2b441" stroke-opacity="0.6" stroke-width="2"/>' % rect_path(300, 162, 200, 200, 8))
    # a lamp glow from above
    glow = doc.rg("p11Glow", 400, -40, 460, [(0, "#ffd98a", 0.25), (1, "#ffd98a", 0)])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % glow)
    motes(doc, rng, 24, (140, 0, 660, 300), rmax=1.4)
    vignette(doc, 0.55)
    bar_strip(doc)
    return doc


def golden_wall(doc, rng, key):
    """The golden final chamber: warm ochre ashlar with gold inlay bands."""
    stone_blocks(doc, rng, 0, 0, 800, 540, 66, 140, "#8a6430", "#c09850", "#4a3214", "#2a1a0a", key + "Wall",
                 crack=0.15)
    glow = doc.rg(key + "Glow", 200, 80, 700, [(0, "#ffe6a0", 0.22), (0.5, "#f2b441", 0.05), (1, "#1d140c", 0.55)])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % glow)
    # gold inlay bands with a meander
    for y in (96, 452):
        band = doc.lg(key + "Band%d" % y, 0, y, 0, y + 22, [(0, "#ffe6a0"), (0.5, "#f2b441"), (1, "#8a5a14")])
        doc.add('<rect x="0" y="%d" width="800" height="22" fill="%s" stroke="%s" stroke-width="2"/>' % (y, band, INK))
        mz = "".join("M%d %dh12v10h-8v-5" % (x, y + 6) for x in range(4, 800, 20))
        doc.add('<path d="%s" fill="none" stroke="#6a4414" stroke-width="1.8"/>' % mz)


@painter("puzzle13")
def puzzle13():
    """Disc lock of the final chamber: six channels 80 wide side by side, centres
    x = 200 280 360 440 520 600 (x 160..640), open from y 36 to 504. Behind them the bed of
    the star key, centre (440,270)."""
    rng = random.Random(1313)
    doc = Doc("Disc lock")
    golden_wall(doc, rng, "p13")
    # relief suns on the wall either side
    for cx in (80, 720):
        doc.add('<path d="%s" fill="#f2b441" fill-opacity="0.35" stroke="%s" stroke-opacity="0.6" stroke-width="2"/>' % (sym_sun(cx, 270, 46), INK))
        doc.add('<circle cx="%d" cy="270" r="20" fill="#ffd98a" fill-opacity="0.45" stroke="%s" stroke-opacity="0.6" stroke-width="2"/>' % (cx, INK))
    # gold casing
    doc.add('<path d="%s" fill="#000" fill-opacity="0.4" transform="translate(10 10)"/>' % rect_path(128, 6, 544, 528, 16))
    cas = doc.lg("p13Case", 128, 6, 672, 534, [(0, "#ffe6a0"), (0.35, "#f2b441"), (0.7, "#a8731f"), (1, "#5a3a10")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(128, 6, 544, 528, 16), cas, INK))
    doc.add('<path d="%s" fill="none" stroke="#fff2c4" stroke-opacity="0.55" stroke-width="2"/>' % rect_path(136, 14, 528, 512, 12))
    doc.add('<path d="%s" fill="none" stroke="#5a3a10" stroke-opacity="0.7" stroke-width="2"/>' % rect_path(146, 22, 508, 496, 8))
    # cabochons along the side bands of the casing
    for y in range(70, 480, 50):
        for x in (144, 656):
            c = "#c0392b" if (y // 50) % 2 else "#2e86de"
            doc.add('<ellipse cx="%d" cy="%d" rx="6" ry="9" fill="%s" stroke="%s" stroke-width="1.8"/>' % (x, y, c, INK))
            doc.add('<ellipse cx="%d" cy="%d" rx="2" ry="3" fill="#fff" fill-opacity="0.6"/>' % (x - 2, y - 3))
    # engraved rays along the top and bottom of the casing
    ry = []
    for x in range(170, 640, 16):
        ry.append("M%d 27l4 6l4 -6" % x)
        ry.append("M%d 513l4 -6l4 6" % x)
    doc.add('<path d="%s" fill="none" stroke="#6a4414" stroke-width="1.5" stroke-opacity="0.8"/>' % "".join(ry))
    # window: the recess behind the discs
    rec = doc.lg("p13Rec", 160, 36, 640, 504, [(0, "#0d0906"), (0.5, "#2a1a0e"), (1, "#140d07")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(160, 36, 480, 468, 0), rec, INK2))
    # velvet back and the star-shaped bed of the key
    vel = doc.rg("p13Vel", 440, 270, 240, [(0, "#4a1a3a"), (1, "#1a0812")])
    doc.add('<path d="%s" fill="%s"/>' % (rect_path(164, 40, 472, 460, 0), vel))
    doc.add('<polygon points="%s" fill="#0d0508" stroke="#f2b441" stroke-opacity="0.6" stroke-width="2.5"/>' % pts(star_pts(440, 270, 92, 40, 5)))
    doc.add('<polygon points="%s" fill="none" stroke="#f2b441" stroke-opacity="0.25" stroke-width="1.5"/>' % pts(star_pts(440, 270, 108, 48, 5)))
    # slide grooves: the floor and ceiling rails of the six channels
    for x in (240, 320, 400, 480, 560):
        doc.add('<path d="M%d 40V500" stroke="#f2b441" stroke-opacity="0.18" stroke-width="1.5" stroke-dasharray="3 7"/>' % x)
    rail = doc.lg("p13Rail", 0, 0, 0, 1, [(0, "#ffe6a0"), (1, "#8a5a14")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (rect_path(156, 30, 488, 10, 3), rail, INK))
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (rect_path(156, 500, 488, 10, 3), rail, INK))
    # inner shadow of the window
    doc.add('<path d="M162 502V38H638" fill="none" stroke="#000" stroke-opacity="0.5" stroke-width="8"/>')
    # keyhole plate at the bottom of the casing (where the small key went in)
    doc.add('<circle cx="400" cy="522" r="8" fill="#2a1a0e"/>')
    for x, y in [(144, 22), (656, 22), (144, 518), (656, 518)]:
        doc.add(bolt(x, y, 5, "#c8904a"))
    motes(doc, rng, 30, (0, 0, 800, 540), rmax=1.6, amax=0.6)
    vignette(doc, 0.5)
    bar_strip(doc)
    return doc


@painter("puzzle15")
def puzzle15():
    """The great star door. The doorway opening is x 140..660, y 40..520, where the two wings
    stand (left wing x 140..400, right wing x 400..660). Behind them: the star key slot, centre
    (400,280). The jambs and lintel are drawn last (the group marked "door frame") so that they
    can be lifted into an overlay above the sliding wings."""
    rng = random.Random(1515)
    doc = Doc("The star door")
    golden_wall(doc, rng, "p15")
    # the recess behind the wings
    rec = doc.rg("p15Rec", 400, 280, 330, [(0, "#3d5a80"), (0.5, "#1b2440"), (1, "#0a0d18")])
    doc.add('<rect x="140" y="40" width="520" height="480" fill="%s"/>' % rec)
    stars = []
    for _ in range(70):
        x, y = rng.uniform(150, 650), rng.uniform(50, 510)
        stars.append('<circle cx="%d" cy="%d" r="%s" fill="#ffe6a0" fill-opacity="%s"/>' % (x, y, f(rng.uniform(0.6, 1.8)), f(rng.uniform(0.2, 0.8))))
    doc.add("".join(stars))
    # rays from the slot
    rays = []
    for k in range(16):
        a1 = math.radians(k * 22.5 - 3)
        a2 = math.radians(k * 22.5 + 3)
        rays.append("M400 280L%s %sL%s %sZ" % (f(400 + math.cos(a1) * 300), f(280 + math.sin(a1) * 300), f(400 + math.cos(a2) * 300), f(280 + math.sin(a2) * 300)))
    doc.add('<path d="%s" fill="#ffd98a" fill-opacity="0.08"/>' % "".join(rays))
    # the golden disc that holds the slot
    dg = doc.lgb("p15Disc", 0, 0, 1, 1, [(0, "#ffe6a0"), (0.45, "#f2b441"), (1, "#6a4414")])
    doc.add('<circle cx="400" cy="280" r="112" fill="#000" fill-opacity="0.35" transform="translate(6 6)"/>')
    doc.add('<circle cx="400" cy="280" r="112" fill="%s" stroke="%s" stroke-width="3"/>' % (dg, INK))
    doc.add('<circle cx="400" cy="280" r="100" fill="none" stroke="#6a4414" stroke-width="2"/>')
    doc.add('<circle cx="400" cy="280" r="97" fill="none" stroke="#fff2c4" stroke-opacity="0.6" stroke-width="1.5"/>')
    for k in range(24):
        a = math.radians(k * 15)
        doc.add('<circle cx="%s" cy="%s" r="2.5" fill="#6a4414"/>' % (f(400 + math.cos(a) * 106), f(280 + math.sin(a) * 106)))
    slot = doc.rg("p15Slot", 400, 280, 70, [(0, "#0a0d18"), (1, "#1b2440")])
    doc.add('<polygon points="%s" fill="#fff2c4" fill-opacity="0.5" transform="translate(2 2)"/>' % pts(star_pts(400, 280, 66, 28, 5)))
    doc.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (pts(star_pts(400, 280, 66, 28, 5)), slot, INK))
    # the floor threshold
    th = doc.lg("p15Th", 0, 506, 0, 540, [(0, "#d8b060"), (1, "#5a3e18")])
    doc.add('<rect x="100" y="506" width="600" height="34" fill="%s" stroke="%s" stroke-width="3"/>' % (th, INK))
    # door frame: jambs and lintel (kept as one plain group, above the wings' place)
    doc.add("<!-- door frame -->")
    doc.add("<g>")
    for x0, x1 in ((60, 140), (660, 740)):
        jg = doc.lg("p15Jamb%d" % x0, x0, 0, x1, 0, [(0, "#ffe6a0"), (0.35, "#d8a040"), (1, "#6a4414")])
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(x0, 30, x1 - x0, 500, 0), jg, INK))
        doc.add('<path d="%s" fill="none" stroke="#6a4414" stroke-width="2"/>' % rect_path(x0 + 10, 60, x1 - x0 - 20, 440, 4))
        for y in range(90, 500, 70):
            cx = (x0 + x1) / 2.0
            doc.add('<polygon points="%s" fill="#f2b441" stroke="%s" stroke-width="1.8"/>' % (pts(star_pts(cx, y, 14, 6, 5)), INK))
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(x0 - 14, 500, x1 - x0 + 28, 40, 3), jg, INK))
    lg_ = doc.lg("p15Lintel", 0, 0, 0, 48, [(0, "#ffe6a0"), (0.5, "#d8a040"), (1, "#6a4414")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(40, -6, 720, 50, 4), lg_, INK))
    doc.add('<path d="M44 38H756" stroke="#5a3a10" stroke-width="2"/>')
    for x in range(70, 740, 40):
        doc.add('<path d="M%d 6l6 10l-6 10l-6 -10Z" fill="#8a5a14" fill-opacity="0.7"/>' % x)
    doc.add('<circle cx="400" cy="20" r="26" fill="%s" stroke="%s" stroke-width="3"/>' % (dg, INK))
    doc.add('<polygon points="%s" fill="#2e86de" stroke="%s" stroke-width="2"/>' % (pts(star_pts(400, 21, 18, 8, 5)), INK))
    doc.add("</g>")
    motes(doc, rng, 30, (0, 0, 800, 540), rmax=1.6, amax=0.6)
    vignette(doc, 0.5)
    bar_strip(doc)
    return doc


def main():
    names = sys.argv[1:] or sorted(PAINTERS)
    for nm in names:
        doc = PAINTERS[nm]()
        print(doc.render(nm))


if __name__ == "__main__":
    main()
