"""The SVG kit every art script draws with (python3 stdlib only): the number format, points,
smooth curves, blobs and leaves, a document with layers, tap areas with their overlap check, the
strip under the inventory bar and the writer. The style kits (forest_scenes_kit, ruin_kit,
puzzle_kit, paint_s06_s12) build their looks on these.

Coordinates are stage units (960 x 540). Scripts write below the folder named by the
environment variable ARTGEN_OUT (the repository's assets/ when it is unset), so the whole set can
be run into a scratch folder and compared with what is committed."""

import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

STAGE_W, STAGE_H = 960, 540


def _bar_x():
    # The game places its inventory bar from the same line, so art and bar never drift apart.
    header = os.path.join(ROOT, "src", "game", "interaction", "bar_strip.hpp")
    with open(header) as fh:
        m = re.search(r"kInventoryBarX\s*=\s*(\d+)\s*;", fh.read())
    if not m:
        raise RuntimeError("no kInventoryBarX in " + header)
    return int(m.group(1))


BAR_X = _bar_x()
BAR_W = STAGE_W - BAR_X
PLAY_W = BAR_X


# ------------------------------------------------------------------ numbers and points

def num(v, places=1, whole_from=None):
    """A number with at most `places` decimals, trailing zeros cut, never "-0". Values at least
    `whole_from` in size are written in whole units (large shapes need no tenths)."""
    if whole_from is not None and abs(v) >= whole_from:
        places = 0
    s = "%.*f" % (places, v)
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def whole(v):
    return num(v, 0)


def pts(seq, fmt=num):
    return " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in seq)


# ------------------------------------------------------------------ curves and shapes

def _controls(p0, p1, p2, p3, tension):
    # Catmull-Rom through p1..p2 as one cubic: each control point goes a sixth of the chord
    # between the neighbours, scaled by the tension.
    c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
    c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
    return c1, c2


def _cubic(c1, c2, p2, fmt):
    return "C%s %s %s %s %s %s" % (fmt(c1[0]), fmt(c1[1]), fmt(c2[0]), fmt(c2[1]), fmt(p2[0]), fmt(p2[1]))


def smooth_closed(p, tension=1.0, fmt=num):
    """A smooth closed path through the points."""
    n = len(p)
    d = "M%s %s" % (fmt(p[0][0]), fmt(p[0][1]))
    for i in range(n):
        c1, c2 = _controls(p[i - 1], p[i], p[(i + 1) % n], p[(i + 2) % n], tension)
        d += _cubic(c1, c2, p[(i + 1) % n], fmt)
    return d + "Z"


def smooth_open(p, tension=1.0, fmt=num):
    """A smooth open path through the points; the ends have no tangent of their own."""
    n = len(p)
    d = "M%s %s" % (fmt(p[0][0]), fmt(p[0][1]))
    for i in range(n - 1):
        c1, c2 = _controls(p[max(i - 1, 0)], p[i], p[i + 1], p[min(i + 2, n - 1)], tension)
        d += _cubic(c1, c2, p[i + 1], fmt)
    return d


def blob_points(rng, cx, cy, rx, ry, n, jitter, rot=0.0):
    """n points round an ellipse, each radius jittered by up to +-jitter (one rng draw each)."""
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n + rot
        r = 1 + rng.uniform(-jitter, jitter)
        out.append((cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r))
    return out


def blob(rng, cx, cy, rx, ry, n=9, jitter=0.18, rot=0.0, tension=1.0, fmt=num):
    """A soft irregular closed shape (bush, rock, canopy puff)."""
    return smooth_closed(blob_points(rng, cx, cy, rx, ry, n, jitter, rot), tension, fmt)


