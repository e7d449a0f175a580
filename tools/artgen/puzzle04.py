"""Writes assets/art/screens/puzzle04.svg: the weights and candles in the pillared hall.
Run: python3 tools/artgen/puzzle04.py

Six weights stand in the mouths of six shafts in a stone table; above each, in a track of the
carved niche, burns a candle of the colour its weight must show. Each colour has its own mark
(colour_marks.py) on the weight, the candle and the candle's bracket.

Instances:
  p04_Candles (P04_CANDLES)    one clip with the six candles; rises by 300 when solved, so the
                               candles start low (flames at y 318) and end near the top.
  p04_Weight1..6 (P04_WEIGHT)  origin at the bottom centre of the weight, on the shaft's centre
                               line (x = 150 .. 650, y = 470); frames 1..6 labelled blue, yellow,
                               orange, purple, green, red. They sink by 50..300 when solved.
  p04_TableFront               the near half of the table over the shafts: hides what has sunk
                               (pointer-events none).
  hs_p04_Weight1..6 (HOTSPOT)  over each weight."""

import math
import random

from colour_marks import COLOURS, MARK_OF, mark
from puzzle_kit import (hotspot_rect, INK, INK2, Doc, bar_strip, blob, f, frond, light_shafts, motes, rect_path, speckle,
                        stone_blocks, vignette, vines)

XS = [150, 250, 350, 450, 550, 650]
SHAFT_Y = 470
ORDER = ["blue", "yellow", "orange", "purple", "green", "red"]   # frame n shows ORDER[n - 1]
TARGET = ORDER                                                    # weight n must show ORDER[n - 1]
TOP_Y0, TOP_Y1 = 446, 494       # the table top, seen a little from above
CANDLE_BASE = 410               # the candle brackets' lower edge at the start; risen, the flames
                                # still clear the top edge


def pillar(doc, rng, x, w, y0, y1, key):
    """A round stone pillar, lit from the left, with a capital and a base."""
    g = doc.lg(key, x, 0, x + w, 0, [(0, "#7a6a50"), (0.25, "#d8c49a"), (0.55, "#a08c68"), (1, "#3e372e")])
    doc.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (
        f(x), f(y0), f(w), f(y1 - y0), g, INK))
    fl = "".join("M%s %sV%s" % (f(x + w * k / 5.0), f(y0 + 30), f(y1 - 30)) for k in range(1, 5))
    doc.add('<path d="%s" stroke="%s" stroke-opacity="0.28" stroke-width="2.5"/>' % (fl, INK))
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(x - 12, y1 - 30, w + 24, 30, 4), g, INK))
    for yy in range(int(y0) + 70, int(y1) - 40, 95):
        doc.add('<path d="M%s %sh%s" stroke="%s" stroke-width="2" stroke-opacity="0.7"/>' % (f(x), f(yy), f(w), INK2))
    mb = [blob(rng, x + rng.uniform(0, w), rng.uniform(y0 + 40, y1 - 40), rng.uniform(8, 16), rng.uniform(10, 24), 7, 0.3)
          for _ in range(4)]
    doc.add('<path d="%s" fill="#2f7d5a" fill-opacity="0.8" stroke="%s" stroke-width="1.5"/>' % ("".join(mb), INK2))


def carve(doc, d, sw=2.2):
    """A shape cut into the stone: dark in the cut, a lit lower-right lip."""
    doc.add('<path d="%s" fill="none" stroke="#fff0d0" stroke-opacity="0.2" stroke-width="%s" transform="translate(1.2 1.2)"/>' % (d, f(sw)))
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-opacity="0.7" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d, INK2, f(sw)))


