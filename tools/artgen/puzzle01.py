#!/usr/bin/env python3
"""Writes assets/art/screens/puzzle01.svg (the stepping stones of the forest pool, seen from the
bank) and assets/art/symbols/BLOCK_SCREEN.svg. Run from the repository root:
python3 tools/artgen/puzzle01.py

The frog p01_Frog rests on stone 7 at frame 1. Played from frame 2 it hops onto the stones in
the order 6, 2, 1, 5, 3, 4, 7, pausing on each (a golden ripple marks every landing), and is
back on stone 7 by frame 79; the game shows its hint at frame 80, the frog sits on while the
hint can be read, and after frame FROG_FRAMES the clip wraps to frame 1 and stops there.
Each frame is the frog drawn at a whole-unit offset, so the cooker keeps each pose once."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from item_art import item_markup  # noqa: E402
import svgkit  # noqa: E402
from svgkit import write  # noqa: E402
from puzzle_kit import (INK, INK2, Doc, hotspot_poly, bar_strip, blob, f, frond, leaf_d, light_shafts,  # noqa: E402
                        motes, pts, rib_d, smooth_closed, smooth_open, speckle, vignette)

# Top-face centre (x, y) and half-width of each stone; faces are seen flattened by FLAT.
STONES = {1: (165, 330, 50), 2: (300, 232, 42), 3: (425, 345, 52), 4: (640, 262, 46),
          5: (265, 452, 58), 6: (480, 198, 40), 7: (565, 445, 60)}
FLAT = 0.45
ORDER = [6, 2, 1, 5, 3, 4, 7]
FROG_FRAMES = 100
HINT_FRAME = 80
HOP_START = 6  # first frame in the air
HOP_EVERY = 10  # frames per hop and pause
AIR = 4  # frames in the air per hop


def stone_face(rng, x, y, rx):
    ry = rx * FLAT
    a1, a2, a3 = rng.uniform(0, 6.3), rng.uniform(0, 6.3), rng.uniform(0, 6.3)
    top = []
    for k in range(32):
        t = k / 32 * math.tau
        r = 1 + 0.06 * math.sin(2 * t + a1) + 0.04 * math.sin(3 * t + a2) + 0.025 * math.sin(5 * t + a3)
        top.append((x + rx * r * math.cos(t), y + ry * r * math.sin(t)))
    return top


def carving(k, rx):
    """The petroglyph on each stone's face, drawn flat around (0, 0), about rx * 0.5 across."""
    s = rx / 50.0
    if k == 1:  # spiral
        p = [(math.cos(a * 0.5) * a * 1.9 * s, math.sin(a * 0.5) * a * 1.9 * s) for a in [i * 0.45 for i in range(30)]]
        return smooth_open(p)
    if k == 2:  # three waves
        d = ""
        for row in (-9, 0, 9):
            d += "M%s %s" % (f(-20.0 * s), f(row * s)) + "".join(
                "q%s %s %s 0" % (f(5.0 * s), f(-6.0 * s if i % 2 == 0 else 6.0 * s), f(10.0 * s)) for i in range(4))
        return d
    if k == 3:  # an eye
        return ("M%s 0Q0 %s %s 0Q0 %s %s 0Z" % (f(-22.0 * s), f(-16.0 * s), f(22.0 * s), f(16.0 * s), f(-22.0 * s)) +
                "M%s 0a%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0Z" % (f(-6.0 * s), f(6.0 * s), f(6.0 * s), f(12.0 * s),
                                                           f(6.0 * s), f(6.0 * s), f(-12.0 * s)))
    if k == 4:  # a fish
        return ("M%s 0Q%s %s %s 0Q%s %s %s 0ZM%s 0L%s %sL%s %sZ" % (
            f(-14.0 * s), f(2.0 * s), f(-13.0 * s), f(16.0 * s), f(2.0 * s), f(13.0 * s), f(-14.0 * s),
            f(-14.0 * s), f(-24.0 * s), f(-9.0 * s), f(-24.0 * s), f(9.0 * s)))
    if k == 5:  # a leaf with its veins
        d = leaf_d(-20 * s, 4 * s, 42 * s, 10 * s, -12)
        return d + rib_d(-20 * s, 4 * s, 40 * s, -12)
    if k == 6:  # a sun
        d = "M%s 0a%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0Z" % (f(-8.0 * s), f(8.0 * s), f(8.0 * s), f(16.0 * s),
                                                       f(8.0 * s), f(8.0 * s), f(-16.0 * s))
        for i in range(8):
            a = math.radians(i * 45)
            d += "M%s %sL%s %s" % (f(math.cos(a) * 12 * s), f(math.sin(a) * 12 * s), f(math.cos(a) * 20 * s),
                                   f(math.sin(a) * 20 * s))
        return d
    # 7: a sitting frog's outline, the place where something belongs
    return ("M0 %sC%s %s %s %s %s %sC%s %s %s %s 0 %sC%s %s %s %s %s %sC%s %s %s %s 0 %sZ" % (
        f(-15.0 * s), f(-12.0 * s), f(-15.0 * s), f(-18.0 * s), f(-6.0 * s), f(-16.0 * s), f(6.0 * s),
        f(-14.0 * s), f(14.0 * s), f(-6.0 * s), f(16.0 * s), f(16.0 * s),
        f(6.0 * s), f(16.0 * s), f(14.0 * s), f(14.0 * s), f(16.0 * s), f(6.0 * s),
        f(18.0 * s), f(-6.0 * s), f(12.0 * s), f(-15.0 * s), f(-15.0 * s)) +
        "M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0ZM%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0Z" % (
            f(-13.0 * s), f(-15.0 * s), f(4.5 * s), f(4.5 * s), f(9.0 * s), f(4.5 * s), f(4.5 * s), f(-9.0 * s),
            f(4.0 * s), f(-15.0 * s), f(4.5 * s), f(4.5 * s), f(9.0 * s), f(4.5 * s), f(4.5 * s), f(-9.0 * s)))


