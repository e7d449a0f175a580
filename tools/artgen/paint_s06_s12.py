"""Painting helpers for the art of scene06..scene12, end, the map and book close-ups and the
water animations (python3 stdlib only), built on svgkit. Coordinates are stage units."""

import math
import os

import svgkit
# the screens take these from here with *
from svgkit import (BAR_X, HALL_LEAF, STAGE_H, STAGE_W, bar_rect, hotspot_rect, pts,  # noqa: F401
                    smooth_closed, smooth_open)

INK = "#2a1a0e"
INK2 = "#1d140c"

f = svgkit.num


class Doc(svgkit.Doc):
    def __init__(self, comment=None):
        super().__init__(comment=comment)

    def lg(self, gid, x1, y1, x2, y2, stops, units="userSpaceOnUse"):
        st = "".join(stop(*s) for s in stops)
        if units == "bbox":
            self.d('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                   % (gid, f(x1), f(y1), f(x2), f(y2), st))
        else:
            self.d('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                   % (gid, f(x1), f(y1), f(x2), f(y2), st))

    def rg(self, gid, cx, cy, r, stops, fx=None, fy=None, units="userSpaceOnUse", transform=None):
        st = "".join(stop(*s) for s in stops)
        extra = ""
        if fx is not None:
            extra = ' fx="%s" fy="%s"' % (f(fx), f(fy))
        if transform:
            extra += ' gradientTransform="%s"' % transform
        if units == "bbox":
            self.d('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                   % (gid, f(cx), f(cy), f(r), extra, st))
        else:
            self.d('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                   % (gid, f(cx), f(cy), f(r), extra, st))

    def render(self, path):
        """path is below assets/, as in assets/art/screens/end.svg."""
        return self.write(os.path.relpath(path, "assets"))


def stop(off, col, op=1.0):
    if op >= 1.0:
        return '<stop offset="%s" stop-color="%s"/>' % (f(off), col)
    return '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(off), col, "%.2f" % op)


def bar_strip(doc):
    """The plain dark stone backdrop under the inventory bar (x 800..960)."""
    doc.lg("barStone", BAR_X, 0, STAGE_W, STAGE_H, [(0, "#1a1410"), (1, "#231a14")])
    doc.add(bar_rect("url(#barStone)"))


def blocks(rng, x0, y0, x1, y1, row_h, w_min, w_max, fills, stroke=INK2, sw=1.6,
           gap=3, rx=3, hi="#e8d3a8", hi_op=0.22, sh_op=0.35, jit=1.5):
    """A wall of cut stone blocks. Returns svg text. fills: list of fill strings."""
    out = []
    hl = []
    sl = []
    y = y0
    row = 0
    while y < y1 - 1:
        h = min(row_h, y1 - y)
        x = x0 - (rng.uniform(0, w_max) if row % 2 else rng.uniform(0, w_min * 0.5))
        while x < x1:
            w = rng.uniform(w_min, w_max)
            bx = max(x, x0)
            bw = min(x + w, x1) - bx
            if bw > 6:
                ax = bx + gap / 2 + rng.uniform(-jit, jit) * 0.3
                ay = y + gap / 2 + rng.uniform(-jit, jit) * 0.3
                aw = bw - gap
                ah = h - gap
                fill = rng.choice(fills)
                out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
                           % (f(ax), f(ay), f(aw), f(ah), f(rx), fill))
                hl.append("M%s %sh%s" % (f(ax + rx), f(ay + 1.2), f(aw - 2 * rx)))
                hl.append("M%s %sv%s" % (f(ax + 1.2), f(ay + rx), f(ah - 2 * rx)))
                sl.append("M%s %sh%s" % (f(ax + rx), f(ay + ah - 1.2), f(aw - 2 * rx)))
            x += w
        y += h
        row += 1
    s = '<g stroke="%s" stroke-width="%s">%s</g>' % (stroke, f(sw), "".join(out))
    s += '<path d="%s" fill="none" stroke="%s" stroke-opacity="%s" stroke-width="1.6" stroke-linecap="round"/>' % ("".join(hl), hi, f(hi_op))
    s += '<path d="%s" fill="none" stroke="#000000" stroke-opacity="%s" stroke-width="2" stroke-linecap="round"/>' % ("".join(sl), f(sh_op))
    return s


def cracks(rng, x0, y0, x1, y1, n, color=INK2, op=0.5):
    d = []
    for _ in range(n):
        x = rng.uniform(x0, x1)
        y = rng.uniform(y0, y1)
        seg = "M%s %s" % (f(x), f(y))
        for _ in range(rng.randint(2, 4)):
            x += rng.uniform(-14, 14)
            y += rng.uniform(4, 16)
            seg += "L%s %s" % (f(x), f(y))
        d.append(seg)
    return '<path d="%s" fill="none" stroke="%s" stroke-opacity="%s" stroke-width="1.4" stroke-linecap="round" stroke-linejoin="round"/>' % ("".join(d), color, f(op))


def leaf(cx, cy, length, width, angle, fill, stroke=INK, sw=1.5, vein="#0f3b3a", vein_op=0.5):
    """A pointed leaf whose base is at (cx, cy), pointing at angle (degrees)."""
    # drawn along +x at the origin, its first side towards -y
    d = svgkit.leaf_d(0, 0, length, -width, 0, shape=HALL_LEAF)
    v = "M0 0L%s 0" % f(length * 0.92)
    return ('<g transform="translate(%s %s) rotate(%s)"><path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
            '<path d="%s" stroke="%s" stroke-opacity="%s" stroke-width="1.2" fill="none"/></g>'
            % (f(cx), f(cy), f(angle), d, fill, stroke, f(sw), v, vein, f(vein_op)))


def frond(x, y, length, angle, n, fill, rng, stroke=INK, leaf_len=None, droop=0.35):
    """A palm/fern frond: a curved stem with leaflets on both sides."""
    out = []
    a = math.radians(angle)
    pts_ = []
    for i in range(n + 1):
        t = i / n
        ang = a + droop * t * t * (1 if math.cos(a) >= 0 else -1)
        px = x + math.cos(ang) * length * t
        py = y + math.sin(ang) * length * t + droop * 60 * t * t
        pts_.append((px, py))
    d = "M%s %s" % (f(pts_[0][0]), f(pts_[0][1]))
    for p in pts_[1:]:
        d += "L%s %s" % (f(p[0]), f(p[1]))
    ll = leaf_len or length * 0.35
    for i in range(1, n):
        px, py = pts_[i]
        qx, qy = pts_[i + 1]
        base = math.degrees(math.atan2(qy - py, qx - px))
        sz = ll * (1 - 0.6 * i / n)
        out.append(leaf(px, py, sz, sz * 0.22, base - 55 + rng.uniform(-8, 8), fill, stroke, 1.2))
        out.append(leaf(px, py, sz, sz * 0.22, base + 55 + rng.uniform(-8, 8), fill, stroke, 1.2))
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="2.2" stroke-linecap="round"/>' % (d, stroke)
            + "".join(out))


def star_path(cx, cy, r1, r2, n=5, rot=-90):
    p = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in p) + "Z"


def blob(rng, cx, cy, rx, ry, n=10, j=0.18):
    """A closed smooth irregular shape (bush, rock)."""
    return svgkit.blob(rng, cx, cy, rx, ry, n, j)


def flame(cx, cy, s, doc_prefix="fl"):
    """A torch flame standing on (cx, cy), height about 40*s. Needs gradients flameOuter/flameInner."""
    outer = ("M0 0C-12 -4 -14 -18 -8 -28C-5 -34 -2 -38 0 -46C3 -37 9 -32 11 -24C14 -14 10 -3 0 0Z")
    inner = ("M0 -2C-6 -4 -7 -12 -4 -18C-2 -22 0 -26 1 -30C3 -24 6 -20 6 -14C7 -8 5 -3 0 -2Z")
    return ('<g transform="translate(%s %s) scale(%s)"><path d="%s" fill="url(#flameOuter)" stroke="#7a2e0e" stroke-width="1.2"/>'
            '<path d="%s" fill="url(#flameInner)"/></g>' % (f(cx), f(cy), f(s), outer, inner))


def flame_defs(doc):
    doc.lg("flameOuter", 0, 1, 0, 0, [(0, "#c0392b"), (0.45, "#f28c28"), (1, "#f2b441")], units="bbox")
    doc.lg("flameInner", 0, 1, 0, 0, [(0, "#fff3c4"), (1, "#ffd98a")], units="bbox")


def glow(doc, gid, cx, cy, r, col="#f2b441", op=0.45):
    doc.rg(gid, cx, cy, r, [(0, col, op), (0.35, col, op * 0.45), (1, col, 0)])
    return '<circle cx="%s" cy="%s" r="%s" fill="url(#%s)"/>' % (f(cx), f(cy), f(r), gid)


def emblem_defs(doc):
    doc.lg("embStone", 0, 0, 1, 1, [(0, "#d8c49a"), (0.5, "#a08c68"), (1, "#5a4d3c")], units="bbox")
    doc.lg("embRim", 0, 0, 1, 1, [(0, "#5a4d3c"), (1, "#e8d3a8")], units="bbox")
    doc.lg("embGold", 0, 0, 1, 1, [(0, "#fff0c0"), (0.45, "#f2b441"), (1, "#8a5a1e")], units="bbox")


def button_emblem(kind, cx, cy, r):
    """A round carved stone button with its design (wave, sun, leaf, moon, star), gold inlay.
    The same five designs are meant for the button puzzle."""
    k = r / 34.0
    s = '<g transform="translate(%s %s) scale(%s)">' % (f(cx), f(cy), "%.3f" % k)
    s += '<circle r="37" fill="#1d140c" fill-opacity="0.45" transform="translate(3 4)"/>'
    s += '<circle r="36" fill="url(#embRim)" stroke="#2a1a0e" stroke-width="2.5"/>'
    s += '<circle r="30" fill="url(#embStone)" stroke="#2a1a0e" stroke-width="2"/>'
    s += '<path d="M-22 -14A28 28 0 0 1 14 -24" fill="none" stroke="#fff6d8" stroke-opacity="0.55" stroke-width="2.5" stroke-linecap="round"/>'
    st = 'fill="url(#embGold)" stroke="#2a1a0e" stroke-width="2.2" stroke-linejoin="round"'
    if kind == "wave":
        for y in (-8, 6):
            s += '<path d="M-20 %sc5 -8 10 -8 13 0s8 8 13 0 10 -8 14 0" fill="none" stroke="#2a1a0e" stroke-width="7" stroke-linecap="round"/>' % (y + 1)
            s += '<path d="M-20 %sc5 -8 10 -8 13 0s8 8 13 0 10 -8 14 0" fill="none" stroke="#f2b441" stroke-width="3.5" stroke-linecap="round"/>' % (y + 1)
    elif kind == "sun":
        rays = ""
        for i in range(8):
            a = math.radians(i * 45)
            rays += "M%s %sL%s %s" % (f(13 * math.cos(a)), f(13 * math.sin(a)), f(22 * math.cos(a)), f(22 * math.sin(a)))
        s += '<path d="%s" stroke="#2a1a0e" stroke-width="7" stroke-linecap="round"/><path d="%s" stroke="#f2b441" stroke-width="3.5" stroke-linecap="round"/>' % (rays, rays)
        s += '<circle r="10" %s/>' % st
    elif kind == "leaf":
        s += '<path d="M-16 16C-18 -4 -4 -18 18 -18C18 4 4 18 -16 16Z" %s/>' % st
        s += '<path d="M-16 16L10 -10M-6 6l-2 -9M2 -2l-1 -8M-6 6l9 1M2 -2l8 1" fill="none" stroke="#2a1a0e" stroke-width="1.8" stroke-linecap="round"/>'
    elif kind == "moon":
        s += '<path d="M6 -20A21 21 0 1 0 6 20A16 16 0 1 1 6 -20Z" %s/>' % st
    elif kind == "star":
        s += '<path d="%s" %s/>' % (star_path(0, 1, 21, 8.5), st)
    s += '</g>'
    return s
