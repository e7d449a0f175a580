#!/usr/bin/env python3
"""Generates assets/art/screens/end.svg: the ending (whole stage, no bar).

The star door stands open and the treasure light pours out; the grandfather's star amulet, whole
again, floats in the light. Above the picture: the credits strip `credits` (class CREDITS), a band
of four title cards 2940 units long placed at x 0, so that rolled to x -1980 its last card rests in the
middle of the stage; on top of everything the white cover `whiteScreen` that the entry fades out.

Run from the repository root: python3 tools/artgen/end.py
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paint_s06_s12 import *  # noqa: F401,F403

rng = random.Random(13)
doc = Doc("end: the opened star door and the golden treasure light behind it (whole stage, no bar).")

for gid, a, b in (("sA", "#8c6a3e", "#3e2a16"), ("sB", "#7a5a34", "#33220f"), ("sC", "#9a784a", "#46301a")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.rg("treasure", 480, 250, 230, [(0, "#ffffff"), (0.25, "#fff6d0"), (0.6, "#ffd98a"), (1, "#e8a030")])
doc.rg("bloom", 480, 260, 420, [(0, "#fff1c8", 0.5), (0.4, "#ffd98a", 0.16), (1, "#ffd98a", 0)])
doc.lg("gold", 0, 0, 1, 1, [(0, "#fff0c0"), (0.35, "#f2b441"), (0.75, "#b07a22"), (1, "#6b4420")], units="bbox")
doc.lg("heap", 0, 0, 0, 1, [(0, "#fff0b0"), (0.4, "#f2b441"), (1, "#a06a1a")], units="bbox")
doc.lg("doorHalf", 0, 0, 1, 1, [(0, "#b8a27a"), (0.5, "#7d6c52"), (1, "#3e342a")], units="bbox")
doc.lg("floorE", 0, 440, 0, 540, [(0, "#6e4e2a"), (1, "#1d140c")])
doc.lg("chest", 0, 0, 0, 1, [(0, "#a0703e"), (1, "#4a2c14")], units="bbox")
doc.rg("vign", 480, 270, 600, [(0, "#0b0705", 0), (0.55, "#0b0705", 0.05), (1, "#0b0705", 0.7)])

CX, CY, R = 480, 262, 196
# ---------- far: the treasure chamber in blazing light
doc.add('<rect x="0" y="0" width="960" height="540" fill="#1d140c"/>')
doc.d('<clipPath id="portal"><circle cx="%s" cy="%s" r="%s"/></clipPath>' % (CX, CY, R))
T = '<g clip-path="url(#portal)">'
T += '<rect x="%s" y="%s" width="%s" height="%s" fill="url(#treasure)"/>' % (CX - R, CY - R, 2 * R, 2 * R)
# distant pillars in the light
for x in (330, 390, 570, 630):
    T += '<rect x="%s" y="100" width="22" height="300" fill="#f2c870" fill-opacity="0.55"/>' % (x - 11)
# heaps of gold, chests, an idol
T += '<path d="M284 420C320 350 380 340 430 372S520 330 560 352 650 360 680 420Z" fill="url(#heap)" stroke="#a06a1a" stroke-width="2"/>'
T += '<path d="M290 460C340 400 420 396 480 410S600 390 676 460Z" fill="url(#heap)" stroke="#a06a1a" stroke-width="2"/>'
T += '<g stroke="#6b4420" stroke-width="2"><path d="M360 364h60v34h-60Z" fill="url(#chest)"/><path d="M360 364c0 -22 60 -22 60 0" fill="url(#chest)"/>'
T += '<path d="M360 374h60M390 350v48" stroke="#f2b441" stroke-width="3"/></g>'
T += '<g stroke="#6b4420" stroke-width="2"><path d="M556 370h56v30h-56Z" fill="url(#chest)"/><path d="M552 370l8 -26h48l8 26Z" fill="url(#chest)"/>'
T += '<path d="M556 378h56" stroke="#f2b441" stroke-width="3"/></g>'
# gems and coins
for (x, y, c) in ((340, 400, "#c0392b"), (430, 392, "#2e86de"), (520, 384, "#27ae60"), (610, 404, "#8e44ad"), (470, 420, "#c0392b"), (566, 430, "#2e86de"), (400, 430, "#27ae60")):
    T += '<path d="M%s %sl7 -8 7 8 -7 9Z" fill="%s" stroke="#2a1a0e" stroke-width="1.5"/>' % (x - 7, y, c)
for _ in range(30):
    x = rng.uniform(300, 660)
    y = rng.uniform(400, 456)
    T += '<ellipse cx="%s" cy="%s" rx="6" ry="2.5" fill="#ffe7a8" stroke="#a06a1a" stroke-width="1"/>' % (f(x), f(y))
T += '</g>'
doc.add(T)

# ---------- rays streaming out of the door
rays = ""
for a in range(0, 360, 12):
    w = rng.uniform(2, 5)
    rays += '<path d="M%s %sL%s %sL%s %sZ"/>' % (CX, CY, f(CX + 900 * math.cos(math.radians(a - w))), f(CY + 900 * math.sin(math.radians(a - w))),
                                              f(CX + 900 * math.cos(math.radians(a + w))), f(CY + 900 * math.sin(math.radians(a + w))))
# ---------- middle: the carved wall around the round doorway
wall = blocks(rng, 0, 0, 960, 450, 46, 80, 140, ["url(#sA)", "url(#sB)", "url(#sC)"], stroke="#1d140c", hi="#ffe7a8", hi_op=0.35)
doc.d('<clipPath id="wallOut"><path d="M0 0H960V450H0ZM%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 -%s 0Z" clip-rule="evenodd"/></clipPath>' % (CX - R, CY, R, R, 2 * R, R, R, 2 * R))
doc.add('<g clip-path="url(#wallOut)">%s</g>' % wall)
doc.rg("wallShade", CX, CY, 560, [(0, "#0b0705", 0), (0.36, "#0b0705", 0.05), (0.7, "#0b0705", 0.55), (1, "#0b0705", 0.85)])
doc.add('<rect x="0" y="0" width="960" height="450" fill="url(#wallShade)"/>')
# golden ring of the doorway
doc.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#1d140c" stroke-width="30"/>' % (CX, CY, R + 14))
doc.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="url(#gold)" stroke-width="24"/>' % (CX, CY, R + 14))
doc.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#6b4420" stroke-width="2"/>' % (CX, CY, R + 3))
for i in range(16):
    a = math.radians(i * 22.5)
    doc.add('<circle cx="%s" cy="%s" r="4" fill="#fff6d0" stroke="#6b4420" stroke-width="1.5"/>' % (f(CX + (R + 14) * math.cos(a)), f(CY + (R + 14) * math.sin(a))))

# ---------- floor
doc.add('<rect x="0" y="450" width="960" height="90" fill="url(#floorE)"/>')
doc.add('<path d="M0 450H960" stroke="#1d140c" stroke-width="3"/>')
for k in range(-8, 9):
    doc.add('<path d="M%s 450L%s 540" stroke="#1d140c" stroke-opacity="0.6" stroke-width="1.6"/>' % (480 + k * 70, 480 + k * 130))
doc.add('<path d="M0 478H960M0 512H960" stroke="#1d140c" stroke-opacity="0.5" stroke-width="1.5"/>')

# ---------- the two halves of the star door, rolled aside
def half(x, flip):
    s = '<g transform="translate(%s 262) scale(%s 1)">' % (x, flip)
    s += '<path d="M0 -150A150 150 0 0 0 0 150Z" fill="url(#doorHalf)" stroke="#1d140c" stroke-width="3"/>'
    s += '<path d="M0 -128A128 128 0 0 0 0 128" fill="none" stroke="#f2b441" stroke-opacity="0.8" stroke-width="4"/>'
    # half of the star
    p = []
    for i in range(6):
        r = 96 if i % 2 == 0 else 40
        a = math.radians(-90 - i * 36)
        p.append((r * math.cos(a), r * math.sin(a)))
    s += '<path d="M0 -96 L%sZ" fill="url(#gold)" stroke="#6b4420" stroke-width="2.5"/>' % " L".join("%s %s" % (f(a), f(b)) for a, b in p[1:])
    s += '<path d="M-8 -150V150" stroke="#1d140c" stroke-width="4"/>'
    s += '</g>'
    return s
doc.add(half(250, 1))
doc.add(half(710, -1))

# ---------- light over everything
doc.add('<g fill="#fff6d0" fill-opacity="0.1">%s</g>' % rays)
doc.add('<rect x="0" y="0" width="960" height="540" fill="url(#bloom)"/>')
doc.rg("pool", 480, 480, 300, [(0, "#fff1c8", 0.6), (1, "#fff1c8", 0)], transform="translate(480 480) scale(1 0.22) translate(-480 -480)")
doc.add('<ellipse cx="480" cy="480" rx="300" ry="66" fill="url(#pool)"/>')
sp = ""
for _ in range(34):
    x = rng.gauss(480, 170)
    y = rng.gauss(262, 110)
    r = rng.uniform(3, 7)
    sp += '<path d="%s"/>' % star_path(x, y, r, r * 0.25, n=4)
doc.add('<g fill="#ffffff" fill-opacity="0.75">%s</g>' % sp)

# ---------- the star amulet, whole again, floating in the light
doc.rg("amuletGlow", 480, 250, 90, [(0, "#ffffff", 0.9), (0.4, "#fff6d0", 0.5), (1, "#ffd98a", 0)])
doc.lg("amuletGold", 0, 0, 1, 1, [(0, "#fff6d0"), (0.4, "#f2b441"), (0.8, "#b07a22"), (1, "#6b4420")], units="bbox")
A = '<circle cx="480" cy="250" r="90" fill="url(#amuletGlow)"/>'
A += '<g stroke="#6b4420" stroke-width="2.5" stroke-linejoin="round">'
A += '<path d="%s" fill="url(#amuletGold)"/>' % star_path(480, 252, 44, 18)
A += '<path d="%s" fill="none" stroke="#fff6d0" stroke-width="1.5"/>' % star_path(480, 252, 32, 13)
A += '<path d="M480 208V296" stroke="#6b4420" stroke-opacity="0.5" stroke-width="1.5"/>'
A += '<circle cx="480" cy="252" r="8" fill="#2e86de" stroke-width="2"/><circle cx="477" cy="249" r="2.2" fill="#ffffff" stroke="none"/>'
A += '<path d="M480 208C470 190 470 178 480 172C490 178 490 190 480 208" fill="none" stroke="#b07a22" stroke-width="2"/>'
A += '</g>'
doc.add(A)
doc.add('<g fill="#ffffff" fill-opacity="0.9">%s</g>' % "".join('<path d="%s"/>' % star_path(480 + 70 * math.cos(math.radians(a)), 252 + 70 * math.sin(math.radians(a)), 5, 1.3, n=4)
                                                         for a in range(0, 360, 45)))

# ---------- foreground: dark carved jambs and hanging vines frame the picture
doc.lg("jamb", 0, 0, 1, 0, [(0, "#2a1a0e"), (0.6, "#4a3420"), (1, "#1d140c")], units="bbox")
doc.add('<path d="M0 0H70C60 120 62 300 78 540H0Z" fill="url(#jamb)" stroke="#0b0705" stroke-width="3"/>')
doc.add('<path d="M960 0H890C900 120 898 300 882 540H960Z" fill="url(#jamb)" stroke="#0b0705" stroke-width="3"/>')
doc.add('<path d="M66 20C58 140 60 300 74 520" fill="none" stroke="#ffd98a" stroke-opacity="0.35" stroke-width="2"/>')
doc.add('<path d="M894 20C902 140 900 300 886 520" fill="none" stroke="#ffd98a" stroke-opacity="0.35" stroke-width="2"/>')
for (x0, ln, sway) in ((40, 220, 12), (96, 120, -8), (900, 260, -10), (860, 140, 8)):
    P = [(x0 + sway * math.sin(i / 1.7), i * ln / 8.0) for i in range(9)]
    doc.add('<path d="%s" fill="none" stroke="#0f2a20" stroke-width="2.6"/>' % smooth_open(P))
    for (px, py) in P[1:]:
        doc.add(leaf(px, py, 16, 6, rng.choice((20, 160, 50, 130)), "#1f6b55", "#0b1a14", 1.2, "#0b1a14", 0.5))
doc.add('<rect x="0" y="0" width="960" height="540" fill="url(#vign)"/>')

# ---------- the credits strip: four cards, 660 apart, on a band 2940 long
TEAM = "the stardoor team"
CARDS = [("stardoor", "The journey ends here."),
         ("Story, puzzles and art", TEAM),
         ("Code, music and sounds", TEAM),
         ("Thank you for playing!", "made by %s" % TEAM)]
STEP = 660  # one card per screen width or so: a resting card shows alone
doc.lg("band", 0, 0, 0, 1, [(0, "#1d140c", 0.0), (0.25, "#1d140c", 0.72), (0.75, "#1d140c", 0.72), (1, "#1d140c", 0.0)], units="bbox")
C = '<g id="credits" data-class="CREDITS" transform="translate(0 0)">'
# one piece per card, so no cooked picture outgrows an atlas page
edges = [0] + [480 + STEP * k + STEP // 2 for k in range(len(CARDS) - 1)] + [2940]
for k, (title, line) in enumerate(CARDS):
    x0, x1 = edges[k], edges[k + 1]
    cx = 480 + STEP * k
    size = 40 if k == 0 else 32
    C += '<g id="credits_card%d" transform="translate(0 0)">' % (k + 1)
    C += '<rect x="%s" y="408" width="%s" height="132" fill="url(#band)"/>' % (x0, x1 - x0)
    C += '<path d="M%s 428H%sM%s 520H%s" stroke="#f2b441" stroke-opacity="0.7" stroke-width="1.5"/>' % (x0, x1, x0, x1)
    C += ('<text x="%s" y="470" font-family="EB Garamond" font-weight="bold" font-size="%s" text-anchor="middle" fill="#1d140c" fill-opacity="0.8">%s</text>'
          % (cx + 2, size, title))
    C += ('<text x="%s" y="468" font-family="EB Garamond" font-weight="bold" font-size="%s" text-anchor="middle" fill="#ffd98a">%s</text>'
          % (cx, size, title))
    C += ('<text x="%s" y="502" font-family="EB Garamond" font-style="italic" font-size="22" text-anchor="middle" fill="#fff1c8">%s</text>'
          % (cx, line))
    if k < len(CARDS) - 1:
        C += '<path d="%s" fill="#f2b441" stroke="#6b4420" stroke-width="1.5"/>' % star_path(x1 - 14, 474, 10, 4)
    C += '</g>'
C += '</g>'
doc.add(C)

# ---------- the white cover over everything, faded out by the entry
# ---------- the menu medallion of the bar, the ending's one control (the way back to the menus)
doc.d('<linearGradient id="menuGold" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff4c8"/>'
      '<stop offset="0.3" stop-color="#ffd98a"/><stop offset="0.65" stop-color="#f2b441"/>'
      '<stop offset="1" stop-color="#9c6414"/></linearGradient>'
      '<radialGradient id="menuMedal" cx="0.38" cy="0.32" r="0.75"><stop offset="0" stop-color="#e2cfa6"/>'
      '<stop offset="0.45" stop-color="#c9b38a"/><stop offset="0.85" stop-color="#8c7a5b"/>'
      '<stop offset="1" stop-color="#6a5b44"/></radialGradient>')
doc.add('<g id="end_menu_btn" transform="translate(916 44)">'
        '<circle cx="1.5" cy="2.5" r="27" fill="#1a1510" fill-opacity="0.45"/>'
        '<circle r="27" fill="url(#menuGold)" stroke="#2a1a0e" stroke-width="2.5"/>'
        '<circle r="21" fill="url(#menuMedal)" stroke="#2a1a0e" stroke-width="2"/>'
        '<path d="M-15 -9 A19 19 0 0 1 -2 -18" fill="none" stroke="#f7ecd2" stroke-opacity="0.7" stroke-width="2" stroke-linecap="round"/>'
        '<g stroke-linecap="round"><path d="M-11 -8H11M-11 0H11M-11 8H11" stroke="#2a1a0e" stroke-width="6"/>'
        '<path d="M-11 -8H11M-11 0H11M-11 8H11" stroke="#f2b441" stroke-width="3"/></g></g>')
doc.add('<g id="whiteScreen" transform="translate(0 0)"><rect x="0" y="0" width="960" height="540" fill="#ffffff"/></g>')
print("wrote", doc.render("assets/art/screens/end.svg"))
