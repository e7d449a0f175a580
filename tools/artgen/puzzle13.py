"""Writes assets/art/screens/puzzle13.svg: the disc lock of the final chamber.

The six discs p13_D1..p13_D6 are tall gilded slats standing side by side in channels 80 wide,
centres x = 200 280 360 440 520 600, seen through the casing's window (x 160..640,
y 36..504). Heights are the slats' y: all six rest at -424, a step is 200, the stops are
-1024 and -24, and the targets are -24, -1024, -424, -224, -824, -624. Each slat carries one
column of a tall painting (480 x 2468 units); at its target the slat shows that painting's
rows 1000..1468 in the window, so only with all six at their targets do the columns join into
one picture: a sunrise over the lake with the sun on the left and the temple on the right.
A slat at height y shows its local rows 36 - y .. 504 - y in the window, so each is painted
over local rows 50..1540, cooked as two halves. The casing's top and bottom bands (p13_CasingTop,
p13_CasingBottom) lie above the slats and hide what passes outside the window. Behind them rests the star key p13_StarKey (origin 440,270).
Run: python3 tools/artgen/puzzle13.py"""

import math
import random

from puzzle_kit import INK, INK2, Doc, bar_strip, blob, bolt, f, motes, pts, rect_path, star_pts, stone_blocks, vignette

REST = -424
TARGETS = [-24, -1024, -424, -224, -824, -624]
WIN = (160, 36, 640, 504)
ROW0 = 1000          # painting row shown at the window's top when a slat is at its target
B_H = 2468


def golden_wall(doc, rng, key):
    stone_blocks(doc, rng, 0, 0, 800, 540, 66, 140, "#8a6430", "#c09850", "#4a3214", "#2a1a0a", key + "Wall", crack=0.15)
    glow = doc.rg(key + "Glow", 200, 80, 700, [(0, "#ffe6a0", 0.22), (0.5, "#f2b441", 0.05), (1, "#1d140c", 0.55)])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % glow)
    for y in (96, 452):
        band = doc.lg(key + "Band%d" % y, 0, y, 0, y + 22, [(0, "#ffe6a0"), (0.5, "#f2b441"), (1, "#8a5a14")])
        doc.add('<rect x="0" y="%d" width="800" height="22" fill="%s" stroke="%s" stroke-width="2"/>' % (y, band, INK))
        mz = "".join("M%d %dh12v10h-8v-5" % (x, y + 6) for x in range(4, 800, 20))
        doc.add('<path d="%s" fill="none" stroke="#6a4414" stroke-width="1.8"/>' % mz)


