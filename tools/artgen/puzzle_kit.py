"""Painting helpers for the puzzle screens puzzle01..puzzle11, puzzle13 and puzzle15
(python3 stdlib only), built on svgkit. Each screen's own script (puzzle01.py ...) imports this
module and writes its SVG file.

Coordinates are stage units (960 x 540); the play area is x 0..800, the strip x 800..960
is a plain dark backdrop for the inventory bar. Randomness comes from seeded generators,
so every run writes the same files."""

import math

import svgkit
from svgkit import BAR_X, STAGE_H, STAGE_W, bar_rect

INK = "#2a1a0e"
INK2 = "#1d140c"


def f(v):
    # large shapes need no tenths
    return svgkit.num(v, 1, whole_from=40)


def pts(seq):
    return svgkit.pts(seq, f)


def stop(o, c, a=None):
    return svgkit.stop(o, c, a, f)


class Doc(svgkit.Doc):
    def __init__(self, title):
        super().__init__(title=title)

    def lg(self, gid, x1, y1, x2, y2, stops):
        if self.once(gid):
            st = "".join(stop(*s) for s in stops)
            self.d('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                   % (gid, f(x1), f(y1), f(x2), f(y2), st))
        return "url(#%s)" % gid

    def lgb(self, gid, x1, y1, x2, y2, stops):
        """Linear gradient in bounding-box units."""
        if self.once(gid):
            st = "".join(stop(*s) for s in stops)
            self.d('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                   % (gid, f(x1), f(y1), f(x2), f(y2), st))
        return "url(#%s)" % gid

    def rg(self, gid, cx, cy, r, stops, fx=None, fy=None, transform=None):
        if self.once(gid):
            st = "".join(stop(*s) for s in stops)
            extra = ""
            if fx is not None:
                extra = ' fx="%s" fy="%s"' % (f(fx), f(fy))
            if transform:
                extra += ' gradientTransform="%s"' % transform
            self.d('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                   % (gid, f(cx), f(cy), f(r), extra, st))
        return "url(#%s)" % gid

    def rgb(self, gid, cx, cy, r, stops, fx=None, fy=None):
        """Radial gradient in bounding-box units."""
        if self.once(gid):
            st = "".join(stop(*s) for s in stops)
            extra = ""
            if fx is not None:
                extra = ' fx="%s" fy="%s"' % (f(fx), f(fy))
            self.d('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                   % (gid, f(cx), f(cy), f(r), extra, st))
        return "url(#%s)" % gid

    def blur(self, fid, sd):
        if self.once(fid):
            self.d('<filter id="%s" x="-30%%" y="-30%%" width="160%%" height="160%%"><feGaussianBlur stdDeviation="%s"/></filter>'
                   % (fid, f(sd)))
        return "url(#%s)" % fid

    def render(self, name):
        return self.write("art/screens/%s.svg" % name)


def hotspot_rect(name, x, y, w, h, placed=False):
    return svgkit.hotspot_rect(name, x, y, w, h, f, placed)


def hotspot_poly(name, points):
    return svgkit.hotspot_poly(name, points, f)


# ------------------------------------------------------------------ shapes

def smooth_closed(points, tension=1.0):
    """A smooth closed path through the points (Catmull-Rom turned into cubic Beziers)."""
    return svgkit.smooth_closed(points, tension, f)


def smooth_open(points, tension=1.0):
    return svgkit.smooth_open(points, tension, f)


def blob(rng, cx, cy, rx, ry, n=9, jitter=0.18, rot=0.0):
    return svgkit.blob(rng, cx, cy, rx, ry, n, jitter, rot, fmt=f)


def leaf_d(x, y, length, width, ang, bend=0.0):
    """A pointed leaf from its base (x, y) towards angle ang (degrees, 0 = right, 90 = down)."""
    return svgkit.leaf_d(x, y, length, width, ang, bend, svgkit.PUZZLE_LEAF, svgkit.whole)


def rib_d(x, y, length, ang, bend=0.0):
    return svgkit.rib_d(x, y, length, ang, bend, mid=(0.5, 0.3), tip=(0.9, 0.85), fmt=f)


def frond(rng, x, y, length, ang, curl, n, leaf_len, leaf_w, spread=60):
    """A fern frond: returns (stem path, leaflet paths)."""
    stem = [(x, y)]
    a = ang
    step = length / n
    cx, cy = x, y
    leaves = []
    for i in range(n):
        a += curl
        r = math.radians(a)
        cx += math.cos(r) * step
        cy += math.sin(r) * step
        stem.append((cx, cy))
        t = i / max(1, n - 1)
        ll = leaf_len * (1.0 - 0.7 * t) * rng.uniform(0.85, 1.15)
        lw = leaf_w * (1.0 - 0.55 * t)
        for side in (-1, 1):
            leaves.append(leaf_d(cx, cy, ll, lw, a + side * spread, bend=side * 0.1))
    return smooth_open(stem), "".join(leaves)


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90.0):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return out


def rect_path(x, y, w, h, r=0):
    if r <= 0:
        return "M%s %sh%sv%sh%sZ" % (f(float(x)), f(float(y)), f(float(w)), f(float(h)), f(float(-w)))
    return ("M%s %sh%sq%s 0 %s %sv%sq0 %s %s %sh%sq%s 0 %s %sv%sq0 %s %s %sZ" % tuple(
        f(float(v)) for v in (x + r, y, w - 2 * r, r, r, r, h - 2 * r, r, -r, r, -(w - 2 * r), -r, -r, -r,
                              -(h - 2 * r), -r, r, -r)))


# ------------------------------------------------------------------ common pieces

def bar_strip(doc):
    g = doc.lg("barStone", BAR_X, 0, STAGE_W, STAGE_H, [(0, "#231a14"), (1, "#1a1410")])
    doc.add(bar_rect(g))
    doc.add(bar_rect("#0e0a07", 4, ' fill-opacity="0.85"'))


def vignette(doc, strength=0.55, cx=380, cy=250, r=560, color="#0b0806"):
    g = doc.rg("vign", cx, cy, r, [(0.55, color, 0), (1, color, strength)])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % g)


def light_shafts(doc, shafts, color="#ffe9b0", alpha=0.16):
    """Soft beams falling from the upper left: shafts is a list of (x_top, width_top, x_bottom, width_bottom)."""
    g = doc.lg("shaftGrad", 0, 0, 300, 540, [(0, color, alpha), (1, color, 0)])
    for xt, wt, xb, wb in shafts:
        doc.add('<polygon points="%s" fill="%s"/>' % (pts([(xt, -5), (xt + wt, -5), (xb + wb, 545), (xb, 545)]), g))


def motes(doc, rng, n, box, color="#ffe3a0", rmax=1.8, amax=0.55):
    x0, y0, x1, y1 = box
    s = []
    for _ in range(n):
        s.append('<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="%s"/>' % (
            f(rng.uniform(x0, x1)), f(rng.uniform(y0, y1)), f(rng.uniform(0.6, rmax)), color,
            f(round(rng.uniform(0.15, amax), 2))))
    doc.add("<g>" + "".join(s) + "</g>")


def stone_blocks(doc, rng, x0, y0, x1, y1, row_h, block_w, base, light, dark, mortar, gid,
                 jitter=0.25, crack=0.25, moss=None, moss_amt=0.0):
    """A wall of dressed stone blocks with a lit upper-left bevel on each block."""
    fill = doc.lg(gid, x0, y0, x1, y1, [(0, light), (0.55, base), (1, dark)])
    doc.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (f(x0), f(y0), f(x1 - x0), f(y1 - y0), mortar))
    blocks, hi, lo, cracks, mosses = [], [], [], [], []
    y = y0
    row = 0
    while y < y1:
        h = row_h * rng.uniform(0.85, 1.15) if jitter else row_h
        x = x0 - (block_w * 0.5 if row % 2 else 0) - rng.uniform(0, block_w * 0.3)
        while x < x1:
            w = block_w * rng.uniform(1 - jitter, 1 + jitter)
            bx, by, bw, bh = x + 2, y + 2, w - 4, h - 4
            blocks.append(rect_path(bx, by, bw, bh, 3))
            hi.append("M%s %sV%sQ%s %s %s %sH%s" % (f(bx + 1.5), f(by + bh - 4), f(by + 5), f(bx + 1.5), f(by + 1.5),
                                                   f(bx + 5), f(by + 1.5), f(bx + bw - 4)))
            lo.append("M%s %sH%sQ%s %s %s %sV%s" % (f(bx + 5), f(by + bh - 1.5), f(bx + bw - 5), f(bx + bw - 1.5),
                                                   f(by + bh - 1.5), f(bx + bw - 1.5), f(by + bh - 5), f(by + 5)))
            if rng.random() < crack:
                cx = bx + rng.uniform(0.2, 0.8) * bw
                cy = by + 3
                seg = ["M%s %s" % (f(cx), f(cy))]
                for _k in range(3):
                    cx += rng.uniform(-7, 7)
                    cy += bh * rng.uniform(0.15, 0.3)
                    seg.append("L%s %s" % (f(cx), f(min(cy, by + bh - 3))))
                cracks.append("".join(seg))
            if moss and rng.random() < moss_amt:
                mosses.append(blob(rng, bx + rng.uniform(0, bw), by + bh - 2, rng.uniform(8, 22), rng.uniform(3, 7), 7, 0.3))
            x += w
        y += h
        row += 1
    doc.add('<path d="%s" fill="%s"/>' % ("".join(blocks), fill))
    doc.add('<path d="%s" fill="none" stroke="#fff3d6" stroke-opacity="0.16" stroke-width="2"/>' % "".join(hi))
    doc.add('<path d="%s" fill="none" stroke="#000" stroke-opacity="0.28" stroke-width="2.5"/>' % "".join(lo))
    if cracks:
        doc.add('<path d="%s" fill="none" stroke="%s" stroke-opacity="0.55" stroke-width="1.3"/>' % ("".join(cracks), INK2))
    if mosses:
        doc.add('<path d="%s" fill="%s" fill-opacity="0.75"/>' % ("".join(mosses), moss))


def speckle(doc, rng, n, box, colors, rmin=0.6, rmax=2.2, amin=0.1, amax=0.35, clip=None):
    x0, y0, x1, y1 = box
    s = []
    for _ in range(n):
        s.append('<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="%s"/>' % (
            f(rng.uniform(x0, x1)), f(rng.uniform(y0, y1)), f(rng.uniform(rmin, rmax)), rng.choice(colors),
            f(round(rng.uniform(amin, amax), 2))))
    if clip:
        doc.add('<g clip-path="url(#%s)">%s</g>' % (clip, "".join(s)))
    else:
        doc.add("<g>" + "".join(s) + "</g>")


def bolt(cx, cy, r, fill, hl="#fff2c4"):
    return ('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="1.5"/>'
            '<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="0.6"/>' % (
                f(cx), f(cy), f(r), fill, INK, f(cx - r * 0.3), f(cy - r * 0.3), f(r * 0.38), hl))


def torch_flame(doc, x, y, s=1.0, key="t"):
    """A wall torch in its iron bracket, flame tip at about (x, y - 40*s)."""
    glow = doc.rg("torchGlow" + key, x, y - 22 * s, 190 * s, [(0, "#ffcf6a", 0.42), (0.35, "#f2a030", 0.16), (1, "#f2a030", 0)])
    doc.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x), f(y - 22 * s), f(190 * s), glow))
    wood = doc.lg("torchWood" + key, x - 6 * s, 0, x + 6 * s, 0, [(0, "#8a5a30"), (1, "#4a2c14")])
    doc.add('<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="%s" stroke="%s" stroke-width="2"/>' % (
        f(x - 7 * s), f(y), f(x + 7 * s), f(y), f(x + 4 * s), f(y + 60 * s), f(x - 4 * s), f(y + 60 * s), wood, INK))
    iron = "#3a3028"
    doc.add('<path d="M%s %sh%sv%sh%sZ" fill="%s" stroke="%s" stroke-width="2"/>' % (
        f(x - 11 * s), f(y + 34 * s), f(22 * s), f(9 * s), f(-22 * s), iron, INK))
    doc.add('<path d="M%s %sQ%s %s %s %s" fill="none" stroke="%s" stroke-width="%s"/>' % (
        f(x), f(y + 43 * s), f(x + 2 * s), f(y + 70 * s), f(x - 14 * s), f(y + 80 * s), iron, f(4 * s)))
    doc.add('<path d="M%s %sQ%s %s %s %s" fill="none" stroke="%s" stroke-width="1.5" stroke-opacity="0.6"/>' % (
        f(x), f(y + 43 * s), f(x + 2 * s), f(y + 70 * s), f(x - 14 * s), f(y + 80 * s), "#6a5a48"))
    fo = doc.rgb("flameOut", 0.5, 0.75, 0.7, [(0, "#ffe9a8"), (0.5, "#f7b040"), (1, "#d8621c")])
    doc.add('<path d="M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" fill="%s" stroke="#8a3a10" stroke-width="1.2"/>' % (
        f(x - 12 * s), f(y), f(x - 16 * s), f(y - 20 * s), f(x - 4 * s), f(y - 28 * s), f(x + 1 * s), f(y - 48 * s),
        f(x + 6 * s), f(y - 30 * s), f(x + 18 * s), f(y - 18 * s), f(x + 12 * s), f(y), fo))
    doc.add('<path d="M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" fill="#fff6d0" fill-opacity="0.9"/>' % (
        f(x - 5 * s), f(y - 1 * s), f(x - 7 * s), f(y - 10 * s), f(x - 1 * s), f(y - 16 * s), f(x + 1 * s), f(y - 26 * s),
        f(x + 4 * s), f(y - 15 * s), f(x + 8 * s), f(y - 9 * s), f(x + 5 * s), f(y - 1 * s)))


