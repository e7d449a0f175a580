"""Small drawing helpers shared by the generators of scene04, scene05 and the pillar close-ups,
built on svgkit.

Everything returns SVG markup as strings; coordinates are stage units.
"""
import math

import svgkit

OUT1 = "#2a1a0e"
OUT2 = "#1d140c"
PREC = 1  # decimals written; foliage generators may lower it to keep files small


def f(v):
    return svgkit.num(v, PREC)


def pts(seq):
    return svgkit.pts(seq, f)


def poly(seq, **attrs):
    return "<polygon points=\"%s\"%s/>" % (pts(seq), _attrs(attrs))


def path(d, **attrs):
    return "<path d=\"%s\"%s/>" % (d, _attrs(attrs))


def _attrs(attrs):
    out = []
    for k, v in attrs.items():
        k = k.rstrip("_").replace("_", "-")
        out.append(" %s=\"%s\"" % (k, v))
    return "".join(out)


def bar_strip():
    """The dark strip under the inventory bar (gradient "strip") and its edge line."""
    return (svgkit.bar_rect("url(#strip)")
            + '<path d="M%d 0V%d" stroke="#0f0b08" stroke-width="2"/>' % (svgkit.BAR_X, svgkit.STAGE_H))


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    """Mix two #rrggbb colours."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(lerp(a[i], b[i], t))) for i in range(3))


def leaf_path(x, y, ang, length, width, curl=0.0):
    """A pointed leaf from its stem (x, y) in direction ang (degrees, 0 = right, 90 = down)."""
    return svgkit.leaf_d(x, y, length, width, ang, curl, svgkit.RUIN_LEAF, f)


def rib_path(x, y, ang, length, curl=0.0):
    return svgkit.rib_d(x, y, length, ang, curl, mid=(0.45, 0.3), tip=(0.8, 0.7), fmt=f)


def leaf(x, y, ang, length, width, fill, curl=0.0, stroke=None, sw=1.2, rib=None, fo=None):
    d = leaf_path(x, y, ang, length, width, curl)
    s = "<path d=\"%s\" fill=\"%s\"" % (d, fill)
    if fo is not None:
        s += " fill-opacity=\"%s\"" % fo
    if stroke:
        s += " stroke=\"%s\" stroke-width=\"%s\" stroke-linejoin=\"round\"" % (stroke, sw)
    s += "/>"
    if rib:
        s += "<path d=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"0.9\" stroke-opacity=\"0.6\"/>" % (
            rib_path(x, y, ang, length, curl), rib)
    return s


def blob(cx, cy, r, rng, n=None, jitter=0.18):
    """A soft irregular round shape (canopy puff, moss patch) as a smooth closed path."""
    if n is None:
        n = 6 if r < 14 else 9
    return svgkit.blob(rng, cx, cy, r, r * 0.85, n, jitter, tension=1.2, fmt=f)


# k is the share of the neighbours' chord each control point takes (a sixth is the classic)
def smooth_closed(P, k=0.2):
    return svgkit.smooth_closed(P, k * 6, f)


def smooth_open(P, k=0.2):
    return svgkit.smooth_open(P, k * 6, f)


def canopy(rng, x0, x1, ybase, height, fill, rim=None, puffs=14, rmin=22, rmax=48):
    """A band of tree crowns: overlapping puffs above ybase, filled solid down to ybase+40."""
    out = []
    body = "M%s %s" % (f(x0), f(ybase + 60))
    xs = sorted(rng.uniform(x0, x1) for _ in range(puffs))
    out_p = []
    for x in xs:
        r = rng.uniform(rmin, rmax)
        y = ybase - rng.uniform(0, height)
        out_p.append(blob(x, y, r, rng))
    out.append("<path d=\"M%s %sL%s %sL%s %sL%s %sZ%s\" fill=\"%s\"/>" % (
        f(x0), f(ybase), f(x1), f(ybase), f(x1), f(ybase + 80), f(x0), f(ybase + 80), "".join(out_p), fill))
    if rim:
        # light catches the upper-left of each puff
        for p in out_p[::2]:
            pass
    return "".join(out)


def vine(rng, P, leafcol, stemcol="#24402a", lw=2.2, every=14, lsize=(9, 15), out=OUT1, side_bias=0.0):
    """A hanging vine along polyline P with leaves at intervals."""
    s = "<path d=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"%s\" stroke-linecap=\"round\"/>" % (
        smooth_open(P), stemcol, lw)
    # walk the polyline
    segs = []
    for i in range(len(P) - 1):
        segs.append((P[i], P[i + 1]))
    acc = rng.uniform(0, every)
    by = {}
    for (a, b) in segs:
        L = math.hypot(b[0] - a[0], b[1] - a[1])
        t = acc
        while t < L:
            x = lerp(a[0], b[0], t / L)
            y = lerp(a[1], b[1], t / L)
            base = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
            side = rng.choice([-1, 1]) if side_bias == 0 else (1 if rng.random() < 0.5 + side_bias else -1)
            ang = base + side * rng.uniform(40, 75)
            ln = rng.uniform(*lsize)
            col = rng.choice(leafcol)
            by.setdefault(col, []).append(leaf_path(x, y, ang, ln, ln * 0.38, side * 0.12))
            t += every * rng.uniform(0.7, 1.3)
        acc = t - L
    for col, ds in by.items():
        s += "<path d=\"%s\" fill=\"%s\" stroke=\"%s\" stroke-width=\"1\" stroke-linejoin=\"round\"/>" % ("".join(ds), col, out)
    return s


def feather(bx, by, tx, ty, w, fill, stroke=OUT1, sw=1.5):
    """A feather from its quill base to a rounded tip."""
    L = math.hypot(tx - bx, ty - by)
    ux, uy = (tx - bx) / L, (ty - by) / L
    nx, ny = -uy, ux
    a = (bx + nx * w * 0.45, by + ny * w * 0.45)
    b = (bx + ux * (L - w) + nx * w, by + uy * (L - w) + ny * w)
    c = (bx + ux * (L - w) - nx * w, by + uy * (L - w) - ny * w)
    d = (bx - nx * w * 0.45, by - ny * w * 0.45)
    return "<path d=\"M%s %sL%s %sQ%s %s %s %sA%s %s 0 0 0 %s %sQ%s %s %s %sZ\" fill=\"%s\" stroke=\"%s\" stroke-width=\"%s\" stroke-linejoin=\"round\"/>" % (
        f(bx), f(by), f(a[0]), f(a[1]), f(bx + ux * L * 0.5 + nx * w * 1.05), f(by + uy * L * 0.5 + ny * w * 1.05),
        f(b[0]), f(b[1]), f(w), f(w), f(c[0]), f(c[1]),
        f(bx + ux * L * 0.5 - nx * w * 1.05), f(by + uy * L * 0.5 - ny * w * 1.05), f(d[0]), f(d[1]),
        fill, stroke, sw)


def fern(rng, x, y, ang, length, col, out=OUT1, n=9, lw=1.6):
    """A fern frond: a curved stem with paired leaflets (leaflets unoutlined, in one path)."""
    a = math.radians(ang)
    s = ""
    P = []
    for i in range(n + 1):
        t = i / n
        aa = a + 0.5 * t * t * (1 if math.cos(a) >= 0 else -1)
        P.append((x + math.cos(a) * length * t + math.cos(aa) * 0,
                  y + math.sin(a) * length * t + length * 0.25 * t * t))
    s += "<path d=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"%s\" stroke-linecap=\"round\"/>" % (
        smooth_open(P), out, lw + 1.2)
    s += "<path d=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"%s\" stroke-linecap=\"round\"/>" % (
        smooth_open(P), col, lw)
    ds = []
    for i in range(1, n):
        px, py = P[i]
        qx, qy = P[i + 1]
        base = math.degrees(math.atan2(qy - py, qx - px))
        ln = length * 0.32 * (1 - i / (n + 2))
        for side in (-1, 1):
            ds.append(leaf_path(px, py, base + side * 60, ln, ln * 0.3, side * 0.1))
    s += "<path d=\"%s\" fill=\"%s\" stroke=\"%s\" stroke-width=\"0.9\" stroke-linejoin=\"round\"/>" % ("".join(ds), col, out)
    return s


def rand_blocks(rng, x0, y0, x1, y1, course, wmin, wmax):
    """Rows of wall blocks (running bond) as a list of (x, y, w, h)."""
    out = []
    y = y0
    row = 0
    while y < y1 - 0.5:
        h = min(course, y1 - y)
        x = x0 - (rng.uniform(0.2, 0.8) * wmin if row % 2 else 0)
        while x < x1 - 0.5:
            w = rng.uniform(wmin, wmax)
            xa, xb = max(x, x0), min(x + w, x1)
            if xb - xa > 2:
                out.append((xa, y, xb - xa, h))
            x += w
        y += h
        row += 1
    return out


class LeafBatch:
    """Collects leaves by colour so that each colour becomes one path element."""

    def __init__(self, stroke=OUT1, sw=1.4, rib=None):
        self.by = {}
        self.ribs = []
        self.stroke, self.sw, self.rib = stroke, sw, rib

    def add(self, x, y, ang, length, width, fill, curl=0.0):
        self.by.setdefault(fill, []).append(leaf_path(x, y, ang, length, width, curl))
        if self.rib:
            self.ribs.append(rib_path(x, y, ang, length, curl))

    def svg(self):
        out = []
        for fill, ds in self.by.items():
            st = ""
            if self.stroke:
                st = " stroke=\"%s\" stroke-width=\"%s\" stroke-linejoin=\"round\"" % (self.stroke, self.sw)
            out.append("<path d=\"%s\" fill=\"%s\"%s/>" % ("".join(ds), fill, st))
        if self.ribs:
            out.append("<path d=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"0.9\" stroke-opacity=\"0.6\"/>" % (
                "".join(self.ribs), self.rib))
        return "".join(out)