def stone_markup(doc, rng, k, rx):
    """One stepping stone drawn around the centre of its top face."""
    ry = rx * FLAT
    th = ry * 0.75
    top = stone_face(rng, 0, 0, rx)
    near = top[:17]
    side = near + [(px, py + th) for px, py in reversed(near)]
    o = []
    # its shadow and wet ring in the water
    o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#041a18" fill-opacity="0.45"/>' % (
        f(6.0), f(th + 4), f(rx * 1.12), f(ry * 0.8)))
    o.append('<ellipse cx="0" cy="%s" rx="%s" ry="%s" fill="none" stroke="#d8f2e4" stroke-opacity="0.35" stroke-width="1.6"/>' % (
        f(th + 1), f(rx * 1.18), f(ry * 1.0)))
    o.append('<ellipse cx="0" cy="%s" rx="%s" ry="%s" fill="none" stroke="#d8f2e4" stroke-opacity="0.18" stroke-width="1.2"/>' % (
        f(th + 3), f(rx * 1.36), f(ry * 1.22)))
    o.append('<polygon points="%s" fill="url(#p01StoneSide)" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (pts(side), INK))
    o.append('<polygon points="%s" fill="url(#p01StoneTop)" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (pts(top), INK))
    # lit rim on the far (upper left) edge, dark on the near right
    o.append('<polyline points="%s" fill="none" stroke="#fff2cc" stroke-width="2" stroke-opacity="0.65" stroke-linecap="round"/>' % pts(
        [(px * 0.9, py * 0.82) for px, py in top[17:28]]))
    o.append('<polyline points="%s" fill="none" stroke="#2a2218" stroke-width="2" stroke-opacity="0.35" stroke-linecap="round"/>' % pts(
        [(px * 0.9, py * 0.8) for px, py in top[2:12]]))
    # the carving, flattened onto the face: dark groove and a lit lower wall
    cd = carving(k, rx)
    sc = "translate(0 1) scale(1 %s)" % f(FLAT * 1.35)
    o.append('<g transform="%s" fill="none" stroke-linecap="round" stroke-linejoin="round">'
             '<path d="%s" stroke="#3a2e20" stroke-opacity="0.85" stroke-width="4.5"/>'
             '<path d="%s" stroke="#f2e4bc" stroke-opacity="0.55" stroke-width="1.5" transform="translate(1 1.4)"/>'
             '</g>' % (sc, cd, cd))
    # moss and lichen
    o.append('<path d="%s" fill="#5e9a4a" fill-opacity="0.85" stroke="%s" stroke-width="1"/>' % (
        blob(rng, -rx * 0.62, ry * 0.35, rx * 0.22, ry * 0.3, 7, 0.3), INK2))
    o.append('<path d="%s" fill="#9cc27a" fill-opacity="0.6"/>' % blob(rng, -rx * 0.66, ry * 0.22, rx * 0.1, ry * 0.14, 6, 0.3))
    o.append('<path d="%s" fill="#4f8a3e" fill-opacity="0.8"/>' % blob(rng, rx * 0.55, th * 0.7, rx * 0.2, th * 0.45, 7, 0.3))
    # the wet line where the stone meets the water
    o.append('<polyline points="%s" fill="none" stroke="#cfeee0" stroke-width="1.5" stroke-opacity="0.6"/>' % pts(
        [(px, py + th + 1.2) for px, py in near]))
    return "".join(o)


# ------------------------------------------------------------------ the frog

def frog_poses(doc):
    body = item_markup(doc, "frog", "p01F")
    sit = '<g transform="translate(0 -41)">%s</g>' % body
    legs = ('<g transform="translate(0 -41)" stroke="%s" stroke-width="2.4" stroke-linejoin="round">'
            '<path d="M-24 22 Q-40 44 -34 70 L-44 80 Q-34 84 -26 76 Q-22 50 -10 30Z" fill="url(#p01Fgold)"/>'
            '<path d="M24 22 Q40 44 34 70 L44 80 Q34 84 26 76 Q22 50 10 30Z" fill="url(#p01FgoldV)"/>'
            '</g>' % INK)
    lids = ('<g transform="translate(0 -41)" fill="url(#p01FgoldR)" stroke="%s" stroke-width="2">'
            '<circle cx="-20" cy="-35" r="9"/><circle cx="20" cy="-35" r="9"/>'
            '<path d="M-28 -35H-12M12 -35H28" stroke-width="2.2"/></g>' % INK)
    puff = ('<g transform="translate(0 -41)"><ellipse cx="0" cy="6" rx="20" ry="13" fill="#ffe9a8" stroke="%s" stroke-width="2.2"/>'
            '<ellipse cx="-5" cy="2" rx="8" ry="4" fill="#fffbe8" fill-opacity="0.7"/></g>' % INK)
    return {
        "sit": sit,
        "crouch": '<g transform="scale(1.08 0.86)">%s</g>' % sit,
        "land": '<g transform="scale(1.16 0.8)">%s</g>' % sit,
        "leap": '<g transform="scale(0.94 1.06)">%s%s</g>' % (legs, sit),
        "blink": sit + lids,
        "puff": sit + puff,
    }


def frog_scale(y):
    return 0.36 + (y - 198) / (452 - 198) * 0.16


def frog_frames(doc):
    """(pose, ground x, ground y, lift, ring stone, ring age) for frames 1..FROG_FRAMES."""
    home = STONES[7]
    frames = {}
    for k in range(1, FROG_FRAMES + 1):
        frames[k] = ("sit", home[0], home[1], 0.0, None, 0)
    frames[5] = ("crouch",) + frames[5][1:]
    prev = 7
    for i, target in enumerate(ORDER):
        t0 = HOP_START + HOP_EVERY * i
        ax, ay, _ = STONES[prev]
        bx, by, _ = STONES[target]
        dist = math.hypot(bx - ax, by - ay)
        for j in range(AIR):
            u = (j + 1) / (AIR + 1.0)
            lift = 4 * (20 + dist * 0.12) * u * (1 - u)
            frames[t0 + j] = ("leap", ax + (bx - ax) * u, ay + (by - ay) * u, lift, None, 0)
        land = t0 + AIR
        last = t0 + HOP_EVERY - 1 if i + 1 < len(ORDER) else FROG_FRAMES
        for k in range(land, last + 1):
            frames[k] = ("sit", bx, by, 0.0, target, k - land)
        frames[land] = ("land",) + frames[land][1:]
        if i + 1 < len(ORDER):
            frames[last] = ("crouch",) + frames[last][1:]
        prev = target
    # the last landing on stone 7 comes before the hint; then the frog sits and waits
    for k, pose in [(86, "blink"), (87, "blink"), (93, "puff"), (94, "puff"), (95, "puff")]:
        frames[k] = (pose,) + frames[k][1:]
    return frames


def frog_clip(doc):
    poses = frog_poses(doc)
    hx, hy, _ = STONES[7]
    out = ['<g id="p01_Frog" data-class="P01_FROG" transform="translate(%d %d)" pointer-events="none">' % (hx, hy)]
    for k, (pose, gx, gy, lift, ring, age) in sorted(frog_frames(doc).items()):
        dx, dy = round(gx - hx), round(gy - hy)
        s = frog_scale(gy)
        parts = []
        if ring is not None and age < 4:
            # two looks of the golden ripple, so the cooker keeps few pictures per stone
            _, _, rx = STONES[ring]
            grow, a = (1.06, 0.9) if age < 2 else (1.22, 0.45)
            parts.append('<ellipse cx="%d" cy="%d" rx="%s" ry="%s" fill="none" stroke="#ffd98a" stroke-opacity="%s" stroke-width="3.2"/>' % (
                dx, dy + 2, f(rx * grow), f(rx * FLAT * grow), f(a)))
        if lift > 0:
            parts.append('<ellipse cx="%d" cy="%d" rx="%s" ry="%s" fill="#041a18" fill-opacity="0.35"/>' % (
                dx, dy + 2, f(52 * s), f(16 * s)))
        ly = round(lift)
        parts.append('<g transform="translate(%d %d) scale(%s)">%s</g>' % (dx, dy - ly, "%.3f" % s, poses[pose]))
        label = ' data-label="rest"' if k == 1 else (' data-label="hint"' if k == HINT_FRAME else "")
        out.append('<g data-frame="%d"%s>%s</g>' % (k, label, "".join(parts)))
    out.append("</g>")
    return "\n".join(out)


# ------------------------------------------------------------------ stone 7's key

def key_on_stone(doc):
    key = item_markup(doc, "copperkey", "p01K")
    return ('<g transform="translate(4 -2) scale(0.78 0.42) rotate(36)"><g>'
            '<g transform="translate(3 6)"><g fill="#1a120a" fill-opacity="0.35">'
            '<ellipse cx="-40" cy="0" rx="24" ry="22"/><rect x="-20" y="-6" width="66" height="12"/></g></g>'
            '%s</g></g>'
            '<path d="M-16 -16l3 -9 3 9 9 3 -9 3 -3 9 -3 -9 -9 -3Z" fill="#fff6d0" stroke="#f2b441" stroke-width="1"/>' % key)


def key_mark():
    return ('<g transform="translate(4 -2) scale(0.78 0.42) rotate(36)" fill="#3a2e20" fill-opacity="0.28">'
            '<path fill-rule="evenodd" d="M-60 0a20 20 0 1 0 40 0a20 20 0 1 0 -40 0ZM-49 0a9 9 0 1 0 18 0a9 9 0 1 0 -18 0Z"/>'
            '<rect x="-22" y="-5" width="66" height="10"/><rect x="28" y="5" width="16" height="16"/></g>')


# ------------------------------------------------------------------ the backdrop

def backdrop(doc, rng):
    sky = doc.lg("p01Sky", 0, 0, 0, 170, [(0, "#d7ecc4"), (0.6, "#9cc9a0"), (1, "#5d927c")])
    doc.add('<rect x="0" y="0" width="800" height="200" fill="%s"/>' % sky)
    sun = doc.rg("p01Sun", 40, -20, 420, [(0, "#fff4cc", 0.9), (0.4, "#ffe6a0", 0.35), (1, "#ffd98a", 0)])
    doc.add('<rect x="0" y="0" width="800" height="200" fill="%s"/>' % sun)
    # far plane: hazy trunks and crowns beyond the pool
    tr = []
    for i in range(15):
        x = 20 + i * 54 + rng.uniform(-16, 16)
        w = rng.uniform(6, 14)
        tr.append("M%s 150L%s -5L%s -5L%s 150Z" % (f(x - w), f(x - w * 0.6), f(x + w * 0.6), f(x + w)))
    doc.add('<path d="%s" fill="#6f9f86" fill-opacity="0.7"/>' % "".join(tr))
    far = [blob(rng, i * 70 + rng.uniform(-20, 20), rng.uniform(-10, 40), rng.uniform(60, 90), rng.uniform(40, 60), 9, 0.22)
           for i in range(13)]
    doc.add('<path d="%s" fill="#7fae84" fill-opacity="0.75"/>' % "".join(far))
    # the far bank: a dark band of ferns and shrubs along the waterline
    bank = [(-10, 90)]
    for x in range(0, 830, 30):
        bank.append((x, 128 + 10 * math.sin(x / 60.0) + rng.uniform(-6, 6)))
    bank += [(820, 200), (-10, 200)]
    gb = doc.lg("p01Bank", 0, 90, 0, 170, [(0, "#3f7a4a"), (1, "#1f4a35")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (smooth_closed(bank, 0.5), gb, INK2))
    bushes = [blob(rng, rng.uniform(0, 800), rng.uniform(110, 140), rng.uniform(26, 50), rng.uniform(16, 26), 8, 0.25)
              for _ in range(16)]
    doc.add('<path d="%s" fill="#2f6b4a" stroke="%s" stroke-width="1.8"/>' % ("".join(bushes[:9]), INK2))
    doc.add('<path d="%s" fill="#4f8a4e" stroke="%s" stroke-width="1.8"/>' % ("".join(bushes[9:]), INK2))
    fr = []
    for x in range(20, 800, 70):
        for k in range(3):
            sd, ld = frond(rng, x + rng.uniform(-15, 15), 150, rng.uniform(40, 60), -90 + rng.uniform(-60, 60),
                           rng.uniform(-5, 5), 7, 12, 3.5, 58)
            fr.append(ld)
    doc.add('<path d="%s" fill="#5e9c4c" stroke="%s" stroke-width="0.8" stroke-opacity="0.6"/>' % ("".join(fr), INK2))
    # the water (middle plane)
    water = [(-10, 150)]
    for x in range(0, 830, 40):
        water.append((x, 152 + 6 * math.sin(x / 45.0)))
    water += [(820, 560), (-10, 560)]
    wd = smooth_closed(water, 0.4)
    doc.d('<clipPath id="p01Water"><path d="%s"/></clipPath>' % wd)
    wg = doc.lg("p01WaterG", 0, 150, 0, 540, [(0, "#5fa596"), (0.25, "#2f7d70"), (0.65, "#17564f"), (1, "#0d3634")])
    doc.add('<path d="%s" fill="%s"/>' % (wd, wg))
    doc.add('<g clip-path="url(#p01Water)">')
    glow = doc.rg("p01WaterGlow", 230, 170, 380, [(0, "#e4f6e0", 0.55), (0.45, "#b7e0cc", 0.18), (1, "#b7e0cc", 0)])
    doc.add('<rect x="0" y="140" width="800" height="400" fill="%s"/>' % glow)
    # reflections of the far bank and trunks
    refl = []
    for i in range(15):
        x = 20 + i * 54 + rng.uniform(-16, 16)
        refl.append("M%s 152l%s 0l%s %sl%s 0Z" % (f(x - 6), f(12.0), f(-3.0), f(rng.uniform(40, 90)), f(-6.0)))
    doc.add('<path d="%s" fill="#0d302c" fill-opacity="0.28"/>' % "".join(refl))
    doc.add('<path d="M0 152H800V178Q600 186 400 176T0 180Z" fill="#0d302c" fill-opacity="0.35"/>')
    # canopy shade falling on the near water
    sh = [blob(rng, x, y, rx, ry, 10, 0.2) for x, y, rx, ry in [(760, 420, 130, 90), (40, 520, 150, 60), (700, 170, 120, 40)]]
    doc.add('<path d="%s" fill="#041a18" fill-opacity="0.28"/>' % "".join(sh))
    # weed shadows under the surface
    weeds = []
    for _ in range(12):
        sd, ld = frond(rng, rng.uniform(40, 760), rng.uniform(230, 520), rng.uniform(40, 70), rng.uniform(0, 360),
                       rng.uniform(-8, 8), 6, 12, 3, 50)
        weeds.append(ld)
    doc.add('<path d="%s" fill="#08302b" fill-opacity="0.12"/>' % "".join(weeds))
    # glints, denser and smaller towards the far bank
    gl = []
    for _ in range(90):
        y = rng.uniform(160, 530)
        x = rng.uniform(10, 790)
        L = 6 + (y - 150) / 380.0 * 22
        gl.append("M%s %sq%s %s %s 0" % (f(x), f(y), f(L / 2), f(rng.uniform(-2, 1)), f(L)))
    doc.add('<path d="%s" fill="none" stroke="#eafff4" stroke-opacity="0.3" stroke-width="1.5" stroke-linecap="round"/>' % "".join(gl))
    # ripple rings in open water
    ring = []
    for x, y, r in [(95, 250, 12), (370, 168, 8), (720, 360, 16), (420, 500, 18), (190, 205, 9), (700, 190, 9)]:
        for k in range(3):
            rr = r + k * 9
            ring.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (f(x), f(y), f(rr), f(rr * FLAT)))
    doc.add('<g fill="none" stroke="#dff5ea" stroke-width="1.3" stroke-opacity="0.3">%s</g>' % "".join(ring))
    doc.add("</g>")
    doc.add('<path d="M0 152Q200 146 400 154T800 150" fill="none" stroke="#fff2cc" stroke-opacity="0.35" stroke-width="2"/>')
    # lily pads, flattened, kept off the stones
    for i, (x, y, r) in enumerate([(90, 420, 26), (140, 230, 18), (370, 420, 20), (560, 320, 18), (720, 300, 24),
                                   (700, 470, 28), (395, 190, 14), (230, 170, 12), (600, 185, 13), (60, 330, 16)]):
        a0 = rng.uniform(0, 360)
        a1, a2 = math.radians(a0 - 14), math.radians(a0 + 14)
        ry = r * (0.36 + (y - 150) / 400.0 * 0.2)
        d = "M%s %sL%s %sA%s %s 0 1 1 %s %sZ" % (f(x), f(y), f(x + math.cos(a2) * r), f(y + math.sin(a2) * ry), f(r), f(ry),
                                                f(x + math.cos(a1) * r), f(y + math.sin(a1) * ry))
        doc.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#03100f" fill-opacity="0.35"/>' % (f(x + 3), f(y + 3), f(r), f(ry)))
        pg = doc.rgb("p01Pad", 0.35, 0.3, 0.75, [(0, "#9cc27a"), (0.55, "#4f9a5c"), (1, "#1f6b55")])
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (d, pg, INK2))
        if i in (0, 4, 5):
            fx, fy = x + r * 0.15, y - ry * 0.4
            pet = [leaf_d(fx, fy, r * 0.5, r * 0.17, -90 + (k - 3) * 26) for k in range(7)]
            doc.add('<path d="%s" fill="#f4d7e0" stroke="#7a3a4a" stroke-width="1.2"/>' % "".join(pet))
            doc.add('<path d="%s" fill="#e89ab0"/>' % "".join(leaf_d(fx, fy, r * 0.32, r * 0.13, -90 + (k - 2) * 30) for k in range(5)))
            doc.add('<circle cx="%s" cy="%s" r="%s" fill="#f2b441" stroke="%s" stroke-width="1"/>' % (f(fx), f(fy - 2), f(r * 0.1), INK))
    # side banks: mossy rocks and roots at the left and right edges
    rock = doc.lgb("p01Rock", 0, 0, 0.6, 1, [(0, "#c9b38a"), (0.5, "#8c7a5b"), (1, "#4a4238")])
    for x, y, rx, ry in [(-10, 250, 60, 50), (10, 400, 50, 40), (790, 230, 50, 44), (800, 380, 44, 60), (-5, 170, 40, 26),
                         (785, 160, 40, 24)]:
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (blob(rng, x, y, rx, ry, 9, 0.15), rock, INK))
        doc.add('<path d="%s" fill="#5e9a4a" fill-opacity="0.75"/>' % blob(rng, x - rx * 0.1, y - ry * 0.55, rx * 0.6, ry * 0.28, 7, 0.3))
    # a great trunk on the left bank frames the view, its roots reaching into the water
    bark = doc.lg("p01Bark", -10, 0, 62, 0, [(0, "#3a2a1c"), (0.35, "#7d6044"), (0.7, "#4f3b2a"), (1, "#281d14")])
    trunk = ("M-10 -5L50 -5C46 60 40 140 44 220C48 270 58 300 86 330C64 326 50 316 40 304"
             "C36 330 44 372 70 404C46 398 30 380 22 360C18 390 14 420 -10 440Z")
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (trunk, bark, INK2))
    grain = "M8 0C6 80 10 160 6 240M22 -5C20 90 24 180 22 280M36 10C32 90 32 170 36 230"
    doc.add('<path d="%s" fill="none" stroke="#1d140c" stroke-opacity="0.45" stroke-width="1.8"/>' % grain)
    doc.add('<path d="M40 0C36 70 32 150 36 220" fill="none" stroke="#c9a87a" stroke-opacity="0.45" stroke-width="2.5"/>')
    doc.add('<path d="%s" fill="#5e9a4a" fill-opacity="0.8" stroke="%s" stroke-width="1.2"/>' % (
        blob(rng, 30, 120, 14, 40, 7, 0.3) + blob(rng, 18, 300, 16, 24, 7, 0.3), INK2))
    doc.add('<path d="M86 330Q98 336 104 346M70 404Q80 412 84 424" fill="none" stroke="#cfeee0" stroke-opacity="0.5" stroke-width="1.5"/>')
    light_shafts(doc, [(30, 90, 300, 160), (200, 60, 480, 110), (-40, 50, 120, 90)], alpha=0.13)


