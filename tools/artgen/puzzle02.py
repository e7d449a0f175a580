#!/usr/bin/env python3
"""Writes assets/art/screens/puzzle02.svg: the bronze plate in the boulder of scene03, close.
Run from the repository root: python3 tools/artgen/puzzle02.py

Four dials p02_Number1..4 show the ten glyphs of the numeral script (frame N shows digit
N mod 10, the very shapes of symbols/P02_NUMERALS.svg); a ring of studs on each dial turns a
tenth with every frame, so a tap reads as a turn. The niche below holds the metal part:
hidden p02_DoorPart leaves the niche shut (the backdrop), frame 1 shows it open with the part,
frame 2 open and empty."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from forest_scenes_kit import glyph_svg  # noqa: E402
from item_art import item_markup  # noqa: E402
from puzzle_kit import (INK, hotspot_rect, jungle_backdrop, INK2, Doc, bar_strip, blob, bolt, f, leaf_d, light_shafts, motes,  # noqa: E402
                        rect_path, rib_d, smooth_closed, smooth_open, speckle, star_pts, vignette, vines)

DIALS = [(235, 215), (345, 215), (455, 215), (565, 215)]
NICHE = (400, 395)


def closed_niche(doc):
    """The niche shut by a stone slab carved with an eight-pointed star."""
    x, y = NICHE
    doc.add('<path d="%s" fill="#000" fill-opacity="0.3" transform="translate(-4 -4)"/>' % rect_path(x - 70, y - 55, 140, 110, 16))
    slab = doc.lg("p02Slab", x - 70, y - 55, x + 70, y + 55, [(0, "#c2ad84"), (0.55, "#8c7a5b"), (1, "#4f4536")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(x - 68, y - 53, 136, 106, 14), slab, INK2))
    doc.add('<path d="M%d %dH%dV%d" fill="none" stroke="#fff0d0" stroke-opacity="0.35" stroke-width="2.5"/>' % (x - 64, y + 48, x - 64, y - 48))
    star = "M" + " L".join("%s %s" % (f(px), f(py)) for px, py in star_pts(x, y, 36, 15, 8, -90)) + "Z"
    doc.add('<path d="%s" fill="none" stroke="#2a1a0e" stroke-opacity="0.6" stroke-width="4" stroke-linejoin="round"/>' % star)
    doc.add('<path d="%s" fill="none" stroke="#fff0d0" stroke-opacity="0.3" stroke-width="1.5" stroke-linejoin="round" transform="translate(1.5 1.5)"/>' % star)
    doc.add('<path d="M%d %dh12M%d %dh12" stroke="#2a1a0e" stroke-opacity="0.5" stroke-width="3" stroke-linecap="round"/>' % (x - 6, y - 46, x - 6, y + 46))
    doc.add('<path d="%s" fill="none" stroke="#e9d8b0" stroke-opacity="0.3" stroke-width="2"/>' % rect_path(x - 78, y - 63, 156, 126, 20))


def dial_clip(doc, k, x, y):
    face = doc.rgb("p02Face", 0.38, 0.32, 0.75, [(0, "#d8c49a"), (0.6, "#a08c68"), (1, "#5e5140")])
    out = ['<g id="p02_Number%d" transform="translate(%d %d)">' % (k, x, y)]
    out.append('<circle r="43" fill="%s" stroke="%s" stroke-width="2.5"/>' % (face, INK))
    out.append('<circle r="34" fill="#1d140c" fill-opacity="0.12" stroke="#2a1a0e" stroke-opacity="0.45" stroke-width="1.5"/>')
    out.append('<path d="M-30 -20A36 36 0 0 1 20 -30" fill="none" stroke="#fff6dc" stroke-opacity="0.5" stroke-width="2.5" stroke-linecap="round"/>')
    for fr in range(1, 11):
        studs = []
        turn = (fr - 1) * 36
        for i in range(10):
            a = math.radians(turn + i * 36 - 90)
            cx, cy = math.cos(a) * 38.5, math.sin(a) * 38.5
            if i == 0:
                studs.append('<circle cx="%s" cy="%s" r="3.4" fill="#f2b441" stroke="%s" stroke-width="1.2"/>' % (f(cx), f(cy), INK))
            else:
                studs.append('<circle cx="%s" cy="%s" r="2.2" fill="#3a2e20" fill-opacity="0.7"/>'
                             '<circle cx="%s" cy="%s" r="1" fill="#fff0d0" fill-opacity="0.5"/>' % (f(cx), f(cy), f(cx - 0.7), f(cy - 0.7)))
        glyph = glyph_svg(fr % 10, scale=0.82)
        out.append('<g data-frame="%d" data-label="digit%d">%s<g transform="translate(3 0)">%s</g></g>' % (fr, fr % 10, "".join(studs), glyph))
    out.append("</g>")
    return "".join(out)


def door_part_clip(doc):
    x, y = NICHE
    inner = doc.lg("p02NicheIn", 0, -53, 0, 53, [(0, "#0d0906"), (0.7, "#2a2016"), (1, "#3a2c1e")])
    shared = ('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(-68, -53, 136, 106, 14), inner, INK2) +
              '<path d="M-64 49H64V28" fill="none" stroke="#fff0d0" stroke-opacity="0.22" stroke-width="3"/>'
              '<path d="M-66 -40Q0 -56 66 -40" fill="none" stroke="#000" stroke-opacity="0.5" stroke-width="8"/>')
    socket = "M" + " L".join("%s %s" % (f(px), f(py)) for px, py in star_pts(0, 4, 42, 19, 8, -90)) + "Z"
    shared += '<path d="%s" fill="#120c07" fill-opacity="0.8" stroke="#5a4a36" stroke-opacity="0.7" stroke-width="2" stroke-linejoin="round"/>' % socket
    part = item_markup(doc, "doorpart", "p02P")
    glint = '<path d="M-30 -30l3 -10 3 10 10 3 -10 3 -3 10 -3 -10 -10 -3Z" fill="#fffbe8" stroke="#f2b441" stroke-width="1"/>'
    warm = doc.rg("p02PartGlow", 0, 4, 60, [(0, "#ffd98a", 0.35), (1, "#ffd98a", 0)])
    return ('<g id="p02_DoorPart" data-class="P02_DOORPART" transform="translate(%d %d)">%s'
            '<g data-frame="1"><circle cx="0" cy="4" r="58" fill="%s"/><g transform="translate(0 4) scale(0.78)">%s</g>%s</g>'
            '<g data-frame="2"></g></g>' % (x, y, shared, warm, part, glint))


def puzzle02():
    doc = Doc("stardoor - puzzle02: the bronze dials in the boulder")
    backdrop(doc)
    bar_strip(doc)
    for k, (x, y) in enumerate(DIALS, 1):
        doc.add(dial_clip(doc, k, x, y))
    doc.add(door_part_clip(doc))
    for k, (x, y) in enumerate(DIALS, 1):
        doc.add(hotspot_rect("hs_p02_Number%d" % k, x - 50, y - 50, 100, 100))
    x, y = NICHE
    doc.add(hotspot_rect("hs_p02_DoorPart", x - 72, y - 57, 144, 114))
    return doc


def backdrop(doc):
    """The boulder's face with its bronze plate, the four dial wells and the closed niche."""
    rng = random.Random(202)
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
    closed_niche(doc)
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
    return rng


if __name__ == "__main__":
    print("wrote", puzzle02().render("puzzle02"))
