"""Writes assets/art/screens/puzzle06.svg: the picture of the lion in the hall of three doors.
Run: python3 tools/artgen/puzzle06.py

The painting (x 75..675, y 0..500) is drawn once in <defs> and cut into 30 square tiles of 100
on a 6 x 5 grid: tile n (1..30) belongs on spot n - 1, column (n - 1) mod 6 at x = 125 .. 625,
row (n - 1) div 6 at y = 50 .. 450. Each tile is an instance with its origin at its spot (the
tile's centre) that shows its own square of the painting. The lion's head lies on p06_T17
(525, 250), the painted tile of scene04: mane on the left, the ear, the amber eye and the nose,
the muzzle running on into the next tile. A painted border and a sky with the sun, clouds and
birds give every tile something of its own, so the picture can be put together by looking.

Instances:
  p06_T1 .. p06_T30   the tiles, placed on their own spots (the whole picture).
  hs_p06_Block        (HOTSPOT) over the gap of p06_T17."""

import math
import random

from puzzle_kit import (hotspot_rect, INK, INK2, Doc, bar_strip, blob, f, leaf_d, motes, pts, rect_path, smooth_closed,
                        smooth_open, stone_blocks, torch_flame, vignette)

X0, Y0, X1, Y1 = 75, 0, 675, 500
LIP = 12            # the frame's top rail lies over the top row, over the painted border's top band
COLS = [125, 225, 325, 425, 525, 625]
ROWS = [50, 150, 250, 350, 450]
HORIZON = 318
HEAD = (505, 252)


def spot(n):
    return COLS[(n - 1) % 6], ROWS[(n - 1) // 6]


# ----------------------------------------------------------------------------- the painting

def sky(doc, rng, out):
    g = doc.lg("p06Sky", 0, 0, 0, HORIZON, [(0, "#f7d89a"), (0.45, "#f2b46a"), (0.8, "#e58a4e"), (1, "#d8744a")])
    out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (X0, Y0, X1 - X0, HORIZON - Y0 + 4, g))
    # the sun low on the upper left, with a ring of painted rays
    sg = doc.rg("p06SunGlow", 205, 88, 170, [(0, "#fff6d2", 0.85), (0.35, "#ffe9a8", 0.35), (1, "#ffe9a8", 0)])
    out.append('<circle cx="205" cy="88" r="170" fill="%s"/>' % sg)
    rays = []
    for k in range(16):
        a = math.radians(k * 22.5 + 8)
        r0, r1 = 52, 92 if k % 2 else 76
        w = 0.06
        rays.append("M%s %sL%s %sL%s %sZ" % (
            f(205 + math.cos(a - w) * r0), f(88 + math.sin(a - w) * r0), f(205 + math.cos(a) * r1), f(88 + math.sin(a) * r1),
            f(205 + math.cos(a + w) * r0), f(88 + math.sin(a + w) * r0)))
    out.append('<path d="%s" fill="#fff2c0" fill-opacity="0.75" stroke="#e0902c" stroke-opacity="0.5" stroke-width="1"/>' % "".join(rays))
    sun = doc.rg("p06Sun", 195, 78, 46, [(0, "#fffbe8"), (0.6, "#ffe38a"), (1, "#f7b040")])
    out.append('<circle cx="205" cy="88" r="44" fill="%s" stroke="#c8702a" stroke-width="2.5"/>' % sun)
    # long painted clouds
    for (cx, cy, w, h, col) in [(400, 60, 130, 16, "#fff0d0"), (560, 36, 90, 12, "#ffe6c0"), (330, 128, 80, 10, "#fbd9a8"),
                                (610, 150, 60, 9, "#f8cfa0"), (120, 190, 60, 8, "#f6c494"), (470, 108, 70, 9, "#fde0b4")]:
        d = smooth_closed([(cx - w, cy + h * 0.4), (cx - w * 0.55, cy - h * 0.5), (cx - w * 0.1, cy - h),
                           (cx + w * 0.4, cy - h * 0.7), (cx + w, cy + h * 0.2), (cx + w * 0.2, cy + h * 0.7)])
        out.append('<path d="%s" fill="%s" fill-opacity="0.9" stroke="#c8804a" stroke-opacity="0.55" stroke-width="1.5"/>' % (d, col))
    # birds far away
    birds = []
    for (bx, by, s) in [(445, 150, 9), (470, 138, 7), (492, 160, 6), (300, 32, 8), (620, 90, 6)]:
        birds.append("M%s %sq%s %s %s %sq%s %s %s %s" % (f(bx - s), f(by), f(s * 0.5), f(-s * 0.6), f(s), f(0),
                                                       f(s * 0.5), f(-s * 0.6), f(s), f(s * 0.05)))
    out.append('<path d="%s" fill="none" stroke="#5a2e10" stroke-width="2" stroke-linecap="round"/>' % "".join(birds))
    # far blue hills and a stepped temple on them
    hills = smooth_open([(X0, 262), (130, 246), (190, 258), (260, 238), (330, 256), (400, 248), (470, 262),
                         (560, 244), (640, 258), (X1, 250)])
    out.append('<path d="%sL%d %dL%d %dZ" fill="#b77a6a" stroke="#7a4a3a" stroke-width="1.5"/>' % (hills, X1, HORIZON + 4, X0, HORIZON + 4))
    near = smooth_open([(X0, 292), (150, 282), (230, 296), (320, 286), (420, 300), (520, 288), (600, 298), (X1, 290)])
    out.append('<path d="%sL%d %dL%d %dZ" fill="#8e8a4a" stroke="#5a5628" stroke-width="1.5"/>' % (near, X1, HORIZON + 4, X0, HORIZON + 4))


