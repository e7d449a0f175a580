"""Writes the backdrops of the puzzle screens: assets/art/screens/puzzle04.svg .. puzzle11.svg,
puzzle13.svg and puzzle15.svg (puzzle01..03 have scripts of their own).
Run: python3 tools/artgen/puzzle_screens.py [puzzle04 ...]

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


@painter("puzzle07")
def puzzle07():
    """Niche of rotating tiles: a 5 x 5 board of cells 88 wide, cell centres
    x = 224 312 400 488 576, y = 86 174 262 350 438 (board x 180..620, y 42..482)."""
    rng = random.Random(707)
    doc = Doc("Frame of rotating tiles")
    hall_wall(doc, rng, "p07")
    # arched niche in the wall
    niche = "M130 540V150Q130 -20 400 -20Q670 -20 670 150V540Z"
    doc.add('<path d="%s" fill="#000" fill-opacity="0.35" transform="translate(8 6)"/>' % niche)
    ng = doc.lg("p07Niche", 130, 0, 670, 540, [(0, "#3e3226"), (0.5, "#2a2016"), (1, "#17110b")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (niche, ng, INK))
    # voussoirs around the arch
    vs = []
    for k in range(15):
        a0 = math.radians(180 + k * 12)
        a1 = math.radians(180 + (k + 1) * 12)
        r0, r1 = 270, 305
        cx, cy = 400, 150
        if k < 0:
            continue
        p = [(cx + math.cos(a0) * r0, cy + math.sin(a0) * r0 * 0.63), (cx + math.cos(a0) * r1, cy + math.sin(a0) * r1 * 0.63),
             (cx + math.cos(a1) * r1, cy + math.sin(a1) * r1 * 0.63), (cx + math.cos(a1) * r0, cy + math.sin(a1) * r0 * 0.63)]
        vs.append("M" + " L".join("%s %s" % (f(x), f(y)) for x, y in p) + "Z")
    vg = doc.lg("p07Vous", 100, 0, 700, 200, [(0, "#c9b38a"), (1, "#6e5c44")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % ("".join(vs), vg, INK))
    # jambs
    for x in (96, 670):
        jg = doc.lg("p07Jamb%d" % x, x, 0, x + 34, 0, [(0, "#b09a74"), (1, "#5e4c38")])
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (rect_path(x, 150, 34, 400, 0), jg, INK))
        for y in range(190, 540, 60):
            doc.add('<path d="M%d %dh34" stroke="%s" stroke-width="2"/>' % (x, y, INK))
    # bronze backing plate
    pl = doc.lg("p07Plate", 160, 22, 640, 502, [(0, "#c8904a"), (0.5, "#8a5a24"), (1, "#4a2e12")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(160, 22, 480, 480, 10), pl, INK))
    doc.add('<path d="M164 498V26H636" fill="none" stroke="#ffe2a0" stroke-opacity="0.45" stroke-width="2.5"/>')
    for x, y in [(170, 32), (630, 32), (170, 492), (630, 492)]:
        doc.add(bolt(x, y, 5, "#8a5a24"))
    # the 25 sockets
    sock = doc.lg("p07Sock", 0, 0, 88, 88, [(0, "#0b0806"), (1, "#2a2016")])
    for r in range(5):
        for c in range(5):
            x, y = 180 + c * 88, 42 + r * 88
            doc.add('<path d="%s" fill="#120d09" stroke="%s" stroke-width="2"/>' % (rect_path(x + 2, y + 2, 84, 84, 4), INK2))
            doc.add('<path d="M%d %dH%dV%d" fill="none" stroke="#ffe2a0" stroke-opacity="0.3" stroke-width="1.5"/>' % (x + 4, y + 85, x + 85, y + 4))
            doc.add('<circle cx="%d" cy="%d" r="4" fill="#3a2a1a" stroke="#000" stroke-opacity="0.5"/>' % (x + 44, y + 44))
    # engraved arrows of turning in the plate corners
    for cx, cy, a in [(170, 12, 0)]:
        pass
    # two lamps with their torches: the left and the right
    torch_flame(doc, 60, 230, 1.1, "p07a")
    torch_flame(doc, 740, 230, 1.1, "p07b")
    motes(doc, rng, 30, (0, 60, 800, 420), rmax=1.5)
    vignette(doc, 0.55)
    bar_strip(doc)
    return doc


@painter("puzzle08")
def puzzle08():
    """The lake gate. Four square sockets 180 wide for the gem frames, centres
    (310,180) (490,180) (310,360) (490,360) (board x 220..580, y 90..450)."""
    rng = random.Random(808)
    doc = Doc("Gem frames of the lake gate")
    jungle_backdrop(doc, rng, "p08", haze="#d6e6d0")
    # lake water at the foot of the gate
    wat = doc.lg("p08Water", 0, 470, 0, 540, [(0, "#3d7a78"), (1, "#0f3b3a")])
    doc.add('<rect x="0" y="470" width="800" height="70" fill="%s"/>' % wat)
    rip = []
    for _ in range(30):
        x, y = rng.uniform(0, 800), rng.uniform(478, 536)
        rip.append("M%d %dh%d" % (x, y, rng.uniform(14, 40)))
    doc.add('<path d="%s" stroke="#dff5ea" stroke-opacity="0.35" stroke-width="1.6" stroke-linecap="round"/>' % "".join(rip))
    # the gate: two massive towers and the gate slab between
    for x0, w in ((48, 124), (628, 124)):
        tg = doc.lg("p08Tower%d" % x0, x0, 0, x0 + w, 0, [(0, "#a8946c"), (0.5, "#7a6a50"), (1, "#3e372e")])
        top = "M%d 490V40h14v-22h%dv22h14V490Z" % (x0 - 10, w - 8, )
        top = "M%d 490V34h%dV14h%dV34h%dV490Z" % (x0, w * 0.2, w * 0.6, w * 0.2)
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (top, tg, INK))
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(x0 - 8, 28, w + 16, 16, 2), tg, INK))
        for y in range(108, 480, 64):
            off = 30 if (y // 64) % 2 else 70
            doc.add('<path d="M%d %dh%dM%d %dv%d" stroke="%s" stroke-width="2" stroke-opacity="0.7"/>' % (x0, y, w, x0 + off, y, 64, INK2))
        mb = [blob(rng, x0 + rng.uniform(0, w), rng.uniform(0, 470), rng.uniform(10, 24), rng.uniform(8, 20), 7, 0.3) for _ in range(8)]
        doc.add('<path d="%s" fill="#2f7d5a" fill-opacity="0.85" stroke="%s" stroke-width="1.5"/>' % ("".join(mb), INK2))
    slab = doc.lg("p08Slab", 170, 0, 630, 480, [(0, "#b8a47c"), (0.5, "#8c7a5b"), (1, "#4a4238")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(172, 60, 456, 420, 0), slab, INK))
    speckle(doc, rng, 120, (174, 62, 626, 478), ["#2a1a0e", "#fff0d0", "#4a4238"], 0.6, 2, 0.1, 0.35)
    # waterline stain on the slab and towers
    doc.add('<rect x="48" y="444" width="704" height="40" fill="#0f3b3a" fill-opacity="0.3"/>')
    # lintel with a carved octagon
    lg_ = doc.lg("p08Lintel", 0, 14, 0, 70, [(0, "#c9b38a"), (1, "#6b5f4c")])
    doc.add('<path d="%s" fill="#000" fill-opacity="0.3" transform="translate(5 6)"/>' % rect_path(140, 14, 520, 56, 4))
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(140, 14, 520, 56, 4), lg_, INK))
    doc.add('<path d="M144 18H656" stroke="#fff6dc" stroke-opacity="0.45" stroke-width="2"/>')
    oc = []
    for k in range(8):
        a = math.radians(22.5 + k * 45)
        oc.append((400 + math.cos(a) * 18, 42 + math.sin(a) * 18))
    doc.add('<polygon points="%s" fill="#1d140c" fill-opacity="0.5" stroke="#fff0d0" stroke-opacity="0.3" stroke-width="1.5"/>' % pts(oc))
    # the socket board: a bronze-edged recess with four sockets
    doc.add('<path d="%s" fill="#1d140c" fill-opacity="0.45"/>' % rect_path(204, 74, 392, 392, 10))
    rim = doc.lg("p08Rim", 208, 78, 592, 462, [(0, "#e3b062"), (0.5, "#a8732f"), (1, "#5a3614")])
    doc.add('<path d="%s%s" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="3"/>' % (
        rect_path(208, 78, 384, 384, 8), rect_path(218, 88, 364, 364, 0), rim, INK))
    for cx, cy in [(220, 90), (400, 90), (220, 270), (400, 270)]:
        sg = doc.lg("p08S%d%d" % (cx, cy), cx, cy, cx + 180, cy + 180, [(0, "#0a0705"), (1, "#2e241a")])
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (rect_path(cx + 3, cy + 3, 174, 174, 3), sg, INK2))
        doc.add('<path d="M%d %dH%dV%d" fill="none" stroke="#ffe2a0" stroke-opacity="0.28" stroke-width="2"/>' % (cx + 5, cy + 176, cx + 176, cy + 5))
    # gem studs on the towers, matching the four gem colours
    for (x, y, c) in [(110, 130, "#c0392b"), (110, 380, "#2e86de"), (690, 130, "#27ae60"), (690, 380, "#8e44ad")]:
        doc.add('<circle cx="%d" cy="%d" r="17" fill="#6b5f4c" stroke="%s" stroke-width="2.5"/>' % (x, y, INK))
        doc.add('<path d="M%d %dl11 11l-11 11l-11 -11Z" fill="%s" stroke="%s" stroke-width="2"/>' % (x, y - 11, c, INK))
        doc.add('<path d="M%d %dl6 6l-6 3Z" fill="#fff" fill-opacity="0.55"/>' % (x - 2, y - 7))
    # reflections of the gate in the water
    doc.add('<rect x="170" y="482" width="460" height="58" fill="#8c7a5b" fill-opacity="0.18"/>')
    # reeds and foliage in front (nearest plane)
    reeds = []
    for x in list(range(0, 130, 8)) + list(range(680, 800, 8)):
        h = rng.uniform(50, 150)
        reeds.append(leaf_d(x, 545, h, 4, -90 + rng.uniform(-12, 12), rng.uniform(-0.1, 0.1)))
    doc.add('<path d="%s" fill="#1f6b55" stroke="%s" stroke-width="1.4"/>' % ("".join(reeds), INK2))
    fg = []
    for x, y, n_, ang in [(-30, -20, 5, 40), (830, -20, 5, 140)]:
        for k in range(n_):
            a = ang + (k - n_ / 2) * 14
            fg.append(leaf_d(x, y, rng.uniform(140, 190), rng.uniform(22, 30), a, rng.uniform(-0.1, 0.1)))
    doc.add('<path d="%s" fill="#0f3b3a" stroke="%s" stroke-width="2.5"/>' % ("".join(fg), INK2))
    vines(doc, rng, [(240, 20, 120), (560, 20, 80), (610, 20, 190)])
    light_shafts(doc, [(40, 100, 320, 160), (260, 60, 520, 100)], alpha=0.14)
    vignette(doc, 0.5)
    bar_strip(doc)
    return doc


def gauge(doc, cx, cy, r, key, needle_deg=-40):
    rim = doc.lgb(key + "GRim", 0, 0, 1, 1, [(0, "#ffe2a0"), (0.5, "#b07a34"), (1, "#4a2c10")])
    face = doc.rgb(key + "GFace", 0.4, 0.35, 0.7, [(0, "#fff6e0"), (1, "#c9b38a")])
    doc.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (f(cx), f(cy), f(r), rim, INK))
    doc.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="1.5"/>' % (f(cx), f(cy), f(r * 0.8), face, INK))
    t = []
    for k in range(9):
        a = math.radians(-210 + k * 30)
        t.append("M%s %sL%s %s" % (f(cx + math.cos(a) * r * 0.62), f(cy + math.sin(a) * r * 0.62), f(cx + math.cos(a) * r * 0.76), f(cy + math.sin(a) * r * 0.76)))
    doc.add('<path d="%s" stroke="%s" stroke-width="1.5"/>' % ("".join(t), INK))
    a = math.radians(needle_deg - 90)
    doc.add('<path d="M%s %sL%s %s" stroke="#c0392b" stroke-width="2.2" stroke-linecap="round"/>' % (
        f(cx), f(cy), f(cx + math.cos(a) * r * 0.65), f(cy + math.sin(a) * r * 0.65)))
    doc.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(cy), f(r * 0.12), INK))


@painter("puzzle09")
def puzzle09():
    """The pressure machine. Six glass tubes, centres x = 150 250 350 450 550 650, glass from
    y 300 to 530 (marks at the six heights 312 .. 512). Plunger guides above each tube,
    slots from y 46 to 282: a plunger handle resting at about y 260 rises to 60."""
    rng = random.Random(909)
    doc = Doc("Pressure machine with six plungers")
    hall_wall(doc, rng, "p09")
    # machine body
    doc.add('<path d="%s" fill="#000" fill-opacity="0.4" transform="translate(10 8)"/>' % rect_path(76, 16, 648, 540, 14))
    body = doc.lg("p09Body", 76, 16, 724, 540, [(0, "#5a4a3a"), (0.5, "#3a2e24"), (1, "#1d1610")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(76, 16, 648, 540, 14), body, INK))
    # brass trim around the body
    trim = doc.lg("p09Trim", 76, 16, 724, 300, [(0, "#ffd98a"), (0.5, "#b07a34"), (1, "#5a3614")])
    doc.add('<path d="%s%s" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="2"/>' % (
        rect_path(80, 20, 640, 540, 12), rect_path(92, 32, 616, 540, 6), trim, INK))
    for y in range(44, 540, 48):
        doc.add(bolt(86, y, 3.2, "#8a5a24"))
        doc.add(bolt(714, y, 3.2, "#8a5a24"))
    # upper guide panel with six slots
    gp = doc.lg("p09Guide", 0, 36, 0, 290, [(0, "#6a5440"), (1, "#3a2e24")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (rect_path(104, 36, 592, 252, 6), gp, INK))
    for x in (150, 250, 350, 450, 550, 650):
        doc.add('<path d="%s" fill="#0a0705" stroke="%s" stroke-width="2"/>' % (rect_path(x - 9, 46, 18, 236, 9), INK2))
        doc.add('<path d="M%d 54V276" stroke="#ffe2a0" stroke-opacity="0.25" stroke-width="1.5"/>' % (x + 10))
        # guide rails either side
        for dx in (-30, 30):
            rg_ = doc.lg("p09Rail", 0, 0, 8, 0, [(0, "#ffe2a0"), (1, "#6a4414")])
            doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.5"/>' % (rect_path(x + dx - 3, 44, 6, 240, 3), rg_, INK))
    # step marks beside the slots
    for x in (150, 250, 350, 450, 550, 650):
        for k in range(6):
            y = 60 + k * 40
            doc.add('<path d="M%d %dh8" stroke="#f2b441" stroke-opacity="0.5" stroke-width="1.5"/>' % (x + 34, y))
    # manifold bar over the tubes
    man = doc.lg("p09Man", 0, 284, 0, 306, [(0, "#ffd98a"), (0.5, "#b07a34"), (1, "#4a2c10")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (rect_path(96, 284, 608, 22, 5), man, INK))
    # riveted back plate behind the tubes
    bpl = doc.lg("p09Back", 104, 306, 696, 526, [(0, "#6e5a44"), (1, "#2e241a")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (rect_path(104, 306, 592, 222, 4), bpl, INK))
    for x in (200, 300, 400, 500, 600):
        doc.add('<path d="M%d 310V524" stroke="#1d140c" stroke-width="6" stroke-opacity="0.5"/>' % x)
        doc.add('<path d="M%d 310V524" stroke="#ffe2a0" stroke-width="1.2" stroke-opacity="0.2"/>' % (x - 3))
        for y in (330, 420, 510):
            doc.add(bolt(x, y, 3, "#6a5440", "#e8d0a0"))
    # glass tubes
    glass = doc.lg("p09Glass", 0, 0, 44, 0, [(0, "#9fd4d0", 0.3), (0.25, "#e8fff8", 0.35), (0.5, "#5a9a94", 0.1), (1, "#1a3a3a", 0.35)])
    for x in (150, 250, 350, 450, 550, 650):
        doc.add('<path d="%s" fill="#0c1414" stroke="%s" stroke-width="2.5"/>' % (rect_path(x - 22, 300, 44, 232, 6), INK))
        doc.add('<path d="%s" fill="%s" transform="translate(%d 0)"/>' % (rect_path(0, 302, 44, 228, 6), glass, x - 22))
        doc.add('<path d="M%d 310V520" stroke="#fff" stroke-opacity="0.35" stroke-width="3" stroke-linecap="round"/>' % (x - 13))
        for k in range(6):
            y = 312 + k * 40
            doc.add('<path d="M%d %dh12" stroke="#ffd98a" stroke-opacity="0.75" stroke-width="2"/>' % (x + 10, y))
        # collar at the top of each tube
        cl = doc.lg("p09Col", 0, 0, 0, 1, [(0, "#ffd98a"), (1, "#6a4414")])
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (rect_path(x - 28, 296, 56, 12, 3), man, INK))
    # base bar
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (rect_path(96, 526, 608, 24, 5), man, INK))
    # pipes leaving the machine and two gauges on top
    pipe = doc.lg("p09Pipe", 0, 0, 0, 20, [(0, "#e3b062"), (1, "#5a3614")])
    doc.add('<path d="M724 120H800M724 420H800" stroke="%s" stroke-width="18"/>' % INK)
    doc.add('<path d="M724 120H800M724 420H800" stroke="#a8732f" stroke-width="13"/>')
    doc.add('<path d="M724 115H800M724 415H800" stroke="#ffe2a0" stroke-opacity="0.5" stroke-width="3"/>')
    doc.add('<path d="M0 200H76M0 470H76" stroke="%s" stroke-width="18"/>' % INK)
    doc.add('<path d="M0 200H76M0 470H76" stroke="#a8732f" stroke-width="13"/>')
    doc.add('<path d="M0 195H76M0 465H76" stroke="#ffe2a0" stroke-opacity="0.5" stroke-width="3"/>')
    for x in (0, 40, 752):
        pass
    gauge(doc, 38, 120, 28, "p09a", -30)
    gauge(doc, 762, 230, 28, "p09b", 40)
    torch_flame(doc, 38, 330, 0.9, "p09")
    motes(doc, rng, 20, (0, 200, 300, 500), rmax=1.4)
    vignette(doc, 0.55)
    bar_strip(doc)
    return doc


def cave_backdrop(doc, rng, key):
    """The boat cave: dark rock in three planes, stalactites, water glints below."""
    bg = doc.lg(key + "Cave", 0, 0, 0, 540, [(0, "#1b2028"), (0.5, "#2a2a2c"), (1, "#141416")])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % bg)
    glow = doc.rg(key + "CaveGlow", 400, 300, 420, [(0, "#3d5a80", 0.35), (1, "#3d5a80", 0)])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % glow)
    far = []
    for i in range(9):
        far.append(blob(rng, i * 100, rng.uniform(120, 420), rng.uniform(60, 110), rng.uniform(90, 160), 9, 0.25))
    doc.add('<path d="%s" fill="#2e3438" fill-opacity="0.8"/>' % "".join(far))
    # stalactites
    st = []
    for x in range(-10, 820, 36):
        L = rng.uniform(30, 110)
        w = rng.uniform(14, 26)
        st.append("M%d -5L%d %dL%d -5Z" % (x, x + w * 0.55, L, x + w))
    ceil = doc.lg(key + "Ceil", 0, 0, 0, 110, [(0, "#4a4238"), (1, "#2a2622")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % ("".join(st), ceil, INK2))
    doc.add('<path d="M0 0H800V22Q600 40 400 18Q200 40 0 24Z" fill="#3a342c" stroke="%s" stroke-width="2"/>' % INK2)
    # water below
    wat = doc.lg(key + "Water", 0, 440, 0, 540, [(0, "#1f4a55"), (1, "#0b1a22")])
    doc.add('<rect x="0" y="450" width="800" height="90" fill="%s"/>' % wat)
    gl = []
    for _ in range(40):
        x, y = rng.uniform(0, 800), rng.uniform(456, 536)
        gl.append("M%d %dh%d" % (x, y, rng.uniform(8, 30)))
    doc.add('<path d="%s" stroke="#8fc8d8" stroke-opacity="0.35" stroke-width="1.5" stroke-linecap="round"/>' % "".join(gl))
    # side rock masses (middle plane)
    for pts_ in ([(-20, 60), (110, 90), (150, 200), (120, 330), (160, 470), (-20, 520)],
                 [(820, 60), (690, 100), (650, 220), (690, 360), (640, 480), (820, 520)]):
        d = smooth_closed(pts_, 0.8)
        rg_ = doc.lg(key + "Rock%d" % pts_[0][0], 0, 0, 160, 540, [(0, "#5a5048"), (1, "#2a2622")])
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (d, rg_, INK2))
        x0 = pts_[0][0]
        sgn = 1 if x0 < 0 else -1
        strata = []
        for k in range(7):
            y = 100 + k * 60 + rng.uniform(-10, 10)
            xa = (0 if sgn > 0 else 800)
            strata.append("M%d %dq%d %d %d %d" % (xa, y, sgn * 60, rng.uniform(-14, 14), sgn * rng.uniform(90, 130), rng.uniform(-8, 8)))
        doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.7"/>' % ("".join(strata), INK2))
        doc.add('<path d="%s" fill="none" stroke="#8fc8d8" stroke-width="1.5" stroke-opacity="0.15" transform="translate(0 3)"/>' % "".join(strata))


@painter("puzzle10")
def puzzle10():
    """The control console in the boat cave. Five button wells (radius 38), centres
    (200,330) (300,330) (400,330) (500,330) (600,330); the light's socket at (400,170)."""
    rng = random.Random(1010)
    doc = Doc("Control console with five buttons")
    cave_backdrop(doc, rng, "p10")
    # pedestal
    ped = doc.lg("p10Ped", 300, 420, 500, 540, [(0, "#8c7a5b"), (1, "#3a342c")])
    doc.add('<path d="M270 540L300 440H500L530 540Z" fill="%s" stroke="%s" stroke-width="3"/>' % (ped, INK))
    # console body: a slanted bronze desk
    doc.add('<path d="M96 468L150 110H650L704 468Z" fill="#000" fill-opacity="0.4" transform="translate(8 8)"/>')
    body = doc.lg("p10Body", 150, 110, 650, 470, [(0, "#c8904a"), (0.45, "#8a5a24"), (1, "#3e2410")])
    doc.add('<path d="M96 468L150 110H650L704 468Z" fill="%s" stroke="%s" stroke-width="3"/>' % (body, INK))
    doc.add('<path d="M100 462L154 114H646" fill="none" stroke="#ffe2a0" stroke-opacity="0.55" stroke-width="2.5"/>')
    front = doc.lg("p10Front", 0, 468, 0, 500, [(0, "#6a4414"), (1, "#2a1a0e")])
    doc.add('<path d="M96 468H704V496H96Z" fill="%s" stroke="%s" stroke-width="3"/>' % (front, INK))
    for x in range(120, 700, 64):
        doc.add(bolt(x, 482, 3.5, "#8a5a24"))
    # inner panel
    inn = doc.lg("p10Inner", 0, 130, 0, 450, [(0, "#5a3a1a"), (1, "#2e1c0c")])
    doc.add('<path d="M132 446L176 134H624L668 446Z" fill="%s" stroke="%s" stroke-width="2"/>' % (inn, INK))
    # engraved route line joining the button wells
    doc.add('<path d="M160 400Q200 420 240 396T340 396T440 396T540 396T640 400" fill="none" stroke="#f2b441" stroke-opacity="0.35" stroke-width="2" stroke-dasharray="6 6"/>')
    # engraved border and corner ornaments on the desk
    doc.add('<path d="M146 436L186 144H614L654 436Z" fill="none" stroke="#f2b441" stroke-opacity="0.3" stroke-width="1.5"/>')
    for cx, cy in [(200, 164), (600, 164), (170, 420), (630, 420)]:
        doc.add('<path d="M%d %dl9 9l-9 9l-9 -9Z" fill="#f2b441" fill-opacity="0.45" stroke="%s" stroke-width="1.5"/>' % (cx, cy - 9, INK))
    # compass rose engraved on each side of the light
    for cx in (260, 540):
        cy = 190
        rose = []
        for k in range(8):
            a = math.radians(k * 45 - 90)
            r = 26 if k % 2 == 0 else 14
            b1, b2 = math.radians(k * 45 - 90 - 12), math.radians(k * 45 - 90 + 12)
            rose.append("M%s %sL%s %sL%s %sZ" % (f(cx + math.cos(b1) * 6.0), f(cy + math.sin(b1) * 6.0), f(cx + math.cos(a) * r),
                                                 f(cy + math.sin(a) * r), f(cx + math.cos(b2) * 6.0), f(cy + math.sin(b2) * 6.0)))
        doc.add('<path d="%s" fill="#f2b441" fill-opacity="0.3" stroke="#1d140c" stroke-opacity="0.6" stroke-width="1.2"/>' % "".join(rose))
        doc.add('<circle cx="%d" cy="%d" r="30" fill="none" stroke="#f2b441" stroke-opacity="0.25" stroke-width="1.5"/>' % (cx, cy))
    rim = doc.lgb("p10Rim", 0, 0, 1, 1, [(0, "#ffe2a0"), (0.5, "#b07a34"), (1, "#4a2c10")])
    doc.add('<circle cx="400" cy="170" r="46" fill="%s" stroke="%s" stroke-width="2.5"/>' % (rim, INK))
    sock = doc.rgb("p10Sock", 0.45, 0.4, 0.6, [(0, "#3a2e24"), (1, "#0d0906")])
    doc.add('<circle cx="400" cy="170" r="36" fill="%s" stroke="%s" stroke-width="2"/>' % (sock, INK2))
    for k in range(12):
        a = math.radians(k * 30)
        doc.add('<circle cx="%s" cy="%s" r="2" fill="#ffe2a0" fill-opacity="0.6"/>' % (f(400 + math.cos(a) * 41), f(170 + math.sin(a) * 41)))
    # five button wells
    well = doc.rgb("p10Well", 0.5, 0.55, 0.55, [(0, "#2a1a0e"), (1, "#0a0604")])
    for x in (200, 300, 400, 500, 600):
        y = 330
        doc.add('<circle cx="%d" cy="%d" r="45" fill="%s" stroke="%s" stroke-width="2.5"/>' % (x, y, rim, INK))
        doc.add('<circle cx="%d" cy="%d" r="37" fill="%s" stroke="%s" stroke-width="2"/>' % (x, y, well, INK2))
        doc.add('<path d="M%d %dA37 37 0 0 0 %d %d" fill="none" stroke="#ffe2a0" stroke-opacity="0.2" stroke-width="2"/>' % (x - 30, y + 22, x + 30, y + 22))
    torch_flame(doc, 60, 250, 1.0, "p10")
    light_shafts(doc, [(180, 80, 300, 120)], color="#9fc8e8", alpha=0.08)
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
