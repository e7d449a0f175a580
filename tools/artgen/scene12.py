#!/usr/bin/env python3
"""Generates assets/art/screens/scene12.svg: the golden final chamber.

Back to front: the way out behind the doors (`s12_Exit`), the two door leaves (they slide 300 apart
into pockets behind the wall), the wall with its doorway, the lion relief (`s12_Lion`, five frames:
0 to 4 of the star gems beneath it lit, one per right answer), the numeral tablet with ten symbol
buttons (their sockets stay when a button is hidden), the small keyhole, the dust over lion and
tablet (`s12_Dust`), the light, and the question panel that hangs down from above (`s12_Question`,
placed out of sight at y -150). Tap areas last.

Run from the repository root: python3 tools/artgen/scene12.py
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paint_s06_s12 import *  # noqa: F401,F403
import svgkit

rng = random.Random(12)
doc = Doc("scene12: the golden final chamber. Exit, doors, wall (no taps), lion, numeral buttons, dust, "
          "light (no taps), question panel (no taps, placed above the screen), tap areas.")

LION = (112, 252)       # centre of the lion's face
TAB = (606, 150, 780, 402)
SYMS = [("1", "I"), ("2", "II"), ("3", "III"), ("4", "IV"), ("5", "V"), ("10", "X"), ("50", "L"),
        ("100", "C"), ("500", "D"), ("1000", "M")]
POS = [(652 + (i % 2) * 82, 188 + (i // 2) * 46) for i in range(10)]
KEYHOLE = (693, 428)

for gid, a, b in (("gA", "#e6c27e", "#9a7038"), ("gB", "#d4ac66", "#86602e"), ("gC", "#ecca88", "#a47c44")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("gold", 0, 0, 1, 1, [(0, "#fff0c0"), (0.35, "#f2b441"), (0.75, "#b07a22"), (1, "#6b4420")], units="bbox")
doc.lg("goldV", 0, 0, 1, 0, [(0, "#ffe7a8"), (0.35, "#f2b441"), (1, "#7a4e18")], units="bbox")
doc.lg("goldDoor", 0, 0, 1, 1, [(0, "#f8dc94"), (0.45, "#d49a36"), (1, "#7a4e18")], units="bbox")
doc.rg("passage", 0.5, 0.55, 0.75, [(0, "#fffbe8"), (0.35, "#ffe7a8"), (0.8, "#f2b441"), (1, "#b07a22")], units="bbox")
doc.lg("floorG", 0, 440, 0, 540, [(0, "#b89a5e"), (1, "#5a4424")])
for gid, a, b in (("fA", "#e0bc78", "#946a34"), ("fB", "#cca060", "#7a5428")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("tablet", 0, 0, 1, 1, [(0, "#5a4d3c"), (1, "#2e261d")], units="bbox")
doc.lg("pillar", 0, 0, 1, 0, [(0, "#fff0c0"), (0.3, "#d8c08a"), (1, "#6e5f48")], units="bbox")
doc.lg("darkTop", 0, 0, 0, 160, [(0, "#2a1a0e", 0.6), (1, "#2a1a0e", 0)])
doc.rg("vign", 400, 280, 560, [(0, "#1d140c", 0), (0.5, "#1d140c", 0.08), (1, "#1d140c", 0.7)])
doc.lg("dustA", 0, 0, 1, 1, [(0, "#9a8058"), (0.5, "#6e5634"), (1, "#4a3820")], units="bbox")
doc.lg("mane", 0, 0, 1, 1, [(0, "#ffe7a8"), (0.45, "#d49a36"), (1, "#7a4e18")], units="bbox")
doc.lg("face", 0, 0, 1, 1, [(0, "#fff0c0"), (0.5, "#f2b441"), (1, "#a06a1a")], units="bbox")
doc.rg("gemLit", 0.4, 0.35, 0.7, [(0, "#ffffff"), (0.35, "#ffe7a8"), (0.75, "#f2b441"), (1, "#c07a1a")], units="bbox")
doc.rg("gemGlow", 0.5, 0.5, 0.5, [(0, "#fffbe8", 0.95), (0.35, "#ffd98a", 0.55), (1, "#f2b441", 0)], units="bbox")
doc.rg("lionHalo", 0.5, 0.5, 0.5, [(0, "#fff1c8", 0.6), (0.5, "#ffd98a", 0.2), (1, "#ffd98a", 0)], units="bbox")
doc.lg("parch", 0, 0, 0, 1, [(0, "#fbf0d0"), (0.6, "#f0dcaa"), (1, "#d8bf84")], units="bbox")
doc.lg("shaft", 0, 0, 1, 1, [(0, "#fff6d8", 0.2), (1, "#fff6d8", 0)], units="bbox")
doc.rg("btn", 0.38, 0.32, 0.75, [(0, "#fff6d0"), (0.45, "#f2b441"), (1, "#8a5a1e")], units="bbox")
flame_defs(doc)

O = "#3a2410"


# ================================================================== far: the way out behind the doors
doc.add('<rect x="0" y="0" width="800" height="540" fill="#3a2a18"/>')


def exit_passage():
    """s12_Exit, origin at the middle of the threshold: a bright hall with steps up to the star door."""
    s = '<g id="s12_Exit" data-class="S12_EXIT" transform="translate(400 442)">'
    s += '<rect x="-160" y="-322" width="320" height="322" fill="url(#passage)"/>'
    # side walls of the hall in perspective
    s += '<path d="M-160 -322L-70 -220V-96L-160 0Z" fill="#d8a850" fill-opacity="0.55"/>'
    s += '<path d="M160 -322L70 -220V-96L160 0Z" fill="#c08a3a" fill-opacity="0.55"/>'
    s += '<path d="M-160 -322L-70 -220M160 -322L70 -220M-160 0L-70 -96M160 0L70 -96" stroke="#a06a1a" stroke-width="1.5" stroke-opacity="0.6"/>'
    for i in range(6):
        y = -i * 16
        w = 150 - i * 14
        s += '<path d="M%s %sH%sV%sH%sZ" fill="#f2d08a" stroke="#b07a22" stroke-width="1.5"/>' % (f(-w + 6), f(y - 16), f(w - 6), f(y), f(-w + 6))
        s += '<path d="M%s %sH%s" stroke="#fffbe8" stroke-opacity="0.7" stroke-width="1.5"/>' % (f(-w + 8), f(y - 15), f(w - 8))
    # the star door far away, round, with its star
    s += '<circle cx="0" cy="-150" r="54" fill="#b07a22" stroke="#7a4e18" stroke-width="2.5"/>'
    s += '<circle cx="0" cy="-150" r="46" fill="#e8c070" stroke="#7a4e18" stroke-width="1.5"/>'
    s += '<path d="%s" fill="#fffbe8" stroke="#b07a22" stroke-width="1.5"/>' % star_path(0, -150, 30, 12)
    s += '<g fill="#fffbe8" fill-opacity="0.18">%s</g>' % "".join(
        '<path d="M0 -150L%s %sL%s %sZ"/>' % (f(260 * math.cos(math.radians(a - 3))), f(-150 + 260 * math.sin(math.radians(a - 3))),
                                             f(260 * math.cos(math.radians(a + 3))), f(-150 + 260 * math.sin(math.radians(a + 3))))
        for a in range(0, 360, 24))
    s += '</g>'
    return s


doc.add(exit_passage())


# ================================================================== the door leaves
def leafdoor(name, x0, side):
    s = '<g id="%s" data-class="S12_DOOR" transform="translate(%s 120)">' % (name, x0)
    s += '<g stroke="%s" stroke-width="3" stroke-linejoin="round">' % O
    s += '<rect x="0" y="0" width="160" height="322" fill="url(#goldDoor)"/>'
    s += '<rect x="16" y="16" width="128" height="134" rx="4" fill="none" stroke="#7a4e18" stroke-width="2.5"/>'
    s += '<rect x="16" y="166" width="128" height="140" rx="4" fill="none" stroke="#7a4e18" stroke-width="2.5"/>'
    s += '<path d="%s" fill="url(#gold)" stroke-width="2"/>' % star_path(80, 83, 30, 12)
    s += '<circle cx="80" cy="83" r="7" fill="#7a4e18" stroke-width="1.5"/>'
    s += '<circle cx="80" cy="236" r="22" fill="url(#gold)" stroke-width="2"/><circle cx="80" cy="236" r="12" fill="none" stroke="#7a4e18" stroke-width="2"/>'
    s += "".join('<path d="M80 236m0 -26v-10" transform="rotate(%s 80 236)" stroke="#7a4e18" stroke-width="3" stroke-linecap="round"/>' % a
                 for a in range(0, 360, 30))
    hx = 148 if side == "L" else 12
    s += '<rect x="%s" y="142" width="8" height="60" rx="3" fill="url(#goldV)" stroke-width="2"/>' % (hx - 4)
    s += '<path d="M4 4h152" stroke="#fff6d8" stroke-opacity="0.6" stroke-width="2"/>'
    if side == "L":
        s += '<path d="M4 6V318" stroke="#fff6d8" stroke-opacity="0.4" stroke-width="2"/>'
    s += '</g></g>'
    return s


doc.add(leafdoor("s12_Door1", 240, "L"))
doc.add(leafdoor("s12_Door2", 400, "R"))

# ================================================================== the wall (no taps): the leaves slide into it
W = ['<g pointer-events="none">']
W.append('<path d="M0 0H800V444H0ZM240 120V442H560V120Z" fill="#6e5f48" fill-rule="evenodd"/>')
wall = blocks(rng, 0, 0, 800, 444, 40, 70, 120, ["url(#gA)", "url(#gB)", "url(#gC)"], stroke=O, hi="#fff6d8", hi_op=0.35)
doc.d('<clipPath id="wallClip"><path d="M0 0H800V444H0ZM240 120V442H560V120Z" clip-rule="evenodd"/></clipPath>')
W.append('<g clip-path="url(#wallClip)">%s</g>' % wall)
W.append(cracks(rng, 20, 380, 220, 440, 4, O, 0.35))
W.append(cracks(rng, 590, 20, 780, 120, 3, O, 0.35))
# golden frieze band
W.append('<rect x="0" y="46" width="800" height="24" fill="url(#gold)" stroke="%s" stroke-width="2"/>' % O)
W.append('<g fill="#7a4e18" fill-opacity="0.7">%s</g>' % "".join('<path d="%s"/>' % star_path(x + 8, 58, 7, 3) for x in range(10, 800, 36)))
# the doorway's pillars and lintel
W.append('<rect x="212" y="104" width="30" height="340" fill="url(#pillar)" stroke="%s" stroke-width="2.5"/>' % O)
W.append('<rect x="558" y="104" width="30" height="340" fill="url(#pillar)" stroke="%s" stroke-width="2.5"/>' % O)
W.append('<path d="M218 110V436M564 110V436" stroke="#fff6d8" stroke-opacity="0.55" stroke-width="2"/>')
W.append('<path d="M196 120H604V92H196Z" fill="url(#gold)" stroke="%s" stroke-width="2.5"/>' % O)
W.append('<path d="M200 94H600" stroke="#fff6d8" stroke-opacity="0.6" stroke-width="1.5"/>')
W.append('<path d="%s" fill="url(#gold)" stroke="%s" stroke-width="2"/>' % (star_path(400, 96, 22, 9), O))
# the lion's carved frame, with four star gem sockets under the lion
W.append('<rect x="26" y="150" width="172" height="232" rx="8" fill="url(#gold)" stroke="%s" stroke-width="3"/>' % O)
W.append('<rect x="38" y="162" width="148" height="208" rx="5" fill="#8c7a5b" stroke="%s" stroke-width="2"/>' % O)
W.append('<path d="M40 164H184" stroke="#2a1a0e" stroke-opacity="0.4" stroke-width="3"/>')
W.append('<circle cx="112" cy="256" r="56" fill="none" stroke="#6e5f48" stroke-width="3"/>')
W.append('<path d="%s" fill="none" stroke="#6e5f48" stroke-width="3" stroke-linejoin="round"/>' % star_path(112, 258, 40, 16))
W.append('<path d="M70 220A56 56 0 0 1 150 214" fill="none" stroke="#c9b38a" stroke-opacity="0.6" stroke-width="1.5"/>')
for i in range(4):
    W.append('<circle cx="%s" cy="346" r="11" fill="#3a2a18" stroke="%s" stroke-width="2"/>' % (64 + i * 32, O))
# the numeral tablet: a gold frame with ten dark sockets
x0, y0, x1, y1 = TAB
W.append('<rect x="%s" y="%s" width="%s" height="%s" rx="8" fill="url(#gold)" stroke="%s" stroke-width="3"/>' % (x0, y0, x1 - x0, y1 - y0, O))
W.append('<rect x="%s" y="%s" width="%s" height="%s" rx="5" fill="url(#tablet)" stroke="%s" stroke-width="2"/>'
         % (x0 + 12, y0 + 12, x1 - x0 - 24, y1 - y0 - 24, O))
for (x, y) in POS:
    W.append('<circle cx="%s" cy="%s" r="21" fill="#1d140c" stroke="%s" stroke-width="2"/>' % (x, y, O))
    W.append('<path d="M%s %sa19 19 0 0 1 34 -4" fill="none" stroke="#000000" stroke-opacity="0.5" stroke-width="3"/>' % (x - 17, y + 4))
W.append('<path d="M%s %sH%s" stroke="#f2b441" stroke-opacity="0.35" stroke-width="1.5"/>' % (x0 + 14, y0 + 14, x1 - 14))
# the keyhole plate beneath the tablet
kx, ky = KEYHOLE
W.append('<g stroke="%s" stroke-width="2.5"><path d="M%s %sH%sV%sC%s %s %s %s %s %sZ" fill="url(#gold)"/>'
         '<circle cx="%s" cy="%s" r="5" fill="#1d140c" stroke="none"/><path d="M%s %sh6l2 12h-10Z" fill="#1d140c" stroke="none"/></g>'
         % (O, kx - 18, ky - 20, kx + 18, ky + 8, kx + 18, ky + 16, kx - 18, ky + 16, kx - 18, ky + 8, kx, ky - 10, kx - 3, ky - 8))
W.append('<path d="M%s %sH%s" stroke="#fff6d8" stroke-opacity="0.7" stroke-width="1.5"/>' % (kx - 15, ky - 17, kx + 15))
# floor of golden tiles
W.append('<rect x="0" y="444" width="800" height="96" fill="url(#floorG)"/>')
VP = (400, 200)
ys = [444, 462, 490, 540]
quads = []
for i in range(len(ys) - 1):
    ya, yb = ys[i], ys[i + 1]
    for j in range(-8, 16):
        off = 45 if i % 2 else 0

        def at(x, y):
            return VP[0] + (x - VP[0]) * (y - VP[1]) / (444 - VP[1]) * 0.6
        xa, xb = at(j * 90 + off, ya), at(j * 90 + 90 + off, ya)
        xc, xd = at(j * 90 + 90 + off, yb), at(j * 90 + off, yb)
        if max(xa, xb, xc, xd) < -20 or min(xa, xb, xc, xd) > 820:
            continue
        quads.append('<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="url(#%s)"/>'
                     % (f(xa + 1.5), ya + 1.5, f(xb - 1.5), ya + 1.5, f(xc - 1.5), yb - 1.5, f(xd + 1.5), yb - 1.5, rng.choice(["fA", "fB"])))
W.append('<g stroke="%s" stroke-width="1.8">%s</g>' % (O, "".join(quads)))
doc.rg("floorGlow", 400, 470, 260, [(0, "#fff1c8", 0.55), (1, "#fff1c8", 0)], transform="translate(400 470) scale(1 0.3) translate(-400 -470)")
W.append('<ellipse cx="400" cy="470" rx="260" ry="78" fill="url(#floorGlow)"/>')
W.append('<path d="M0 444H800" stroke="%s" stroke-width="2.5"/>' % O)
W.append('</g>')
doc.add("".join(W))


# ================================================================== the lion (five frames)
def lion():
    s = '<g id="s12_Lion" data-class="S12_LION" transform="translate(%s %s)">' % LION
    # shared: the lion's head in gold relief
    s += '<g stroke="%s" stroke-linejoin="round">' % O
    tufts = ""
    for i in range(16):
        a = math.radians(i * 22.5 - 90)
        cx, cy = 46 * math.cos(a), 46 * math.sin(a) + 4
        tufts += '<path d="M%s %sQ%s %s %s %sQ%s %s %s %sZ"/>' % (
            f(cx * 0.6), f(cy * 0.6), f(cx * 1.35 + 10 * math.cos(a + 1.2)), f(cy * 1.35 + 10 * math.sin(a + 1.2)),
            f(cx * 1.42), f(cy * 1.42), f(cx * 1.2 - 8 * math.cos(a + 1.2)), f(cy * 1.2 - 8 * math.sin(a + 1.2)), f(cx * 0.6), f(cy * 0.6))
    s += '<g fill="url(#mane)" stroke-width="2.2">%s</g>' % tufts
    s += '<circle cx="0" cy="4" r="50" fill="url(#mane)" stroke-width="2.2"/>'
    s += '<path d="M-40 -14C-40 -40 40 -40 40 -14C44 10 34 40 0 46C-34 40 -44 10 -40 -14Z" fill="url(#face)" stroke-width="2.5"/>'
    # ears
    s += '<path d="M-36 -28C-46 -44 -34 -52 -24 -38Z M36 -28C46 -44 34 -52 24 -38Z" fill="url(#face)" stroke-width="2.2"/>'
    # brows, eyes, nose, muzzle and mouth
    s += '<path d="M-28 -14Q-17 -22 -6 -14M6 -14Q17 -22 28 -14" fill="none" stroke-width="2.5" stroke-linecap="round"/>'
    s += '<path d="M-26 -6Q-17 -13 -8 -6Q-17 -1 -26 -6Z M8 -6Q17 -13 26 -6Q17 -1 8 -6Z" fill="#fff6d8" stroke-width="1.6"/>'
    s += '<circle cx="-17" cy="-6.5" r="3" fill="#2a1a0e" stroke="none"/><circle cx="17" cy="-6.5" r="3" fill="#2a1a0e" stroke="none"/>'
    s += '<path d="M-6 -4L-9 12H9L6 -4Z" fill="#e8b050" stroke-width="1.6"/>'
    s += '<path d="M-10 12Q-6 20 0 16Q6 20 10 12L9 10H-9Z" fill="#7a4e18" stroke-width="1.8"/>'
    s += '<path d="M0 16V22M-16 24Q-8 34 0 26Q8 34 16 24" fill="none" stroke-width="2" stroke-linecap="round"/>'
    s += '<path d="M-12 28Q0 40 12 28Q0 34 -12 28Z" fill="#5a2e10" stroke-width="1.5"/>'
    s += '<g fill="#7a4e18" stroke="none"><circle cx="-18" cy="18" r="1.4"/><circle cx="-22" cy="22" r="1.4"/><circle cx="-14" cy="22" r="1.4"/>'
    s += '<circle cx="18" cy="18" r="1.4"/><circle cx="22" cy="22" r="1.4"/><circle cx="14" cy="22" r="1.4"/></g>'
    s += '<path d="M-36 -22C-34 -34 -20 -40 -6 -40" fill="none" stroke="#fff6d8" stroke-opacity="0.7" stroke-width="2"/>'
    s += '<path d="M-58 -30C-64 -10 -62 20 -46 42" fill="none" stroke="#fff6d8" stroke-opacity="0.5" stroke-width="2"/>'
    s += '</g>'
    # frames: the star gems beneath the lion light up, one for each right answer
    for k in range(5):
        s += '<g data-frame="%d">' % (k + 1)
        if k:
            s += '<circle cx="0" cy="4" r="84" fill="url(#lionHalo)" fill-opacity="%.2f"/>' % (0.25 + 0.18 * k)
        for i in range(4):
            gx, gy = 64 + i * 32 - LION[0], 346 - LION[1]
            if i < k:
                s += '<circle cx="%s" cy="%s" r="22" fill="url(#gemGlow)"/>' % (gx, gy)
                s += '<path d="%s" fill="url(#gemLit)" stroke="%s" stroke-width="1.6"/>' % (star_path(gx, gy, 12, 5), O)
                s += '<circle cx="%s" cy="%s" r="1.8" fill="#ffffff"/>' % (gx - 2, gy - 3)
            else:
                # an empty socket: only the carved outline of its star
                s += '<path d="%s" fill="none" stroke="#6e5434" stroke-width="1.4"/>' % star_path(gx, gy, 8, 3.4)
        s += '</g>'
    s += '</g>'
    return s


doc.add(lion())


# ================================================================== the ten numeral symbols
def symbol(value, text, x, y):
    s = '<g id="s12_%s" data-class="S12_SYMBOL" transform="translate(%s %s)">' % (value, x, y)
    s += '<circle cx="1.5" cy="2.5" r="18" fill="#1d140c" fill-opacity="0.5"/>'
    s += '<circle r="18" fill="url(#btn)" stroke="%s" stroke-width="2.2"/>' % O
    s += '<circle r="13.5" fill="none" stroke="#7a4e18" stroke-width="1.2" stroke-opacity="0.7"/>'
    s += '<path d="M-12 -8A14 14 0 0 1 6 -14" fill="none" stroke="#fffbe8" stroke-opacity="0.8" stroke-width="1.8" stroke-linecap="round"/>'
    size = 20 if len(text) < 3 else 17
    s += '<text x="0" y="%s" font-family="EB Garamond" font-weight="bold" font-size="%s" text-anchor="middle" fill="%s">%s</text>' % (
        f(size * 0.35), size, O, text)
    s += '</g>'
    return s


for (value, text), (x, y) in zip(SYMS, POS):
    doc.add(symbol(value, text, x, y))


# ================================================================== the dust over the lion and the tablet
def dust():
    s = '<g id="s12_Dust" data-class="S12_DUST" transform="translate(0 0)">'
    for (ax, ay, bx, by) in ((22, 146, 202, 386), (600, 144, 786, 408)):
        cx, cy = (ax + bx) / 2.0, (ay + by) / 2.0
        rx, ry = (bx - ax) / 2.0, (by - ay) / 2.0
        pts_ = []
        n = 22
        for i in range(n):
            a = 2 * math.pi * i / n
            # a rounded rectangle with a ragged edge
            c, sn = math.cos(a), math.sin(a)
            k = 1.0 / max(abs(c), abs(sn)) ** 0.85
            r = rng.uniform(0.97, 1.07)
            pts_.append((cx + rx * c * min(k, 1.25) * r, cy + ry * sn * min(k, 1.25) * r))
        s += '<path d="%s" fill="url(#dustA)" fill-opacity="0.97" stroke="#3a2a18" stroke-width="2" stroke-opacity="0.6"/>' % smooth_closed(pts_)
        for _ in range(30):
            s += '<path d="%s" fill="%s" fill-opacity="%s"/>' % (
                blob(rng, rng.uniform(ax + 14, bx - 14), rng.uniform(ay + 14, by - 14), rng.uniform(8, 22), rng.uniform(6, 16), 8, 0.3),
                rng.choice(["#4a3420", "#5e4a32", "#9a8a68"]), "%.2f" % rng.uniform(0.3, 0.6))
        # cobwebs in the upper corners
        for (wx, wy, sx) in ((ax + 6, ay + 6, 1), (bx - 6, ay + 6, -1)):
            web = ""
            for a in (0, 22, 45, 68, 90):
                r = math.radians(a)
                web += "M%s %sL%s %s" % (wx, wy, f(wx + sx * 54 * math.cos(r)), f(wy + 54 * math.sin(r)))
            for rr in (16, 30, 44):
                ptsw = [(wx + sx * rr * math.cos(math.radians(a)), wy + rr * math.sin(math.radians(a))) for a in (0, 22, 45, 68, 90)]
                web += "M%s %s" % (f(ptsw[0][0]), f(ptsw[0][1])) + "".join("Q%s %s %s %s" % (
                    f((p[0] + q[0]) / 2 - sx * 3), f((p[1] + q[1]) / 2 - 3), f(q[0]), f(q[1])) for p, q in zip(ptsw, ptsw[1:]))
            s += '<path d="%s" fill="none" stroke="#f0e6cc" stroke-opacity="0.5" stroke-width="1"/>' % web
        # streaks where the grime ran down
        s += '<path d="%s" fill="none" stroke="#3a2a18" stroke-opacity="0.35" stroke-width="3" stroke-linecap="round"/>' % "".join(
            "M%s %sv%s" % (f(rng.uniform(ax + 20, bx - 20)), f(rng.uniform(ay + 40, by - 80)), f(rng.uniform(20, 50))) for _ in range(7))
    s += '</g>'
    return s


doc.add(dust())

# ================================================================== light and foreground (no taps)
L = ['<g pointer-events="none">']
L.append('<rect x="0" y="0" width="800" height="540" fill="url(#darkTop)"/>')
L.append(glow(doc, "gL", 120, 100, 320, "#ffe7a8", 0.3))
L.append('<path d="M0 0H150L470 540H260Z" fill="url(#shaft)"/>')
for (x, ln) in ((150, 70), (650, 90)):
    L.append('<path d="M%s 0V%s" stroke="%s" stroke-width="3"/>' % (x, ln, O))
    L.append('<path d="M%s %sh36l-6 22h-24Z" fill="url(#gold)" stroke="%s" stroke-width="2.5"/>' % (x - 18, ln, O))
    L.append(flame(x, ln + 2, 0.55))
    L.append(glow(doc, "gc%d" % x, x, ln, 90, "#f2b441", 0.45))
L.append('<rect x="0" y="0" width="800" height="540" fill="url(#vign)"/>')
L.append('<rect x="0" y="0" width="800" height="540" fill="#f2a030" fill-opacity="0.08"/>')
# two tall golden braziers in the near corners
for bx in (70, 752):
    L.append(glow(doc, "fb%d" % bx, bx, 450, 110, "#f2b441", 0.5))
    L.append('<g stroke="%s" stroke-width="2.5" stroke-linejoin="round">' % O)
    L.append('<path d="M%s 540L%s 488M%s 540L%s 488M%s 540V488" fill="none" stroke-width="5"/>' % (bx - 34, bx - 14, bx + 34, bx + 14, bx))
    L.append('<path d="M%s 540L%s 488M%s 540L%s 488" fill="none" stroke="#f2b441" stroke-width="2"/>' % (bx - 34, bx - 14, bx + 34, bx + 14))
    L.append('<path d="M%s 462H%sC%s 482 %s 492 %s 492H%sC%s 492 %s 482 %s 462Z" fill="url(#gold)"/>' % (
        bx - 44, bx + 44, bx + 40, bx + 24, bx + 14, bx - 14, bx - 24, bx - 40, bx - 44))
    L.append('<path d="M%s 462H%s" stroke-width="4"/><path d="M%s 464H%s" stroke="#fff6d8" stroke-opacity="0.7" stroke-width="1.5"/>' % (
        bx - 46, bx + 46, bx - 40, bx + 40))
    L.append('</g>')
    L.append(flame(bx - 14, 462, 0.7) + flame(bx + 12, 462, 0.6) + flame(bx, 464, 1.05))
L.append('<path d="M0 0H20V540H0Z" fill="url(#pillar)" stroke="%s" stroke-width="2"/>' % O)
L.append('<path d="M782 0H800V540H782Z" fill="#5a4424" stroke="%s" stroke-width="2"/>' % O)
L.append('</g>')
doc.add("".join(L))


# ================================================================== the question panel (hangs down from above)
def question_panel():
    s = '<g id="s12_Question" data-class="S12_QUESTION" transform="translate(400 -150)" pointer-events="none">'
    # chains up to the ceiling
    for cx in (-250, 250):
        links = "".join('<ellipse cx="%s" cy="%s" rx="%s" ry="6"/>' % (cx, y, "3" if (y // 10) % 2 else "4.5") for y in range(-196, 4, 10))
        s += '<g fill="none" stroke="%s" stroke-width="3.6">%s</g><g fill="none" stroke="#f2b441" stroke-width="1.6">%s</g>' % (O, links, links)
    s += '<path d="M-306 8H306Q318 8 318 20V124Q318 136 306 136H-306Q-318 136 -318 124V20Q-318 8 -306 8Z" fill="#1d140c" fill-opacity="0.45" transform="translate(4 5)"/>'
    s += '<path d="M-306 8H306Q318 8 318 20V124Q318 136 306 136H-306Q-318 136 -318 124V20Q-318 8 -306 8Z" fill="url(#gold)" stroke="%s" stroke-width="3"/>' % O
    s += '<rect x="-304" y="18" width="608" height="108" rx="6" fill="url(#parch)" stroke="#7a4e18" stroke-width="2"/>'
    s += '<path d="M-300 22H300" stroke="#ffffff" stroke-opacity="0.6" stroke-width="1.5"/>'
    for cx in (-250, 250):
        s += '<circle cx="%s" cy="10" r="7" fill="url(#gold)" stroke="%s" stroke-width="2"/>' % (cx, O)
    for cx in (-311, 311):
        s += '<path d="%s" fill="url(#gold)" stroke="%s" stroke-width="1.5"/>' % (star_path(cx, 72, 9, 4), O)
    s += ('<text id="dialogue" data-field="1" data-box="-292 22 584 100" data-align="center" data-valign="middle" '
          'font-family="EB Garamond" font-size="20" fill="#3a2410" x="0" y="79" text-anchor="middle">'
          'How old was Emperor Markshnun when the War commenced?</text>')
    s += '</g>'
    return s


doc.add(question_panel())
bar_strip(doc)

# ================================================================== tap areas
for (value, _), (x, y) in zip(SYMS, POS):
    doc.add(hotspot_rect("hs_s12_%s" % value, x - 21, y - 21, 42, 42))
doc.add(hotspot_rect("hs_Puzzle13", KEYHOLE[0] - 20, KEYHOLE[1] - 22, 40, 40))
svgkit.untappable_drawing(doc)
print("wrote", doc.render("assets/art/screens/scene12.svg"))