def painting(doc, rng):
    """The tall picture the six slats share, in its own rows 0..2468 (x 0..480)."""
    s = []
    sky = doc.lg("p13Sky", 0, 0, 0, 1300, [(0, "#070a18"), (0.35, "#1b2440"), (0.6, "#3d3a6a"), (0.74, "#8a4a6a"),
                                         (0.86, "#e08a50"), (0.95, "#f7c26a"), (1, "#ffe6a0")])
    s.append('<rect x="-4" y="0" width="488" height="1300" fill="%s"/>' % sky)
    stars = []
    for _ in range(170):
        y = rng.uniform(10, 960) ** 1.0
        stars.append('<circle cx="%s" cy="%s" r="%s" fill="#fff2c4" fill-opacity="%s"/>' % (
            f(rng.uniform(0, 480)), f(y), f(rng.uniform(0.7, 2.2)), f(round(max(0.15, 0.9 - y / 1100), 2))))
    s.append("".join(stars))
    # a few bright four-pointed stars
    for x, y in ((60, 120), (300, 260), (420, 540), (150, 610), (250, 80), (380, 840)):
        s.append('<path d="M%d %dl3 -11l3 11l11 3l-11 3l-3 11l-3 -11l-11 -3Z" fill="#fff8e0" fill-opacity="0.9"/>' % (x - 3, y - 3))
    # long lit cloud streaks, crossing the columns
    cl = []
    for y0, x0, w, h, c, a in ((760, -20, 300, 14, "#b06a8a", 0.5), (820, 180, 320, 12, "#c07a8a", 0.45),
                               (900, 20, 360, 18, "#e0906a", 0.5), (980, 220, 280, 14, "#f0a060", 0.55),
                               (1060, -30, 330, 16, "#f7b870", 0.55), (1120, 200, 300, 12, "#ffd090", 0.5)):
        cl.append('<path d="M%d %dQ%d %d %d %dQ%d %d %d %dZ" fill="%s" fill-opacity="%s"/>' % (
            x0, y0, x0 + w / 2, y0 - h, x0 + w, y0, x0 + w / 2, y0 + h * 0.6, x0, y0, c, a))
    s.append("".join(cl))
    # the sun on the left, low over the water, its rays fanning across the sky
    sx, sy = 100, 1196
    halo = doc.rg("p13Halo", sx, sy, 460, [(0, "#fff2c4", 0.85), (0.18, "#ffd98a", 0.5), (0.5, "#f2b441", 0.12), (1, "#f2b441", 0)])
    s.append('<rect x="-4" y="700" width="488" height="600" fill="%s"/>' % halo)
    rays = []
    for k, ang in enumerate(range(-170, 11, 15)):
        a1, a2 = math.radians(ang - 3.2), math.radians(ang + 3.2)
        rays.append("M%d %dL%s %sL%s %sZ" % (sx, sy, f(sx + math.cos(a1) * 900), f(sy + math.sin(a1) * 900),
                                             f(sx + math.cos(a2) * 900), f(sy + math.sin(a2) * 900)))
    s.append('<path d="%s" fill="#fff2c4" fill-opacity="0.2"/>' % "".join(rays))
    sg = doc.rg("p13Sun", sx - 16, sy - 18, 64, [(0, "#fffbe8"), (0.45, "#ffd98a"), (1, "#f2a030")])
    s.append('<circle cx="%d" cy="%d" r="54" fill="%s" stroke="#8a4a14" stroke-width="3"/>' % (sx, sy, sg))
    s.append('<circle cx="%d" cy="%d" r="44" fill="none" stroke="#fff8e0" stroke-opacity="0.7" stroke-width="2"/>' % (sx, sy))
    # far mountains, a ridge running across all six columns
    ridge = [(-10, 1300), (-10, 1236), (40, 1250), (90, 1222), (150, 1256), (215, 1196), (262, 1236), (300, 1224),
             (350, 1258), (400, 1212), (450, 1244), (490, 1230), (490, 1300)]
    mg = doc.lg("p13Mtn", 0, 1190, 0, 1300, [(0, "#7a5a8a"), (1, "#c98a7a")])
    s.append('<polygon points="%s" fill="%s" stroke="#4a2e4a" stroke-width="2.5" stroke-linejoin="round"/>' % (pts(ridge), mg))
    s.append('<path d="M215 1196L236 1232L262 1236M90 1222L108 1246M400 1212L418 1240" fill="none" stroke="#fff0d8" stroke-opacity="0.45" stroke-width="2"/>')
    # the temple on the right: a stepped pyramid with the star shrine
    steps = []
    base_l, base_r, y = 258, 462, 1300
    for k in range(6):
        steps.append((base_l + k * 16, y - (k + 1) * 24, base_r - k * 16, y - k * 24))
    tg = doc.lg("p13Temple", 250, 0, 470, 0, [(0, "#e8b070"), (0.45, "#a06a3a"), (1, "#5a3a22")])
    for (x0, y0, x1, y1) in steps:
        s.append('<path d="M%d %dH%dV%dH%dZ" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (x0, y1, x1, y0, x0, tg, INK))
        s.append('<path d="M%d %dH%d" stroke="#ffe6c0" stroke-opacity="0.5" stroke-width="2"/>' % (x0 + 2, y0 + 3, x1 - 2))
    s.append('<path d="M360 1300V1156M352 1300V1156M368 1300V1156" stroke="%s" stroke-opacity="0.35" stroke-width="2"/>' % INK)
    s.append('<path d="M340 1156V1122H380V1156Z" fill="%s" stroke="%s" stroke-width="2.5"/>' % (tg, INK))
    s.append('<path d="M352 1156V1138Q360 1128 368 1138V1156Z" fill="#2a1a0e"/>')
    s.append('<polygon points="%s" fill="#ffd98a" stroke="%s" stroke-width="2"/>' % (pts(star_pts(360, 1100, 16, 7, 5)), INK))
    # jungle along both shores
    tl = []
    for x in range(-20, 500, 26):
        if 250 < x < 470:
            continue
        h = rng.uniform(18, 44)
        tl.append(blob(rng, x, 1296 - h * 0.4, rng.uniform(16, 24), h * 0.6, 8, 0.2))
    s.append('<path d="%s" fill="#1f4a3a" stroke="#0a1e18" stroke-width="2"/>' % "".join(tl))
    # palms on the left shore, crossing the first columns
    for px, ph in ((30, 96), (168, 70)):
        s.append('<path d="M%d 1300Q%d %d %d %d" fill="none" stroke="#0f2a22" stroke-width="6" stroke-linecap="round"/>' % (
            px, px + 8, 1300 - ph * 0.6, px + 16, 1300 - ph))
        for ang in (-170, -135, -95, -50, -10):
            a = math.radians(ang)
            tx, ty = px + 16 + math.cos(a) * 40, 1300 - ph + math.sin(a) * 40 + 18
            s.append('<path d="M%d %dQ%s %s %s %s" fill="none" stroke="#0f2a22" stroke-width="7" stroke-linecap="round"/>' % (
                px + 16, 1300 - ph, f(px + 16 + math.cos(a) * 24), f(1300 - ph + math.sin(a) * 24 - 8), f(tx), f(ty)))
    # the lake, lit gold near the horizon, deep teal further down
    lake = doc.lg("p13Lake", 0, 1300, 0, 2468, [(0, "#f2c070"), (0.06, "#7fa890"), (0.14, "#1f6b55"), (0.45, "#0f3b3a"),
                                              (0.85, "#07201e"), (1, "#1a1408")])
    s.append('<rect x="-4" y="1300" width="488" height="1172" fill="%s"/>' % lake)
    s.append('<path d="M-4 1300H484" stroke="#fff2c4" stroke-width="2.5" stroke-opacity="0.8"/>')
    # the sun's path of light on the water
    gl = []
    for k in range(14):
        y = 1310 + k * 11
        w = 34 + k * 5
        gl.append("M%d %dh%d" % (sx - w / 2 + rng.uniform(-6, 6), y, w))
    s.append('<path d="%s" stroke="#fff2c4" stroke-opacity="0.75" stroke-width="4" stroke-linecap="round"/>' % "".join(gl))
    s.append('<path d="M330 1306h60M320 1318h80M336 1330h48" stroke="#a06a3a" stroke-opacity="0.5" stroke-width="4" stroke-linecap="round"/>')
    rip = "".join("M%d %dq30 -5 60 0t60 0" % (rng.uniform(-40, 420), y) for y in range(1340, 1470, 16))
    s.append('<path d="%s" fill="none" stroke="#c8f0e0" stroke-opacity="0.3" stroke-width="2"/>' % rip)
    # lotus pads and reeds at the near shore, across the window's foot
    pads = []
    for x, y, r in ((40, 1448, 22), (130, 1460, 16), (230, 1444, 26), (330, 1462, 18), (430, 1446, 24)):
        pads.append('<path d="M%d %dA%d %d 0 1 1 %d %dL%d %dZ" fill="#27ae60" stroke="%s" stroke-width="2"/>' % (
            x + 3, y, r, r * 0.38, x - 3, y, x, y + 2, INK))
    s.append("".join(pads))
    s.append('<path d="M230 1444q-6 -22 0 -30q6 8 0 30M230 1444q-16 -14 -14 -26q10 4 14 26M230 1444q16 -14 14 -26q-10 4 -14 26" fill="#f0a0c0" stroke="%s" stroke-width="1.6"/>' % INK)
    reeds = "".join("M%d 1470q%d -40 %d -70" % (x, rng.choice((-6, 6)), rng.choice((-10, 10))) for x in (8, 16, 96, 104, 290, 300, 470, 462))
    s.append('<path d="%s" fill="none" stroke="#0f2a22" stroke-width="3.5" stroke-linecap="round"/>' % reeds)
    # under the water: fish, weed and the stones of the lake bed
    fishes = []
    for _ in range(9):
        x, y = rng.uniform(20, 460), rng.uniform(1540, 2240)
        d = rng.choice((-1, 1))
        fishes.append('<path transform="translate(%s %s) scale(%d 1)" d="M-16 0C-8 -9 10 -8 16 0C10 8 -8 9 -16 0ZM-14 0L-24 -8V8Z" fill="#2a8a78" fill-opacity="0.7" stroke="#0a1e18" stroke-width="1.5"/>' % (f(x), f(y), d))
    s.append("".join(fishes))
    weed = "".join("M%d 2440q%d -60 %d -130q%d -50 %d -110" % (x, rng.uniform(-20, 20), rng.uniform(-10, 10), rng.uniform(-20, 20), rng.uniform(-10, 10))
                   for x in range(10, 480, 37))
    s.append('<path d="%s" fill="none" stroke="#1f6b55" stroke-width="5" stroke-linecap="round"/>' % weed)
    stones = "".join(blob(rng, x, 2440 + rng.uniform(-6, 10), rng.uniform(16, 30), rng.uniform(10, 18), 8, 0.2) for x in range(0, 500, 40))
    s.append('<path d="%s" fill="#4a4238" stroke="#1d140c" stroke-width="2"/>' % stones)
    bub = "".join('<circle cx="%s" cy="%s" r="%s"/>' % (f(rng.uniform(0, 480)), f(rng.uniform(1500, 2400)), f(rng.uniform(1.5, 4))) for _ in range(40))
    s.append('<g fill="none" stroke="#c8f0e0" stroke-opacity="0.45" stroke-width="1.2">%s</g>' % bub)
    return "".join(s)


def slat(doc, k, art):
    """Disc k (0-based): column k of the painting, placed so that its target shows rows 1000..
    The slat is cooked as two pictures (upper and lower half, child instances), which pack into
    the atlas without a page of waste."""
    cx = 200 + 80 * k
    t = TARGETS[k]
    dx, dy = -(80 * k + 40), -(ROW0 - WIN[1] + t)
    halves = []
    for h, (y0, y1) in enumerate(((50, 796), (794, 1540))):
        doc.d('<clipPath id="p13Cut%d%d"><rect x="-40" y="%d" width="80" height="%d"/></clipPath>' % (k, h, y0, y1 - y0))
        edge = ('<path d="M-38.5 {0}V{1}" stroke="#fff2c4" stroke-opacity="0.55" stroke-width="2"/>'
                '<path d="M38 {0}V{1}" stroke="#000" stroke-opacity="0.45" stroke-width="3"/>'
                '<path d="M-40 {0}V{1}M40 {0}V{1}" stroke="{2}" stroke-width="2"/>').format(y0, y1, INK2)
        halves.append('<g id="p13_D%d_%s"><g clip-path="url(#p13Cut%d%d)"><g transform="translate(%d %d)">%s</g></g>%s</g>' % (
            k + 1, ("upper", "lower")[h], k, h, dx, dy, art, edge))
    return '<g id="p13_D%d" data-class="P13_DISC" transform="translate(%d %d)">%s</g>' % (k + 1, cx, REST, "".join(halves))


def star_key(doc):
    gold = doc.rg("p13KeyGold", -20, -70, 120, [(0, "#fff2c4"), (0.35, "#ffd98a"), (0.7, "#f2b441"), (1, "#8a5a14")])
    s = ['<g id="p13_StarKey" data-class="P13_STARKEY" transform="translate(440 270)">']
    s.append('<path d="M-6 0H10V112H-6Z" fill="#000" fill-opacity="0.45" transform="translate(6 6)"/>')
    s.append('<polygon points="%s" fill="#000" fill-opacity="0.45" transform="translate(6 6)"/>' % pts(star_pts(0, -46, 60, 26, 5)))
    shaft = doc.lg("p13KeyShaft", -8, 0, 30, 0, [(0, "#fff2c4"), (0.35, "#f2b441"), (1, "#a8731f")])
    s.append('<path d="M-7 -6H7V110H-7Z" fill="%s" stroke="%s" stroke-width="2.5"/>' % (shaft, INK))
    s.append('<path d="M7 74H30V86H7ZM7 96H22V108H7Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (shaft, INK))
    s.append('<path d="M-3 0V104" stroke="#fff8dc" stroke-opacity="0.7" stroke-width="2"/>')
    s.append('<path d="M-12 22H12V30H-12Z" fill="%s" stroke="%s" stroke-width="2"/>' % (gold, INK))
    s.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (pts(star_pts(0, -46, 60, 26, 5)), gold, INK))
    s.append('<polygon points="%s" fill="none" stroke="#8a5a14" stroke-width="1.6" stroke-linejoin="round"/>' % pts(star_pts(0, -46, 46, 20, 5)))
    # facet lines from the centre to the points
    fl = "".join("M0 -46L%s %s" % (f(x), f(y)) for x, y in star_pts(0, -46, 58, 25, 5)[::2])
    s.append('<path d="%s" stroke="#8a5a14" stroke-opacity="0.55" stroke-width="1.4"/>' % fl)
    ruby = doc.rg("p13KeyRuby", -4, -50, 14, [(0, "#ffb0a0"), (0.4, "#c0392b"), (1, "#5a1410")])
    s.append('<circle cx="0" cy="-46" r="11" fill="%s" stroke="%s" stroke-width="2"/><circle cx="-3" cy="-50" r="3" fill="#fff" fill-opacity="0.8"/>' % (ruby, INK))
    s.append('<path d="M-24 -74L-8 -86" stroke="#fffbe8" stroke-opacity="0.8" stroke-width="3" stroke-linecap="round"/>')
    s.append("</g>")
    doc.add("".join(s))


def backdrop(doc, rng):
    golden_wall(doc, rng, "p13")
    bar_strip(doc)
    # the clue on the walls: the sun carved on the left, the temple on the right
    doc.add('<circle cx="68" cy="274" r="60" fill="#4a3214" fill-opacity="0.25"/>')
    sun = []
    for k in range(16):
        a1, a, a2 = math.radians(k * 22.5 - 6), math.radians(k * 22.5), math.radians(k * 22.5 + 6)
        sun.append("M%s %sL%s %sL%s %sZ" % (f(64 + math.cos(a1) * 30), f(270 + math.sin(a1) * 30), f(64 + math.cos(a) * 52),
                                            f(270 + math.sin(a) * 52), f(64 + math.cos(a2) * 30), f(270 + math.sin(a2) * 30)))
    doc.add('<path d="%s" fill="#ffd98a" fill-opacity="0.8" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % ("".join(sun), INK))
    doc.add('<circle cx="64" cy="270" r="26" fill="#ffe6a0" stroke="%s" stroke-width="2.5"/>' % INK)
    doc.add('<circle cx="64" cy="270" r="19" fill="none" stroke="#a8731f" stroke-width="2"/>')
    tp = []
    for k in range(5):
        tp.append(rect_path(700 + k * 8, 300 - (k + 1) * 14, 72 - k * 16, 14, 0))
    doc.add('<path d="%s" fill="#c09850" stroke="%s" stroke-width="2"/>' % ("".join(tp), INK))
    doc.add('<polygon points="%s" fill="#ffd98a" stroke="%s" stroke-width="1.6"/>' % (pts(star_pts(736, 218, 10, 4.5, 5)), INK))
    # the recess behind the slats: velvet, and the star-shaped bed of the key
    vel = doc.rg("p13Vel", 440, 270, 260, [(0, "#5a2248"), (0.6, "#3a1030"), (1, "#1a0812")])
    doc.add('<path d="%s" fill="%s"/>' % (rect_path(160, 36, 480, 468, 0), vel))
    doc.add('<path d="M160 36V504M240 36V504M320 36V504M400 36V504M480 36V504M560 36V504M640 36V504" stroke="#f2b441" stroke-opacity="0.25" stroke-width="2"/>')
    doc.add('<polygon points="%s" fill="#12040c" stroke="#f2b441" stroke-opacity="0.55" stroke-width="2.5"/>' % pts(star_pts(440, 224, 70, 31, 5)))
    doc.add('<path d="M428 262H452V386H428Z" fill="#12040c" stroke="#f2b441" stroke-opacity="0.45" stroke-width="2"/>')
    doc.add('<path d="M162 502V38H638" fill="none" stroke="#000" stroke-opacity="0.5" stroke-width="8"/>')


def casing(doc, rng):
    """The gilded casing around the window, drawn in the room; its top and bottom bands are
    drawn again above the slats (p13_CasingTop, p13_CasingBottom), hiding what passes outside
    the window, each cooked as a small picture."""
    s = []
    ring = rect_path(128, -10, 544, 560, 0) + rect_path(WIN[0], WIN[1], WIN[2] - WIN[0], WIN[3] - WIN[1], 0)
    # the casing's shadow on the wall to its right, fading off; drawn once, outside the art the
    # bands repeat, so it never doubles
    sh = doc.lg("p13CaseShade", 672, 0, 708, 0, [(0, "#000", 0.45), (0.35, "#000", 0.2), (1, "#000", 0)])
    doc.add('<rect x="672" y="-10" width="36" height="560" fill="%s"/>' % sh)
    cas = doc.lg("p13Case", 128, 0, 672, 540, [(0, "#ffe6a0"), (0.35, "#f2b441"), (0.7, "#a8731f"), (1, "#5a3a10")])
    s.append('<path d="%s" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="3"/>' % (ring, cas, INK))
    s.append('<path d="M136 -10V548M664 -10V548" stroke="#fff2c4" stroke-opacity="0.5" stroke-width="2"/>')
    s.append('<path d="%s" fill="none" stroke="#5a3a10" stroke-opacity="0.7" stroke-width="2"/>' % rect_path(150, 26, 500, 488, 6))
    for y in range(70, 480, 50):
        for x in (144, 656):
            shape = ('<ellipse cx="%d" cy="%d" rx="6" ry="9" fill="#c0392b" stroke="%s" stroke-width="1.8"/>' % (x, y, INK)
                     if (y // 50) % 2 else
                     '<path d="M%d %dl6 9l-6 9l-6 -9Z" fill="#2e86de" stroke="%s" stroke-width="1.8"/>' % (x, y - 9, INK))
            s.append(shape)
            s.append('<ellipse cx="%d" cy="%d" rx="2" ry="3" fill="#fff" fill-opacity="0.6"/>' % (x - 2, y - 3))
    ry = []
    for x in range(170, 640, 16):
        ry.append("M%d 14l4 8l4 -8" % x)
        ry.append("M%d 526l4 -8l4 8" % x)
    s.append('<path d="%s" fill="none" stroke="#6a4414" stroke-width="1.5" stroke-opacity="0.8"/>' % "".join(ry))
    rail = doc.lg("p13Rail", 0, 0, 0, 1, [(0, "#ffe6a0"), (1, "#8a5a14")])
    s.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (rect_path(154, 28, 492, 9, 3), rail, INK))
    s.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (rect_path(154, 503, 492, 9, 3), rail, INK))
    # notches marking the six channels along the rails
    s.append('<path d="%s" stroke="%s" stroke-width="2"/>' % ("".join("M%d 28v9M%d 503v9" % (x, x) for x in range(160, 641, 80)), INK))
    s.append('<circle cx="400" cy="530" r="6" fill="#2a1a0e"/><path d="M398 530h4v8h-4z" fill="#2a1a0e"/>')
    for x, y in [(144, 24), (656, 24), (144, 516), (656, 516)]:
        s.append(bolt(x, y, 5, "#c8904a"))
    art = "".join(s)
    return art


def casing_bands(doc, art):
    for name, (y0, y1) in (("Top", (-12, 37)), ("Bottom", (503, 552))):
        doc.d('<clipPath id="p13Band%s"><rect x="120" y="%d" width="570" height="%d"/></clipPath>' % (name, y0, y1 - y0))
        doc.add('<g id="p13_Casing%s" pointer-events="none"><g clip-path="url(#p13Band%s)">%s</g></g>' % (name, name, art))


def main():
    rng = random.Random(1313)
    doc = Doc("Disc lock of the final chamber: six slats that join into a sunrise, the star key behind")
    backdrop(doc, rng)
    case_art = casing(doc, rng)
    doc.add(case_art)
    # light and dust in the room's own picture: a layer above the slats would be cooked as a
    # picture of the whole screen
    motes(doc, rng, 30, (0, 0, 800, 540), rmax=1.6, amax=0.6)
    vignette(doc, 0.5)
    star_key(doc)
    art = painting(doc, random.Random(77))
    for k in range(6):
        doc.add(slat(doc, k, art))
    casing_bands(doc, case_art)
    print(doc.render("puzzle13"))


if __name__ == "__main__":
    main()
