"""Writes assets/art/screens/puzzle07.svg: the niche of 25 turning tiles in the hall of three doors.
Run: python3 tools/artgen/puzzle07.py

The tiles p07_T1 .. p07_T25 (row by row, T1 top left) together paint the temple at sunrise: a
crescent moon and stars in the dark top left, birds top right, the sun's rays fanning over the
sky, the stepped temple with its star door, palms, and the pool with the sun's reflection. Each
tile is centred on its origin (cell centres x 224..576, y 86..438, 88 apart), so a turn keeps it
on its square, and each holds some edge or line that reads wrong when it is turned."""

import math
import random

from puzzle_kit import (INK, INK2, Doc, bar_strip, bolt, f, leaf_d, motes, pts, rect_path, smooth_closed,
                        smooth_open, star_pts, stone_blocks, torch_flame, vignette)

X0, Y0, CELL, N = 180, 42, 88, 5
TILE = 84  # painted square of a tile; the socket between tiles shows as a dark seam
SUN = (400, 196)
HORIZON = 286


def centre(k):
    r, c = divmod(k - 1, N)
    return X0 + c * CELL + CELL // 2, Y0 + r * CELL + CELL // 2


def hall_wall(doc, rng, key):
    stone_blocks(doc, rng, 0, 0, 800, 540, 58, 120, "#54442f", "#7a6044", "#2a2018", "#140f0a", key + "Wall",
                 crack=0.3, moss="#3d5a3a", moss_amt=0.06)
    tint = doc.lg(key + "Tint", 0, 0, 800, 540, [(0, "#f2b441", 0.06), (1, "#1d140c", 0.45)])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % tint)


# ---------------------------------------------------------------- the picture (stage coordinates)

