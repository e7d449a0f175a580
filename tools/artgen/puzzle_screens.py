"""Writes the backdrops of the puzzle screens: assets/art/screens/puzzle04.svg .. puzzle06.svg.
Run: python3 tools/artgen/puzzle_screens.py [puzzle04 ...]
(puzzle01 .. puzzle03, puzzle07 .. puzzle11, puzzle13 and puzzle15 are painted whole by scripts
of their own.)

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


def main():
    names = sys.argv[1:] or sorted(PAINTERS)
    for nm in names:
        doc = PAINTERS[nm]()
        print(doc.render(nm))


if __name__ == "__main__":
    main()
