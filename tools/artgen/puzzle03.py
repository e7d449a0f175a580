#!/usr/bin/env python3
"""Writes assets/art/screens/puzzle03.svg: the carved floor tile under the Angel of scene04.
Run from the repository root: python3 tools/artgen/puzzle03.py

Four pointers p03_Pointer1..4 (class P03_POINTER) are drawn pointing up around their pivot,
the clip's origin, so a rotation turns them about it; their frames 1..4 carry the symbols sun,
moon, star and leaf on the hub. The corners bear the same symbols where the pointers must
point: sun bottom-right (135), moon bottom-left (-135), star top-left (-45), leaf top-right
(45). Buttons p03_B1..4 below turn the pointer their groove leads to. The pointers are
placed at their start rotations 90, 225 (-135), 0 and 180."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from puzzle_kit import (INK, INK2, Doc, bar_strip, blob, f, leaf_d, motes, rect_path, rib_d,  # noqa: E402
                        speckle, star_pts, stone_blocks, vignette)

POINTERS = [(250, 225), (350, 225), (450, 225), (550, 225)]
STARTS = [90, -135, 0, 180]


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


def backdrop(doc):
    """The floor tile. Pointer sockets (centres, radius 44): (250,225) (350,225) (450,225) (550,225).
    Button wells (radius 27): (250,365) (350,365) (450,365) (550,365).
    Corner symbols, for pointers drawn pointing up (rotation 0 = up): top-left star (pointer 3,
    goal -45), top-right leaf (pointer 4, goal 45), bottom-right sun (pointer 1, goal 135),
    bottom-left moon (pointer 2, goal -135)."""
    rng = random.Random(303)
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




SYMBOLS = [sym_sun, sym_moon, sym_star, sym_leaf]


def symbol_markup(doc, k, r):
    gold = doc.lgb("p03Gold", 0, 0, 1, 1, [(0, "#ffe6a0"), (0.5, "#f2b441"), (1, "#9a6418")])
    fn = SYMBOLS[k - 1]
    s = '<path d="%s" fill="%s" stroke="%s" stroke-width="1.8" stroke-linejoin="round"/>' % (fn(0, 0, r), gold, INK)
    if fn is sym_sun:
        s += '<circle r="%s" fill="%s" stroke="%s" stroke-width="1.8"/>' % (f(r * 0.45), gold, INK)
    if fn is sym_leaf:
        s += '<path d="M%s %sQ%s 0 %s %s" fill="none" stroke="%s" stroke-width="1.4"/>' % (
            f(-r * 0.15), f(r * 0.9), f(r * 0.1), f(r * 0.05), f(-r * 0.9), INK)
    return s


def pointer_clip(doc, k, x, y, rot):
    bronze = doc.lgb("p03Bronze", 0, 0, 1, 1, [(0, "#f0c27a"), (0.45, "#b07a34"), (1, "#5a3614")])
    hub = doc.rgb("p03Hub", 0.38, 0.32, 0.75, [(0, "#5a4e40"), (0.7, "#2e261e"), (1, "#1d140c")])
    # an arrowhead out to the socket's rim and a tail ending in a ring, so the two ends never mix
    needle = "M0 -42L9 -23L4 -21V20H-4V-21L-9 -23Z"
    tail = "M0 22m-6 0a6 6 0 1 0 12 0a6 6 0 1 0 -12 0Z"
    out = ['<g id="p03_Pointer%d" data-class="P03_POINTER" transform="translate(%d %d) rotate(%d)">' % (k, x, y, rot)]
    out.append('<path d="%s%s" fill="#000" fill-opacity="0.3" transform="translate(2 2.5)"/>' % (needle, tail))
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2.2" stroke-linejoin="round"/>' % (needle, bronze, INK))
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/><circle cy="22" r="2.2" fill="#1d140c"/>' % (tail, bronze, INK))
    out.append('<path d="M0 -37L6 -23" fill="none" stroke="#fff2c4" stroke-opacity="0.7" stroke-width="1.4"/>')
    out.append('<circle r="18" fill="%s" stroke="%s" stroke-width="2.2"/>' % (hub, INK))
    out.append('<circle r="15.5" fill="none" stroke="#c9b38a" stroke-opacity="0.5" stroke-width="1.2"/>')
    for fr in range(1, 5):
        out.append('<g data-frame="%d">%s</g>' % (fr, symbol_markup(doc, fr, 11.5)))
    out.append("</g>")
    return "".join(out)


def button_clip(doc, k, x, y):
    dome = doc.rgb("p03Dome", 0.36, 0.3, 0.75, [(0, "#efe0b8"), (0.55, "#b09c74"), (1, "#5e5140")])
    arrow = "M-11 -5A12 12 0 1 1 -6 9"
    return ('<g id="p03_B%d" transform="translate(%d %d)">'
            '<circle r="23" fill="#000" fill-opacity="0.35" transform="translate(2 3)"/>'
            '<circle r="23" fill="%s" stroke="%s" stroke-width="2.5"/>'
            '<path d="M-15 -9A17 17 0 0 1 6 -17" fill="none" stroke="#fffbe8" stroke-opacity="0.6" stroke-width="2.5" stroke-linecap="round"/>'
            '<path d="%s" fill="none" stroke="#3a2e20" stroke-opacity="0.75" stroke-width="3" stroke-linecap="round"/>'
            '<path d="M-10 12l5 -8l4 8Z" fill="#3a2e20" fill-opacity="0.75" transform="rotate(-30 -6 9)"/>'
            '</g>' % (k, x, y, dome, INK, arrow))


def puzzle03():
    doc = Doc("stardoor - puzzle03: the pointers of the floor tile")
    backdrop(doc)
    bar_strip(doc)
    for k, ((x, y), rot) in enumerate(zip(POINTERS, STARTS), 1):
        doc.add(pointer_clip(doc, k, x, y, rot))
    for k, (x, _) in enumerate(POINTERS, 1):
        doc.add(button_clip(doc, k, x, 365))
    return doc


if __name__ == "__main__":
    print("wrote", puzzle03().render("puzzle03"))