def picture(doc, rng):
    """The whole picture as one group in defs; every tile shows its own square of it."""
    L, T, R, B = X0, Y0, X0 + N * CELL, Y0 + N * CELL
    s = []
    sky = doc.lg("p07Sky", 0, T, 0, HORIZON, [(0, "#141a33"), (0.35, "#2c3e66"), (0.7, "#b0604a"), (1, "#ffc46a")])
    s.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (L, T, R - L, HORIZON - T + 20, sky))
    # rays of the rising sun, alternately light and clear, fanning out over the whole sky
    rays = []
    for i in range(22):
        a0 = math.radians(-180 + i * (180.0 / 22) * 1.0 - 4)
        a1 = a0 + math.radians(180.0 / 22 * 0.5)
        r = 420
        rays.append("M%s %sL%s %sL%s %sZ" % (f(float(SUN[0])), f(float(SUN[1])), f(SUN[0] + math.cos(a0) * r),
                                            f(SUN[1] + math.sin(a0) * r), f(SUN[0] + math.cos(a1) * r), f(SUN[1] + math.sin(a1) * r)))
    rg_ = doc.rg("p07Rays", SUN[0], SUN[1], 330, [(0, "#fff0c0", 0.55), (0.6, "#ffd98a", 0.22), (1, "#ffd98a", 0.06)])
    s.append('<path d="%s" fill="%s"/>' % ("".join(rays), rg_))
    # stars in the still dark upper sky, the crescent moon top left
    st = []
    for _ in range(26):
        x, y = rng.uniform(L + 6, R - 6), rng.uniform(T + 6, T + 120)
        if math.hypot(x - SUN[0], y - SUN[1]) < 150:
            continue
        r = rng.uniform(2.2, 4.2)
        st.append("M%s %sl%s %sl%s %sl%s %sl%s %sl%s %sl%s %sl%s %sZ" % tuple(f(v) for v in (
            x, y - r, r * 0.28, r * 0.72, r * 0.72, r * 0.28, -r * 0.72, r * 0.28, -r * 0.28, r * 0.72, -r * 0.28, -r * 0.72,
            -r * 0.72, -r * 0.28, r * 0.72, -r * 0.28)))
    s.append('<path d="%s" fill="#fff6d8" fill-opacity="0.9"/>' % "".join(st))
    s.append('<path d="M238 64A30 30 0 1 0 262 118A24 24 0 1 1 238 64Z" fill="#fff2c4" stroke="%s" stroke-width="2.5"/>' % INK)
    s.append('<path d="M226 78A22 22 0 0 0 232 108" fill="none" stroke="#fff" stroke-opacity="0.6" stroke-width="2"/>')
    # a flock of birds in the upper right, flying up and to the right
    birds = []
    for (bx, by, bs) in [(508, 96, 1.2), (540, 74, 1.0), (566, 110, 0.9), (596, 64, 0.8), (470, 122, 0.8), (590, 150, 0.7)]:
        birds.append("M%s %sq%s %s %s %sq%s %s %s %s" % tuple(f(v) for v in (
            bx - 12 * bs, by - 2 * bs, 6 * bs, -7 * bs, 12 * bs, 2 * bs, 6 * bs, -9 * bs, 13 * bs, -5 * bs)))
    s.append('<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>' % (
        "".join(birds), INK2))
    # clouds lit from below by the sun
    cl = doc.lg("p07Cloud", 0, 150, 0, 200, [(0, "#f6c8a0"), (1, "#c8705a")])
    for (cx, cy, w) in [(262, 184, 70), (548, 176, 64), (330, 140, 40)]:
        d = ("M%s %sq%s %s %s %sq%s %s %s %sq%s %s %s %sq%s %s %s %sZ" % tuple(f(float(v)) for v in (
            cx - w, cy, w * 0.15, -w * 0.35, w * 0.5, -w * 0.3, w * 0.3, -w * 0.45, w * 0.8, -w * 0.1, w * 0.4, -w * 0.05,
            w * 0.7, w * 0.4, -w * 0.5, w * 0.25, -2 * w, 0)))
        s.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (d, cl, INK))
        s.append('<path d="M%s %sh%s" stroke="#fff0d0" stroke-opacity="0.7" stroke-width="2" stroke-linecap="round"/>' % (
            f(float(cx - w * 0.6)), f(float(cy - w * 0.28)), f(float(w * 0.5))))
    # the sun, half risen behind the temple
    sun = doc.rg("p07Sun", SUN[0] - 12, SUN[1] - 14, 60, [(0, "#fffbe8"), (0.55, "#ffe08a"), (1, "#f29a30")])
    s.append('<circle cx="%d" cy="%d" r="70" fill="#ffd98a" fill-opacity="0.3"/>' % SUN)
    s.append('<circle cx="%d" cy="%d" r="48" fill="%s" stroke="#b0601c" stroke-width="2.5"/>' % (SUN[0], SUN[1], sun))
    # far mountains along the horizon
    far = [(L - 10, HORIZON), (L, 244), (228, 230), (262, 250), (300, 222), (336, 256), (366, 262), (436, 262), (470, 240),
           (510, 214), (546, 246), (580, 226), (R + 10, 252), (R + 10, HORIZON + 20), (L - 10, HORIZON + 20)]
    fm = doc.lg("p07Far", 0, 210, 0, 300, [(0, "#6a5a8a"), (1, "#3d3a60")])
    s.append('<path d="M%sZ" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (
        "L".join("%s %s" % (f(float(x)), f(float(y))) for x, y in far), fm, INK))
    s.append('<path d="M228 230l-10 12l8 -2l6 8l5 -10M510 214l-12 14l9 -3l5 9l7 -12M300 222l-9 11l7 -1l4 6l5 -8" '
             'fill="#e8e0f0" fill-opacity="0.8" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>' % INK)
    # jungle hills, left and right of the temple
    hill = doc.lg("p07Hill", 0, 260, 0, 380, [(0, "#2f7d5a"), (1, "#0f3b3a")])
    s.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (smooth_closed(
        [(L - 20, 268), (220, 262), (276, 284), (330, 300), (372, 330), (360, 400), (L - 20, 400)], 0.9), hill, INK))
    s.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (smooth_closed(
        [(R + 20, 262), (586, 258), (530, 282), (470, 300), (430, 330), (440, 400), (R + 20, 400)], 0.9), hill, INK))
    # tree crowns on the hills, lit upper left
    crowns, lights = [], []
    for _ in range(22):
        side = rng.random() < 0.5
        x = rng.uniform(L, 330) if side else rng.uniform(470, R)
        y = rng.uniform(280, 340)
        r = rng.uniform(9, 15)
        crowns.append('<circle cx="%s" cy="%s" r="%s"/>' % (f(x), f(y), f(r)))
        lights.append('<circle cx="%s" cy="%s" r="%s"/>' % (f(x - r * 0.3), f(y - r * 0.35), f(r * 0.45)))
    s.append('<g fill="#1f6b55" stroke="%s" stroke-width="1.8">%s</g>' % (INK, "".join(crowns)))
    s.append('<g fill="#7fb069" fill-opacity="0.55">%s</g>' % "".join(lights))
    # the temple: five tiers, a stair down the front, the star door in the shrine on top
    tiers = [(120, 400, 22), (100, 378, 22), (80, 356, 22), (62, 334, 22), (46, 312, 22)]
    lit = doc.lg("p07TierL", 280, 0, 520, 0, [(0, "#e8d3a0"), (0.5, "#c9b38a"), (0.51, "#9a8660"), (1, "#6e5c44")])
    for hw, yb, h in tiers:
        s.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (rect_path(400 - hw, yb - h, 2 * hw, h, 0), lit, INK))
        s.append('<path d="M%d %dh%d" stroke="#fff3d6" stroke-opacity="0.6" stroke-width="2"/>' % (400 - hw + 2, yb - h + 3, hw * 2 - 4))
        s.append('<path d="M%d %dh%d" stroke="#2a1a0e" stroke-opacity="0.35" stroke-width="3"/>' % (400 - hw + 2, yb - 3, hw * 2 - 4))
        for x in range(400 - hw + 16, 400 + hw - 8, 16):
            s.append('<path d="M%d %dv%d" stroke="%s" stroke-opacity="0.45" stroke-width="1.4"/>' % (x, yb - h + 4, h - 8, INK))
    # stair
    stair = doc.lg("p07Stair", 0, 290, 0, 420, [(0, "#f2e2b8"), (1, "#a8926a")])
    s.append('<path d="M384 290H416L430 420H370Z" fill="%s" stroke="%s" stroke-width="2.5"/>' % (stair, INK))
    s.append('<path d="%s" stroke="%s" stroke-width="1.6" stroke-opacity="0.7"/>' % (
        "".join("M%s %sH%s" % (f(384 - (y - 290) * 14 / 130.0), f(float(y)), f(416 + (y - 290) * 14 / 130.0)) for y in range(298, 420, 8)), INK))
    # shrine on top with the star door
    s.append('<path d="M366 290V250H434V290Z" fill="%s" stroke="%s" stroke-width="2.5"/>' % (lit, INK))
    s.append('<path d="M358 252L400 226L442 252Z" fill="#b08a50" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % INK)
    s.append('<path d="M362 250L400 228" stroke="#fff0c0" stroke-opacity="0.7" stroke-width="2"/>')
    s.append('<path d="M386 290V266Q400 252 414 266V290Z" fill="#2a1a0e"/>')
    s.append('<polygon points="%s" fill="#f2b441" stroke="%s" stroke-width="1.5"/>' % (pts(star_pts(400, 272, 9, 4)), INK))
    s.append('<path d="M400 224v-12" stroke="%s" stroke-width="2.5"/><path d="M400 212l10 4l-10 4Z" fill="#c0392b" stroke="%s" stroke-width="1.5"/>' % (INK, INK))
    # torches on the lowest tier
    for x in (300, 500):
        s.append('<path d="M%d 378v-16" stroke="%s" stroke-width="3"/>' % (x, INK))
        s.append('<path d="M%d 362c-6 -6 -4 -14 0 -20c4 6 6 14 0 20Z" fill="#f2b441" stroke="#8a3a10" stroke-width="1.2"/>' % x)
    # ground before the temple
    gr = doc.lg("p07Ground", 0, 380, 0, 430, [(0, "#5d8a48"), (1, "#2f5a3a")])
    s.append('<path d="M%d 396Q300 386 370 400H430Q500 386 %d 394V440H%dZ" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
        L - 10, R + 10, L - 10, gr, INK))
    # the pool with the sun's reflection, shortening strokes downward
    pool = doc.lg("p07Pool", 0, 420, 0, B, [(0, "#5a8aa8"), (1, "#1b2440")])
    s.append('<path d="M%d 440Q300 420 400 424Q500 420 %d 440V%dH%dZ" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
        L - 10, R + 10, B + 10, L - 10, pool, INK))
    refl = []
    for k, y in enumerate(range(432, B, 7)):
        w = max(6, 46 - k * 5)
        refl.append("M%d %dh%d" % (400 - w // 2 + (k % 2) * 4, y, w))
    s.append('<path d="%s" stroke="#ffd98a" stroke-width="3" stroke-linecap="round"/>' % "".join(refl))
    rip = []
    for _ in range(16):
        x, y = rng.uniform(L, R), rng.uniform(440, B - 4)
        if abs(x - 400) < 50:
            continue
        rip.append("M%d %dq8 -4 16 0" % (x, y))
    s.append('<path d="%s" fill="none" stroke="#cfe8f0" stroke-opacity="0.55" stroke-width="1.6" stroke-linecap="round"/>' % "".join(rip))
    # lily pads and a lotus on the left of the pool
    for (x, y, r) in [(236, 460, 13), (276, 472, 10), (530, 466, 12)]:
        s.append('<path d="M%s %sA%s %s 0 1 1 %s %sL%s %sZ" fill="#3f8a4a" stroke="%s" stroke-width="1.8"/>' % (tuple(
            f(float(v)) for v in (x + r, y, r, r * 0.55, x + r * 0.7, y - r * 0.4, x, y)) + (INK,)))
    s.append('<path d="M236 456c-4 -10 0 -16 0 -16c0 0 4 6 0 16ZM236 456c-10 -4 -12 -12 -12 -12c0 0 8 2 12 12Z'
             'M236 456c10 -4 12 -12 12 -12c0 0 -8 2 -12 12Z" fill="#f4a8b8" stroke="%s" stroke-width="1.5"/>' % INK)
    # palms, one leaning in from either side
    for (bx, by, lean) in [(214, 430, 1), (590, 434, -1)]:
        top = (bx + lean * 40, by - 190)
        trunk = [(bx, by), (bx + lean * 10, by - 70), (bx + lean * 24, by - 140), top]
        s.append('<path d="%s" fill="none" stroke="%s" stroke-width="13" stroke-linecap="round"/>' % (smooth_open(trunk), INK))
        s.append('<path d="%s" fill="none" stroke="#8a6a40" stroke-width="8" stroke-linecap="round"/>' % smooth_open(trunk))
        rings = "".join("M%s %sl%s %s" % (f(float(x - 4)), f(float(y)), f(8.0), f(-2.0)) for x, y in
                        [(bx + lean * 4, by - 30), (bx + lean * 9, by - 60), (bx + lean * 15, by - 90), (bx + lean * 21, by - 120), (bx + lean * 30, by - 150)])
        s.append('<path d="%s" stroke="%s" stroke-width="1.6"/>' % (rings, INK))
        fr = []
        for a in (-170, -140, -105, -70, -35, -5, 25):
            fr.append(leaf_d(top[0], top[1], rng.uniform(58, 72), 12, a + lean * 10, 0.18 if a > -90 else -0.18))
        s.append('<path d="%s" fill="#2f7d5a" stroke="%s" stroke-width="2"/>' % ("".join(fr), INK))
        s.append('<circle cx="%s" cy="%s" r="5" fill="#6a4414" stroke="%s" stroke-width="1.5"/><circle cx="%s" cy="%s" r="5" fill="#6a4414" stroke="%s" stroke-width="1.5"/>' % (
            f(float(top[0] - 4)), f(float(top[1] + 6)), INK, f(float(top[0] + 5)), f(float(top[1] + 5)), INK))
    # reeds in the lower corners
    reeds = []
    for x in list(range(L, L + 60, 7)) + list(range(R - 60, R, 7)):
        reeds.append(leaf_d(x, B + 4, rng.uniform(34, 70), 3.5, -90 + rng.uniform(-18, 18), rng.uniform(-0.1, 0.1)))
    s.append('<path d="%s" fill="#1f6b55" stroke="%s" stroke-width="1.4"/>' % ("".join(reeds), INK2))
    s.append('<path d="M%d 482V470c0 -8 6 -8 6 0v12ZM%d 482V462c0 -8 6 -8 6 0v20Z" fill="#6a4414" stroke="%s" stroke-width="1.2"/>' % (L + 30, R - 36, INK))
    doc.d('<g id="p07Pic">%s</g>' % "".join(s))
    doc.d('<clipPath id="p07Clip"><rect x="%d" y="%d" width="%d" height="%d" rx="3"/></clipPath>' % (-TILE // 2, -TILE // 2, TILE, TILE))


def tiles(doc):
    for k in range(1, N * N + 1):
        cx, cy = centre(k)
        doc.add('<g id="p07_T%d" data-class="P07_TILE" transform="translate(%d %d)">'
                '<g clip-path="url(#p07Clip)"><use href="#p07Pic" transform="translate(%d %d)"/></g>'
                '<path d="%s" fill="none" stroke="%s" stroke-width="2"/></g>' % (
                    k, cx, cy, -cx, -cy, rect_path(-TILE / 2.0, -TILE / 2.0, TILE, TILE, 3), INK2))


def seams(doc):
    """Fixed light on the board, above the tiles: each socket's lit upper-left lip and shaded lower
    right, so the light stays from the upper left however a tile is turned."""
    hi, lo = [], []
    for k in range(1, N * N + 1):
        cx, cy = centre(k)
        h = TILE / 2.0
        hi.append("M%s %sV%sH%s" % (f(cx - h + 1.5), f(cy + h - 6), f(cy - h + 1.5), f(cx + h - 6)))
        lo.append("M%s %sH%sV%s" % (f(cx - h + 6), f(cy + h - 1.5), f(cx + h - 1.5), f(cy - h + 6)))
    doc.add('<g id="p07_Seams" pointer-events="none"><path d="%s" fill="none" stroke="#fff3d6" stroke-opacity="0.35" stroke-width="2"/>'
            '<path d="%s" fill="none" stroke="#000" stroke-opacity="0.4" stroke-width="2.5"/></g>' % ("".join(hi), "".join(lo)))


def backdrop(doc, rng):
    hall_wall(doc, rng, "p07")
    niche = "M130 540V150Q130 -20 400 -20Q670 -20 670 150V540Z"
    doc.add('<path d="%s" fill="#000" fill-opacity="0.35" transform="translate(8 6)"/>' % niche)
    ng = doc.lg("p07Niche", 130, 0, 670, 540, [(0, "#3e3226"), (0.5, "#2a2016"), (1, "#17110b")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (niche, ng, INK))
    vs = []
    for k in range(15):
        a0, a1 = math.radians(180 + k * 12), math.radians(180 + (k + 1) * 12)
        r0, r1, cx, cy = 270, 305, 400, 150
        p = [(cx + math.cos(a0) * r0, cy + math.sin(a0) * r0 * 0.63), (cx + math.cos(a0) * r1, cy + math.sin(a0) * r1 * 0.63),
             (cx + math.cos(a1) * r1, cy + math.sin(a1) * r1 * 0.63), (cx + math.cos(a1) * r0, cy + math.sin(a1) * r0 * 0.63)]
        vs.append("M" + " L".join("%s %s" % (f(x), f(y)) for x, y in p) + "Z")
    vg = doc.lg("p07Vous", 100, 0, 700, 200, [(0, "#c9b38a"), (1, "#6e5c44")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % ("".join(vs), vg, INK))
    for x in (96, 670):
        jg = doc.lg("p07Jamb%d" % x, x, 0, x + 34, 0, [(0, "#b09a74"), (1, "#5e4c38")])
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (rect_path(x, 150, 34, 400, 0), jg, INK))
        for y in range(190, 540, 60):
            doc.add('<path d="M%d %dh34" stroke="%s" stroke-width="2"/>' % (x, y, INK))
    # bronze backing plate with its sockets
    pl = doc.lg("p07Plate", 160, 22, 640, 502, [(0, "#c8904a"), (0.5, "#8a5a24"), (1, "#4a2e12")])
    doc.add('<path d="%s" fill="#000" fill-opacity="0.4" transform="translate(7 7)"/>' % rect_path(160, 22, 480, 480, 10))
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(160, 22, 480, 480, 10), pl, INK))
    doc.add('<path d="M164 498V26H636" fill="none" stroke="#ffe2a0" stroke-opacity="0.45" stroke-width="2.5"/>')
    for x, y in [(170, 32), (630, 32), (170, 492), (630, 492)]:
        doc.add(bolt(x, y, 5, "#8a5a24"))
    doc.add('<path d="%s" fill="#0b0806" stroke="%s" stroke-width="2"/>' % (rect_path(X0, Y0, N * CELL, N * CELL, 3), INK2))
    # a carved sun over the niche's keystone hints at the picture's subject
    doc.add('<circle cx="400" cy="10" r="14" fill="#c9b38a" stroke="%s" stroke-width="2"/>' % INK)
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.6"/>' % ("".join(
        "M%s %sL%s %s" % (f(400 + math.cos(math.radians(a)) * 9), f(10 + math.sin(math.radians(a)) * 9),
                          f(400 + math.cos(math.radians(a)) * 13), f(10 + math.sin(math.radians(a)) * 13)) for a in range(0, 180, 30)), INK))
    torch_flame(doc, 60, 230, 1.1, "p07a")
    torch_flame(doc, 740, 230, 1.1, "p07b")
    # the cold floor in front of the niche
    fl = doc.lg("p07Floor", 0, 508, 0, 540, [(0, "#3a2e22"), (1, "#120d09")])
    doc.add('<path d="M0 512H800V540H0Z" fill="%s"/>' % fl)
    doc.add('<path d="M0 512H800" stroke="%s" stroke-width="2.5"/>' % INK)


def main():
    rng = random.Random(707)
    doc = Doc("Niche of 25 turning tiles: the temple at sunrise")
    backdrop(doc, rng)
    bar_strip(doc)  # under everything: nothing unnamed may lie over the pieces
    picture(doc, random.Random(7070))
    tiles(doc)
    seams(doc)
    fg = random.Random(77)
    doc.add('<g id="p07_Light" pointer-events="none">')
    motes(doc, fg, 30, (0, 60, 800, 420), rmax=1.5)
    vignette(doc, 0.55)
    doc.add('</g>')
    print(doc.render("puzzle07"))


if __name__ == "__main__":
    main()