# A leaf's outline: two cubics from the base to the tip and back. The shape names where the
# control points sit: (first control along the leaf, second control along it, width at the
# second control, how much of the bend the second control takes).
FOREST_LEAF = (0.2, 0.7, 0.9, 0.5)
PUZZLE_LEAF = (0.2, 0.72, 0.85, 0.5)
RUIN_LEAF = (0.25, 0.75, 0.9, 0.6)
HALL_LEAF = (0.3, 0.75, 0.8, 0.5)


def leaf_points(x, y, length, width, ang, bend=0.0, shape=FOREST_LEAF):
    """The seven points of a pointed leaf from its base (x, y) towards ang (degrees, 0 = right,
    90 = down); bend moves the tip sideways by that share of the length."""
    at1, at2, w2, b2 = shape
    a = math.radians(ang)
    dx, dy = math.cos(a), math.sin(a)
    px, py = -dy, dx
    tip = (x + dx * length + px * bend * length, y + dy * length + py * bend * length)
    c1 = (x + dx * length * at1 + px * width, y + dy * length * at1 + py * width)
    c2 = (x + dx * length * at2 + px * width * w2 + px * bend * length * b2,
          y + dy * length * at2 + py * width * w2 + py * bend * length * b2)
    c3 = (x + dx * length * at2 - px * width * w2 + px * bend * length * b2,
          y + dy * length * at2 - py * width * w2 + py * bend * length * b2)
    c4 = (x + dx * length * at1 - px * width, y + dy * length * at1 - py * width)
    return [(x, y), c1, c2, tip, c3, c4, (x, y)]


def leaf_d(x, y, length, width, ang, bend=0.0, shape=FOREST_LEAF, fmt=num):
    p = [c for q in leaf_points(x, y, length, width, ang, bend, shape) for c in q]
    return "M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % tuple(fmt(v) for v in p)


def rib_d(x, y, length, ang, bend=0.0, mid=(0.5, 0.3), tip=(0.92, 0.9), fmt=num):
    """A leaf's middle vein: one quadratic from the base, bowing with the bend. mid and tip say
    how far along the leaf and how much of the bend each point takes."""
    a = math.radians(ang)
    dx, dy = math.cos(a), math.sin(a)
    px, py = -dy, dx
    mx = x + dx * length * mid[0] + px * bend * length * mid[1]
    my = y + dy * length * mid[0] + py * bend * length * mid[1]
    tx = x + dx * length * tip[0] + px * bend * length * tip[1]
    ty = y + dy * length * tip[0] + py * bend * length * tip[1]
    return "M%s %sQ%s %s %s %s" % tuple(fmt(v) for v in (x, y, mx, my, tx, ty))


# ------------------------------------------------------------------ the document

SVG_OPEN = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">' % (
    STAGE_W, STAGE_H, STAGE_W, STAGE_H)


def stop(offset, colour, opacity=None, fmt=num):
    if opacity is None:
        return '<stop offset="%s" stop-color="%s"/>' % (fmt(offset), colour)
    return '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(offset), colour, fmt(opacity))


class Doc:
    """One stage-sized SVG: defs, then the body in drawing order. A layer is a run of drawing
    wrapped in one group; layers that only paint never take taps."""

    def __init__(self, title=None, comment=None, inline_defs=False):
        self.title = title
        self.comment = comment
        self.inline_defs = inline_defs
        self.defs = []
        self.body = []
        self.ids = set()

    def add(self, s):
        self.body.append(s)

    def d(self, s):
        self.defs.append(s)

    def once(self, gid):
        """True the first time an id is asked for: a shared gradient is defined only once."""
        if gid in self.ids:
            return False
        self.ids.add(gid)
        return True

    def layer(self, parts, attrs=""):
        self.add("<g%s>%s</g>" % (attrs, "".join(parts)))

    def paint_layer(self, parts):
        self.layer(parts, ' pointer-events="none"')

    def text(self):
        out = [SVG_OPEN]
        if self.title:
            out.append("<title>%s</title>" % self.title)
        if self.comment:
            out.append("<!-- %s -->" % self.comment)
        if self.inline_defs:
            out.append("<defs>%s</defs>" % "".join(self.defs))
        else:
            out.append("<defs>")
            out.extend(self.defs)
            out.append("</defs>")
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def write(self, rel):
        return write(rel, self.text())