def ground(doc, rng, out):
    g = doc.lg("p06Ground", 0, HORIZON, 0, Y1, [(0, "#c8a24a"), (0.5, "#b08436"), (1, "#7a5a22")])
    out.append('<path d="M%d %dQ300 %d 500 %dT%d %dV%dH%dZ" fill="%s" stroke="#6a4a1a" stroke-width="2"/>' % (
        X0, HORIZON, HORIZON - 10, HORIZON + 2, X1, HORIZON - 4, Y1, X0, g))
    # painted grass strokes, denser to the front
    blades = []
    for _ in range(170):
        x = rng.uniform(X0 + 6, X1 - 6)
        y = rng.uniform(HORIZON + 6, Y1 - 12)
        h = 5 + (y - HORIZON) / 14.0 * rng.uniform(0.7, 1.3)
        lean = rng.uniform(-4, 4)
        blades.append("M%s %sq%s %s %s %s" % (f(x), f(y), f(lean * 0.3), f(-h * 0.6), f(lean), f(-h)))
    out.append('<path d="%s" fill="none" stroke="#7a5a22" stroke-width="1.6" stroke-linecap="round"/>' % "".join(blades[:90]))
    out.append('<path d="%s" fill="none" stroke="#e8c870" stroke-width="1.3" stroke-linecap="round"/>' % "".join(blades[90:]))


def acacia(doc, rng, out):
    """A flat-topped tree on the right, behind the lion's muzzle."""
    out.append('<path d="M640 312C636 260 642 220 628 178L622 170M636 240C646 212 664 196 676 186M631 196C614 182 596 176 582 172" '
               'fill="none" stroke="#4a2a14" stroke-width="7" stroke-linecap="round"/>')
    out.append('<path d="M640 312C636 260 642 220 628 178" fill="none" stroke="#7a4a24" stroke-width="2.5" stroke-linecap="round"/>')
    crown = []
    for (cx, cy, rx, ry) in [(600, 160, 40, 13), (640, 148, 46, 14), (675, 168, 30, 12), (620, 176, 34, 10)]:
        crown.append(blob(rng, cx, cy, rx, ry, 9, 0.15))
    out.append('<path d="%s" fill="#4f6a2a" stroke="#2a3a14" stroke-width="2"/>' % "".join(crown))
    out.append('<path d="%s" fill="#7f9a3c" fill-opacity="0.8"/>' % blob(rng, 628, 146, 30, 6, 8, 0.2))


