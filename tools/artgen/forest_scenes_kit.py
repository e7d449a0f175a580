"""Shared drawing helpers for the jungle screens scene01, scene02, scene03 and their close-ups.

Every function returns SVG markup as a string, built on svgkit. Numbers are rounded to one
decimal so the files stay small. Randomness always comes from a seeded random.Random passed
in, so the generated art is the same on every run.
"""
import math

import svgkit

OUTLINE = "#2a1a0e"
OUTLINE_DARK = "#1d140c"


n = svgkit.num      # one decimal
ni = svgkit.whole   # whole units, for small repetitive shapes


def pts(points):
    return svgkit.pts(points)


def document(title, defs):
    """A jungle screen: its defs one to a line, a blank line, then the body added line by line."""
    doc = svgkit.Doc(title=title)
    doc.defs = [defs]
    doc.add("")
    return doc


def bar_strip():
    """The plain dark stone backdrop behind the inventory bar, with a shadow along its edge."""
    return (svgkit.bar_rect("url(#barStone)") + "\n"
            + svgkit.bar_rect("#0e0a07", 3, ' fill-opacity="0.8"') + "\n")


BAR_GRADIENT = (
    '<linearGradient id="barStone" x1="0" y1="0" x2="0.3" y2="1">'
    '<stop offset="0" stop-color="#231a14"/><stop offset="1" stop-color="#1a1410"/>'
    "</linearGradient>"
)


def lin(id_, stops, x1=0, y1=0, x2=0, y2=1, extra=""):
    s = "".join(
        f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
        for o, c, a in stops
    )
    return f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{extra}>{s}</linearGradient>'


def rad(id_, stops, cx=0.5, cy=0.5, r=0.5, extra=""):
    s = "".join(
        f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
        for o, c, a in stops
    )
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}"{extra}>{s}</radialGradient>'


# ---------------------------------------------------------------- foliage

def leaf_d(x, y, length, width, ang, bend=0.0, fine=False):
    """A pointed leaf from base (x, y) towards angle ang (degrees, 0 = right, 90 = down)."""
    # small leaflets: whole units are fine and keep the files small
    fmt = ni if length < 26 and width < 8 and not fine else n
    return svgkit.leaf_d(x, y, length, width, ang, bend, svgkit.FOREST_LEAF, fmt)


def rib_d(x, y, length, ang, bend=0.0):
    return svgkit.rib_d(x, y, length, ang, bend, mid=(0.5, 0.3), tip=(0.92, 0.9))


def frond_d(x, y, length, ang, curl, leaflets, leaf_len, leaf_w, spread=58, rng=None):
    """A fern or palm frond: a curving stem with paired leaflets. Returns (stem_d, leaves_d)."""
    stem = [(x, y)]
    a = ang
    step = length / leaflets
    cx, cy = x, y
    leaves = []
    for i in range(leaflets):
        a += curl
        r = math.radians(a)
        cx += math.cos(r) * step
        cy += math.sin(r) * step
        stem.append((cx, cy))
        t = i / max(1, leaflets - 1)
        ll = leaf_len * (1.0 - 0.75 * t) * (0.85 + 0.3 * (rng.random() if rng else 0.5))
        lw = leaf_w * (1.0 - 0.6 * t)
        for side in (-1, 1):
            la = a + side * spread
            leaves.append(leaf_d(cx, cy, ll, lw, la, bend=side * 0.08))
    sd = "M" + " L".join(f"{n(px)} {n(py)}" for px, py in stem)
    return sd, "".join(leaves)


def blade_d(x, y, h, lean, w=2.2):
    """A grass blade from (x, y) upwards, leaning by lean (fraction of h)."""
    tx, ty = x + lean * h, y - h
    mx, my = x + lean * h * 0.3, y - h * 0.55
    return (f"M{n(x - w)} {ni(y)}Q{ni(mx - w * 0.4)} {ni(my)} {ni(tx)} {ni(ty)}"
            f"Q{ni(mx + w * 0.4)} {ni(my)} {n(x + w)} {ni(y)}Z")


def grass_d(rng, x, y, h, count, spread, lean=0.35, w=2.2):
    d = []
    for _ in range(count):
        bx = x + rng.uniform(-spread, spread)
        bh = h * rng.uniform(0.55, 1.1)
        bl = rng.uniform(-lean, lean) + (bx - x) / max(1, spread) * lean * 0.8
        d.append(blade_d(bx, y + rng.uniform(-2, 2), bh, bl, w * rng.uniform(0.7, 1.2)))
    return "".join(d)


