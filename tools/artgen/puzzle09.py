"""Writes assets/art/screens/puzzle09.svg: the pressure gauge of the machine, six plungers and
their liquid columns. Run: python3 tools/artgen/puzzle09.py

Columns I..VI stand at x = 150 250 350 450 550 650 and hold ruby, amber, emerald, sapphire,
amethyst and silver liquid (the colours of the chart in the machine room). Each level p09_Lk is
placed at y 512 with its origin on the liquid's surface; each plunger p09_Pk is placed at the
same point, its piston resting on the surface and its handle above, so the two move together by
the same 40-unit steps. The marks beside each tube stand at the six heights 312 .. 512 and carry
0 .. 5 dots, the number of steps up from the rest. The tap areas hs_p09_P1..6 cover the columns
and do not move."""

import math
import random

from puzzle_kit import INK, INK2, Doc, bar_strip, bolt, f, motes, rect_path, stone_blocks, torch_flame, vignette

XS = (150, 250, 350, 450, 550, 650)
REST = 512
TOP = 312
STEP = 40
LIQUIDS = [("ruby", "#c0392b", "#ff8a78", "#5a0e0a"), ("amber", "#f2b441", "#ffe6a0", "#8a5a10"),
           ("emerald", "#27ae60", "#a0f0c0", "#0b4a26"), ("sapphire", "#2e86de", "#b8dcff", "#0e3a6a"),
           ("amethyst", "#8e44ad", "#e0b8f0", "#3a1450"), ("silver", "#c9d1d9", "#ffffff", "#5a6470")]
NUMERALS = ("I", "II", "III", "IV", "V", "VI")
GLASS_TOP, GLASS_BOT = 290, 534


def hall_wall(doc, rng, key):
    stone_blocks(doc, rng, 0, 0, 800, 540, 58, 120, "#54442f", "#7a6044", "#2a2018", "#140f0a", key + "Wall",
                 crack=0.3, moss="#3d5a3a", moss_amt=0.06)
    tint = doc.lg(key + "Tint", 0, 0, 800, 540, [(0, "#f2b441", 0.06), (1, "#1d140c", 0.45)])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % tint)


def gauge(doc, cx, cy, r, key, needle_deg):
    rim = doc.lg(key + "GRim", cx - r, cy - r, cx + r, cy + r, [(0, "#ffe2a0"), (0.5, "#b07a34"), (1, "#4a2c10")])
    face = doc.rg(key + "GFace", cx - r * 0.2, cy - r * 0.3, r, [(0, "#fff6e0"), (1, "#c9b38a")])
    doc.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (f(cx), f(cy), f(r), rim, INK))
    doc.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="1.5"/>' % (f(cx), f(cy), f(r * 0.8), face, INK))
    t = []
    for k in range(9):
        a = math.radians(-210 + k * 30)
        t.append("M%s %sL%s %s" % (f(cx + math.cos(a) * r * 0.62), f(cy + math.sin(a) * r * 0.62),
                                   f(cx + math.cos(a) * r * 0.76), f(cy + math.sin(a) * r * 0.76)))
    doc.add('<path d="%s" stroke="%s" stroke-width="1.5"/>' % ("".join(t), INK))
    a = math.radians(needle_deg - 90)
    doc.add('<path d="M%s %sL%s %s" stroke="#c0392b" stroke-width="2.2" stroke-linecap="round"/>' % (
        f(cx), f(cy), f(cx + math.cos(a) * r * 0.65), f(cy + math.sin(a) * r * 0.65)))
    doc.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(cy), f(r * 0.12), INK))