def lion(doc, rng, out):
    body = doc.lg("p06Body", 0, 200, 0, 460, [(0, "#e8b860"), (0.55, "#d39a44"), (1, "#a86e2c")])
    far = "#9a6228"
    line = "#4a240c"
    # far legs, in shade
    for leg in ([(232, 340), (266, 346), (264, 392), (268, 432), (276, 452), (240, 454), (242, 430), (236, 390)],
                [(368, 336), (402, 340), (398, 392), (400, 432), (410, 452), (374, 454), (376, 430), (370, 390)]):
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (
            smooth_closed(leg, 0.8), far, line))
    # tail: hanging from the rump in an S, a dark tuft at its end
    tail = "M156 250C118 262 108 318 116 356C120 378 112 392 100 388"
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="11" stroke-linecap="round"/>' % (tail, line))
    out.append('<path d="%s" fill="none" stroke="#d39a44" stroke-width="6.5" stroke-linecap="round"/>' % tail)
    tuft = [leaf_d(102, 386, rng.uniform(16, 22), 6, a) for a in (150, 120, 175, 95)]
    out.append('<path d="%s" fill="#7a3c14" stroke="%s" stroke-width="1.5"/>' % ("".join(tuft), line))
    # the torso
    torso = smooth_closed([(472, 300), (446, 216), (360, 216), (260, 220), (184, 226), (150, 258), (146, 306),
                           (180, 348), (250, 362), (320, 368), (388, 356), (444, 350)], 0.85)
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (torso, body, line))
    # near legs: a strong thigh behind, a straight foreleg in front
    hind = smooth_closed([(152, 272), (214, 290), (230, 340), (208, 384), (206, 430), (214, 453), (166, 455), (172, 430),
                          (164, 392), (148, 336)], 0.8)
    fore = smooth_closed([(414, 300), (462, 318), (454, 372), (448, 428), (460, 453), (412, 455), (418, 428), (412, 372)], 0.8)
    for leg in (hind, fore):
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (leg, body, line))
    # shading: the belly, the thigh and the elbow; the lit back
    out.append('<path d="M226 356C270 366 330 372 390 358" fill="none" stroke="#a86e2c" stroke-width="6" stroke-opacity="0.55" '
               'stroke-linecap="round"/>')
    out.append('<path d="M168 300C188 286 212 300 214 330M420 336C430 352 434 372 430 396M186 398C190 410 192 424 190 440" '
               'fill="none" stroke="#a86e2c" stroke-width="3" stroke-opacity="0.8" stroke-linecap="round"/>')
    out.append('<path d="M190 232C250 224 340 220 430 220" fill="none" stroke="#fbe0a0" stroke-width="4" stroke-opacity="0.8" '
               'stroke-linecap="round"/>')
    # paws with toes
    toes = []
    for px in (166, 412):
        for k in range(3):
            toes.append("M%d 455v-7" % (px + 12 + k * 11))
    out.append('<path d="%s" stroke="%s" stroke-width="1.6"/>' % ("".join(toes), line))
    # the mane: rings of flame-shaped locks around the head, dark behind, lighter in front
    hx, hy = HEAD
    back, front, strands = [], [], []
    for k in range(30):
        a = -150 + k * 11.0
        r = rng.uniform(58, 66)
        x = hx - 14 + math.cos(math.radians(a)) * 22
        y = hy + 6 + math.sin(math.radians(a)) * 22
        back.append(leaf_d(x, y, r + rng.uniform(4, 14), rng.uniform(13, 17), a, rng.uniform(-0.15, 0.15)))
    for k in range(24):
        a = -130 + k * 10.5
        x = hx - 6 + math.cos(math.radians(a)) * 18
        y = hy + 4 + math.sin(math.radians(a)) * 18
        ln = rng.uniform(44, 54)
        front.append(leaf_d(x, y, ln, rng.uniform(11, 14), a, rng.uniform(-0.2, 0.2)))
        ra = math.radians(a + rng.uniform(-6, 6))
        strands.append("M%s %sQ%s %s %s %s" % (
            f(x + math.cos(ra) * ln * 0.35), f(y + math.sin(ra) * ln * 0.35),
            f(x + math.cos(ra + 0.08) * ln * 0.6), f(y + math.sin(ra + 0.08) * ln * 0.6),
            f(x + math.cos(ra + 0.12) * ln * 0.85), f(y + math.sin(ra + 0.12) * ln * 0.85)))
    # each ring is outlined once as a whole: the outline pass lies under the fill
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % ("".join(back), line))
    out.append('<path d="%s" fill="#8a4414"/>' % "".join(back))
    out.append('<path d="%s" fill="none" stroke="#5a2a0e" stroke-width="4" stroke-linejoin="round"/>' % "".join(front))
    mg = doc.rg("p06Mane", hx - 30, hy - 30, 90, [(0, "#d98a34"), (0.6, "#b8621c"), (1, "#9a4e16")])
    out.append('<path d="%s" fill="%s"/>' % ("".join(front), mg))
    out.append('<path d="%s" fill="none" stroke="#7a3a10" stroke-opacity="0.7" stroke-width="1.6" stroke-linecap="round"/>'
               % "".join(strands))
    # the face, turned to the right
    face = smooth_closed([(hx - 18, hy - 44), (hx + 22, hy - 46), (hx + 50, hy - 30), (hx + 66, hy - 6), (hx + 76, hy + 14),
                          (hx + 74, hy + 34), (hx + 58, hy + 52), (hx + 26, hy + 56), (hx - 8, hy + 46), (hx - 26, hy + 20),
                          (hx - 30, hy - 14)])
    fg = doc.lg("p06Face", hx - 30, hy - 40, hx + 70, hy + 50, [(0, "#f2c870"), (0.6, "#d9a24e"), (1, "#b07a34")])
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (face, fg, line))
    # ear on top, half in the mane
    out.append('<path d="M%d %dC%d %d %d %d %d %dC%d %d %d %d %d %dZ" fill="#d9a24e" stroke="%s" stroke-width="2"/>' % (
        hx + 6, hy - 40, hx + 4, hy - 62, hx + 30, hy - 66, hx + 36, hy - 46, hx + 28, hy - 44, hx + 16, hy - 42, hx + 6, hy - 40, line))
    out.append('<path d="M%d %dC%d %d %d %d %d %d" fill="none" stroke="#7a3c14" stroke-width="1.8"/>' % (
        hx + 11, hy - 44, hx + 12, hy - 56, hx + 26, hy - 58, hx + 30, hy - 48))
    # muzzle: pale, with the whisker spots
    muz = smooth_closed([(hx + 44, hy + 6), (hx + 70, hy + 8), (hx + 78, hy + 26), (hx + 70, hy + 46), (hx + 48, hy + 52),
                         (hx + 34, hy + 36)])
    out.append('<path d="%s" fill="#f4dfae" stroke="#a86a2c" stroke-width="1.3"/>' % muz)
    dots = "".join('<circle cx="%s" cy="%s" r="1.5" fill="#6b3416"/>' % (f(hx + dx), f(hy + dy))
                   for dx, dy in ((50, 28), (57, 32), (64, 28), (52, 38), (61, 40), (68, 36)))
    out.append(dots)
    # brow, eye, nose, mouth
    out.append('<path d="M%d %dC%d %d %d %d %d %d" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (
        hx + 8, hy - 18, hx + 18, hy - 28, hx + 36, hy - 26, hx + 46, hy - 16, line))
    out.append('<path d="M%d %dC%d %d %d %d %d %dC%d %d %d %d %d %dZ" fill="#f2c14a" stroke="#2a1a0e" stroke-width="2"/>' % (
        hx + 10, hy - 10, hx + 18, hy - 20, hx + 34, hy - 20, hx + 42, hy - 12, hx + 34, hy - 2, hx + 18, hy - 2, hx + 10, hy - 10))
    out.append('<ellipse cx="%d" cy="%d" rx="3" ry="6" fill="#2a1a0e"/>' % (hx + 28, hy - 11))
    out.append('<circle cx="%d" cy="%d" r="1.5" fill="#fff"/>' % (hx + 26, hy - 14))
    out.append('<path d="M%d %dC%d %d %d %d %d %dC%d %d %d %d %d %dC%d %d %d %d %d %dZ" fill="#5a2a12" stroke="#2a1a0e" stroke-width="2" '
               'stroke-linejoin="round"/>' % (hx + 54, hy + 2, hx + 62, hy - 2, hx + 71, hy + 2, hx + 73, hy + 10,
                                             hx + 69, hy + 18, hx + 64, hy + 20, hx + 60, hy + 20, hx + 54, hy + 14, hx + 52, hy + 8, hx + 54, hy + 2))
    out.append('<path d="M%d %dV%dM%d %dC%d %d %d %d %d %d" fill="none" stroke="#5a2a12" stroke-width="2" stroke-linecap="round"/>' % (
        hx + 63, hy + 20, hy + 30, hx + 63, hy + 30, hx + 58, hy + 40, hx + 50, hy + 42, hx + 42, hy + 38))
    out.append('<path d="M%d %dl6 -2M%d %dl6 0M%d %dl6 2" stroke="#a85e22" stroke-width="1.5" stroke-linecap="round"/>' % (
        hx - 16, hy + 4, hx - 18, hy + 16, hx - 14, hy + 28))
    # cheek ruff under the jaw
    ruff = [leaf_d(hx + 10 + k * 12, hy + 50, rng.uniform(16, 22), 5, 90 + rng.uniform(-25, 5)) for k in range(4)]
    out.append('<path d="%s" fill="#b8621c" stroke="#6b3410" stroke-width="1.3"/>' % "".join(ruff))


