"""The sixteen picture tiles of puzzle11 (python3 stdlib only), drawn once here so that the
book close-ups (cu_books.py) show exactly the tiles the player has to find.

tile_defs(prefix) gives the gradients a tile needs; tile_body(n, prefix) draws tile n around
its own origin, 94 units square. The solution tiles carry the pictures of the Epic War that
the four books tell: T8 the spears of the long war (book I), T2 a dragon (II), T9 the crown
of the seventeen kings (III), T15 the old emperor's tower (IV)."""

import math

from svgkit import num as n2

INK = "#2a1a0e"

# Field colours repeat, so a tile is told apart by its picture, never by its colour.
FIELDS = {
    "teal": ("#3a9078", "#1f6b55", "#0f3b3a"),
    "night": ("#5a7aa8", "#3d5a80", "#1b2440"),
    "wine": ("#b04a3a", "#8a2a22", "#4a120e"),
    "plum": ("#9a5ab0", "#6a3480", "#34163e"),
}

# n: (picture, field)
TILES = {
    1: ("sun", "night"), 2: ("dragon", "teal"), 3: ("moon", "plum"), 4: ("fish", "wine"),
    5: ("bird", "teal"), 6: ("lotus", "night"), 7: ("eye", "wine"), 8: ("spears", "plum"),
    9: ("crown", "night"), 10: ("snake", "plum"), 11: ("palm", "wine"), 12: ("shell", "teal"),
    13: ("mountain", "wine"), 14: ("turtle", "plum"), 15: ("tower", "teal"), 16: ("boat", "night"),
}

NAMES = {
    "sun": "a sun", "dragon": "a dragon", "moon": "a crescent moon", "fish": "a fish", "bird": "a bird",
    "lotus": "a lotus", "eye": "an eye", "spears": "crossed spears and a shield", "crown": "a crown",
    "snake": "a snake", "palm": "a palm tree", "shell": "a spiral shell", "mountain": "a mountain",
    "turtle": "a turtle", "tower": "a tower", "boat": "a sailing boat",
}


def tile_defs(prefix):
    p = prefix
    out = [
        '<linearGradient id="%sGold" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff2c4"/>'
        '<stop offset="0.4" stop-color="#f2b441"/><stop offset="1" stop-color="#a8731f"/></linearGradient>' % p,
        '<linearGradient id="%sRim" gradientUnits="userSpaceOnUse" x1="-47" y1="-47" x2="47" y2="47">'
        '<stop offset="0" stop-color="#f4e6c2"/><stop offset="0.45" stop-color="#c9b38a"/>'
        '<stop offset="1" stop-color="#6a5638"/></linearGradient>' % p,
    ]
    for k, (lt, mid, dk) in FIELDS.items():
        out.append('<radialGradient id="%sF%s" gradientUnits="userSpaceOnUse" cx="-16" cy="-18" r="70">'
                   '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/>'
                   '<stop offset="1" stop-color="%s"/></radialGradient>' % (p, k, lt, mid, dk))
    return "".join(out)


def _stroked(d, w, gold):
    """A thick gold line with a dark outline (drawn twice)."""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
            % (d, INK, n2(w + 4), d, gold, n2(w)))


def _poly(points):
    return "M" + "L".join("%s %s" % (n2(x), n2(y)) for x, y in points) + "Z"


def _leaf(x, y, length, width, ang):
    a = math.radians(ang)
    dx, dy = math.cos(a), math.sin(a)
    px, py = -dy, dx
    tx, ty = x + dx * length, y + dy * length
    c1 = (x + dx * length * 0.3 + px * width, y + dy * length * 0.3 + py * width)
    c2 = (x + dx * length * 0.3 - px * width, y + dy * length * 0.3 - py * width)
    return "M%s %sQ%s %s %s %sQ%s %s %s %sZ" % tuple(n2(v) for v in (x, y, c1[0], c1[1], tx, ty, c2[0], c2[1], x, y))