def relief(doc):
    """Carvings between the tracks, high in the niche: a balance in the middle, candles beside it."""
    # the balance: a post, a beam and two pans, the left pan low
    carve(doc, "M400 70V150M384 150H416M372 84L428 76M372 84L362 110M372 84L382 110M428 76L418 100M428 76L438 100")
    carve(doc, "M358 110Q372 122 386 110ZM414 100Q428 112 442 100Z", 2)
    doc.add('<circle cx="400" cy="68" r="4" fill="%s" fill-opacity="0.5"/>' % INK2)
    # a candle with rays in the bays beside it
    for x in (200, 300, 500, 600):
        carve(doc, "M%d 150V118H%dV150ZM%d 118V110" % (x - 6, x + 6, x), 2)
        carve(doc, "M%d 108c-5 -6 -3 -12 0 -16c3 4 5 10 0 16Z" % x, 1.6)
        carve(doc, "M%d 100H%dM%d 100H%dM%d 88L%d 82M%d 88L%d 82" % (x - 18, x - 12, x + 12, x + 18, x - 12, x - 16, x + 12, x + 16), 1.4)


def backdrop(doc, rng):
    # back plane: the hall's wall, daylight from the upper left
    stone_blocks(doc, rng, 0, 0, 800, 470, 62, 130, "#5e5444", "#8c7a5b", "#2e2a22", "#1a1612", "p04Wall",
                 crack=0.3, moss="#2f7d5a", moss_amt=0.15)
    # the niche of the candles: its top is out of view, its sill just above the table
    doc.add('<path d="M88 -10H712V440H88Z" fill="#000" fill-opacity="0.35"/>')
    niche = doc.lg("p04Niche", 100, 0, 700, 440, [(0, "#6e6150"), (0.45, "#4a4034"), (1, "#2a241d")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(96, -10, 608, 446, 6), niche, INK))
    inner = doc.lg("p04NicheIn", 0, 0, 0, 440, [(0, "#1a140f", 0.55), (0.3, "#1a140f", 0.1), (1, "#1a140f", 0.35)])
    doc.add('<rect x="99" y="-10" width="602" height="443" fill="%s"/>' % inner)
    # the niche's jambs: dressed stone, lit on the left jamb's face
    jamb = doc.lg("p04Jamb", 0, 0, 24, 0, [(0, "#c9b38a"), (1, "#7a6a50")])
    doc.add('<path d="M99 -10H121V414L99 433Z" fill="%s" stroke="%s" stroke-width="2"/>' % (jamb, INK))
    doc.add('<path d="M701 -10H681V414L701 433Z" fill="#3a3228" stroke="%s" stroke-width="2"/>' % INK)
    for y in range(40, 420, 58):
        doc.add('<path d="M99 %dH121M681 %dH701" stroke="%s" stroke-opacity="0.6" stroke-width="1.6"/>' % (y, y, INK2))
    # back wall of the niche: thin courses of stone
    courses = []
    for y in range(20, 420, 46):
        courses.append("M121 %dH681" % y)
        off = 0 if (y // 46) % 2 else 45
        for x in range(121 + off, 681, 92):
            courses.append("M%d %dV%d" % (x, y, y + 46 if y + 46 < 414 else 414))
    doc.add('<path d="%s" stroke="%s" stroke-opacity="0.45" stroke-width="1.6"/>' % ("".join(courses), INK2))
    doc.add('<path d="%s" stroke="#fff0d0" stroke-opacity="0.08" stroke-width="1.2" transform="translate(1.5 1.5)"/>'
            % "".join(courses))
    # the six tracks the candles ride in, with a row of carved flames between them
    for x in XS:
        doc.add('<path d="%s" fill="#0f0b08" stroke="%s" stroke-width="2"/>' % (rect_path(x - 8, -10, 16, 424, 7), INK2))
        doc.add('<path d="M%d -10V408" stroke="#fff0d0" stroke-opacity="0.22" stroke-width="1.6"/>' % (x + 8))
        doc.add('<path d="M%d -10V408" stroke="#000" stroke-opacity="0.5" stroke-width="3"/>' % (x - 5))
        # brass stops at the top and bottom of each track
        for y in (CANDLE_BASE - 300 + 3, 411):
            doc.add('<path d="%s" fill="#b07a34" stroke="%s" stroke-width="1.5"/>' % (rect_path(x - 11, y - 3, 22, 6, 2), INK))
    relief(doc)
    for x in (200, 300, 400, 500, 600):
        doc.add('<path d="M%d 240c-9 11 -9 20 0 27c9 -7 9 -16 0 -27Z" fill="#2a1a0e" fill-opacity="0.3" '
                'stroke="#fff0d0" stroke-opacity="0.16" stroke-width="1"/>' % x)
    # the sill of the niche
    sill = doc.lg("p04Sill", 0, 414, 0, 440, [(0, "#c9b38a"), (1, "#6e5c44")])
    doc.add('<path d="M92 414H708L716 436H84Z" fill="%s" stroke="%s" stroke-width="2.5"/>' % (sill, INK))
    doc.add('<path d="M96 416H704" stroke="#fff6dc" stroke-opacity="0.5" stroke-width="1.5"/>')
    # floor in front of the table
    fl = doc.lg("p04Floor", 0, 470, 0, 540, [(0, "#4a4238"), (1, "#2a241d")])
    doc.add('<rect x="0" y="470" width="800" height="70" fill="%s"/>' % fl)
    doc.add('<path d="M0 500H800M70 470L30 540M730 470L770 540" stroke="%s" stroke-opacity="0.6" stroke-width="2"/>' % INK2)
    # middle plane: pillars at the sides
    pillar(doc, rng, 12, 60, -10, 500, "p04PillarL")
    pillar(doc, rng, 728, 60, -10, 500, "p04PillarR")
    # the far half of the table top with the open shafts (the near half is p04_TableFront)
    doc.add('<ellipse cx="400" cy="520" rx="360" ry="22" fill="#000" fill-opacity="0.35"/>')
    top = doc.lg("p04Top", 0, TOP_Y0, 0, TOP_Y1, [(0, "#dcc08a"), (1, "#a8875a")])
    doc.add('<path d="M64 %dL92 %dH708L736 %dZ" fill="%s" stroke="%s" stroke-width="3"/>' % (
        SHAFT_Y, TOP_Y0, SHAFT_Y, top, INK))
    doc.add('<path d="M95 %dH705" stroke="#fff6dc" stroke-opacity="0.55" stroke-width="2"/>' % (TOP_Y0 + 3))
    shaft = doc.lgb("p04Shaft", 0, 0, 0, 1, [(0, "#000"), (0.7, "#1a120b"), (1, "#3a2a1a")])
    brass = doc.lgb("p04Brass", 0, 0, 1, 1, [(0, "#ffe2a0"), (0.5, "#c08a3a"), (1, "#6a4214")])
    for x in XS:
        doc.add('<ellipse cx="%d" cy="%d" rx="38" ry="12" fill="%s" stroke="%s" stroke-width="2"/>' % (x, SHAFT_Y, brass, INK))
        doc.add('<ellipse cx="%d" cy="%d" rx="32" ry="8.5" fill="%s" stroke="%s" stroke-width="1.6"/>' % (x, SHAFT_Y, shaft, INK))


def candle(x, colour, key):
    """One candle on its bracket, drawn in the coordinates of p04_Candles (origin (0, 0))."""
    base, light, dark = COLOURS[colour]
    b = CANDLE_BASE
    s = []
    # warm halo (cheap: gradient stops fade, no filter)
    s.append('<circle cx="%d" cy="%d" r="46" fill="url(#p04Halo)"/>' % (x, b - 84))
    # the bracket riding in the track: a sliding shoe, an arm and a dish
    s.append('<path d="%s" fill="url(#p04Bronze)" stroke="%s" stroke-width="2"/>' % (rect_path(x - 7, b - 18, 14, 18, 3), INK))
    s.append('<path d="M%d %dH%dL%d %dH%dZ" fill="url(#p04Bronze)" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (
        x - 25, b - 24, x + 25, x + 17, b - 16, x - 17, INK))
    s.append('<ellipse cx="%d" cy="%d" rx="24" ry="5" fill="url(#p04Bronze)" stroke="%s" stroke-width="2"/>' % (x, b - 24, INK))
    # the wax: lit on the left, shaded on the right, a drip on the rim
    wax = "url(#p04Wax%s)" % key
    top = b - 62
    s.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2.2"/>' % (rect_path(x - 14, top, 28, 40, 4), wax, INK))
    s.append('<path d="M%d %dq4 10 0 18q-2.5 3.5 -4 0q-1 -8 -2 -18Z" fill="%s" stroke="%s" stroke-width="1.2"/>' % (
        x + 11, top + 1, base, INK))
    s.append('<path d="M%d %dV%d" stroke="%s" stroke-opacity="0.8" stroke-width="3.5" stroke-linecap="round"/>' % (
        x - 8, top + 6, b - 30, light))
    # the mark pressed into the wax
    s.append('<g transform="translate(%d %d)">%s</g>' % (x, top + 20, mark(MARK_OF[colour], 9.5, light, dark, 1.6)))
    # wick and flame
    s.append('<path d="M%d %dV%d" stroke="#2a1a0e" stroke-width="2" stroke-linecap="round"/>' % (x, top, top - 6))
    t = top - 5
    s.append('<path d="M%d %dC%d %d %d %d %d %dC%d %d %d %d %d %dZ" fill="url(#p04Flame)" stroke="#8a3a10" stroke-width="1.2"/>' % (
        x - 7, t, x - 10, t - 12, x - 2, t - 18, x + 1, t - 29, x + 4, t - 18, x + 11, t - 12, x + 7, t))
    s.append('<path d="M%d %dC%d %d %d %d %d %dC%d %d %d %d %d %dZ" fill="#fff6d0" fill-opacity="0.9"/>' % (
        x - 3, t - 1, x - 4, t - 7, x, t - 10, x + 1, t - 17, x + 2, t - 10, x + 5, t - 7, x + 3, t - 1))
    return "".join(s)