def flowers(doc, rng, out):
    """Stones and flowers in the foreground grass, so the lowest row is not all alike."""
    out.append('<path d="%s" fill="#8c7a5b" stroke="#4a3a2a" stroke-width="2"/>' % "".join(
        blob(rng, x, y, rx, ry, 8, 0.2) for (x, y, rx, ry) in [(110, 470, 20, 10), (560, 476, 26, 11), (640, 430, 14, 7),
                                                               (320, 482, 14, 7)]))
    fl = []
    for (x, y, c) in [(96, 420, "#c0392b"), (290, 444, "#fff0c0"), (350, 420, "#c0392b"), (500, 470, "#fff0c0"),
                      (600, 400, "#c0392b"), (660, 480, "#fff0c0"), (230, 480, "#8e44ad"), (470, 420, "#8e44ad")]:
        petals = "".join('<circle cx="%s" cy="%s" r="3.2" fill="%s" stroke="#4a240c" stroke-width="0.9"/>' % (
            f(x + math.cos(math.radians(a)) * 4), f(y + math.sin(math.radians(a)) * 4), c) for a in range(0, 360, 72))
        fl.append('<path d="M%d %dq-2 10 0 18" fill="none" stroke="#4a5a1a" stroke-width="1.6"/>%s<circle cx="%d" cy="%d" r="2" fill="#f2b441"/>' % (
            x, y, petals, x, y))
    out.append("".join(fl))


