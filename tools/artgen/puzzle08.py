"""Writes assets/art/screens/puzzle08.svg: the four gem frames of the lake gate.
Run: python3 tools/artgen/puzzle08.py

Each frame p08_R1 .. p08_R4 (top left, top right, bottom left, bottom right) is centred on its
origin at (310,180) (490,180) (310,360) (490,360). Together the upright frames make one gem rose
around the middle of the board: a gold medallion of four quarters in the middle, a ring of ruby
diamonds, a ring of square emeralds, an arc of round sapphires and an amethyst triangle in each
outer corner, joined by gold channels. Every frame holds its quarter of the rose in one corner,
so a frame turned a quarter puts its medallion, rings and corner gem in the wrong corner. The
shapes tell the gems apart as well as their colours."""

import math
import random

from puzzle_kit import (INK, jungle_backdrop, INK2, Doc, bar_strip, blob, f, leaf_d, light_shafts, pts, rect_path, speckle,
                        star_pts, vignette, vines)

CENTRES = [(310, 180), (490, 180), (310, 360), (490, 360)]
MID = (400, 270)
HALF = 86  # half the frame's size; the sockets are 180 wide
RUBY, EMERALD, SAPPHIRE, AMETHYST = "#c0392b", "#27ae60", "#2e86de", "#8e44ad"


def backdrop(doc, rng):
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
    # gem studs on the towers: the four gems with their shapes, a key to the rose
    for (x, y, kind) in [(110, 130, "ruby"), (110, 380, "sapphire"), (690, 130, "emerald"), (690, 380, "amethyst")]:
        doc.add('<circle cx="%d" cy="%d" r="19" fill="#6b5f4c" stroke="%s" stroke-width="2.5"/>' % (x, y, INK))
        doc.add('<circle cx="%d" cy="%d" r="14" fill="#3e372e" stroke="#fff0d0" stroke-opacity="0.3" stroke-width="1.5"/>' % (x, y))
        doc.add(gem(kind, x, y, 1.0))
    doc.add('<rect x="170" y="482" width="460" height="58" fill="#8c7a5b" fill-opacity="0.18"/>')


def gem(kind, x, y, s):
    """One cut gem at (x, y): ruby a diamond, emerald a square step cut, sapphire a round
    cabochon, amethyst a triangle. Facet light from the upper left of the gem itself."""
    out = []
    if kind == "ruby":
        r = 10 * s
        out.append('<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="%s" stroke="%s" stroke-width="2"/>' % (
            f(x), f(y - r * 1.2), f(x + r), f(y), f(x), f(y + r * 1.2), f(x - r), f(y), RUBY, INK))
        out.append('<path d="M%s %sL%s %sL%s %sZ" fill="#ff9a8a" fill-opacity="0.8"/>' % (
            f(x), f(y - r * 1.2 + 3), f(x - r + 3), f(y), f(x - 1), f(y - 1)))
        out.append('<path d="M%s %sL%s %sL%s %sZ" fill="#5a0e0a" fill-opacity="0.5"/>' % (
            f(x + r - 2), f(y), f(x), f(y + r * 1.2 - 2), f(x + 1), f(y + 1)))
    elif kind == "emerald":
        r = 9 * s
        c = r * 0.35
        oc = [(x - r + c, y - r), (x + r - c, y - r), (x + r, y - r + c), (x + r, y + r - c), (x + r - c, y + r),
              (x - r + c, y + r), (x - r, y + r - c), (x - r, y - r + c)]
        out.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (pts(oc), EMERALD, INK))
        out.append('<path d="%s" fill="#bff0cf" fill-opacity="0.55"/>' % rect_path(x - r * 0.55, y - r * 0.55, r * 1.1, r * 1.1, 1))
        out.append('<path d="M%s %sH%sV%s" fill="none" stroke="#0b4a26" stroke-width="1.6"/>' % (
            f(x - r * 0.55), f(y + r * 0.55), f(x + r * 0.55), f(y - r * 0.55)))
        out.append('<path d="M%s %sH%s" stroke="#fff" stroke-opacity="0.8" stroke-width="1.6"/>' % (f(x - r * 0.4), f(y - r * 0.35), f(x)))
    elif kind == "sapphire":
        r = 9.5 * s
        g = '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (f(x), f(y), f(r), SAPPHIRE, INK)
        out.append(g)
        out.append('<circle cx="%s" cy="%s" r="%s" fill="#0e3a6a" fill-opacity="0.45"/>' % (f(x + r * 0.25), f(y + r * 0.25), f(r * 0.6)))
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#d8ecff" fill-opacity="0.85"/>' % (
            f(x - r * 0.35), f(y - r * 0.4), f(r * 0.35), f(r * 0.22)))
    else:
        r = 12 * s
        tri = [(x, y - r), (x + r * 0.95, y + r * 0.7), (x - r * 0.95, y + r * 0.7)]
        out.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (pts(tri), AMETHYST, INK))
        out.append('<polygon points="%s" fill="#e0b8f0" fill-opacity="0.7"/>' % pts([(x, y - r + 4), (x, y + 2), (x - r * 0.6, y + r * 0.45)]))
        out.append('<polygon points="%s" fill="#3a1450" fill-opacity="0.45"/>' % pts([(x, y + 2), (x + r * 0.75, y + r * 0.58), (x - r * 0.6, y + r * 0.58)]))
    return "".join(out)