def foreground(doc, rng):
    """The near plane: reeds and broad leaves at the corners."""
    reeds = []
    for x0, n_ in [(20, 7), (760, 6)]:
        for k in range(n_):
            x = x0 + rng.uniform(-30, 30)
            h = rng.uniform(110, 190)
            lean = rng.uniform(-0.25, 0.25)
            reeds.append(leaf_d(x, 548, h, rng.uniform(4, 6), -90 + lean * 40, lean * 0.3))
    doc.add('<path d="%s" fill="#3f7a3a" stroke="%s" stroke-width="1.6"/>' % ("".join(reeds), INK2))
    for x, y in [(26, 400), (46, 380), (770, 396)]:
        doc.add('<path d="M%d 548Q%d %d %d %d" fill="none" stroke="%s" stroke-width="2"/>' % (x, x - 4, y + 60, x, y + 10, INK2))
        doc.add('<rect x="%d" y="%d" width="9" height="30" rx="4.5" fill="#6b4a2a" stroke="%s" stroke-width="1.8"/>' % (x - 4, y - 18, INK2))
    fg = []
    for x, y, n_, ang in [(-20, 560, 6, -45), (830, 560, 6, 225), (830, -20, 4, 150)]:
        for k in range(n_):
            fg.append(leaf_d(x, y, rng.uniform(120, 175), rng.uniform(24, 32), ang + (k - n_ / 2) * 15, rng.uniform(-0.12, 0.12)))
    doc.add('<path d="%s" fill="#0f3b3a" stroke="%s" stroke-width="2.5"/>' % ("".join(fg), INK2))
    doc.add('<path d="%s" fill="#1f6b55" fill-opacity="0.4"/>' % "".join(fg[1::2]))
    motes(doc, rng, 30, (0, 0, 500, 380))
    vignette(doc, 0.45, cx=400, cy=300)