def border(doc, out):
    """A painted border inside the picture's edge with a corner ornament, so edge tiles show."""
    y0 = Y0
    out.append('<path d="%s%s" fill="#8a2f22" fill-rule="evenodd"/>' % (rect_path(X0, y0, X1 - X0, Y1 - y0, 0),
                                                                     rect_path(X0 + 12, y0 + 12, X1 - X0 - 24, Y1 - y0 - 24, 0)))
    out.append('<path d="%s" fill="none" stroke="#f2b441" stroke-width="2"/>' % rect_path(X0 + 6, y0 + 6, X1 - X0 - 12, Y1 - y0 - 12, 0))
    out.append('<path d="%s" fill="none" stroke="#2a1a0e" stroke-width="1.5"/>' % rect_path(X0 + 12, y0 + 12, X1 - X0 - 24, Y1 - y0 - 24, 0))
    orn = []
    for (cx, cy) in [(X0 + 12, y0 + 12), (X1 - 12, y0 + 12), (X0 + 12, Y1 - 12), (X1 - 12, Y1 - 12)]:
        orn.append('<path d="M%d %dl14 14l-14 14l-14 -14Z" fill="#f2b441" stroke="#2a1a0e" stroke-width="1.5"/>' % (cx, cy - 14))
        orn.append('<circle cx="%d" cy="%d" r="4" fill="#8a2f22"/>' % (cx, cy))
    out.append("".join(orn))


def painting(doc):
    rng = random.Random(616)
    out = []
    sky(doc, rng, out)
    acacia(doc, rng, out)
    ground(doc, rng, out)
    lion(doc, rng, out)
    flowers(doc, rng, out)
    # varnish: a warm sheen from the upper left, darker toward the lower right
    vg = doc.lg("p06Varnish", X0, Y0, X1, Y1, [(0, "#fff6dc", 0.12), (0.5, "#fff6dc", 0), (1, "#2a1a0e", 0.25)])
    out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (X0, Y0, X1 - X0, Y1 - Y0, vg))
    border(doc, out)
    doc.d('<g id="p06Art">%s</g>' % "".join(out))
    doc.d('<clipPath id="p06Cut"><rect x="-50" y="-50" width="100" height="100"/></clipPath>')