def rose_points():
    """The gems of the rose in stage coordinates, by kind: (kind, x, y, quadrant index 0..3)."""
    out = []
    quad_angle = [180, 270, 90, 0]  # start angle of each frame's quadrant around MID (y down)
    for q in range(4):
        a0 = quad_angle[q]
        for r, kind, angles in [(58, "ruby", (22, 45, 68)), (108, "emerald", (15, 45, 75)), (156, "sapphire", (28, 62))]:
            for a in angles:
                t = math.radians(a0 + a)
                out.append((kind, MID[0] + math.cos(t) * r, MID[1] + math.sin(t) * r, q))
        t = math.radians(a0 + 45)
        out.append(("amethyst", MID[0] + math.cos(t) * 200, MID[1] + math.sin(t) * 200, q))
    return out


def frame(doc, k):
    """Frame p08_Rk, drawn about its origin: gilt moulding, a velvet field, its quarter of the rose."""
    cx, cy = CENTRES[k - 1]
    q = k - 1
    H = HALF
    out = []
    # gilt moulding: light on the frame's own upper left, so a turned frame shows its light on the wrong side
    W = 12
    cols = ("#ffd98a", "#f2b441", "#a8731f", "#7a5014")
    sides = [((-H, -H), (H, -H), (H - W, -H + W), (-H + W, -H + W), cols[0]),
             ((-H, -H), (-H + W, -H + W), (-H + W, H - W), (-H, H), cols[1]),
             ((H, -H), (H, H), (H - W, H - W), (H - W, -H + W), cols[2]),
             ((-H, H), (-H + W, H - W), (H - W, H - W), (H, H), cols[3])]
    for a, b, c, d, col in sides:
        out.append('<polygon points="%s" fill="%s"/>' % (pts([a, b, c, d]), col))
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="2.5"/>' % (rect_path(-H, -H, 2 * H, 2 * H, 0), INK))
    out.append('<path d="M%d %dL%d %dM%d %dL%d %dM%d %dL%d %dM%d %dL%d %d" stroke="%s" stroke-opacity="0.5" stroke-width="1.2"/>' % (
        -H, -H, -H + W, -H + W, H, -H, H - W, -H + W, -H, H, -H + W, H - W, H, H, H - W, H - W, INK))
    out.append('<path d="M%d %dH%d" stroke="#fff6d0" stroke-opacity="0.8" stroke-width="2"/>' % (-H + 4, -H + 3, H - 6))
    # velvet field
    fld = doc.rg("p08Field%d" % k, 0, 0, H * 1.3, [(0, "#1f3a4a"), (1, "#0d1a22")])
    F = H - W
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (rect_path(-F, -F, 2 * F, 2 * F, 0), fld, INK2))
    # gold channels: the rings' arcs and the diagonal, all about the board's middle
    mx, my = MID[0] - cx, MID[1] - cy
    a0 = [180, 270, 90, 0][q]
    ch = []
    for r in (58, 108, 156):
        t0, t1 = math.radians(a0 + 4), math.radians(a0 + 86)
        ch.append("M%s %sA%d %d 0 0 1 %s %s" % (f(mx + math.cos(t0) * r), f(my + math.sin(t0) * r), r, r,
                                                f(mx + math.cos(t1) * r), f(my + math.sin(t1) * r)))
    t = math.radians(a0 + 45)
    ch.append("M%s %sL%s %s" % (f(mx + math.cos(t) * 34), f(my + math.sin(t) * 34), f(mx + math.cos(t) * 186), f(my + math.sin(t) * 186)))
    clip = "p08Clip"
    out.append('<g clip-path="url(#%s)"><path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
               '<path d="%s" fill="none" stroke="#d8a040" stroke-width="3" stroke-linecap="round"/>'
               '<path d="%s" fill="none" stroke="#fff0c0" stroke-opacity="0.5" stroke-width="1" stroke-linecap="round"/>' % (
                   clip, "".join(ch), INK2, "".join(ch), "".join(ch)))
    out.append('</g>')
    for kind, gx, gy, gq in rose_points():
        if gq == q:
            out.append(gem(kind, gx - cx, gy - cy, 1.15))
    # little gold bosses in the outer corners; in the inner corner, its quarter of the gold
    # medallion that the four frames close around the middle of the board
    ix, iy = (1 if mx > 0 else -1), (1 if my > 0 else -1)
    for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        if (sx, sy) != (ix, iy):
            out.append('<circle cx="%d" cy="%d" r="4" fill="#fff0c0" stroke="%s" stroke-width="1.5"/>' % (sx * (H - 6), sy * (H - 6), INK))
    ox, oy = ix * (H + 4), iy * (H + 4)
    med = doc.rg("p08Med%d" % k, ox - ix * 30, oy - iy * 30, 44, [(0, "#fff6d8"), (0.5, "#f2b441"), (1, "#8a5a1e")])
    out.append('<g clip-path="url(#p08Own)"><circle cx="%d" cy="%d" r="34" fill="%s" stroke="%s" stroke-width="2.5"/>'
               '<polygon points="%s" fill="#fff0c0" fill-opacity="0.6" stroke="#8a5a1e" stroke-width="1.2"/>'
               '<circle cx="%d" cy="%d" r="13" fill="%s" stroke="%s" stroke-width="2"/></g>' % (
                   ox, oy, med, INK, pts(star_pts(ox, oy, 27, 12, 8, 0)), ox, oy, RUBY, INK))
    doc.add('<g id="p08_R%d" data-class="P08_FRAME" transform="translate(%d %d)">%s</g>' % (k, cx, cy, "".join(out)))