def circle_d(cx, cy, r):
    if r >= 6:
        r = round(r)
        return f"M{ni(cx - r)} {ni(cy)}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0Z"
    return (f"M{n(cx - r)} {n(cy)}a{n(r)} {n(r)} 0 1 0 {n(2 * r)} 0"
            f"a{n(r)} {n(r)} 0 1 0 {n(-2 * r)} 0Z")


def ellipse_d(cx, cy, rx, ry):
    return (f"M{n(cx - rx)} {n(cy)}a{n(rx)} {n(ry)} 0 1 0 {n(2 * rx)} 0"
            f"a{n(rx)} {n(ry)} 0 1 0 {n(-2 * rx)} 0Z")


def blob_d(rng, cx, cy, rx, ry, count, rmin, rmax):
    """A cloud of circles inside an ellipse: a tree crown or a bush, as one path."""
    d = []
    for _ in range(count):
        a = rng.uniform(0, math.tau)
        rr = math.sqrt(rng.random())
        px = cx + math.cos(a) * rx * rr
        py = cy + math.sin(a) * ry * rr
        d.append(circle_d(px, py, rng.uniform(rmin, rmax)))
    return "".join(d)


def crown(rng, cx, cy, rx, ry, dark, mid, light, count=14, rscale=1.0, light_op=0.9):
    """A tree crown: dark mass, mid mass shifted up-left, small light clusters top-left."""
    r0 = min(rx, ry)
    out = [f'<path d="{blob_d(rng, cx, cy, rx, ry, count, r0 * 0.35 * rscale, r0 * 0.6 * rscale)}" fill="{dark}"/>']
    out.append(f'<path d="{blob_d(rng, cx - rx * 0.12, cy - ry * 0.14, rx * 0.8, ry * 0.72, count, r0 * 0.28 * rscale, r0 * 0.5 * rscale)}" fill="{mid}"/>')
    out.append(f'<path d="{blob_d(rng, cx - rx * 0.3, cy - ry * 0.35, rx * 0.45, ry * 0.4, max(4, count // 2), r0 * 0.15 * rscale, r0 * 0.3 * rscale)}" fill="{light}" fill-opacity="{light_op}"/>')
    return "\n".join(out)


def vine_d(rng, x, y, length, sway, leaves_every=14, leaf_len=14, leaf_w=6):
    """A hanging vine from (x, y) downwards. Returns (stem_d, leaves_d)."""
    steps = max(2, int(length / 10))
    p = []
    for i in range(steps + 1):
        t = i / steps
        p.append((x + math.sin(t * 3.1 + sway) * 10 * t + sway * 12 * t * t, y + t * length))
    sd = "M" + " L".join(f"{n(a)} {n(b)}" for a, b in p)
    leaves = []
    dist = 0
    for i in range(1, len(p)):
        dist += 10
        if dist >= leaves_every:
            dist = 0
            side = rng.choice((-1, 1))
            ang = 90 + side * rng.uniform(35, 70)
            leaves.append(leaf_d(p[i][0], p[i][1], leaf_len * rng.uniform(0.7, 1.2), leaf_w, ang, bend=side * 0.1))
    return sd, "".join(leaves)


def big_leaf(x, y, length, width, ang, fill, rib="#0a1f1b", stroke=None, sw=0, bend=0.0, rib_op=0.6):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return (f'<path d="{leaf_d(x, y, length, width, ang, bend)}" fill="{fill}"{s}/>'
            f'<path d="{rib_d(x, y, length, ang, bend)}" fill="none" stroke="{rib}" stroke-width="1.6" stroke-opacity="{rib_op}"/>')


def light_shafts(shafts, grad="url(#shaft)"):
    """Sun shafts from the upper left: list of (x_top, width_top, x_bottom, width_bottom, y_bottom)."""
    out = []
    for xt, wt, xb, wb, yb in shafts:
        out.append(f'<polygon points="{pts([(xt, -5), (xt + wt, -5), (xb + wb, yb), (xb, yb)])}" fill="{grad}"/>')
    return "\n".join(out)


def hotspot_rect(name, x, y, w, h):
    return svgkit.hotspot_rect(name, x, y, w, h) + "\n"


def hotspot_poly(name, points):
    return svgkit.hotspot_poly(name, points) + "\n"


