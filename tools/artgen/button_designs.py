"""The five button designs of the boat-cave console, drawn once for both screens that show them:
the buttons of puzzle10 and the map close-up cu_Map, which shows them along the route.

B1 sun, B2 leaf, B3 wave, B4 star, B5 moon. Each design is a gold inlay with its own outline,
so the designs are told apart by shape alone."""

import math

from svgkit import num as f

INK = "#2a1a0e"
DESIGNS = {1: "sun", 2: "leaf", 3: "wave", 4: "star", 5: "moon"}


def star_path(cx, cy, r1, r2, n=5, rot=-90):
    p = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        p.append("%s %s" % (f(cx + math.cos(a) * r), f(cy + math.sin(a) * r)))
    return "M" + "L".join(p) + "Z"


def emblem_defs(doc, key="bd"):
    """Gradients of the stone and the inlay, in bounding-box units, added to doc's defs."""
    def lg(gid, stops):
        doc.d('<linearGradient id="%s%s" x1="0" y1="0" x2="1" y2="1">%s</linearGradient>' % (
            key, gid, "".join('<stop offset="%s" stop-color="%s"/>' % (o, c) for o, c in stops)))
    lg("Stone", [(0, "#e2cea4"), (0.5, "#a08c68"), (1, "#5a4d3c")])
    lg("StoneDown", [(0, "#6e5f48"), (0.5, "#54483a"), (1, "#2e261e")])
    lg("Rim", [(0, "#5a4d3c"), (1, "#e8d3a8")])
    lg("Gold", [(0, "#fff0c0"), (0.45, "#f2b441"), (1, "#8a5a1e")])
    lg("Lit", [(0, "#fffbe0"), (0.5, "#ffd98a"), (1, "#e09a30")])


def design(kind, key="bd", lit=False):
    """The inlay of one design about (0, 0), about 22 units in radius."""
    fill = "url(#%s%s)" % (key, "Lit" if lit else "Gold")
    st = 'fill="%s" stroke="%s" stroke-width="2.2" stroke-linejoin="round"' % (fill, INK)
    s = ""
    if kind == "wave":
        for y in (-8, 6):
            d = "M-20 %dc5 -8 10 -8 13 0s8 8 13 0 10 -8 14 0" % (y + 1)
            s += '<path d="%s" fill="none" stroke="%s" stroke-width="7.5" stroke-linecap="round"/>' % (d, INK)
            s += '<path d="%s" fill="none" stroke="%s" stroke-width="3.8" stroke-linecap="round"/>' % (d, "#ffd98a" if lit else "#f2b441")
        s += '<path d="M-21 17h42" stroke="%s" stroke-width="2" stroke-linecap="round" stroke-opacity="0.6"/>' % INK
    elif kind == "sun":
        rays = ""
        for i in range(8):
            a = math.radians(i * 45)
            rays += "M%s %sL%s %s" % (f(13 * math.cos(a)), f(13 * math.sin(a)), f(22 * math.cos(a)), f(22 * math.sin(a)))
        s += '<path d="%s" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (rays, INK)
        s += '<path d="%s" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>' % (rays, "#ffd98a" if lit else "#f2b441")
        s += '<circle r="10" %s/>' % st
    elif kind == "leaf":
        s += '<path d="M-16 16C-18 -4 -4 -18 18 -18C18 4 4 18 -16 16Z" %s/>' % st
        s += ('<path d="M-16 16L10 -10M-6 6l-2 -9M2 -2l-1 -8M-6 6l9 1M2 -2l8 1" fill="none" stroke="%s" '
              'stroke-width="1.8" stroke-linecap="round"/>' % INK)
    elif kind == "moon":
        s += '<path d="M6 -20A21 21 0 1 0 6 20A16 16 0 1 1 6 -20Z" %s/>' % st
    elif kind == "star":
        s += '<path d="%s" %s/>' % (star_path(0, 1, 22, 9), st)
    return s


def map_emblem(kind, cx, cy, r, key="bd"):
    """A design on a round stone medallion, as the map paints it."""
    k = r / 34.0
    s = '<g transform="translate(%s %s) scale(%.3f)">' % (f(cx), f(cy), k)
    s += '<circle r="37" fill="#1d140c" fill-opacity="0.45" transform="translate(3 4)"/>'
    s += '<circle r="36" fill="url(#%sRim)" stroke="%s" stroke-width="2.5"/>' % (key, INK)
    s += '<circle r="30" fill="url(#%sStone)" stroke="%s" stroke-width="2"/>' % (key, INK)
    s += '<path d="M-22 -14A28 28 0 0 1 14 -24" fill="none" stroke="#fff6d8" stroke-opacity="0.55" stroke-width="2.5" stroke-linecap="round"/>'
    s += design(kind, key)
    return s + "</g>"


def button_frames(kind, key="bd"):
    """The two frames of a console button about its origin: up, and pressed (sunk, inlay lit)."""
    up = ('<circle r="36" fill="#0a0604" fill-opacity="0.6" transform="translate(5 8)"/>'
          '<circle r="34" fill="url(#%sRim)" stroke="%s" stroke-width="2.5"/>'
          '<circle r="28" fill="url(#%sStone)" stroke="%s" stroke-width="2"/>'
          '<path d="M-24 -12A27 27 0 0 1 12 -25" fill="none" stroke="#fff6d8" stroke-opacity="0.6" stroke-width="2.5" stroke-linecap="round"/>'
          '<path d="M22 16A28 28 0 0 1 -14 25" fill="none" stroke="#1d140c" stroke-opacity="0.5" stroke-width="2.5" stroke-linecap="round"/>'
          '<g transform="scale(0.95)">%s</g>') % (key, INK, key, INK, design(kind, key))
    down = ('<circle r="41" fill="none" stroke="#ffd98a" stroke-opacity="0.55" stroke-width="4"/>'
            '<circle r="36" fill="#0a0604" fill-opacity="0.8"/>'
            '<g transform="translate(1 3) scale(0.9)">'
            '<circle r="34" fill="url(#%sStoneDown)" stroke="%s" stroke-width="2.5"/>'
            '<circle r="28" fill="url(#%sStoneDown)" stroke="%s" stroke-width="2"/>'
            '<path d="M-26 8A27 27 0 0 1 8 -26" fill="none" stroke="#0a0604" stroke-opacity="0.7" stroke-width="6" stroke-linecap="round"/>'
            '<circle r="24" fill="#ffd98a" fill-opacity="0.25"/>'
            '<g transform="scale(0.95)">%s</g></g>') % (key, INK, key, INK, design(kind, key, lit=True))
    return '<g data-frame="1" data-label="up">%s</g><g data-frame="2" data-label="pressed">%s</g>' % (up, down)