def tiles(doc):
    for n in range(1, 31):
        x, y = spot(n)
        doc.add('<g id="p06_T%d" transform="translate(%d %d)">'
                '<g clip-path="url(#p06Cut)"><use href="#p06Art" transform="translate(%d %d)"/></g>'
                '<path d="M-49 48V-49H48" fill="none" stroke="#fff6dc" stroke-opacity="0.45" stroke-width="1.6"/>'
                '<path d="M-48 49H49V-48" fill="none" stroke="#1d140c" stroke-opacity="0.6" stroke-width="1.6"/>'
                '<path d="%s" fill="none" stroke="#1d140c" stroke-opacity="0.9" stroke-width="1"/>'
                '</g>' % (n, x, y, -x, -y, rect_path(-49.5, -49.5, 99, 99, 0)))


# ----------------------------------------------------------------------------- the screen

def backdrop(doc, rng):
    stone_blocks(doc, rng, 0, 0, 800, 540, 58, 120, "#54442f", "#7a6044", "#2a2018", "#140f0a", "p06Wall",
                 crack=0.3, moss="#3d5a3a", moss_amt=0.06)
    tint = doc.lg("p06Tint", 0, 0, 800, 540, [(0, "#f2b441", 0.06), (1, "#1d140c", 0.45)])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % tint)
    doc.add('<path d="%s" fill="#000" fill-opacity="0.4" transform="translate(10 10)"/>' % rect_path(49, -30, 652, 558, 4))
    frame(doc)
    # the sunk board behind the tiles: seen only in the gap and behind a chosen tile
    well = doc.lg("p06Well", X0, Y0, X1, Y1, [(0, "#0b0806"), (1, "#2a2016")])
    doc.add('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (X0, Y0, X1 - X0, Y1 - Y0, well))
    cells = "".join(rect_path(X0 + c * 100 + 4, Y0 + r * 100 + 4, 92, 92, 3) for r in range(5) for c in range(6))
    doc.add('<path d="%s" fill="#1a130d" stroke="#0a0705" stroke-width="1.5"/>' % cells)
    # the socket of the missing tile, with a lion's paw carved in it
    doc.add('<path d="%s" fill="#050302" fill-opacity="0.6" stroke="#f2b441" stroke-opacity="0.2" stroke-width="1.5"/>'
            % rect_path(479, 204, 92, 92, 3))
    paw = ["M525 262m-14 0a14 11 0 1 0 28 0a14 11 0 1 0 -28 0"]
    for dx, dy in ((-17, -14), (-6, -22), (6, -22), (17, -14)):
        paw.append("M%d %dm-5 0a5 6 0 1 0 10 0a5 6 0 1 0 -10 0" % (525 + dx, 262 + dy))
    doc.add('<path d="%s" fill="#f2b441" fill-opacity="0.22" stroke="#f2b441" stroke-opacity="0.35" stroke-width="1.5"/>' % "".join(paw))
    torch_flame(doc, 748, 205, 1.1, "p06")


def frame(doc):
    """A gilded frame around the picture, beads on the sides; its top rail is top_lip."""
    W = 24
    x0, y0, x1, y1 = X0, Y0, X1, Y1
    ox0, oy0, ox1, oy1 = x0 - W, y0 - W, x1 + W, y1 + W
    sides = [
        ("T", [(ox0, oy0), (ox1, oy0), (x1, y0), (x0, y0)], "#ffd98a", (0, oy0, 0, y0)),
        ("L", [(ox0, oy0), (x0, y0), (x0, y1), (ox0, oy1)], "#f2b441", (ox0, 0, x0, 0)),
        ("R", [(ox1, oy0), (ox1, oy1), (x1, y1), (x1, y0)], "#a8731f", (ox1, 0, x1, 0)),
        ("B", [(ox0, oy1), (x0, y1), (x1, y1), (ox1, oy1)], "#7a5014", (0, oy1, 0, y1)),
    ]
    for nm, poly, c, (gx1, gy1, gx2, gy2) in sides:
        g = doc.lg("p06Fr" + nm, gx1, gy1, gx2, gy2, [(0, c), (0.45, "#fff0c0" if nm in "TL" else c), (1, c)])
        doc.add('<polygon points="%s" fill="%s"/>' % (pts(poly), g))
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="3"/>' % (rect_path(ox0, oy0, ox1 - ox0, oy1 - oy0, 0), INK))
    doc.add('<path d="M%d %dL%d %dM%d %dL%d %d" stroke="%s" stroke-opacity="0.5" stroke-width="1.5"/>' % (
        ox0, oy1, x0, y1, ox1, oy1, x1, y1, INK))
    beads = []
    for y in range(20, 500, 22):
        beads.append('<circle cx="63" cy="%d" r="3"/>' % y)
        beads.append('<circle cx="687" cy="%d" r="3"/>' % y)
    for x in range(95, 660, 22):
        beads.append('<circle cx="%d" cy="512" r="3"/>' % x)
    doc.add('<g fill="#fff0c0" fill-opacity="0.55" stroke="#6a4414" stroke-width="1">%s</g>' % "".join(beads))
    for (cx, cy) in [(x0 - W / 2, y1 + W / 2), (x1 + W / 2, y1 + W / 2)]:
        r = W * 0.42
        doc.add('<path d="M%s %sl%s %sl%s %sl%s %sZ" fill="#c0392b" stroke="%s" stroke-width="2"/>' % (
            f(cx), f(cy - r), f(r), f(r), f(-r), f(r), f(-r), f(-r), INK))
    # a brass nameplate on the frame's foot with the lion's name carved in
    plate = doc.lg("p06Plate", 0, 516, 0, 538, [(0, "#ffd98a"), (1, "#8a5a24")])
    doc.add('<path d="M318 517h114l10 10l-10 10h-114l-10 -10Z" fill="%s" stroke="%s" stroke-width="2"/>' % (plate, INK))
    doc.add('<path d="M340 527h70M352 522l-6 5l6 5M398 522l6 5l-6 5" fill="none" stroke="%s" stroke-opacity="0.6" stroke-width="1.6"/>' % INK)


def top_lip(doc):
    """The frame's top rail, within the stage: it lies over the top row's upper edge (the tiles
    slide beneath it) and meets the side rails."""
    W = 24
    g = doc.lg("p06Lip", 0, 0, 0, LIP, [(0, "#ffd98a"), (0.45, "#fff0c0"), (1, "#a8731f")])
    s = ['<g pointer-events="none">']
    s.append('<rect x="%d" y="%d" width="%d" height="6" fill="#000" fill-opacity="0.3"/>' % (X0, LIP, X1 - X0))
    s.append('<path d="M%d -4H%dV%dH%dZ" fill="%s" stroke="%s" stroke-width="3"/>' % (X0 - W, X1 + W, LIP, X0 - W, g, INK))
    s.append('<path d="M%d %dH%d" stroke="#fff6dc" stroke-opacity="0.6" stroke-width="1.5"/>' % (X0 - W + 2, 3, X1 + W - 2))
    beads = "".join('<circle cx="%d" cy="7" r="2.6"/>' % x for x in range(95, 660, 22))
    s.append('<g fill="#fff0c0" fill-opacity="0.55" stroke="#6a4414" stroke-width="1">%s</g>' % beads)
    for cx in (X0 - W / 2, X1 + W / 2):
        r = 6.5
        s.append('<path d="M%s %sl%s %sl%s %sl%s %sZ" fill="#c0392b" stroke="%s" stroke-width="2"/>' % (
            f(cx), f(7 - r), f(r), f(r), f(-r), f(r), f(-r), f(-r), INK))
    s.append("</g>")
    doc.add("".join(s))


def foreground(doc, rng):
    sub = Doc("")
    sub.ids, sub.defs = doc.ids, doc.defs
    glow = sub.rg("p06Glow", 748, 180, 320, [(0, "#ffcf6a", 0.18), (1, "#ffcf6a", 0)])
    sub.add('<rect x="400" y="0" width="400" height="540" fill="%s"/>' % glow)
    motes(sub, rng, 24, (690, 40, 800, 400), rmax=1.5)
    vignette(sub, 0.55)
    doc.add('<g pointer-events="none">%s</g>' % "".join(sub.body))


def build():
    rng = random.Random(606)
    doc = Doc("Picture of the lion")
    painting(doc)
    backdrop(doc, rng)
    bar_strip(doc)
    tiles(doc)
    top_lip(doc)
    foreground(doc, rng)
    doc.add(hotspot_rect("hs_p06_Block", 477, 202, 96, 96, placed=True))
    return doc


if __name__ == "__main__":
    print(build().render("puzzle06"))