def hotspot_ellipse(name, x, y, rx, ry):
    p = [(x + math.cos(t) * rx, y + math.sin(t) * ry) for t in [i / 16.0 * math.tau for i in range(16)]]
    return hotspot_poly(name, p)


def puzzle01():
    rng = random.Random(1101)
    doc = Doc("stardoor - puzzle01: the stepping stones of the forest pool")
    doc.lgb("p01StoneTop", 0, 0, 0.8, 1, [(0, "#e0cfa4"), (0.55, "#ad9870"), (1, "#7d6c50")])
    doc.d('<linearGradient id="p01StoneSide" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#756852"/>'
          '<stop offset="1" stop-color="#3a342a"/></linearGradient>')
    backdrop(doc, rng)
    # the near plane lies in the corners, clear of stones and hops, so it can be painted
    # with the backdrop: one picture, and nothing above the stones to catch a tap
    foreground(doc, rng)
    bar_strip(doc)
    # stones, far ones first so near ones overlap them
    srng = random.Random(77)
    for k in sorted(STONES, key=lambda s: STONES[s][1]):
        x, y, rx = STONES[k]
        if k == 7:
            base = stone_markup(doc, srng, 7, rx)
            doc.add('<g id="p01_Stone7" data-class="P01_STONE7" transform="translate(%d %d)">%s'
                    '<g data-frame="1"></g><g data-frame="2">%s</g><g data-frame="3">%s</g></g>'
                    % (x, y, base, key_on_stone(doc), key_mark()))
        else:
            doc.add('<g id="p01_Stone%d" data-class="P01_STONE%d" transform="translate(%d %d)">%s</g>'
                    % (k, k, x, y, stone_markup(doc, srng, k, rx)))
    doc.add(frog_clip(doc))
    for k in sorted(STONES):
        x, y, rx = STONES[k]
        doc.add(hotspot_ellipse("hs_p01_Stone%d" % k, x, y + rx * FLAT * 0.35, rx * 1.12, rx * FLAT * 1.55))
    return doc


def block_screen():
    return write("art/symbols/BLOCK_SCREEN.svg",
                 svgkit.SVG_OPEN + "\n"
                 "<title>stardoor - the blocking screen: takes every tap while the frog shows the way "
                 "(the game makes it fully transparent, as it does with tap areas)</title>\n"
                 '<rect x="0" y="0" width="960" height="540" %s/>\n</svg>\n' % svgkit.HOTSPOT_FILL)


if __name__ == "__main__":
    print("wrote", puzzle01().render("puzzle01"))
    print("wrote", block_screen())