def picture(kind, gold, field_dark):
    g = 'fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"' % (gold, INK)
    ink = 'fill="none" stroke="%s" stroke-linecap="round"' % INK
    if kind == "sun":
        rays = []
        for k in range(12):
            a = math.radians(k * 30)
            b1, b2 = a - 0.16, a + 0.16
            rays.append(_poly([(math.cos(b1) * 16, math.sin(b1) * 16), (math.cos(a) * 29, math.sin(a) * 29),
                               (math.cos(b2) * 16, math.sin(b2) * 16)]))
        return ('<path d="%s" %s/><circle r="14" %s/><path d="M-5 -3a2 2 0 1 0 0.1 0M5 -3a2 2 0 1 0 0.1 0M-6 5q6 5 12 0" %s/>'
                % ("".join(rays), g, g, ink))
    if kind == "dragon":
        wing = "M-4 4L-15 -24L-6 -16L0 -28L7 -16L17 -23L11 2Z"
        body = "M-27 18C-20 20 -16 9 -8 9C2 9 6 13 14 5C18 1 18 -5 22 -8"
        return ('<path d="%s" %s/><path d="M-9 -10L-3 3M2 -14L5 1" %s/>' % (wing, g, ink) +
                _stroked(body, 6, gold) +
                '<path d="M-6 11l-3 9M8 9l1 9" %s stroke-width="4"/>' % ink +
                '<path d="M18 -13L29 -12L24 -6L18 -5Z" %s/><path d="M20 -12l-3 -7M23 -12l0 -6" %s/>' % (g, ink) +
                '<path d="M-27 18l-4 -7l7 3Z" %s/><circle cx="22" cy="-10" r="1.4" fill="%s"/>' % (g, INK))
    if kind == "moon":
        r1, (cx, cy), r2 = 25.0, (11.0, -8.0), 21.0
        d0 = math.hypot(cx, cy)
        a = (r1 * r1 - r2 * r2 + d0 * d0) / (2 * d0)
        h = math.sqrt(r1 * r1 - a * a)
        mx, my = cx * a / d0, cy * a / d0
        p1 = (mx + h * cy / d0, my - h * cx / d0)
        p2 = (mx - h * cy / d0, my + h * cx / d0)
        d = "M%s %sA25 25 0 1 0 %s %sA21 21 0 1 1 %s %sZ" % tuple(n2(v) for v in (p1[0], p1[1], p2[0], p2[1], p1[0], p1[1]))
        return '<path d="%s" %s/><path d="M-14 -2a2.5 2.5 0 1 0 0.1 0M-8 12a2 2 0 1 0 0.1 0" fill="%s"/>' % (d, g, INK)
    if kind == "fish":
        return ('<path d="M-18 0L-31 -13L-28 0L-31 13Z" %s/>'
                '<path d="M-20 0C-10 -17 14 -15 24 0C14 15 -10 17 -20 0Z" %s/>'
                '<path d="M-4 -12q6 -9 14 -4M-2 12q5 6 11 3" %s/>'
                '<path d="M-8 -6q4 6 0 12M0 -8q4 8 0 16M8 -8q4 8 0 16" %s stroke-opacity="0.7"/>'
                '<circle cx="15" cy="-3" r="2.6" fill="%s"/>' % (g, g, ink, ink, INK))
    if kind == "bird":
        return ('<path d="M-30 -10Q-16 -18 -4 -2L0 8L4 -2Q16 -18 30 -10Q18 -10 8 6L4 14L0 22L-4 14L-8 6Q-18 -10 -30 -10Z" %s/>'
                '<path d="M-4 14L-9 26L0 21L9 26L4 14" %s/><circle cx="0" cy="-2" r="4" %s/>'
                '<path d="M-2 -4l2 -4l2 4" %s/><path d="M-20 -11q8 2 13 9M20 -11q-8 2 -13 9" %s stroke-opacity="0.7"/>'
                % (g, g, g, ink, ink))
    if kind == "lotus":
        out = ""
        for ang, ln, w in ((-150, 24, 8), (-30, 24, 8), (-125, 30, 9), (-55, 30, 9), (-90, 34, 10)):
            out += '<path d="%s" %s/>' % (_leaf(0, 16, ln, w, ang), g)
        out += '<path d="M-26 16Q0 30 26 16Q0 22 -26 16Z" %s/><path d="M0 16V-10" %s stroke-opacity="0.6"/>' % (g, ink)
        return out
    if kind == "eye":
        return ('<path d="M-30 0Q0 -24 30 0Q0 22 -30 0Z" fill="#fff2c4" stroke="%s" stroke-width="2.5"/>'
                '<circle r="11" %s/><circle r="4.5" fill="%s"/><circle cx="-4" cy="-4" r="2" fill="#fff" fill-opacity="0.85"/>'
                '<path d="M-26 -14Q0 -30 26 -14" %s stroke-width="3"/><path d="M-6 12q-2 10 -10 14" %s stroke-width="3"/>'
                % (INK, g, INK, ink, ink))
    if kind == "spears":
        out = ""
        for sx in (-1, 1):
            out += _stroked("M%s 26L%s -16" % (n2(22 * sx), n2(-16 * sx)), 3, gold)
            out += '<path d="%s" %s/>' % (_leaf(-16 * sx, -16, 15, 6, -135 if sx > 0 else -45), g)
        out += ('<circle r="13" %s/><circle r="5" fill="%s" stroke="%s" stroke-width="1.5"/>'
                '<path d="M-9 -4a10 10 0 0 1 8 -6" fill="none" stroke="#fff2c4" stroke-width="2" stroke-opacity="0.8"/>'
                % (g, field_dark, INK))
        return out
    if kind == "crown":
        return ('<path d="M-24 8L-28 -14L-14 -2L0 -22L14 -2L28 -14L24 8Z" %s/>'
                '<path d="M-25 8H25V18H-25Z" %s/>'
                '<circle cx="-28" cy="-16" r="3.5" %s/><circle cx="0" cy="-24" r="3.5" %s/><circle cx="28" cy="-16" r="3.5" %s/>'
                '<circle cx="-12" cy="13" r="3" fill="#c0392b" stroke="%s" stroke-width="1.2"/>'
                '<path d="M0 9l4 4l-4 4l-4 -4Z" fill="#2e86de" stroke="%s" stroke-width="1.2"/>'
                '<circle cx="12" cy="13" r="3" fill="#27ae60" stroke="%s" stroke-width="1.2"/>'
                % (g, g, g, g, g, INK, INK, INK))
    if kind == "snake":
        body = "M-22 26C-34 14 -6 10 -8 -2C-10 -14 20 -10 16 -22"
        return (_stroked(body, 7, gold) +
                '<path d="M10 -22Q14 -32 24 -26Q26 -18 16 -18Z" %s/><circle cx="18" cy="-25" r="1.4" fill="%s"/>'
                '<path d="M25 -24l5 -2m-5 2l5 2" stroke="#c0392b" stroke-width="1.5"/>'
                '<path d="M-20 18l3 -2M-12 12l3 -1M-6 2l3 0M2 -10l3 1M9 -14l3 1" %s stroke-opacity="0.6"/>'
                % (g, INK, ink))
    if kind == "palm":
        out = _stroked("M4 28C0 12 -4 -2 4 -14", 5, gold)
        for ang, ln in ((-175, 26), (-135, 24), (-75, 20), (-25, 26), (20, 22)):
            out += '<path d="%s" %s/>' % (_leaf(4, -14, ln, 6, ang), g)
        out += ('<circle cx="0" cy="-10" r="3.5" %s/><circle cx="7" cy="-9" r="3.5" %s/>'
                '<path d="M0 6h6M-1 16h6" %s stroke-opacity="0.6"/><path d="M-22 28H26" %s stroke-width="3"/>' % (g, g, ink, ink))
        return out
    if kind == "shell":
        sp = []
        for i in range(0, 64):
            t = i / 63.0 * 2.6 * math.pi
            r = 2 + 22 * t / (2.6 * math.pi)
            sp.append((math.cos(t + 1.2) * r, math.sin(t + 1.2) * r * 0.9))
        d = "M" + "L".join("%s %s" % (n2(x), n2(y)) for x, y in sp)
        return ('<path d="M-24 4C-26 -18 -4 -28 12 -22C28 -14 28 10 12 20C4 26 -8 26 -14 18Z" %s/>'
                '<path d="%s" %s stroke-width="2.2"/><path d="M-14 18l-12 6l10 -16" %s/>' % (g, d, ink, g))
    if kind == "mountain":
        return ('<path d="M-31 22L-11 -14L-3 -2L8 -24L31 22Z" %s/>'
                '<path d="M-11 -14L-16 -5L-12 -7L-9 -3L-6 -7ZM8 -24L1 -11L6 -14L9 -9L13 -14L15 -11Z" fill="#fff8e8" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>'
                '<path d="M-2 22Q2 10 -4 2M14 22Q16 6 12 -6" %s stroke-opacity="0.55"/>' % (g, INK, ink))
    if kind == "turtle":
        legs = "".join('<ellipse cx="%s" cy="%s" rx="6" ry="8" transform="rotate(%s %s %s)" %s/>' % (
            n2(x), n2(y), a, n2(x), n2(y), g) for x, y, a in ((-17, -13, -40), (17, -13, 40), (-17, 15, 40), (17, 15, -40)))
        hexes = "M0 -9L8 -4V5L0 10L-8 5V-4ZM0 -9V-21M8 -4L16 -9M8 5L16 10M0 10V21M-8 5L-16 10M-8 -4L-16 -9"
        return (legs + '<path d="M-3 19L0 29L3 19Z" %s/><ellipse cx="0" cy="-25" rx="6.5" ry="7.5" %s/>' % (g, g) +
                '<ellipse rx="18" ry="22" %s/><path d="%s" %s stroke-width="1.8"/>' % (g, hexes, ink) +
                '<circle cx="-2.5" cy="-27" r="1.2" fill="%s"/><circle cx="2.5" cy="-27" r="1.2" fill="%s"/>' % (INK, INK))
    if kind == "tower":
        return ('<path d="M-19 28V22H19V28Z" %s/><path d="M-12 22V-6H12V22Z" %s/>'
                '<path d="M-16 -6L0 -27L16 -6Z" %s/><path d="M0 -27V-34" %s/><path d="M0 -34L9 -31L0 -28Z" fill="#c0392b" stroke="%s" stroke-width="1.4"/>'
                '<path d="M-4 12V4Q0 -1 4 4V12Z" fill="%s" stroke="%s" stroke-width="1.5"/>'
                '<path d="M-12 2H-6M6 2H12M-12 14H-7M7 14H12" %s stroke-opacity="0.55"/>' % (g, g, g, ink, INK, field_dark, INK, ink))
    if kind == "boat":
        return ('<path d="M0 10V-28" %s stroke-width="3"/><path d="M3 -26L24 4H3Z" %s/><path d="M-3 -20L-20 4H-3Z" %s/>'
                '<path d="M-30 8H30L20 22H-20Z" %s/><path d="M-22 14H20" %s stroke-opacity="0.55"/>'
                '<path d="M-30 28q5 -4 10 0t10 0t10 0t10 0t10 0t10 0" %s stroke-width="2.5"/>' % (ink, g, g, g, ink, ink))
    raise ValueError(kind)