def vines(doc, rng, roots, color="#1f6b55", leaf="#2f7d5a", leaf2="#7fb069"):
    """Hanging vines: roots is a list of (x, y_top, length)."""
    stems, leaves_a, leaves_b = [], [], []
    for x, yt, ln in roots:
        pts_ = [(x, yt)]
        cx, cy = x, yt
        nseg = max(3, int(ln / 40))
        for _ in range(nseg):
            cx += rng.uniform(-10, 10)
            cy += ln / nseg
            pts_.append((cx, cy))
        stems.append(smooth_open(pts_))
        for i in range(1, len(pts_)):
            px, py = pts_[i]
            for side in (-1, 1):
                if rng.random() < 0.8:
                    d = leaf_d(px, py - 6, rng.uniform(12, 20), rng.uniform(4, 7), 90 + side * rng.uniform(40, 75), side * 0.1)
                    (leaves_a if rng.random() < 0.65 else leaves_b).append(d)
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % ("".join(stems), INK2))
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="2.6" stroke-linecap="round"/>' % ("".join(stems), color))
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.6"/>' % ("".join(leaves_a), leaf, INK2))
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.6"/>' % ("".join(leaves_b), leaf2, INK2))


def jungle_backdrop(doc, rng, key, haze="#cfe3c0"):
    """Far jungle behind a puzzle: hazy light, tree trunks, canopy masses (three planes)."""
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
