"""Writes the backdrops of the puzzle screens: assets/art/screens/puzzle01.svg .. puzzle11.svg,
puzzle13.svg and puzzle15.svg. Run: python3 tools/artgen/puzzle_screens.py [puzzle01 ...]
(puzzle04 .. puzzle10 are painted whole by scripts of their own.)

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


# ====================================================================== puzzle01
# The forest pool seen from above. Stones (centres, radius about 45..60) are meant for:
# 1 (230,220)  2 (400,170)  3 (410,420)  4 (600,150)  5 (240,400)  6 (520,300)  7 (655,420)
P01_STONES = {1: (230, 220), 2: (400, 170), 3: (410, 420), 4: (600, 150), 5: (240, 400), 6: (520, 300), 7: (655, 420)}


@painter("puzzle01")
def puzzle01():
    rng = random.Random(101)
    doc = Doc("Forest pool, seen from above")
    # bank
    bank = doc.lg("p01Bank", 0, 0, 800, 540, [(0, "#3d6a3c"), (0.5, "#2a5233"), (1, "#1a3a2a")])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % bank)
    earth = []
    for _ in range(18):
        x, y = rng.uniform(-20, 820), rng.choice([rng.uniform(-20, 60), rng.uniform(480, 560)])
        if rng.random() < 0.45:
            x, y = rng.choice([rng.uniform(-20, 50), rng.uniform(760, 820)]), rng.uniform(0, 540)
        earth.append(blob(rng, x, y, rng.uniform(25, 60), rng.uniform(15, 35), 8, 0.3))
    doc.add('<path d="%s" fill="#4a3a28" fill-opacity="0.55"/>' % "".join(earth))
    speckle(doc, rng, 70, (0, 0, 800, 540), ["#7fb069", "#9cc27a", "#1f4a35", "#5a7a3a"], 0.8, 2.6, 0.15, 0.5)
    # grass tufts seen from above
    tufts = []
    for _ in range(70):
        x, y = rng.uniform(0, 800), rng.uniform(0, 540)
        if ((x - 405) / 372) ** 2 + ((y - 278) / 238) ** 2 < 1.05:
            continue
        for k in range(5):
            a = math.radians(rng.uniform(0, 360))
            L = rng.uniform(6, 13)
            tufts.append("M%d %dl%d %d" % (x, y, math.cos(a) * L, math.sin(a) * L))
    doc.add('<path d="%s" stroke="#9cc27a" stroke-width="1.8" stroke-linecap="round" stroke-opacity="0.7"/>' % "".join(tufts))
    # pool outline points (clockwise)
    pool_pts = []
    cx, cy = 405, 278
    for i in range(16):
        a = 2 * math.pi * i / 16
        r = 1 + rng.uniform(-0.06, 0.06)
        pool_pts.append((cx + math.cos(a) * 372 * r, cy + math.sin(a) * 238 * r))
    pool = smooth_closed(pool_pts)
    doc.d('<clipPath id="p01Pool"><path d="%s"/></clipPath>' % pool)
    # muddy rim under the bank edge
    doc.add('<path d="%s" fill="none" stroke="#3a2c1c" stroke-width="26" stroke-opacity="0.85"/>' % pool)
    doc.add('<path d="%s" fill="none" stroke="#6b5638" stroke-width="12" stroke-opacity="0.6"/>' % pool)
    # water body
    deep = doc.rg("p01Deep", 420, 300, 380, [(0, "#0c2f33"), (0.55, "#124642"), (0.85, "#2a6b5c"), (1, "#4d8a6e")])
    doc.add('<path d="%s" fill="%s"/>' % (pool, deep))
    doc.add('<g clip-path="url(#p01Pool)">')
    # sandy shallows along the edge
    doc.add('<path d="%s" fill="none" stroke="#8c7a5b" stroke-width="60" stroke-opacity="0.28"/>' % pool)
    doc.add('<path d="%s" fill="none" stroke="#c9b38a" stroke-width="22" stroke-opacity="0.2"/>' % pool)
    # submerged pebbles
    peb = []
    for _ in range(40):
        a = rng.uniform(0, 2 * math.pi)
        rr = rng.uniform(0.86, 1.0)
        x, y = cx + math.cos(a) * 372 * rr, cy + math.sin(a) * 238 * rr
        peb.append(blob(rng, x, y, rng.uniform(4, 11), rng.uniform(3, 8), 6, 0.25))
    doc.add('<path d="%s" fill="#6a7a68" fill-opacity="0.45" stroke="#0f3b3a" stroke-opacity="0.4" stroke-width="1"/>' % "".join(peb))
    # deep weed shadows
    weeds = []
    for _ in range(14):
        x, y = rng.uniform(80, 740), rng.uniform(70, 500)
        sd, ld = frond(rng, x, y, rng.uniform(40, 70), rng.uniform(0, 360), rng.uniform(-8, 8), 6, 12, 3, 50)
        weeds.append(ld)
    doc.add('<path d="%s" fill="#0a2a26" fill-opacity="0.45"/>' % "".join(weeds))
    # sky reflection from the upper left
    sky = doc.rg("p01Sky", 170, 90, 330, [(0, "#d9f0dc", 0.38), (0.5, "#8cc6b0", 0.14), (1, "#8cc6b0", 0)])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % sky)
    # canopy shadows on the water
    sh = []
    for x, y, rx, ry in [(720, 90, 140, 90), (90, 470, 150, 80), (560, 520, 170, 60), (760, 330, 90, 120)]:
        sh.append(blob(rng, x, y, rx, ry, 10, 0.22))
    doc.add('<path d="%s" fill="#051a1a" fill-opacity="0.32"/>' % "".join(sh))
    # caustic glints
    gl = []
    for _ in range(60):
        x, y = rng.uniform(60, 760), rng.uniform(60, 500)
        L = rng.uniform(10, 28)
        gl.append("M%s %sq%s %s %s %s" % (f(x), f(y), f(L / 2), f(rng.uniform(-4, 4)), f(L), f(rng.uniform(-2, 2))))
    doc.add('<path d="%s" fill="none" stroke="#e8fff4" stroke-opacity="0.22" stroke-width="1.6" stroke-linecap="round"/>' % "".join(gl))
    # ripple rings in open water (away from the stones)
    ring = []
    for x, y, r in [(130, 320, 16), (330, 300, 12), (700, 270, 14), (500, 470, 12), (520, 110, 10)]:
        for k in range(3):
            ring.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (f(x), f(y), f(r + k * 9), f((r + k * 9) * 0.92)))
    doc.add('<g fill="none" stroke="#dff5ea" stroke-width="1.3" stroke-opacity="0.28">%s</g>' % "".join(ring))
    doc.add("</g>")
    # inner shadow of the bank on the water
    doc.add('<path d="%s" fill="none" stroke="#061414" stroke-width="8" stroke-opacity="0.35" clip-path="url(#p01Pool)"/>' % pool)
    # bank edge: outline and a lit lip
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="3"/>' % (pool, INK2))
    # roots reaching into the water
    roots = []
    for (x0, y0, x1, y1, x2, y2) in [(40, 130, 90, 150, 130, 200), (760, 170, 720, 190, 690, 240), (120, 520, 150, 470, 190, 455),
                                     (700, 30, 680, 70, 640, 80)]:
        roots.append("M%s %sQ%s %s %s %s" % (f(x0), f(y0), f(x1), f(y1), f(x2), f(y2)))
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="11" stroke-linecap="round"/>' % ("".join(roots), INK2))
    doc.add('<path d="%s" fill="none" stroke="#6b4a2a" stroke-width="7" stroke-linecap="round"/>' % "".join(roots))
    doc.add('<path d="%s" fill="none" stroke="#a07a4a" stroke-width="2" stroke-linecap="round" stroke-opacity="0.6" transform="translate(-1.5 -1.5)"/>' % "".join(roots))
    # rocks on the bank edge
    for x, y, rx, ry in [(60, 300, 30, 22), (95, 80, 24, 18), (330, 40, 28, 16), (470, 515, 34, 18), (775, 420, 26, 30),
                         (250, 510, 20, 14), (560, 38, 18, 12), (32, 420, 20, 26)]:
        d = blob(rng, x, y, rx, ry, 8, 0.15)
        rk = doc.rgb("p01Rock", 0.35, 0.3, 0.8, [(0, "#c9b38a"), (0.5, "#8c7a5b"), (1, "#4a4238")])
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (d, rk, INK))
        doc.add('<path d="%s" fill="#7fb069" fill-opacity="0.55"/>' % blob(rng, x - rx * 0.3, y - ry * 0.35, rx * 0.45, ry * 0.3, 6, 0.3))
    # lily pads (kept clear of the stone places)
    pads = [(110, 200, 30), (150, 250, 20), (320, 90, 26), (300, 330, 22), (470, 220, 18), (700, 330, 28), (545, 430, 24),
            (730, 200, 20), (120, 380, 22), (490, 80, 18), (340, 480, 20), (690, 120, 16)]
    for i, (x, y, r) in enumerate(pads):
        a0 = rng.uniform(0, 360)
        a1, a2 = math.radians(a0 - 14), math.radians(a0 + 14)
        d = "M%s %sL%s %sA%s %s 0 1 1 %s %sZ" % (f(x), f(y), f(x + math.cos(a2) * r), f(y + math.sin(a2) * r), f(r), f(r),
                                                f(x + math.cos(a1) * r), f(y + math.sin(a1) * r))
        doc.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#03100f" fill-opacity="0.35"/>' % (f(x + 4), f(y + 5), f(r), f(r)))
        pg = doc.rgb("p01Pad", 0.35, 0.3, 0.75, [(0, "#9cc27a"), (0.55, "#4f9a5c"), (1, "#1f6b55")])
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (d, pg, INK2))
        vv = []
        for k in range(6):
            aa = math.radians(a0 + 40 + k * 50)
            vv.append("M%s %sL%s %s" % (f(x), f(y), f(x + math.cos(aa) * r * 0.8), f(y + math.sin(aa) * r * 0.8)))
        doc.add('<path d="%s" stroke="#1f6b55" stroke-width="1.1" stroke-opacity="0.7"/>' % "".join(vv))
        if i in (0, 5, 6, 10):
            fx, fy = x + r * 0.2, y - r * 0.1
            pet = []
            for k in range(8):
                pet.append(leaf_d(fx, fy, r * 0.55, r * 0.18, k * 45 + 10))
            doc.add('<path d="%s" fill="#f4d7e0" stroke="#7a3a4a" stroke-width="1.2"/>' % "".join(pet))
            pet2 = [leaf_d(fx, fy, r * 0.35, r * 0.14, k * 60 + 30) for k in range(6)]
            doc.add('<path d="%s" fill="#e89ab0"/>' % "".join(pet2))
            doc.add('<circle cx="%s" cy="%s" r="%s" fill="#f2b441" stroke="%s" stroke-width="1"/>' % (f(fx), f(fy), f(r * 0.12), INK))
    # reeds and ferns seen from above along the bank
    for x, y, ang in [(20, 40, 40), (300, -10, 95), (790, 60, 150), (800, 500, 210), (10, 520, -40), (430, 548, -90), (600, 548, -100),
                      (-5, 250, 10)]:
        fr = []
        st = []
        for k in range(4):
            sd, ld = frond(rng, x, y, rng.uniform(100, 150), ang + rng.uniform(-45, 45), rng.uniform(-5, 5), 7, 30, 8, 58)
            fr.append(ld)
            st.append(sd)
        doc.add('<path d="%s" fill="#2f7d5a" stroke="%s" stroke-width="1.2"/>' % ("".join(fr[:2]), INK2))
        doc.add('<path d="%s" fill="#5e9a5a" stroke="%s" stroke-width="1.2"/>' % ("".join(fr[2:]), INK2))
        doc.add('<path d="%s" fill="none" stroke="#163c2c" stroke-width="1.6"/>' % "".join(st))
    # foreground canopy leaves in the corners (nearest plane)
    fg = []
    for x, y, n_, ang in [(-10, -10, 6, 35), (810, 550, 6, 215), (810, -10, 4, 140)]:
        for k in range(n_):
            a = ang + (k - n_ / 2) * 16
            fg.append(leaf_d(x, y, rng.uniform(120, 170), rng.uniform(22, 30), a, rng.uniform(-0.1, 0.1)))
    doc.add('<path d="%s" fill="#0f3b3a" stroke="%s" stroke-width="2.5"/>' % ("".join(fg), INK2))
    doc.add('<path d="%s" fill="#1f6b55" fill-opacity="0.35"/>' % "".join(fg[::2]))
    light_shafts(doc, [(60, 90, 330, 150), (240, 60, 520, 110)], alpha=0.1)
    vignette(doc, 0.5)
    bar_strip(doc)
    return doc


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


@painter("puzzle02")
def puzzle02():
    """Four dials on a bronze plate set into the boulder. Dial centres (radius 44):
    (235,215) (345,215) (455,215) (565,215). Niche for the metal part: centre (400,395)."""
    rng = random.Random(202)
    doc = Doc("Bronze dials in the boulder")
    jungle_backdrop(doc, rng, "p02")
    light_shafts(doc, [(20, 80, 260, 140), (200, 50, 430, 90)], alpha=0.2)
    # boulder face
    bp = []
    for i in range(18):
        a = 2 * math.pi * i / 18
        r = 1 + rng.uniform(-0.05, 0.05)
        bp.append((400 + math.cos(a) * 480 * r, 360 + math.sin(a) * 300 * r))
    boulder = smooth_closed(bp)
    doc.d('<clipPath id="p02Boulder"><path d="%s"/></clipPath>' % boulder)
    bg = doc.rg("p02Stone", 230, 120, 640, [(0, "#cdb98f"), (0.3, "#a08e6c"), (0.65, "#6b5f4c"), (1, "#2e2a24")])
    doc.add('<path d="%s" fill="#000" fill-opacity="0.35" transform="translate(10 12)"/>' % boulder)
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (boulder, bg, INK2))
    doc.add('<g clip-path="url(#p02Boulder)">')
    # rock facets
    fac = []
    for _ in range(16):
        x, y = rng.uniform(0, 800), rng.uniform(30, 540)
        fac.append(blob(rng, x, y, rng.uniform(50, 120), rng.uniform(30, 70), 6, 0.35))
    doc.add('<path d="%s" fill="#fff4dc" fill-opacity="0.06"/>' % "".join(fac[::2]))
    doc.add('<path d="%s" fill="#1d140c" fill-opacity="0.08"/>' % "".join(fac[1::2]))
    speckle(doc, rng, 200, (0, 20, 800, 540), ["#2a1a0e", "#e8d8b0", "#4a4238"], 0.6, 2.0, 0.1, 0.35)
    # cracks
    cr = []
    for x0, y0, x1, y1 in [(40, 120, 140, 260), (760, 90, 700, 240), (90, 520, 190, 420), (720, 520, 650, 440), (300, 40, 330, 110)]:
        pts_ = [(x0, y0)]
        for k in range(1, 5):
            t = k / 4.0
            pts_.append((x0 + (x1 - x0) * t + rng.uniform(-10, 10), y0 + (y1 - y0) * t + rng.uniform(-6, 6)))
        cr.append(smooth_open(pts_))
    doc.add('<path d="%s" fill="none" stroke="#fff0d0" stroke-opacity="0.25" stroke-width="2" transform="translate(1.5 1.5)"/>' % "".join(cr))
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="2.2"/>' % ("".join(cr), INK2))
    # lichen and moss
    li = [blob(rng, rng.uniform(0, 800), rng.uniform(40, 540), rng.uniform(6, 16), rng.uniform(4, 10), 7, 0.3) for _ in range(30)]
    doc.add('<path d="%s" fill="#b8c27a" fill-opacity="0.35"/>' % "".join(li))
    moss = doc.lg("p02Moss", 0, 0, 0, 130, [(0, "#7fb069"), (1, "#1f6b55")])
    mp = [(-20, -10), (840, -10), (840, 110)]
    for x in range(820, -40, -40):
        mp.append((x, 98 + 20 * math.sin(x / 47.0) + rng.uniform(-8, 10) + abs(x - 400) * 0.12))
    mp.append((-20, 150))
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (smooth_closed(mp, 0.6), moss, INK2))
    drips = []
    for x in range(20, 800, 34):
        y = 98 + 20 * math.sin(x / 47.0) + abs(x - 400) * 0.12
        L = rng.uniform(10, 30)
        drips.append("M%d %dq%d %d %d %dq%d %d %d %dZ" % (x - 7, y - 2, 3, L * 0.7, 7, L, 4, -L * 0.3, 7, -L))
    doc.add('<path d="%s" fill="#1f6b55" stroke="%s" stroke-width="1.8"/>' % ("".join(drips), INK2))
    speckle(doc, rng, 60, (0, 60, 800, 120), ["#9cc27a", "#c8e0a0"], 1, 2.5, 0.3, 0.6)
    # faint carved spirals on the boulder
    sp = []
    for cx, cy, r in [(90, 380, 40), (712, 380, 40)]:
        ptsp = []
        for k in range(60):
            a = k * 0.32
            rr = r * k / 60.0
            ptsp.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
        sp.append(smooth_open(ptsp))
    doc.add('<path d="%s" fill="none" stroke="#fff0d0" stroke-opacity="0.2" stroke-width="3" transform="translate(1.5 1.5)"/>' % "".join(sp))
    doc.add('<path d="%s" fill="none" stroke="#2a1a0e" stroke-opacity="0.55" stroke-width="3"/>' % "".join(sp))
    shade = doc.lg("p02Shade", 150, 100, 760, 560, [(0, "#fff6e0", 0.12), (0.45, "#000", 0), (1, "#0b0806", 0.45)])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % shade)
    doc.add("</g>")
    # carved bed of the plate
    doc.add('<path d="%s" fill="#1d140c" fill-opacity="0.45"/>' % rect_path(144, 128, 520, 184, 40))
    # bronze plate
    br = doc.lg("p02Bronze", 150, 130, 330, 330, [(0, "#e3b062"), (0.45, "#a8732f"), (1, "#5a3614")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(150, 135, 500, 160, 36), br, INK))
    doc.add('<path d="%s" fill="none" stroke="#ffe2a0" stroke-opacity="0.55" stroke-width="2"/>' % rect_path(158, 143, 484, 144, 30))
    doc.add('<path d="%s" fill="none" stroke="#3a2410" stroke-opacity="0.6" stroke-width="1.5"/>' % rect_path(165, 150, 470, 130, 26))
    # engraved meander band top and bottom
    mz = []
    for x in range(190, 610, 20):
        for y in (154, 266):
            mz.append("M%d %dh10v8h-6v-4" % (x, y))
    doc.add('<path d="%s" fill="none" stroke="#3a2410" stroke-width="1.6" stroke-opacity="0.7"/>' % "".join(mz))
    doc.add('<path d="%s" fill="none" stroke="#ffe2a0" stroke-width="1" stroke-opacity="0.4" transform="translate(0.8 0.8)"/>' % "".join(mz))
    # verdigris patina
    pat = [blob(rng, rng.uniform(170, 630), rng.choice([rng.uniform(145, 160), rng.uniform(270, 288)]), rng.uniform(6, 14), rng.uniform(3, 6), 6, 0.3) for _ in range(14)]
    doc.add('<path d="%s" fill="#4fa88a" fill-opacity="0.45"/>' % "".join(pat))
    # four dial wells
    well = doc.rgb("p02Well", 0.5, 0.5, 0.5, [(0, "#3a2a1a"), (0.75, "#21170e"), (1, "#0d0906")])
    ring = doc.lgb("p02Ring", 0, 0, 1, 1, [(0, "#f6d48a"), (0.5, "#b07a34"), (1, "#4a2c10")])
    for x in (235, 345, 455, 565):
        y = 215
        doc.add('<circle cx="%d" cy="%d" r="52" fill="%s" stroke="%s" stroke-width="2.5"/>' % (x, y, ring, INK))
        doc.add('<circle cx="%d" cy="%d" r="45" fill="%s" stroke="%s" stroke-width="2"/>' % (x, y, well, INK2))
        doc.add('<path d="M%d %dA45 45 0 0 1 %d %d" fill="none" stroke="#000" stroke-opacity="0.45" stroke-width="5"/>' % (x - 44, y + 6, x + 6, y - 44))
        # index notch above each dial
        doc.add('<path d="M%d %dl-7 -10h14Z" fill="#2a1a0e" stroke="#ffe2a0" stroke-opacity="0.5" stroke-width="1"/>' % (x, y - 53))
        for k in range(10):
            a = math.radians(k * 36 - 90)
            doc.add('<circle cx="%s" cy="%s" r="1.6" fill="#ffe2a0" fill-opacity="0.7"/>' % (f(x + math.cos(a) * 48.5), f(y + math.sin(a) * 48.5)))
    for x, y in [(172, 158), (628, 158), (172, 272), (628, 272), (290, 150), (510, 150), (290, 280), (510, 280)]:
        doc.add(bolt(x, y, 4.5, "#8a5a24"))
    # niche for the metal part
    doc.add('<path d="%s" fill="#000" fill-opacity="0.3" transform="translate(-4 -4)"/>' % rect_path(330, 340, 140, 110, 16))
    nich = doc.lg("p02Niche", 0, 340, 0, 450, [(0, "#0d0906"), (1, "#3a2c1e")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(332, 342, 136, 106, 14), nich, INK2))
    doc.add('<path d="M336 446h128v-20" fill="none" stroke="#fff0d0" stroke-opacity="0.25" stroke-width="3"/>')
    # a carved rim of the niche
    doc.add('<path d="%s" fill="none" stroke="#e9d8b0" stroke-opacity="0.3" stroke-width="2"/>' % rect_path(322, 332, 156, 126, 20))
    # foreground foliage (nearest plane)
    fg = []
    for x, y, n_, ang in [(-20, 560, 7, -50), (830, 560, 7, 230), (-30, -20, 4, 30)]:
        for k in range(n_):
            a = ang + (k - n_ / 2) * 14
            fg.append(leaf_d(x, y, rng.uniform(130, 190), rng.uniform(22, 32), a, rng.uniform(-0.12, 0.12)))
    doc.add('<path d="%s" fill="#0f3b3a" stroke="%s" stroke-width="2.5"/>' % ("".join(fg), INK2))
    rib = [rib_d(x, y, 120, a) for x, y, a in []]
    doc.add('<path d="%s" fill="#1f6b55" fill-opacity="0.45"/>' % "".join(fg[1::3]))
    vines(doc, rng, [(120, -5, 150), (690, -5, 110), (740, -5, 200)])
    motes(doc, rng, 30, (0, 0, 500, 400))
    vignette(doc, 0.5)
    bar_strip(doc)
    return doc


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


@painter("puzzle03")
def puzzle03():
    """The floor tile. Pointer sockets (centres, radius 44): (250,225) (350,225) (450,225) (550,225).
    Button wells (radius 27): (250,365) (350,365) (450,365) (550,365).
    Corner symbols, for pointers drawn pointing up (rotation 0 = up): top-left star (pointer 3,
    goal -45), top-right leaf (pointer 4, goal 45), bottom-right sun (pointer 1, goal 135),
    bottom-left moon (pointer 2, goal -135)."""
    rng = random.Random(303)
    doc = Doc("The carved floor tile")
    # surrounding floor flagstones
    stone_blocks(doc, rng, 0, 0, 800, 540, 120, 170, "#6b5f4c", "#8c7a5b", "#3e372e", "#1d1812", "p03Floor",
                 jitter=0.3, crack=0.35, moss="#3f7a4a", moss_amt=0.5)
    # grass in the joints at the edges
    gr = []
    for _ in range(18):
        x = rng.choice([rng.uniform(0, 130), rng.uniform(670, 800)])
        y = rng.uniform(0, 540)
        for k in range(5):
            gr.append(leaf_d(x, y, rng.uniform(10, 18), 3.5, rng.uniform(0, 360)))
    doc.add('<path d="%s" fill="#5e9a5a" stroke="%s" stroke-width="1"/>' % ("".join(gr), INK2))
    # the tile is sunk in a dark joint
    doc.add('<path d="%s" fill="#0d0a07"/>' % rect_path(138, 8, 524, 524, 6))
    tile = doc.lg("p03Tile", 150, 20, 650, 520, [(0, "#d8c49a"), (0.45, "#a8946c"), (1, "#5e5140")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(150, 20, 500, 500, 8), tile, INK))
    # bevel
    doc.add('<path d="M153 516V23H647" fill="none" stroke="#fff6dc" stroke-opacity="0.45" stroke-width="4"/>')
    doc.add('<path d="M153 517H647V23" fill="none" stroke="#1d140c" stroke-opacity="0.45" stroke-width="4"/>')
    speckle(doc, rng, 160, (156, 26, 644, 514), ["#2a1a0e", "#fff0d0", "#6b5f4c"], 0.6, 2, 0.1, 0.35)
    # carved border band and corner fields
    doc.add('<path d="%s" fill="none" stroke="#2a1a0e" stroke-opacity="0.6" stroke-width="3"/>' % rect_path(176, 46, 448, 448, 4))
    doc.add('<path d="%s" fill="none" stroke="#fff6dc" stroke-opacity="0.35" stroke-width="2"/>' % rect_path(178, 48, 448, 448, 4))
    # diagonal grooves from the middle out to the corners
    gro = "M240 110L256 126M560 110L544 126M562 432L550 420M238 432L250 420"
    doc.add('<path d="%s" stroke="#2a1a0e" stroke-opacity="0.45" stroke-width="6" stroke-linecap="round"/>' % gro)
    doc.add('<path d="%s" stroke="#fff6dc" stroke-opacity="0.3" stroke-width="1.5" transform="translate(2.5 2.5)"/>' % gro)
    # corner medallions with inlaid gold symbols
    gold = doc.lgb("p03Gold", 0, 0, 1, 1, [(0, "#ffe6a0"), (0.5, "#f2b441"), (1, "#9a6418")])
    med = doc.rgb("p03Med", 0.4, 0.35, 0.7, [(0, "#4a4238"), (1, "#241e18")])
    for (cx, cy, fn) in [(206, 76, sym_star), (594, 76, sym_leaf), (594, 464, sym_sun), (206, 464, sym_moon)]:
        doc.add('<circle cx="%d" cy="%d" r="40" fill="#1d140c" fill-opacity="0.35" transform="translate(-2 -2)"/>' % (cx, cy))
        doc.add('<circle cx="%d" cy="%d" r="38" fill="%s" stroke="%s" stroke-width="3"/>' % (cx, cy, med, INK))
        doc.add('<circle cx="%d" cy="%d" r="33" fill="none" stroke="#c9b38a" stroke-opacity="0.45" stroke-width="1.5"/>' % (cx, cy))
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (fn(cx, cy, 22), gold, INK))
        if fn is sym_leaf:
            doc.add('<path d="M%d %dQ%d %d %d %d" fill="none" stroke="%s" stroke-width="1.6"/>' % (cx - 3, cy + 20, cx + 2, cy, cx + 1, cy - 20, INK))
        if fn is sym_sun:
            doc.add('<circle cx="%d" cy="%d" r="10" fill="%s" stroke="%s" stroke-width="2"/>' % (cx, cy, gold, INK))
    # the carved band that holds the pointers
    doc.add('<path d="%s" fill="#1d140c" fill-opacity="0.25"/>' % rect_path(190, 170, 420, 110, 40))
    doc.add('<path d="%s" fill="none" stroke="#fff6dc" stroke-opacity="0.3" stroke-width="2"/>' % rect_path(191, 171, 420, 110, 40))
    sock = doc.rgb("p03Sock", 0.5, 0.55, 0.55, [(0, "#3e352a"), (0.8, "#231c15"), (1, "#120d09")])
    rim = doc.lgb("p03Rim", 0, 0, 1, 1, [(0, "#e6d3a8"), (0.5, "#9a8866"), (1, "#3e372e")])
    wellg = doc.rgb("p03WellG", 0.5, 0.5, 0.5, [(0, "#2a2219"), (1, "#0e0a07")])
    for i, x in enumerate((250, 350, 450, 550)):
        y = 225
        doc.add('<circle cx="%d" cy="%d" r="50" fill="%s" stroke="%s" stroke-width="2.5"/>' % (x, y, rim, INK))
        doc.add('<circle cx="%d" cy="%d" r="43" fill="%s" stroke="%s" stroke-width="2"/>' % (x, y, sock, INK2))
        ticks = []
        for k in range(8):
            a = math.radians(k * 45 - 90)
            r0, r1 = (36, 43) if k % 2 == 0 else (39, 43)
            ticks.append("M%s %sL%s %s" % (f(x + math.cos(a) * r0), f(y + math.sin(a) * r0), f(x + math.cos(a) * r1), f(y + math.sin(a) * r1)))
        doc.add('<path d="%s" stroke="#c9b38a" stroke-opacity="0.7" stroke-width="2"/>' % "".join(ticks))
        doc.add('<circle cx="%d" cy="%d" r="6" fill="#1d140c"/>' % (x, y))
        # groove down to the button well
        doc.add('<path d="M%d 276V336" stroke="#1d140c" stroke-opacity="0.55" stroke-width="5" stroke-linecap="round"/>' % x)
        doc.add('<path d="M%d 277V337" stroke="#fff6dc" stroke-opacity="0.25" stroke-width="1.5"/>' % (x + 3))
        doc.add('<circle cx="%d" cy="365" r="32" fill="%s" stroke="%s" stroke-width="2.5"/>' % (x, rim, INK))
        doc.add('<circle cx="%d" cy="365" r="26" fill="%s" stroke="%s" stroke-width="2"/>' % (x, wellg, INK2))
        # pip marks 1..4 under the well
        doc.add("".join('<circle cx="%d" cy="407" r="3" fill="#2a1a0e" fill-opacity="0.7"/>' % (x - (i * 5) + k * 10) for k in range(i + 1)))
    # moss creeping over the tile edges and a few fallen leaves
    mo = []
    for (x, y) in [(150, 300), (152, 420), (330, 20), (648, 200), (560, 518), (250, 518), (648, 380)]:
        for k in range(4):
            mo.append(blob(rng, x + rng.uniform(-16, 16), y + rng.uniform(-10, 10), rng.uniform(8, 16), rng.uniform(5, 10), 7, 0.3))
    doc.add('<path d="%s" fill="#3f7a4a" stroke="%s" stroke-width="1.5"/>' % ("".join(mo), INK2))
    doc.add('<path d="%s" fill="#7fb069" fill-opacity="0.5"/>' % "".join(mo[::3]))
    fl = []
    dead = [(300, 470, 20), (180, 160, 60), (700, 90, 130), (90, 470, -30)]
    for (x, y, a) in dead:
        fl.append(leaf_d(x, y, 26, 8, a, 0.1))
    doc.add('<path d="%s" fill="#8a6a2a" stroke="%s" stroke-width="1.5"/>' % ("".join(fl), INK))
    doc.add('<path d="%s" fill="none" stroke="#5a3a10" stroke-width="1"/>' % "".join(rib_d(x, y, 26, a) for (x, y, a) in dead))
    # soft lamp light from the upper left, shadow lower right
    lamp = doc.rg("p03Lamp", 120, 40, 560, [(0, "#ffd98a", 0.28), (0.5, "#f2b441", 0.06), (1, "#000", 0)])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % lamp)
    sh = doc.lg("p03Shade", 0, 0, 800, 540, [(0, "#000", 0), (0.6, "#000", 0.1), (1, "#000", 0.45)])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % sh)
    motes(doc, rng, 25, (100, 0, 500, 400))
    vignette(doc, 0.6)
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