def candles(doc):
    # one halo in bounding-box units serves every candle
    doc.rgb("p04Halo", 0.5, 0.5, 0.5, [(0, "#ffe2a0", 0.5), (0.4, "#ffb040", 0.16), (1, "#ffb040", 0)])
    doc.lgb("p04Bronze", 0, 0, 1, 1, [(0, "#f2d08a"), (0.45, "#b07a34"), (1, "#5a3614")])
    doc.rgb("p04Flame", 0.5, 0.75, 0.7, [(0, "#ffe9a8"), (0.5, "#f7b040"), (1, "#d8621c")])
    body = []
    for i, (x, colour) in enumerate(zip(XS, TARGET)):
        base, light, dark = COLOURS[colour]
        doc.lgb("p04Wax%d" % i, 0, 0, 1, 0, [(0, light), (0.35, base), (1, dark)])
        body.append(candle(x, colour, i))
    doc.add('<g id="p04_Candles" data-class="P04_CANDLES" transform="translate(0 0)">%s</g>' % "".join(body))


def weight_frame(n, colour):
    """Frame n of P04_WEIGHT: a cast bell weight enamelled in the colour, with its mark on a roundel."""
    base, light, dark = COLOURS[colour]
    g = "url(#p04Enamel%s)" % colour
    s = ['<g data-frame="%d" data-label="%s">' % (n, colour)]
    # a squat bell, under 50 tall, so even the weight that sinks least (by 50) goes wholly into
    # its shaft: wide foot, waisted body, a neck and a ring handle
    s.append('<path d="M-27 0C-27 -5 -25 -8 -22 -11C-24 -22 -20 -31 -13 -36H13C20 -31 24 -22 22 -11C25 -8 27 -5 27 0Z" '
             'fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (g, INK))
    s.append('<path d="M-19 -13C-20 -22 -18 -29 -11 -33" fill="none" stroke="%s" stroke-opacity="0.85" stroke-width="3" '
             'stroke-linecap="round"/>' % light)
    # gold bands at the foot and the shoulder
    s.append('<path d="M-25 -7H25L26 -2H-26Z" fill="url(#p04Gold)" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>' % INK)
    s.append('<path d="M-14 -35H14L13 -38.5H-13Z" fill="url(#p04Gold)" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>' % INK)
    s.append('<path d="M-4 -38.5V-40H4V-38.5" fill="url(#p04Gold)" stroke="%s" stroke-width="1.5"/>' % INK)
    s.append('<path d="M0 -44m-7 0a7 4.2 0 1 0 14 0a7 4.2 0 1 0 -14 0Zm3 0a4 2.2 0 1 1 8 0a4 2.2 0 1 1 -8 0Z" '
             'fill="url(#p04Gold)" fill-rule="evenodd" stroke="%s" stroke-width="1.5"/>' % INK)
    # the roundel with the mark
    s.append('<circle cx="0" cy="-20" r="11.5" fill="#f1e2bc" stroke="%s" stroke-width="2"/>' % INK)
    s.append('<circle cx="0" cy="-20" r="9.2" fill="none" stroke="%s" stroke-width="1.2"/>' % dark)
    s.append('<g transform="translate(0 -20)">%s</g>' % mark(MARK_OF[colour], 7, base, "#2a1a0e", 1.4))
    s.append('<path d="M-8 -27a10.5 10.5 0 0 1 8 -3.5" fill="none" stroke="#fff" stroke-opacity="0.7" stroke-width="1.5" '
             'stroke-linecap="round"/>')
    s.append("</g>")
    return "".join(s)


def weights(doc):
    doc.lgb("p04Gold", 0, 0, 1, 1, [(0, "#ffe7a8"), (0.5, "#d09a3a"), (1, "#7a5014")])
    for colour in ORDER:
        base, light, dark = COLOURS[colour]
        doc.lgb("p04Enamel" + colour, 0, 0, 1, 0.3, [(0, light), (0.3, base), (0.8, dark), (1, dark)])
    frames = "".join(weight_frame(n + 1, c) for n, c in enumerate(ORDER))
    shadow = '<ellipse cx="4" cy="-2" rx="30" ry="6" fill="#000" fill-opacity="0.3"/>'
    for i, x in enumerate(XS):
        doc.add('<g id="p04_Weight%d" data-class="P04_WEIGHT" transform="translate(%d %d)">%s%s</g>' % (
            i + 1, x, SHAFT_Y, shadow, frames))


def table_front(doc, rng):
    """The near half of the table top and its front face: drawn over the weights so that a
    weight sinking into its shaft disappears behind the rim."""
    top = doc.lg("p04Top", 0, TOP_Y0, 0, TOP_Y1, [])
    brass = "url(#p04Brass)"
    s = ['<g id="p04_TableFront" pointer-events="none">']
    mouth = "".join("M%d %dA38 12 0 0 0 %d %dH%dA32 8.5 0 0 1 %d %dZ" % (
        x - 38, SHAFT_Y, x + 38, SHAFT_Y, x + 32, x - 32, SHAFT_Y) for x in XS)
    # the top's near half with the shafts' near halves cut out (even-odd)
    outline = "M64 %dH736L%d %dH%dZ" % (SHAFT_Y, 736 + 6, TOP_Y1, 64 - 6)
    cut = "".join("M%d %dA38 12 0 0 0 %d %dZ" % (x - 38, SHAFT_Y, x + 38, SHAFT_Y) for x in XS)
    s.append('<path d="%s%s" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="3"/>' % (outline, cut, top, INK))
    # the near half of each shaft's dark inside: what has sunk below the mouth is gone from view
    near = doc.lg("p04ShaftNear", 0, SHAFT_Y - 8.5, 0, SHAFT_Y + 8.5, [(0, "#000"), (0.7, "#1a120b"), (1, "#3a2a1a")])
    s.append('<path d="%s" fill="%s"/>' % ("".join("M%d %dA32 8.5 0 0 0 %d %dZ" % (x - 32, SHAFT_Y, x + 32, SHAFT_Y)
                                                  for x in XS), near))
    s.append('<path d="%s" fill="%s" stroke="%s" stroke-width="1.6"/>' % (mouth, brass, INK))
    front = doc.lg("p04Front", 0, TOP_Y1, 0, 540, [(0, "#9a7c52"), (0.5, "#6e5a40"), (1, "#3a3024")])
    s.append('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(58, TOP_Y1, 684, 60, 0), front, INK))
    trim = doc.lg("p04Trim", 58, 0, 742, 0, [(0, "#ffd98a"), (0.5, "#b07a34"), (1, "#5a3614")])
    s.append('<path d="%s" fill="%s" stroke="%s" stroke-width="1.5"/>' % (rect_path(58, TOP_Y1, 684, 8, 0), trim, INK))
    for x in XS:
        s.append('<path d="%s" fill="#1d140c" fill-opacity="0.22" stroke="#fff0d0" stroke-opacity="0.18" stroke-width="1.5"/>'
                 % rect_path(x - 36, TOP_Y1 + 16, 72, 40, 5))
        s.append('<path d="M%d %dl12 14l-12 14l-12 -14Z" fill="none" stroke="%s" stroke-opacity="0.5" stroke-width="2.2"/>' % (
            x, TOP_Y1 + 22, INK))
    dots = []
    r2 = random.Random(44)
    for _ in range(90):
        dots.append('<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="%s"/>' % (
            f(r2.uniform(62, 738)), f(r2.uniform(SHAFT_Y + 4, 538)), f(r2.uniform(0.6, 1.6)),
            r2.choice([INK, "#fff0d0"]), f(round(r2.uniform(0.1, 0.3), 2))))
    s.append("".join(dots))
    s.append("</g>")
    doc.add("".join(s))


def foreground(doc, rng):
    parts = []
    sub = Doc("")
    sub.ids = doc.ids
    sub.defs = doc.defs
    vines(sub, rng, [(40, -5, 250), (96, -5, 120), (704, -5, 150), (760, -5, 280)])
    for x, y, ang in [(-10, 545, -60), (810, 545, -120)]:
        fr = []
        for k in range(4):
            _sd, ld = frond(rng, x, y, rng.uniform(100, 140), ang + rng.uniform(-30, 30), rng.uniform(-4, 4), 7, 24, 7, 58)
            fr.append(ld)
        sub.add('<path d="%s" fill="#1f6b55" stroke="%s" stroke-width="1.3"/>' % ("".join(fr[:2]), INK2))
        sub.add('<path d="%s" fill="#2f7d5a" stroke="%s" stroke-width="1.3"/>' % ("".join(fr[2:]), INK2))
    shade = sub.lg("p04Shade", 0, 0, 800, 540, [(0, "#000", 0), (0.6, "#000", 0.06), (1, "#000", 0.35)])
    sub.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % shade)
    light_shafts(sub, [(30, 100, 300, 170), (250, 60, 520, 100)], alpha=0.09)
    motes(sub, rng, 36, (40, 0, 600, 440))
    vignette(sub, 0.5)
    parts.extend(sub.body)
    doc.add('<g pointer-events="none">%s</g>' % "".join(parts))


def hotspots(doc):
    for i, x in enumerate(XS):
        doc.add(hotspot_rect("hs_p04_Weight%d" % (i + 1), x - 40, SHAFT_Y - 80, 80, 92, placed=True))


def build():
    rng = random.Random(404)
    doc = Doc("Weights and candles")
    backdrop(doc, rng)
    bar_strip(doc)
    candles(doc)
    weights(doc)
    table_front(doc, rng)
    foreground(doc, rng)
    hotspots(doc)
    return doc


if __name__ == "__main__":
    print(build().render("puzzle04"))
