#!/usr/bin/env python3
"""Generates the close-ups assets/art/screens/cu_LeftPillars.svg and cu_RightPillars.svg: the carved
pillars of the pillared hall, each carrying a painted shield with its numeral.

Also holds the shield drawing (`shield_defs`, `shield`), so that every picture of the shields uses
one shape and the same four colourings:
  1 ruby field, pale vertical bar; 2 sapphire field, gold sun; 3 emerald field, three leaf chevrons;
  4 amethyst field, silver crescent moon.

Run from the repository root: python3 tools/artgen/cu_Pillars.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ruin_kit  # noqa: E402
from svgkit import Doc  # noqa: E402
from ruin_kit import (LeafBatch, OUT1, OUT2, f, poly, leaf, blob, smooth_closed, smooth_open, vine, fern, mix, lerp)

# ------------------------------------------------------------------ shields
FIELDS = {1: ("#e0584a", "#c0392b", "#7c2119"), 2: ("#5aa4ec", "#2e86de", "#1a4f8a"),
          3: ("#4fcf85", "#27ae60", "#146b39"), 4: ("#ad6bc9", "#8e44ad", "#552468")}


def shield_defs(p):
    """Gradients for shields; p is an id prefix so several files can hold them."""
    s = []
    for k, (a, b, c) in FIELDS.items():
        s.append('<linearGradient id="%sfield%d" x1="0" y1="0" x2="0.8" y2="1">'
                 '<stop offset="0" stop-color="%s"/><stop offset="0.5" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                 '</linearGradient>' % (p, k, a, b, c))
    s.append('<linearGradient id="%srim" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#ffe3a0"/>'
             '<stop offset="0.4" stop-color="#d9a441"/><stop offset="1" stop-color="#7a5220"/></linearGradient>' % p)
    s.append('<radialGradient id="%ssun" cx="0.38" cy="0.35" r="0.7"><stop offset="0" stop-color="#fff4c0"/>'
             '<stop offset="0.55" stop-color="#f2b441"/><stop offset="1" stop-color="#c27c1c"/></radialGradient>' % p)
    s.append('<linearGradient id="%smoon" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#ffffff"/>'
             '<stop offset="0.5" stop-color="#d5dbe6"/><stop offset="1" stop-color="#8d97ab"/></linearGradient>' % p)
    s.append('<linearGradient id="%ssheen" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/>'
             '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>' % p)
    return "".join(s)


def shield_outline(sc=1.0):
    # a heater shield, 120 wide and 146 high at scale 1, centred on its emblem
    def q(x, y):
        return "%s %s" % (f(x * sc), f(y * sc))
    return ("M%sQ%s %sL%sQ%s %sL%sC%s %s %sC%s %s %sZ" % (
        q(-60, -58), q(-60, -66), q(-52, -66), q(52, -66), q(60, -66), q(60, -58), q(60, -8),
        q(60, 32), q(34, 62), q(0, 80), q(-34, 62), q(-60, 32), q(-60, -8)))


def crescent(r, cx=0.0, cy=0.0):
    """A crescent opening to the upper right: disc of radius r minus a shifted disc."""
    R2 = r * 0.86
    ox, oy = r * 0.45, -r * 0.32
    # intersections of circle(0, r) and circle((ox, oy), R2)
    d = math.hypot(ox, oy)
    a = (r * r - R2 * R2 + d * d) / (2 * d)
    h = math.sqrt(max(0.0, r * r - a * a))
    mx, my = ox * a / d, oy * a / d
    p1 = (mx + h * oy / d, my - h * ox / d)
    p2 = (mx - h * oy / d, my + h * ox / d)
    return "M%s %sA%s %s 0 1 0 %s %sA%s %s 0 0 1 %s %sZ" % (
        f(cx + p1[0]), f(cy + p1[1]), f(r), f(r), f(cx + p2[0]), f(cy + p2[1]),
        f(R2), f(R2), f(cx + p1[0]), f(cy + p1[1]))


def shield(colouring, p, sc=1.0, detail=True):
    """A shield around its origin in one of its four colourings (1..4)."""
    s = []
    if detail:
        s.append('<path d="%s" transform="translate(%s %s)" fill="#1d140c" fill-opacity="0.35"/>' % (
            shield_outline(sc), f(5 * sc), f(6 * sc)))
    s.append('<path d="%s" fill="url(#%srim)" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
        shield_outline(sc), p, OUT2, f(max(2.0, 3 * sc))))
    s.append('<path d="%s" fill="url(#%sfield%d)" stroke="#5a3a14" stroke-width="%s" stroke-linejoin="round"/>' % (
        shield_outline(sc * 0.86), p, colouring, f(max(1.0, 1.6 * sc))))
    s.append('<path d="%s" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="%s" stroke-linejoin="round"/>' % (
        shield_outline(sc * 0.76), f(max(0.8, 1.4 * sc))))
    e = sc * 1.12  # emblem scale
    if colouring == 1:
        s.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#f6e6c8" stroke="#7c2119" stroke-width="%s"/>' % (
            f(-9 * e), f(-50 * e), f(18 * e), f(106 * e), f(3 * e), f(max(1.0, 1.5 * e))))
    elif colouring == 2:
        rays = []
        for i in range(12):
            a = -math.pi / 2 + i * math.pi / 6
            r1 = (37 if i % 2 == 0 else 31) * e
            w = 0.17
            rays.append(poly([(math.cos(a - w) * 22 * e, math.sin(a - w) * 22 * e), (math.cos(a) * r1, math.sin(a) * r1),
                              (math.cos(a + w) * 22 * e, math.sin(a + w) * 22 * e)]))
        s.append('<g fill="#f2b441" stroke="#7a4a10" stroke-width="%s" stroke-linejoin="round">%s</g>' % (
            f(max(0.8, 1.3 * e)), "".join(rays)))
        s.append('<circle r="%s" fill="url(#%ssun)" stroke="#7a4a10" stroke-width="%s"/>' % (f(21 * e), p, f(max(1.0, 1.6 * e))))
        if detail:
            s.append('<circle r="%s" fill="none" stroke="#fff0b8" stroke-width="%s" stroke-opacity="0.7"/>' % (f(15 * e), f(1.2 * e)))
    elif colouring == 3:
        ch = []
        for k in range(3):
            y = (-30 + k * 26) * e
            ch.append('<path d="M%s %sQ%s %s 0 %sQ%s %s %s %sL%s %sQ%s %s 0 %sQ%s %s %s %sZ"/>' % (
                f(-30 * e), f(y + 16 * e), f(-16 * e), f(y + 2 * e), f(y - 6 * e), f(16 * e), f(y + 2 * e), f(30 * e), f(y + 16 * e),
                f(30 * e), f(y + 26 * e), f(16 * e), f(y + 12 * e), f(y + 5 * e), f(-16 * e), f(y + 12 * e), f(-30 * e), f(y + 26 * e)))
        s.append('<g fill="#d8f0b0" stroke="#146b39" stroke-width="%s" stroke-linejoin="round">%s</g>' % (
            f(max(0.8, 1.4 * e)), "".join(ch)))
    else:
        s.append('<path d="%s" fill="url(#%smoon)" stroke="#3a2a4a" stroke-width="%s" stroke-linejoin="round"/>' % (
            crescent(30 * e, -4 * e, 2 * e), p, f(max(1.0, 1.6 * e))))
    if detail:
        # rivets on the rim and a sheen from the upper left
        for (x, y) in [(-52, -58), (52, -58), (-55, 0), (55, 0), (0, 70), (-34, 48), (34, 48), (0, -61)]:
            s.append('<circle cx="%s" cy="%s" r="%s" fill="#fff0c0" stroke="#5a3a14" stroke-width="%s"/>' % (
                f(x * sc), f(y * sc), f(2.6 * sc), f(0.9 * sc)))
        s.append('<path d="M%s %sL%s %sQ%s %s %s %sC%s %s %s %s %s %sZ" fill="url(#%ssheen)"/>' % (
            f(-48 * sc), f(-52 * sc), f(10 * sc), f(-52 * sc), f(-20 * sc), f(-40 * sc), f(-30 * sc), f(-10 * sc),
            f(-36 * sc), f(10 * sc), f(-44 * sc), f(20 * sc), f(-50 * sc), f(24 * sc), p))
        # a few chips where the paint has worn through
        for (x, y, r) in [(-40, 30, 2.2), (36, -44, 1.8), (20, 40, 1.6), (-22, -50, 1.4)]:
            s.append('<circle cx="%s" cy="%s" r="%s" fill="#c9b38a" fill-opacity="0.7"/>' % (f(x * sc), f(y * sc), f(r * sc)))
    return "".join(s)


# ------------------------------------------------------------------ pillars
def pillar_defs(p):
    return ('<linearGradient id="%sshaft" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#9c8a66"/><stop offset="0.22" stop-color="#d8c69b"/>'
            '<stop offset="0.55" stop-color="#ae9b74"/><stop offset="0.85" stop-color="#6f6249"/><stop offset="1" stop-color="#574d3c"/>'
            '</linearGradient>'
            '<linearGradient id="%sband" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#8a7858"/><stop offset="0.22" stop-color="#bca880"/>'
            '<stop offset="0.6" stop-color="#907e5d"/><stop offset="1" stop-color="#4e4536"/>'
            '</linearGradient>'
            '<linearGradient id="%scap" x1="0" y1="0" x2="1" y2="0.3">'
            '<stop offset="0" stop-color="#d9c89f"/><stop offset="0.6" stop-color="#a8956f"/><stop offset="1" stop-color="#5f5443"/>'
            '</linearGradient>') % (p, p, p)


def pillar(p, cx, top, bottom, w, rng, sc=1.0, glyph_seed=0):
    """A carved pillar: base, shaft with carved bands and flutes, capital. Drawn in stage coordinates."""
    s = []
    hw = w / 2
    lw = f(max(2.0, 2.6 * sc))
    capH, baseH = 46 * sc, 40 * sc
    # base: two stepped blocks
    b1 = bottom - baseH * 0.45
    s.append('<rect x="%s" y="%s" width="%s" height="%s" fill="url(#%scap)" stroke="%s" stroke-width="%s"/>' % (
        f(cx - hw - 14 * sc), f(b1), f(w + 28 * sc), f(bottom - b1), p, OUT2, lw))
    s.append('<rect x="%s" y="%s" width="%s" height="%s" fill="url(#%sband)" stroke="%s" stroke-width="%s"/>' % (
        f(cx - hw - 7 * sc), f(bottom - baseH), f(w + 14 * sc), f(baseH * 0.55), p, OUT2, lw))
    # shaft
    st, sb = top + capH, bottom - baseH
    s.append('<rect x="%s" y="%s" width="%s" height="%s" fill="url(#%sshaft)" stroke="%s" stroke-width="%s"/>' % (
        f(cx - hw), f(st), f(w), f(sb - st), p, OUT2, lw))
    # flutes
    fl = []
    for i in range(1, 6):
        x = cx - hw + w * i / 6
        fl.append("M%s %sV%s" % (f(x), f(st + 4), f(sb - 4)))
    s.append('<path d="%s" stroke="#5f5443" stroke-width="%s" stroke-opacity="0.45"/>' % ("".join(fl), f(1.6 * sc)))
    s.append('<path d="%s" stroke="#f0e2bc" stroke-width="%s" stroke-opacity="0.35" transform="translate(%s 0)"/>' % (
        "".join(fl[:2]), f(1.0 * sc), f(2 * sc)))
    # carved bands with a chevron and glyph frieze
    for (by, bh) in [(st + 10 * sc, 34 * sc), (sb - 48 * sc, 34 * sc)]:
        s.append('<rect x="%s" y="%s" width="%s" height="%s" fill="url(#%sband)" stroke="%s" stroke-width="%s"/>' % (
            f(cx - hw - 3 * sc), f(by), f(w + 6 * sc), f(bh), p, OUT2, f(max(1.6, 2 * sc))))
        zz = ["M%s %s" % (f(cx - hw + 2), f(by + bh * 0.5))]
        n = max(3, int(w / (16 * sc)))
        for i in range(n):
            x0 = cx - hw + 2 + (w - 4) * (i + 0.5) / n
            x1 = cx - hw + 2 + (w - 4) * (i + 1) / n
            zz.append("L%s %sL%s %s" % (f(x0), f(by + bh * 0.22), f(x1), f(by + bh * 0.78)))
        s.append('<path d="%s" fill="none" stroke="#4a4030" stroke-width="%s" stroke-linejoin="round"/>' % ("".join(zz), f(2.2 * sc)))
        s.append('<path d="M%s %sH%s" stroke="#eadbb2" stroke-width="%s" stroke-opacity="0.55"/>' % (
            f(cx - hw), f(by + 2 * sc), f(cx + hw), f(1.1 * sc)))
    # capital: a flared block with carved leaves and an abacus
    cap = [(cx - hw, top + capH), (cx + hw, top + capH), (cx + hw + 16 * sc, top + 12 * sc), (cx - hw - 16 * sc, top + 12 * sc)]
    s.append(poly(cap, fill="url(#%scap)" % p, stroke=OUT2, stroke_width=lw, stroke_linejoin="round"))
    for i in range(5):
        x = cx - hw + w * (i + 0.5) / 5
        s.append(leaf(x, top + capH - 2 * sc, -90 + (i - 2) * 12, 26 * sc, 6 * sc, "#a8956f", stroke="#4a4030",
                      sw=f(1.3 * sc)))
    s.append('<rect x="%s" y="%s" width="%s" height="%s" fill="url(#%scap)" stroke="%s" stroke-width="%s"/>' % (
        f(cx - hw - 22 * sc), f(top), f(w + 44 * sc), f(13 * sc), p, OUT2, lw))
    # cracks and moss
    for i in range(3):
        x = cx + rng.uniform(-hw * 0.6, hw * 0.6)
        y = rng.uniform(st + 60 * sc, sb - 70 * sc)
        s.append('<path d="M%s %sl%s %sl%s %sl%s %s" fill="none" stroke="#4a4238" stroke-width="%s"/>' % (
            f(x), f(y), f(rng.uniform(-5, 5) * sc), f(8 * sc), f(rng.uniform(-6, 6) * sc), f(7 * sc),
            f(rng.uniform(-4, 4) * sc), f(6 * sc), f(1.2 * sc)))
    for (x, y, r) in [(cx - hw - 8 * sc, top + 12 * sc, 12), (cx + hw * 0.4, bottom - baseH, 10), (cx - hw, sb - 20 * sc, 8)]:
        s.append('<path d="%s" fill="#4f7d3f" fill-opacity="0.9"/>' % blob(x, y, r * sc, rng))
        s.append('<path d="%s" fill="#7fb069" fill-opacity="0.85"/>' % blob(x - r * sc * 0.3, y - r * sc * 0.3, r * sc * 0.5, rng))
    return "".join(s)


def numeral_plaque(p, cx, cy, text, sc=1.0):
    """A carved stone plaque with a gilded Roman numeral."""
    w = (34 + 16 * len(text)) * sc
    h = 44 * sc
    s = ['<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="url(#%sband)" stroke="%s" stroke-width="%s"/>' % (
        f(cx - w / 2), f(cy - h / 2), f(w), f(h), f(4 * sc), p, OUT2, f(max(1.6, 2.4 * sc)))]
    s.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#3f372b" fill-opacity="0.55"/>' % (
        f(cx - w / 2 + 5 * sc), f(cy - h / 2 + 5 * sc), f(w - 10 * sc), f(h - 10 * sc), f(2 * sc)))
    fs = 36 * sc
    s.append('<text x="%s" y="%s" font-family="EB Garamond" font-size="%s" font-weight="bold" text-anchor="middle" fill="#1d140c">%s</text>' % (
        f(cx + 1.2 * sc), f(cy + 13 * sc), f(fs), text))
    s.append('<text x="%s" y="%s" font-family="EB Garamond" font-size="%s" font-weight="bold" text-anchor="middle" fill="#f2c45a">%s</text>' % (
        f(cx), f(cy + 11.8 * sc), f(fs), text))
    return "".join(s)


# ------------------------------------------------------------------ close-ups
def closeup(name, shields, seed, mirror):
    rng = random.Random(seed)
    ruin_kit.PREC = 1
    P = "cu"
    defs = [shield_defs(P), pillar_defs(P)]
    defs.append('<linearGradient id="sky" x1="0" y1="0" x2="%s" y2="1"><stop offset="0" stop-color="#f7e9b4"/>'
                '<stop offset="0.35" stop-color="#bfd8a4"/><stop offset="0.75" stop-color="#5e9a88"/>'
                '<stop offset="1" stop-color="#2c6760"/></linearGradient>' % ("0.6" if not mirror else "1"))
    defs.append('<radialGradient id="sun" cx="%s" cy="40" r="380" gradientUnits="userSpaceOnUse">'
                '<stop offset="0" stop-color="#fff6d2" stop-opacity="0.9"/><stop offset="1" stop-color="#fff6d2" stop-opacity="0"/>'
                '</radialGradient>' % (80 if not mirror else 160))
    defs.append('<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8c7a5b"/>'
                '<stop offset="1" stop-color="#5f5443"/></linearGradient>')
    defs.append('<linearGradient id="beam" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7d6d52"/>'
                '<stop offset="0.5" stop-color="#a8956f"/><stop offset="1" stop-color="#5f5443"/></linearGradient>')
    defs.append('<linearGradient id="wallB" x1="0" y1="0" x2="1" y2="0.4"><stop offset="0" stop-color="#8a7858"/>'
                '<stop offset="1" stop-color="#5a4f3d"/></linearGradient>')
    defs.append('<linearGradient id="shaft" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff3c8" stop-opacity="0.38"/>'
                '<stop offset="1" stop-color="#fff3c8" stop-opacity="0"/></linearGradient>')
    defs.append('<linearGradient id="shade" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0f0b08" stop-opacity="0.35"/>'
                '<stop offset="0.25" stop-color="#0f0b08" stop-opacity="0"/><stop offset="0.8" stop-color="#0f0b08" stop-opacity="0"/>'
                '<stop offset="1" stop-color="#0f0b08" stop-opacity="0.4"/></linearGradient>')
    defs.append('<linearGradient id="strip" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#231a14"/>'
                '<stop offset="1" stop-color="#1a1410"/></linearGradient>')
    b = []
    # plane 1: sky and far jungle seen through the open hall
    b.append('<rect width="800" height="540" fill="url(#sky)"/><rect width="800" height="540" fill="url(#sun)"/>')
    ruin_kit.PREC = 0
    tx = 400 if not mirror else 720
    steps = [(200, 24), (160, 22), (120, 22), (82, 20), (44, 24)]
    y = 270
    for (w, h) in steps:
        y -= h
        b.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#86ad98" fill-opacity="0.8"/>' % (f(tx - w / 2), f(y), f(w), f(h + 1)))
    b.append('<rect x="%s" y="%s" width="18" height="14" fill="#5a8a78" fill-opacity="0.8"/>' % (f(tx - 9), f(y + 6)))
    puffs = "".join(blob(x, 250 - rng.uniform(0, 70) + (40 if abs(x - tx) < 110 else 0), rng.uniform(36, 60), rng)
                    for x in range(-20, 840, 44))
    b.append('<path d="M-20 260H840V420H-20Z%s" fill="#6d9f8a" fill-opacity="0.85"/>' % puffs)
    for x, w in [(rng.uniform(340, 460), 10), (rng.uniform(40, 120), 12), (rng.uniform(690, 760), 9)]:
        b.append('<path d="M%s 420L%s 150L%s 150L%s 420Z" fill="#2f6457" fill-opacity="0.7"/>' % (
            f(x - w), f(x - w * 0.6), f(x + w * 0.6), f(x + w)))
    puffs = "".join(blob(x, 330 - rng.uniform(0, 50), rng.uniform(30, 46), rng) for x in range(-20, 840, 36))
    b.append('<path d="M-20 340H840V440H-20Z%s" fill="#3f7b6b"/>' % puffs)
    lb = LeafBatch(stroke=None)
    for i in range(90):
        lb.add(rng.uniform(0, 800), rng.uniform(300, 420), rng.uniform(-170, -10), rng.uniform(14, 26), rng.uniform(4, 7),
               rng.choice(["#2d7d5e", "#3f8c5f", "#256e55", "#7fb069", "#5f9e5a"]), curl=rng.uniform(-.25, .25))
    b.append(lb.svg())
    ruin_kit.PREC = 1
    # plane 2: the low parapet and the hall floor beyond the pillars
    b.append('<path d="M0 392H800V540H0Z" fill="url(#floor)"/>')
    par = []
    x = -10
    while x < 810:
        w = rng.uniform(60, 96)
        h = rng.uniform(30, 40)
        par.append('<rect x="%s" y="%s" width="%s" height="%s" rx="2" fill="%s" stroke="%s" stroke-width="2"/>' % (
            f(x + 1), f(400 - h), f(w - 2), f(h), rng.choice(["#9a8764", "#8c7a5b", "#a39070"]), OUT2))
        x += w
    b.append('<rect x="0" y="404" width="800" height="14" fill="#6a5d47" stroke="%s" stroke-width="2"/>' % OUT2)
    b.append("".join(par))
    # the back wall of the hall on the inner side
    wx = 0 if mirror else 640
    ww = 170
    b.append('<rect x="%s" y="60" width="%s" height="360" fill="url(#wallB)" stroke="%s" stroke-width="2.5"/>' % (
        f(wx - 10 if mirror else wx), ww, OUT2))
    for yy in range(86, 420, 30):
        off = 0 if (yy // 30) % 2 else 30
        segs = []
        for xx in range(int(wx) - 10 + off, int(wx) + ww, 60):
            segs.append("M%s %sV%s" % (xx, yy - 30, yy))
        b.append('<path d="M%s %sH%s%s" stroke="#4a4238" stroke-width="1.6" fill="none"/>' % (
            f(wx - 10 if mirror else wx), yy, f((wx - 10 if mirror else wx) + ww), "".join(segs)))
    # floor flagstones
    fl = []
    for i, y in enumerate([418, 446, 482, 540]):
        fl.append("M0 %sH800" % y)
    for k in range(-8, 9):
        fl.append("M%s 418L%s 540" % (f(400 + k * 70), f(400 + k * 130)))
    b.append('<path d="%s" stroke="#3a3226" stroke-width="2.5" fill="none"/>' % "".join(fl))
    b.append('<rect x="0" y="392" width="800" height="148" fill="url(#shade)"/>')
    # plane 3: the two pillars with their shields
    cxs = [210, 590]
    for i, (num, col) in enumerate(shields):
        cx = cxs[i]
        b.append('<ellipse cx="%s" cy="512" rx="130" ry="14" fill="#1d140c" fill-opacity="0.35"/>' % f(cx + 20))
        b.append(poly([(cx - 20, 500), (cx + 95, 500), (cx + 260, 420), (cx + 170, 420)], fill="#1d140c", fill_opacity="0.22"))
        b.append(pillar(P, cx, 54, 516, 150, rng, sc=1.25))
        # vine winding up the shaft (kept off the shield)
        side = -1 if i == 0 else 1
        vx = cx + side * 70
        b.append(vine(rng, [(vx, 470), (vx - side * 8, 420), (vx + side * 4, 380), (vx - side * 6, 360)],
                      ["#2d7d5e", "#3f8c5f", "#7fb069"], lw=2.4, lsize=(12, 18)))
        b.append(numeral_plaque(P, cx, 190, num, sc=1.2))
        # the shield hangs from a bronze peg
        b.append('<path d="M%s 226L%s 240" stroke="#3a2a14" stroke-width="3"/>' % (f(cx), f(cx)))
        b.append('<circle cx="%s" cy="226" r="5" fill="#b07a2a" stroke="%s" stroke-width="2"/>' % (f(cx), OUT2))
        b.append('<g transform="translate(%s 318)">%s</g>' % (f(cx), shield(col, P, sc=1.02)))
    # the architrave over the pillars
    b.append('<rect x="-5" y="0" width="810" height="56" fill="url(#beam)" stroke="%s" stroke-width="2.5"/>' % OUT2)
    fr = []
    for i in range(22):
        x = 10 + i * 38
        fr.append('<path d="M%s 38C%s 16 %s 16 %s 27C%s 34 %s 34 %s 28" fill="none" stroke="#4a4030" stroke-width="2.4" stroke-linecap="round"/>' % (
            f(x), f(x + 3), f(x + 24), f(x + 21), f(x + 18), f(x + 10), f(x + 12)))
    b.append("".join(fr))
    b.append('<path d="M0 8H800" stroke="#e6d6ac" stroke-width="1.4" stroke-opacity="0.5"/>')
    b.append('<path d="M0 50H800" stroke="#3a3226" stroke-width="2"/>')
    # light falling in from the upper left
    b.append('<path d="M60 56L180 56L470 540L300 540Z" fill="url(#shaft)"/>')
    b.append('<path d="M420 56L480 56L720 540L640 540Z" fill="url(#shaft)" fill-opacity="0.6"/>')
    # foreground: vines hanging from the beam and ferns at the bottom corners
    ruin_kit.PREC = 0
    for x in ([40, 380, 760] if not mirror else [30, 420, 770]):
        b.append(vine(rng, [(x, 40), (x + 6, 90), (x - 4, 140), (x + 4, 180)], ["#1f6b55", "#2d7d5e", "#3f8c5f"], lw=2.6,
                      lsize=(14, 22), out=OUT2))
    lbf = LeafBatch(stroke=OUT2, sw=1.6, rib="#7fb069")
    for i in range(16):
        x = rng.uniform(740, 800) if (i % 2) else rng.uniform(0, 60)
        ang = rng.uniform(-150, -100) if x > 400 else rng.uniform(-80, -30)
        lbf.add(x, 548, ang, rng.uniform(50, 80), rng.uniform(12, 17), rng.choice(["#0f3b3a", "#154a3f", "#1f6b55"]),
                curl=rng.uniform(-.25, .25))
    for i in range(14):
        lbf.add(rng.uniform(0, 800), -8, rng.uniform(50, 130), rng.uniform(28, 46), rng.uniform(8, 12),
                rng.choice(["#0f3b3a", "#154a3f", "#1f6b55", "#2d7d5e"]), curl=rng.uniform(-.25, .25))
    b.append(lbf.svg())
    ruin_kit.PREC = 1
    b.append(ruin_kit.bar_strip())
    doc = Doc(inline_defs=True)
    doc.defs = defs
    doc.layer(b)
    out = doc.write("art/screens/%s.svg" % name)
    print("wrote", os.path.normpath(out), os.path.getsize(out), "bytes")


if __name__ == "__main__":
    # shield I sun, II moon on the left; III moon, IV sun on the right (the shrine's target pattern)
    closeup("cu_LeftPillars", [("I", 2), ("II", 4)], 101, False)
    closeup("cu_RightPillars", [("III", 4), ("IV", 2)], 202, True)