_OPEN_G = re.compile(r"<g[\s>]")
_SELF_CLOSED_G = re.compile(r"<g[\s][^>]*/>")


def untappable_drawing(doc):
    """Wraps each top-level piece of the body that is not a named instance in a group that never
    takes taps, so painting between a screen's objects never steals one."""
    body, depth = [], 0
    for s in doc.body:
        named = s.lstrip().startswith("<g id=")
        opens = len(_OPEN_G.findall(s)) - len(_SELF_CLOSED_G.findall(s))
        closes = s.count("</g>")
        if depth == 0 and opens == closes and not named:
            s = '<g pointer-events="none">%s</g>' % s
        body.append(s)
        depth += opens - closes
    doc.body = body


# ------------------------------------------------------------------ tap areas

HOTSPOT_FILL = 'fill="#ff00ff" fill-opacity="0.3"'


def hotspot_rect(name, x, y, w, h, fmt=num, placed=False):
    """A rectangular tap area. Most screens stand it at (x, y) with the rect at its origin;
    placed=True draws the rect at (x, y) inside an untransformed instance instead."""
    if placed:
        return '<g id="%s" data-class="HOTSPOT"><rect x="%s" y="%s" width="%s" height="%s" %s/></g>' % (
            name, fmt(x), fmt(y), fmt(w), fmt(h), HOTSPOT_FILL)
    return ('<g id="%s" data-class="HOTSPOT" transform="translate(%s %s)">'
            '<rect x="0" y="0" width="%s" height="%s" %s/></g>' % (name, fmt(x), fmt(y), fmt(w), fmt(h), HOTSPOT_FILL))


def hotspot_poly(name, points, fmt=num):
    """A tap area of any outline, stood at the corner of its bounds."""
    x0 = min(p[0] for p in points)
    y0 = min(p[1] for p in points)
    local = [(px - x0, py - y0) for px, py in points]
    return ('<g id="%s" data-class="HOTSPOT" transform="translate(%s %s)"><polygon points="%s" %s/></g>'
            % (name, fmt(x0), fmt(y0), pts(local, fmt), HOTSPOT_FILL))


class TapAreas:
    """The rectangular tap areas of one screen: each big enough for a finger, none overlapping
    another, all inside the play area (the bar takes the taps right of it)."""

    def __init__(self, min_size=60, fmt=num, placed=True):
        self.min_size, self.fmt, self.placed = min_size, fmt, placed
        self.markup = []
        self.rects = []

    def rect(self, name, x, y, w, h):
        assert w >= self.min_size and h >= self.min_size, name
        self.markup.append(hotspot_rect(name, x, y, w, h, self.fmt, self.placed))
        self.rects.append((name, (x, y, x + w, y + h)))

    def check(self):
        for i, (na, a) in enumerate(self.rects):
            assert a[0] >= 0 and a[2] <= PLAY_W, na
            for nb, b in self.rects[i + 1:]:
                assert a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1], (na, nb)
        return self.markup


# ------------------------------------------------------------------ the bar strip

def bar_rect(fill, width=None, extra=""):
    """A rect down the strip under the inventory bar, from its left edge (the whole strip unless
    width is given)."""
    return '<rect x="%d" y="0" width="%d" height="%d" fill="%s"%s/>' % (
        BAR_X, BAR_W if width is None else width, STAGE_H, fill, extra)


# ------------------------------------------------------------------ the writer

def out_root():
    return os.environ.get("ARTGEN_OUT") or os.path.join(ROOT, "assets")


def write(rel, text):
    """Writes text to rel (such as art/screens/scene01.svg) under the output folder."""
    path = os.path.join(out_root(), rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(text)
    return path