def tile_body(n, prefix):
    kind, field = TILES[n]
    p = prefix
    dark = FIELDS[field][2]
    return (
        '<path d="M-44 -42Q-44 -47 -39 -47H42Q47 -47 47 -42V45Q47 50 42 50H-39Q-44 50 -44 45Z" fill="#000" fill-opacity="0.4"/>'
        '<path d="M-47 -38Q-47 -47 -38 -47H38Q47 -47 47 -38V38Q47 47 38 47H-38Q-47 47 -47 38Z" fill="url(#%sRim)" stroke="%s" stroke-width="2.5"/>'
        '<path d="M-43 30V-36Q-43 -43 -36 -43H30" fill="none" stroke="#fffbe8" stroke-opacity="0.6" stroke-width="2"/>'
        '<path d="M-37 -32Q-37 -37 -32 -37H32Q37 -37 37 -32V32Q37 37 32 37H-32Q-37 37 -37 32Z" fill="url(#%sF%s)" stroke="%s" stroke-width="2"/>'
        '<path d="M-35 30V-31Q-35 -35 -31 -35H30" fill="none" stroke="#000" stroke-opacity="0.3" stroke-width="2.5"/>'
        '<g stroke-width="2">%s</g>'
        '<path d="M-40 -20V-34Q-40 -40 -34 -40H-18" fill="none" stroke="#fff" stroke-opacity="0.35" stroke-width="2.5" stroke-linecap="round"/>'
        % (p, INK, p, field, INK, picture(kind, "url(#%sGold)" % p, dark)))