def flagstones(rng, rows, vp, x_range_fn, keep_fn, shades, gap="#2f4a2a"):
    """Perspective flagstone pavement.

    rows: list of y boundaries (top to bottom); vp: vanishing point (x, y);
    x_range_fn(y) -> (x_left, x_right) of the paved area at height y;
    keep_fn(cx, cy) -> bool: whether a stone at that centre is kept.
    Returns SVG of stones (with light top-left edges) over nothing (the gap colour is the ground).
    """
    out_fill = {s: [] for s in shades}
    hl = []
    sh = []
    moss = []
    lit = []
    cracks = []
    for ri in range(len(rows) - 1):
        y0, y1 = rows[ri], rows[ri + 1]
        ym = (y0 + y1) / 2
        xl, xr = x_range_fn(ym)
        # stone width grows with depth (closer = wider)
        w = 30 + (ym - vp[1]) * 0.55
        x = xl - rng.uniform(0, w * 0.6)
        while x < xr:
            ww = w * rng.uniform(0.7, 1.3)
            xa, xb = x, x + ww
            x = xb
            cx = (xa + xb) / 2
            if not keep_fn(cx, ym):
                continue

            # project the vertical joints towards the vanishing point
            def jx(xx, yy):
                return vp[0] + (xx - vp[0]) * (yy - vp[1]) / (ym - vp[1])

            g = 1.6 + (ym - vp[1]) * 0.012
            j = lambda: rng.uniform(-1.5, 1.5)
            p = [(jx(xa, y0) + g + j(), y0 + g * 0.6 + j() * 0.4),
                 (jx(xb, y0) - g + j(), y0 + g * 0.6 + j() * 0.4),
                 (jx(xb, y1) - g + j(), y1 - g * 0.6 + j() * 0.4),
                 (jx(xa, y1) + g + j(), y1 - g * 0.6 + j() * 0.4)]
            # chip a corner sometimes
            if rng.random() < 0.35:
                k = rng.randrange(4)
                q = p[(k + 1) % 4]
                c = p[k]
                p.insert(k + 1, (c[0] + (q[0] - c[0]) * 0.25, c[1] + (q[1] - c[1]) * 0.25 + 2))
                p[k] = (c[0] + (p[k - 1][0] - c[0]) * 0.2, c[1] + (p[k - 1][1] - c[1]) * 0.2)
            shade = rng.choice(shades)
            out_fill[shade].append("M" + " L".join(f"{n(a)} {n(b)}" for a, b in p) + "Z")
            hl.append(f"M{n(p[-1][0])} {n(p[-1][1])}L{n(p[0][0])} {n(p[0][1])}L{n(p[1][0])} {n(p[1][1])}")
            sh.append(f"M{n(p[1][0])} {n(p[1][1])}" + "".join(f"L{n(a)} {n(b)}" for a, b in p[2:]))
            lit.append(f"M{n(p[0][0])} {n(p[0][1])}L{n(p[1][0])} {n(p[1][1])}L{n(p[-1][0])} {n(p[-1][1])}Z")
            if rng.random() < 0.3:
                t0 = rng.uniform(0.2, 0.8)
                sx = p[0][0] + (p[1][0] - p[0][0]) * t0
                sy = p[0][1] + (p[1][1] - p[0][1]) * t0
                ey = y1 - (y1 - y0) * rng.uniform(0.1, 0.5)
                cracks.append(f"M{n(sx)} {n(sy)}l{n(rng.uniform(-6, 6))} {n((ey - sy) * 0.5)}l{n(rng.uniform(-8, 8))} {n((ey - sy) * 0.5)}")
            if rng.random() < 0.45:
                mx = rng.uniform(min(a for a, _ in p) + 4, max(a for a, _ in p) - 4)
                my = rng.uniform(y0 + 3, y1 - 3)
                k = (ym - vp[1]) / 200
                moss.append(blob_d(rng, mx, my, 8 * k, 2.5 * k, 4, 2.5 * k, 5 * k))
    out = []
    for s, ds in out_fill.items():
        if ds:
            out.append(f'<path d="{"".join(ds)}" fill="{s}"/>')
    out.append(f'<path d="{"".join(lit)}" fill="#fff2cc" fill-opacity="0.14"/>')
    out.append(f'<path d="{"".join(cracks)}" fill="none" stroke="#4a3e2c" stroke-width="1.1" stroke-opacity="0.7"/>')
    out.append(f'<path d="{"".join(sh)}" fill="none" stroke="#3a3020" stroke-width="1.6" stroke-opacity="0.7" stroke-linejoin="round"/>')
    out.append(f'<path d="{"".join(hl)}" fill="none" stroke="#e4d3a6" stroke-width="1.2" stroke-opacity="0.55" stroke-linejoin="round"/>')
    out.append(f'<path d="{"".join(moss)}" fill="#6f9e4a" fill-opacity="0.55"/>')
    return "\n".join(out)


def flower(cx, cy, r, petals, fill, centre, rot=0.0, stroke="#5a2a14"):
    """A small flat flower: petals radiating from the centre."""
    d = "".join(leaf_d(cx, cy, r, r * 0.42, rot + i * 360 / petals, fine=True) for i in range(petals))
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="0.8" stroke-opacity="0.7"/>'
            f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r * 0.28)}" fill="{centre}"/>')