def foreground(doc, rng):
    reeds = []
    for x in list(range(0, 130, 8)) + list(range(680, 800, 8)):
        h = rng.uniform(50, 150)
        reeds.append(leaf_d(x, 545, h, 4, -90 + rng.uniform(-12, 12), rng.uniform(-0.1, 0.1)))
    doc.add('<g id="p08_Foreground" pointer-events="none">')
    doc.add('<path d="%s" fill="#1f6b55" stroke="%s" stroke-width="1.4"/>' % ("".join(reeds), INK2))
    fg = []
    for x, y, n_, ang in [(-30, -20, 5, 40), (830, -20, 5, 140)]:
        for k in range(n_):
            a = ang + (k - n_ / 2) * 14
            fg.append(leaf_d(x, y, rng.uniform(140, 190), rng.uniform(22, 30), a, rng.uniform(-0.1, 0.1)))
    doc.add('<path d="%s" fill="#0f3b3a" stroke="%s" stroke-width="2.5"/>' % ("".join(fg), INK2))
    vines(doc, rng, [(150, 20, 110), (660, 20, 160), (700, 20, 90)])
    light_shafts(doc, [(40, 100, 320, 160), (260, 60, 520, 100)], alpha=0.12)
    vignette(doc, 0.5)
    doc.add('</g>')


def main():
    rng = random.Random(808)
    doc = Doc("Gem frames of the lake gate")
    backdrop(doc, rng)
    bar_strip(doc)  # under everything: nothing unnamed may lie over the pieces
    doc.d('<clipPath id="p08Own"><rect x="%d" y="%d" width="%d" height="%d"/></clipPath>' % (-HALF, -HALF, 2 * HALF, 2 * HALF))
    doc.d('<clipPath id="p08Clip"><rect x="%d" y="%d" width="%d" height="%d"/></clipPath>' % (-74, -74, 148, 148))
    for k in range(1, 5):
        frame(doc, k)
    foreground(doc, random.Random(8080))
    print(doc.render("puzzle08"))


if __name__ == "__main__":
    main()