def backdrop(doc, rng):
    hall_wall(doc, rng, "p09")
    # pipes behind the machine
    for y, x0, x1 in ((120, 724, 800), (420, 724, 800), (200, 0, 76), (470, 0, 76)):
        doc.add('<path d="M%d %dH%d" stroke="%s" stroke-width="18"/>' % (x0, y, x1, INK))
        doc.add('<path d="M%d %dH%d" stroke="#a8732f" stroke-width="13"/>' % (x0, y, x1))
        doc.add('<path d="M%d %dH%d" stroke="#ffe2a0" stroke-opacity="0.5" stroke-width="3"/>' % (x0, y - 5, x1))
        for x in (x0 + 20, x1 - 20):
            doc.add('<path d="%s" fill="#6a4414" stroke="%s" stroke-width="2"/>' % (rect_path(x - 5, y - 12, 10, 24, 2), INK))
    gauge(doc, 38, 120, 28, "p09a", -30)
    gauge(doc, 762, 230, 28, "p09b", 40)
    torch_flame(doc, 38, 330, 0.9, "p09")
    # machine body with its brass trim
    doc.add('<path d="%s" fill="#000" fill-opacity="0.4" transform="translate(10 8)"/>' % rect_path(76, 16, 648, 540, 14))
    body = doc.lg("p09Body", 76, 16, 724, 540, [(0, "#5a4a3a"), (0.5, "#3a2e24"), (1, "#1d1610")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(76, 16, 648, 540, 14), body, INK))
    trim = doc.lg("p09Trim", 76, 16, 724, 300, [(0, "#ffd98a"), (0.5, "#b07a34"), (1, "#5a3614")])
    doc.add('<path d="%s%s" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="2"/>' % (
        rect_path(80, 20, 640, 540, 12), rect_path(92, 32, 616, 540, 6), trim, INK))
    for y in range(44, 540, 48):
        doc.add(bolt(86, y, 3.2, "#8a5a24"))
        doc.add(bolt(714, y, 3.2, "#8a5a24"))
    # name plate of the machine
    doc.add('<path d="M330 22H470L478 30L470 38H330L322 30Z" fill="#c9b38a" stroke="%s" stroke-width="2"/>' % INK)
    # engraved on it: a small dial between the six column colours, I to VI
    doc.add('<path d="M331 24H469" stroke="#fff6dc" stroke-opacity="0.6" stroke-width="1.2"/>')
    doc.add('<circle cx="400" cy="30" r="6" fill="#f4ead0" stroke="%s" stroke-width="1.6"/>' % INK)
    doc.add('<path d="M400 30L403.5 26M395.5 30.5h1.5M403 30.5h1.5M400 25.5v1.2" stroke="%s" stroke-width="1.3" '
            'stroke-linecap="round"/>' % INK)
    gems = ["#c0392b", "#f2b441", "#27ae60", "#2e86de", "#8e44ad", "#c9d1d9"]
    for i, (x, col) in enumerate(zip((342, 357, 372, 428, 443, 458), gems)):
        doc.add('<circle cx="%d" cy="30" r="3.6" fill="%s" stroke="%s" stroke-width="1.3"/>' % (x, col, INK))
        doc.add('<circle cx="%s" cy="28.8" r="1" fill="#fff" fill-opacity="0.7"/>' % f(x - 1.1))
    doc.add('<path d="M381 30h9M410 30h9" stroke="%s" stroke-opacity="0.55" stroke-width="1.4"/>' % INK)
    # upper guide panel with six slots the rods rise along
    gp = doc.lg("p09Guide", 0, 42, 0, 286, [(0, "#6a5440"), (1, "#3a2e24")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (rect_path(104, 42, 592, 244, 6), gp, INK))
    rail = doc.lg("p09Rail", 0, 0, 8, 0, [(0, "#ffe2a0"), (1, "#6a4414")])
    for x in XS:
        doc.add('<path d="%s" fill="#0a0705" stroke="%s" stroke-width="2"/>' % (rect_path(x - 13, 48, 26, 236, 8), INK2))
        doc.add('<path d="M%d 56V278" stroke="#ffe2a0" stroke-opacity="0.2" stroke-width="1.5"/>' % (x + 14))
        for dx in (-34, 34):
            doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.5" transform="translate(%d 0)"/>' % (
                rect_path(-3, 46, 6, 240, 3), rail, INK, x + dx))
    # back plate behind the tubes
    bpl = doc.lg("p09Back", 104, 296, 696, 534, [(0, "#6e5a44"), (1, "#2e241a")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (rect_path(104, 292, 592, 244, 4), bpl, INK))
    for x in (200, 300, 400, 500, 600):
        doc.add('<path d="M%d 296V530" stroke="#1d140c" stroke-width="6" stroke-opacity="0.5"/>' % x)
        doc.add('<path d="M%d 296V530" stroke="#ffe2a0" stroke-width="1.2" stroke-opacity="0.2"/>' % (x - 3))
    # the inside of each glass tube, and the height marks beside it
    air = doc.lg("p09Air", 0, GLASS_TOP, 0, GLASS_BOT, [(0, "#2c4444"), (1, "#122020")])
    for x in XS:
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (rect_path(x - 22, GLASS_TOP, 44, GLASS_BOT - GLASS_TOP + 8, 6), air, INK))
        marks, dots = [], []
        for k in range(6):
            y = REST - k * STEP
            w = 14 if k in (0, 5) else 10
            marks.append("M%d %dh%d" % (x + 26, y, w))
            for d in range(k):
                dots.append('<circle cx="%d" cy="%d" r="2.3"/>' % (x + 44 + d * 6 - (d // 3) * 12, y - 4 + (d // 3) * 7))
        doc.add('<path d="%s" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % ("".join(marks), INK))
        doc.add('<path d="%s" stroke="#ffd98a" stroke-width="2" stroke-linecap="round"/>' % "".join(marks))
        doc.add('<g fill="#ffd98a" stroke="%s" stroke-width="0.8">%s</g>' % (INK, "".join(dots)))


def level(doc, k):
    name, col, hi, lo = LIQUIDS[k - 1]
    x = XS[k - 1]
    g = doc.lg("p09Liq%d" % k, -18, 0, 18, 0, [(0, hi), (0.3, col), (1, lo)])
    body = ('<path d="M-19 2Q0 -3 19 2V250H-19Z" fill="%s"/>' % g +
            '<path d="M-19 2Q0 -3 19 2" fill="none" stroke="%s" stroke-width="2"/>' % INK +
            '<path d="M-12 8V240" stroke="#fff" stroke-opacity="0.35" stroke-width="3" stroke-linecap="round"/>' +
            '<circle cx="6" cy="30" r="3" fill="#fff" fill-opacity="0.35"/><circle cx="-2" cy="64" r="2" fill="#fff" fill-opacity="0.3"/>'
            '<circle cx="9" cy="110" r="2.5" fill="#fff" fill-opacity="0.3"/><circle cx="-6" cy="170" r="3" fill="#fff" fill-opacity="0.25"/>')
    doc.add('<g id="p09_L%d" data-class="P09_LEVEL" transform="translate(%d %d)">%s</g>' % (k, x, REST, body))


def plunger(doc, k):
    name, col, hi, lo = LIQUIDS[k - 1]
    x = XS[k - 1]
    steel = doc.lg("p09Steel", -4, 0, 4, 0, [(0, "#f0f0f0"), (0.4, "#b8bcc0"), (1, "#4a4e54")])
    piston = doc.lg("p09Piston", -19, 0, 19, 0, [(0, "#6a6058"), (0.35, "#3a342e"), (1, "#1a1612")])
    knob = doc.rg("p09Knob", -6, -256, 26, [(0, "#fff0c0"), (0.5, "#d8a048"), (1, "#6a4414")])
    ring = doc.lg("p09Ring%d" % k, 0, -272, 0, -228, [(0, hi), (0.5, col), (1, lo)])
    out = []
    # piston on the liquid, rod up to the handle
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (rect_path(-19, -14, 38, 14, 3), piston, INK))
    out.append('<path d="M-17 -9H17" stroke="#9a9088" stroke-opacity="0.6" stroke-width="1.5"/>')
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="1.8"/>' % (rect_path(-4.5, -236, 9, 224, 2), steel, INK))
    # the handle: a brass knob ringed in the column's colour, with its numeral
    out.append('<path d="%s" fill="#8a5a24" stroke="%s" stroke-width="2"/>' % (rect_path(-10, -238, 20, 8, 2), INK))
    out.append('<circle cx="0" cy="-252" r="23" fill="%s" stroke="%s" stroke-width="2.5"/>' % (ring, INK))
    out.append('<circle cx="0" cy="-252" r="16" fill="%s" stroke="%s" stroke-width="2"/>' % (knob, INK))
    out.append('<path d="M-15 -262A18 18 0 0 1 -2 -272" fill="none" stroke="#fff" stroke-opacity="0.6" stroke-width="2.5" stroke-linecap="round"/>')
    out.append('<text x="0" y="-246" font-family="EB Garamond" font-weight="bold" font-size="%d" text-anchor="middle" '
               'fill="#2a1a0e">%s</text>' % (18 if len(NUMERALS[k - 1]) < 3 else 15, NUMERALS[k - 1]))
    doc.add('<g id="p09_P%d" data-class="P09_PLUNGER" transform="translate(%d %d)">%s</g>' % (k, x, REST, "".join(out)))


def front(doc):
    """Glass, collars with the numerals and the base bar, over the levels and the pistons."""
    out = []
    glass = doc.lg("p09Glass", 0, 0, 44, 0, [(0, "#9fd4d0", 0.25), (0.25, "#e8fff8", 0.3), (0.5, "#5a9a94", 0.05), (1, "#1a3a3a", 0.3)])
    man = doc.lg("p09Man", 0, 0, 0, 1, [(0, "#ffd98a"), (0.5, "#b07a34"), (1, "#4a2c10")])
    man2 = doc.lg("p09ManB", 0, 528, 0, 552, [(0, "#ffd98a"), (0.5, "#b07a34"), (1, "#4a2c10")])
    for k, x in enumerate(XS):
        name, col, hi, lo = LIQUIDS[k]
        out.append('<path d="%s" fill="%s" transform="translate(%d 0)"/>' % (rect_path(0, GLASS_TOP, 44, GLASS_BOT - GLASS_TOP, 6), glass, x - 22))
        out.append('<path d="M%d %dV%d" stroke="#fff" stroke-opacity="0.4" stroke-width="3" stroke-linecap="round"/>' % (x - 15, GLASS_TOP + 14, GLASS_BOT - 10))
        out.append('<path d="M%d %dV%d" stroke="#fff" stroke-opacity="0.2" stroke-width="1.5"/>' % (x + 15, GLASS_TOP + 14, GLASS_BOT - 10))
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="2.5"/>' % (rect_path(x - 22, GLASS_TOP, 44, GLASS_BOT - GLASS_TOP + 8, 6), INK))
        # the collar: the rod passes through it; its cap plate bears the column's numeral and colour
        cg = doc.lg("p09Col%d" % k, 0, 272, 0, 298, [(0, "#ffe2a0"), (0.5, "#b07a34"), (1, "#5a3614")])
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (rect_path(x - 30, 276, 60, 20, 4), cg, INK))
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="1.8"/>' % (rect_path(x - 17, 279, 34, 15, 3), col, INK))
        out.append('<text x="%d" y="291" font-family="EB Garamond" font-weight="bold" font-size="14" text-anchor="middle" fill="%s">%s</text>' % (
            x, "#fff6e0" if k in (0, 3, 4) else "#2a1a0e", NUMERALS[k]))
        out.append('<path d="M%d 278h56" stroke="#fff6dc" stroke-opacity="0.6" stroke-width="1.5"/>' % (x - 28))
    # base bar hides the liquid's foot
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (rect_path(96, 528, 608, 24, 5), man2, INK))
    out.append('<path d="M100 532H700" stroke="#fff6dc" stroke-opacity="0.5" stroke-width="1.5"/>')
    for x in (120, 200, 300, 400, 500, 600, 680):
        out.append(bolt(x, 538, 3.2, "#8a5a24"))
    doc.add('<g id="p09_Front" pointer-events="none">%s</g>' % "".join(out))


def hotspots(doc):
    for k, x in enumerate(XS, 1):
        doc.add('<g id="hs_p09_P%d" data-class="HOTSPOT" transform="translate(%d 40)">'
                '<rect x="-46" y="0" width="92" height="494" fill="#ff00ff" fill-opacity="0.3"/></g>' % (k, x))


def main():
    rng = random.Random(909)
    doc = Doc("Pressure gauge with six plungers")
    backdrop(doc, rng)
    bar_strip(doc)  # under everything: nothing unnamed may lie over the pieces
    for k in range(1, 7):
        level(doc, k)
    for k in range(1, 7):
        plunger(doc, k)
    front(doc)
    fx = random.Random(99)
    doc.add('<g id="p09_Light" pointer-events="none">')
    motes(doc, fx, 20, (0, 200, 300, 500), rmax=1.4)
    vignette(doc, 0.5)
    doc.add('</g>')
    hotspots(doc)
    print(doc.render("puzzle09"))


if __name__ == "__main__":
    main()