def broadleaf_plant(rng, x, y, size, angles, dark="#1f6b55", light="#3f8f5f", rim="#a4d080"):
    """A cluster of broad leaves on short stalks growing from (x, y)."""
    out = []
    for i, ang in enumerate(angles):
        L = size * rng.uniform(0.75, 1.05)
        W = L * 0.42
        a = math.radians(ang)
        bx, by = x + math.cos(a) * size * 0.25, y + math.sin(a) * size * 0.25
        col = dark if i % 2 == 0 else light
        out.append(f'<path d="M{n(x)} {n(y)}L{n(bx)} {n(by)}" stroke="#1d3f2a" stroke-width="2.2"/>')
        out.append(f'<path d="{leaf_d(bx, by, L, W, ang, bend=rng.uniform(-0.1, 0.1))}" fill="{col}" stroke="#0f2a20" stroke-width="1.6" stroke-linejoin="round"/>')
        out.append(f'<path d="{rib_d(bx, by, L, ang)}" fill="none" stroke="{rim}" stroke-width="1.3" stroke-opacity="0.55"/>')
    return "\n".join(out)


# ---------------------------------------------------------------- the numeral script
# Ten glyphs, each on one vertical stem (WORLD.md). Drawn around the origin, about 50 x 70.
STEM_X = -8


def glyph_shapes(digit):
    """Returns (stroke_d, fill_d) of a digit's glyph: the carved lines and the carved solid parts."""
    digit %= 10
    if digit == 0:
        return "M0 -32 L22 0 L0 32 L-22 0Z", ""
    ring = digit >= 5
    k = digit - 5 if ring else digit  # 0 (bare ring), 1..3 notches, 4 triangle
    sx = STEM_X
    parts = []
    if ring:
        parts.append(f"M{sx - 9} -25a9 9 0 1 0 18 0a9 9 0 1 0 -18 0Z")
        parts.append(f"M{sx} -16 L{sx} 34")
        notch_y = {1: [10], 2: [2, 20], 3: [-4, 10, 24]}
        tri_y = 10
    else:
        parts.append(f"M{sx} -34 L{sx} 34")
        notch_y = {1: [0], 2: [-12, 12], 3: [-20, 0, 20]}
        tri_y = 0
    fill = ""
    if k in notch_y:
        for y in notch_y[k]:
            parts.append(f"M{sx} {y} L{sx + 22} {y}")
    elif k == 4:
        fill = f"M{sx} {tri_y - 12} L{sx + 24} {tri_y} L{sx} {tri_y + 12}Z"
    return "".join(parts), fill


def glyph_svg(digit, scale=1.0, groove="#241a12", lit="#eadcb4", shade_op=0.9):
    """A glyph carved in stone: a dark groove with a lit lower-right wall (light from the upper left)."""
    sd, fd = glyph_shapes(digit)
    w = 9
    o = []
    o.append(f'<path d="{sd}" fill="none" stroke="{groove}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round" stroke-opacity="{shade_op}"/>')
    if fd:
        o.append(f'<path d="{fd}" fill="{groove}" stroke="{groove}" stroke-width="{w}" stroke-linejoin="round" stroke-opacity="{shade_op}" fill-opacity="{shade_op}"/>')
    o.append(f'<g transform="translate(1.4 1.6)"><path d="{sd}" fill="none" stroke="{lit}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>')
    if fd:
        o.append(f'<path d="{fd}" fill="{lit}" fill-opacity="0.85" stroke="{lit}" stroke-width="3" stroke-linejoin="round"/>')
    o.append("</g>")
    o.append(f'<path d="{sd}" fill="none" stroke="#000000" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" stroke-opacity="0.35"/>')
    body = "".join(o)
    if scale != 1.0:
        return f'<g transform="scale({scale})">{body}</g>'
    return body


def flowers(items, centre="#7a3a12", rng=None):
    """Many small flowers, grouped by colour into few paths. items: (x, y, r, colour)."""
    by = {}
    cd = []
    for x, y, r, col in items:
        rot = rng.uniform(0, 70) if rng else 0
        by.setdefault(col, []).append("".join(leaf_d(x, y, r, r * 0.42, rot + i * 72, fine=True) for i in range(5)))
        cd.append(circle_d(x, y, r * 0.28))
    out = [f'<path d="{"".join(v)}" fill="{c}" stroke="#5a2a14" stroke-width="0.8" stroke-opacity="0.7"/>' for c, v in by.items()]
    out.append(f'<path d="{"".join(cd)}" fill="{centre}"/>')
    return "\n".join(out)
