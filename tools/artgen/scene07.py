#!/usr/bin/env python3
"""Generates assets/art/screens/scene07.svg: the machine room behind the third door.

Run from the repository root: python3 tools/artgen/scene07.py

The forging machine stands in the middle: its crystal holder on the left shoulder, the helmet slot
on the right shoulder, the two indicator lights on its panel, the chute where the gem stone key
drops out. Right of it the plunger bank (the way into the pressure-gauge puzzle) under the
chart that shows the six levels it wants; the cupboard with the scale weights at the right, the
empty flask on a shelf at the left.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paint_s06_s12 import Doc, blocks, cracks, flame, flame_defs, glow, f, bar_strip
from svgkit import TapAreas  # noqa: E402

INK, INK2 = "#2a1a0e", "#1d140c"
rng = random.Random(707)
doc = Doc("scene07: machine room. Instances: s07_Crystal (in its holder), s07_Light1/2 (frames red, green), "
          "s07_Flask, s07_Cupboard (1 closed, 2 open with the weights), s07_OctKey (in the chute tray). The chart "
          "over the plunger bank shows the six levels 1, 0, 4, 3, 5, 2 with the columns' colours and numerals.")

CRADLE = (220.0, 150.0)
SLOT = (460.0, 112.0)
LIGHTS = [(262.0, 248.0), (318.0, 248.0)]
TRAY = (532.0, 398.0)
FLASK = (84.0, 352.0)          # the shelf top the flask stands on
CUP = (752.0, 316.0)           # centre of the cupboard
BANK_X = [570 + i * 24 for i in range(6)]
CHART = (546.0, 80.0, 168.0, 132.0)   # x, y, w, h
# the six liquids of the plunger gauge, left to right, with the steps each must rise
LIQ = [("#c0392b", "I", 1), ("#f2b441", "II", 0), ("#27ae60", "III", 4),
       ("#2e86de", "IV", 3), ("#8e44ad", "V", 5), ("#c9d1d9", "VI", 2)]
WEIGHTS = ["#2e86de", "#f1c40f", "#e67e22", "#8e44ad", "#27ae60", "#c0392b"]

for gid, a, b in (("sA", "#9a8763", "#5a4d3c"), ("sB", "#8c7a5b", "#4a4238"), ("sC", "#a89270", "#62543f")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("floorBase", 0, 420, 0, 540, [(0, "#5a4d3c"), (1, "#2a2118")])
for gid, a, b in (("fA", "#7d6c52", "#4a4238"), ("fB", "#6e5f48", "#3e352b"), ("fC", "#8c7a5b", "#544838")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("brass", 0, 0, 1, 1, [(0, "#ffe2a0"), (0.4, "#c9923e"), (1, "#5a3618")], units="bbox")
doc.lg("brassV", 0, 0, 1, 0, [(0, "#ffd98a"), (0.3, "#c08a3a"), (1, "#4a2c12")], units="bbox")
doc.lg("iron", 0, 0, 1, 1, [(0, "#7a736a"), (0.5, "#4a443e"), (1, "#1d1a17")], units="bbox")
doc.lg("ironV", 0, 0, 1, 0, [(0, "#8a837a"), (0.35, "#4a443e"), (1, "#1d1a17")], units="bbox")
doc.rg("forge", 0.5, 0.7, 0.7, [(0, "#ffd98a"), (0.35, "#f28c28"), (0.75, "#8a2a12"), (1, "#2a0e06")], units="bbox")
doc.lg("parch", 0, 0, 1, 1, [(0, "#f4e4bc"), (1, "#c9b38a")], units="bbox")
doc.lg("wood", 0, 0, 1, 0, [(0, "#a0703e"), (0.5, "#7a5230"), (1, "#3a2410")], units="bbox")
doc.lg("woodD", 0, 0, 0, 1, [(0, "#8a5a2e"), (1, "#4a2c14")], units="bbox")
doc.lg("woodIn", 0, 0, 0, 1, [(0, "#1d120a"), (1, "#3a2614")], units="bbox")
doc.lg("glassF", 0, 0, 1, 1, [(0, "#e8f4f0"), (0.5, "#a8c8c0"), (1, "#5a7870")], units="bbox")
doc.lg("tube", 0, 0, 1, 0, [(0, "#ffffff", 0.5), (0.3, "#ffffff", 0.1), (1, "#000000", 0.35)], units="bbox")
doc.rg("nearShade", 0, 1, 1, [(0, "#0b0705", 0.45), (1, "#0b0705", 0)], units="bbox")
doc.lg("darkTop", 0, 0, 0, 180, [(0, "#0b0705", 0.7), (1, "#0b0705", 0)])
doc.lg("darkBottom", 0, 480, 0, 540, [(0, "#0b0705", 0), (1, "#0b0705", 0.55)])
doc.rg("vign", 380, 280, 560, [(0, "#0b0705", 0), (0.45, "#0b0705", 0.1), (1, "#0b0705", 0.78)])
doc.rg("soot", 340, 90, 180, [(0, "#0b0705", 0.6), (1, "#0b0705", 0)])
doc.rg("crysGlow", 0.5, 0.5, 0.5, [(0, "#bfe6ff", 0.9), (0.35, "#5fb4f0", 0.4), (1, "#2e86de", 0)], units="bbox")
doc.lg("crysA", 0, 0, 1, 1, [(0, "#e6f6ff"), (1, "#5fb4f0")], units="bbox")
doc.lg("crysB", 0, 0, 1, 1, [(0, "#5fb4f0"), (1, "#1b5fa8")], units="bbox")
doc.rg("lensRed", 0.4, 0.35, 0.7, [(0, "#f08a7a"), (0.5, "#a8281c"), (1, "#4a0e08")], units="bbox")
doc.rg("lensGreen", 0.4, 0.35, 0.7, [(0, "#e8ffd8"), (0.4, "#5fe08a"), (1, "#1a6a30")], units="bbox")
doc.rg("greenGlow", 0.5, 0.5, 0.5, [(0, "#9ff0b0", 0.55), (1, "#27ae60", 0)], units="bbox")
doc.lg("gem", 0, 0, 1, 1, [(0, "#f0d8ff"), (0.45, "#a860d0"), (1, "#4a1a6a")], units="bbox")
flame_defs(doc)

bg, mid, fg = [], [], []
add = bg.append

# ---------------------------------------------------------------- plane 1: back wall, pipes, chart
add('<rect x="0" y="0" width="800" height="540" fill="#1d140c"/>')
add(blocks(rng, 0, 0, 800, 426, 42, 60, 110, ["url(#sA)", "url(#sB)", "url(#sC)", "url(#sB)"]))
add(cracks(rng, 10, 40, 790, 400, 12))
add('<ellipse cx="340" cy="90" rx="180" ry="110" fill="url(#soot)"/>')
pipes = "M0 70H300C320 70 330 80 330 100V120M800 58H620C600 58 590 66 590 84V96"
add('<path d="%s" fill="none" stroke="#2a1a0e" stroke-width="16" stroke-linejoin="round"/>' % pipes)
add('<path d="%s" fill="none" stroke="url(#ironV)" stroke-width="11" stroke-linejoin="round"/>' % pipes)
add('<path d="M0 66H300M800 54H620" stroke="#c9b38a" stroke-opacity="0.4" stroke-width="2"/>')
for x, y in ((80, 70), (190, 70), (680, 58), (760, 58)):
    add('<rect x="%s" y="%s" width="10" height="22" rx="2" fill="url(#brass)" stroke="#2a1a0e" stroke-width="2"/>' % (x - 5, y - 11))
add('<rect x="0" y="416" width="800" height="14" fill="#5a4d3c" stroke="#1d140c" stroke-width="2"/>')

# the chart of the six levels: numeral, colour and a column of five steps, filled to the level
cx0, cy0, cw, chh = CHART
ch = ['<g stroke="#2a1a0e" stroke-width="2.5">']
ch.append('<path d="M%s %sh%sv%sh%sZ" fill="#1d140c" fill-opacity="0.45" transform="translate(4 5)"/>' % (f(cx0), f(cy0), f(cw), f(chh), f(-cw)))
ch.append('<path d="M%s %sh%sv%sh%sZ" fill="url(#parch)"/>' % (f(cx0), f(cy0), f(cw), f(chh), f(-cw)))
ch.append('<rect x="%s" y="%s" width="8" height="8" fill="#8c7a5b"/><rect x="%s" y="%s" width="8" height="8" fill="#8c7a5b"/></g>' % (
    f(cx0 - 4), f(cy0 - 4), f(cx0 + cw - 4), f(cy0 - 4)))
ch.append('<path d="M%s %sc10 -5 20 -5 30 0s20 5 30 0 20 -5 30 0 20 5 30 0 20 -5 30 0" fill="none" stroke="#8c7a5b" stroke-width="1.5" transform="translate(6 0)"/>' % (f(cx0), f(cy0 + 6)))
base = cy0 + chh - 12
step = 15.0
for i, (col, num, lv) in enumerate(LIQ):
    x = cx0 + 21 + i * 25
    ch.append('<text x="%s" y="%s" font-family="EB Garamond" font-size="13" font-weight="bold" fill="#3a2410" text-anchor="middle">%s</text>' % (
        f(x), f(cy0 + 21), num))
    for k in range(5):
        y = base - (k + 1) * step
        filled = k < lv
        ch.append('<rect x="%s" y="%s" width="14" height="%s" rx="1.5" fill="%s" stroke="#3a2410" stroke-width="%s"%s/>' % (
            f(x - 7), f(y + 1.5), f(step - 3), col if filled else "none", "1.4" if filled else "1",
            "" if filled else ' stroke-dasharray="2 2"'))
    # the cap of the column in its colour, as on the gauge
    ch.append('<circle cx="%s" cy="%s" r="4.5" fill="%s" stroke="#2a1a0e" stroke-width="1.4"/>' % (f(x), f(base + 5), col))
ch.append('<path d="M%s %sH%s" stroke="#3a2410" stroke-width="2"/>' % (f(cx0 + 8), f(base), f(cx0 + cw - 8)))
add("".join(ch))

# ---------------------------------------------------------------- plane 2: the forging machine
M = ['<g stroke="#2a1a0e" stroke-width="3" stroke-linejoin="round">']
M.append('<path d="M176 430L190 380H500L514 430Z" fill="url(#iron)"/>')
M.append('<path d="M200 382V190C200 150 250 126 345 126S490 150 490 190V382Z" fill="url(#brassV)"/>')
M.append('<path d="M214 190C214 160 262 142 345 142S476 160 476 190" fill="none" stroke="#fff1c8" stroke-opacity="0.55" stroke-width="2.5"/>')
for y in (200, 300, 372):
    M.append('<path d="M200 %sH490" stroke-width="2.5"/><path d="M202 %sH488" stroke="#ffe2a0" stroke-opacity="0.45" stroke-width="1.5"/>' % (y, y + 3))
    M.append("".join('<circle cx="%s" cy="%s" r="2.5" fill="#5a3618" stroke-width="1"/>' % (x, y + 8) for x in range(214, 490, 22)))
# forge mouth
M.append('<path d="M286 372V316C286 290 404 290 404 316V372Z" fill="#2a0e06"/>')
M.append('<path d="M296 372V320C296 300 394 300 394 320V372Z" fill="url(#forge)" stroke-width="2"/>')
M.append('<path d="M300 352h90M300 336h90" stroke="#2a0e06" stroke-width="3"/>')
# chimney
M.append('<path d="M300 128V86H390V128" fill="url(#ironV)"/>')
M.append('<path d="M290 88H400V74H290Z" fill="url(#iron)"/>')
# the crystal holder: an empty four-clawed cradle on the left shoulder
x, y = CRADLE
M.append('<path d="M%s %sl-14 -38h40l-4 38Z" fill="url(#iron)"/>' % (f(x - 6), f(y + 46)))
M.append('<path d="M%s %sC%s %s %s %s %s %sZ" fill="url(#brass)"/>' % (f(x - 24), f(y + 10), f(x - 24), f(y - 10), f(x + 24), f(y - 10), f(x + 24), f(y + 10)))
M.append('<ellipse cx="%s" cy="%s" rx="15" ry="5" fill="#120c08" stroke-width="2"/>' % (f(x), f(y + 2)))
M.append('<path d="M%s %sl-8 -24M%s %sl8 -24M%s %sl-3 -28M%s %sl3 -28" stroke-width="3.5" stroke-linecap="round"/>' % (
    f(x - 16), f(y + 2), f(x + 16), f(y + 2), f(x - 6), f(y), f(x + 6), f(y)))
M.append('<path d="M%s %sl-8 -24M%s %sl8 -24" stroke="#c9923e" stroke-width="1.5" stroke-linecap="round"/>' % (f(x - 16), f(y + 2), f(x + 16), f(y + 2)))
# the helmet slot: a hopper with a helmet-shaped plate above its mouth
x, y = SLOT
M.append('<path d="M%s %sL%s %sH%sL%s %sZ" fill="url(#iron)"/>' % (f(x - 20), f(y + 40), f(x - 40), f(y - 6), f(x + 40), f(x + 20), f(y + 40)))
M.append('<path d="M%s %sH%s" stroke="#c9b38a" stroke-opacity="0.5" stroke-width="2"/>' % (f(x - 34), f(y - 4), f(x + 34)))
M.append('<ellipse cx="%s" cy="%s" rx="30" ry="7" fill="#0b0705" stroke-width="2"/>' % (f(x), f(y - 4)))
M.append('<ellipse cx="%s" cy="%s" rx="22" ry="4" fill="#2a0e06"/>' % (f(x), f(y - 3)))
M.append('<rect x="%s" y="%s" width="44" height="30" rx="3" fill="url(#brass)" stroke-width="2"/>' % (f(x - 22), f(y + 12)))
# a helmet engraved on the plate: dome, nose guard, cheek guards
M.append('<path d="M%s %sC%s %s %s %s %s %sV%sH%sV%sH%sV%sH%sZ" fill="#4a2c12" stroke="none"/>' % (
    f(x - 12), f(y + 36), f(x - 12), f(y + 14), f(x + 12), f(y + 14), f(x + 12), f(y + 36),
    f(y + 38), f(x + 6), f(y + 28), f(x - 6), f(y + 38), f(x - 12)))
M.append('<path d="M%s %sV%s" stroke="#e8b860" stroke-width="2"/><path d="M%s %sH%s" stroke="#e8b860" stroke-width="1.5"/>' % (
    f(x), f(y + 24), f(y + 36), f(x - 10), f(y + 24), f(x + 10)))
# control panel with the bezels of the two lights and a small sign under each
M.append('<rect x="226" y="214" width="124" height="74" rx="8" fill="url(#iron)"/>')
for (lx, ly) in LIGHTS:
    M.append('<circle cx="%s" cy="%s" r="20" fill="url(#brass)"/>' % (f(lx), f(ly)))
    M.append('<circle cx="%s" cy="%s" r="14" fill="#120c08" stroke-width="2"/>' % (f(lx), f(ly)))
# under light 1 a crystal sign, under light 2 a column sign: what turns each on
M.append('<path d="M%s 272l4 5 -1.5 7h-5L%s 277Z" fill="#8fc8f0" stroke-width="1.2"/>' % (f(LIGHTS[0][0]), f(LIGHTS[0][0] - 4)))
M.append("".join('<rect x="%s" y="%s" width="3" height="%s" fill="#ffd98a" stroke-width="0.8"/>' % (f(LIGHTS[1][0] - 7 + k * 5), f(284 - hh), f(hh)) for k, hh in enumerate((5, 9, 7))))
# dial
M.append('<circle cx="430" cy="246" r="32" fill="url(#brass)"/><circle cx="430" cy="246" r="25" fill="#f4e4bc" stroke-width="2"/>')
M.append("".join('<path d="M%s %sL%s %s" stroke-width="1.5"/>' % (
    f(430 + 20 * math.cos(math.radians(a))), f(246 + 20 * math.sin(math.radians(a))),
    f(430 + 24 * math.cos(math.radians(a))), f(246 + 24 * math.sin(math.radians(a)))) for a in range(150, 400, 30)))
M.append('<path d="M430 246L416 232" stroke="#8a2a12" stroke-width="3" stroke-linecap="round"/><circle cx="430" cy="246" r="3.5" fill="#2a1a0e"/>')
# output chute and its tray, where the gem stone key drops
M.append('<path d="M490 330H548V360L532 384H490Z" fill="url(#iron)"/>')
M.append('<path d="M498 356H536" stroke="#120c08" stroke-width="6"/>')
tx, ty = TRAY
M.append('<path d="M%s %sH%sL%s %sH%sZ" fill="url(#brass)"/>' % (f(tx - 34), f(ty), f(tx + 34), f(tx + 28), f(ty + 14), f(tx - 28)))
M.append('<path d="M%s %sH%s" stroke="#fff1c8" stroke-opacity="0.5" stroke-width="1.5"/>' % (f(tx - 30), f(ty + 2), f(tx + 30)))
M.append('<path d="M%s %sV%sM%s %sV%s" stroke-width="3"/>' % (f(tx - 22), f(ty + 14), f(ty + 30), f(tx + 22), f(ty + 14), f(ty + 30)))
M.append('</g>')
add("".join(M))


def gear(cx, cy, r, teeth, fill):
    p = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = r if i % 2 == 0 else r * 0.84
        for d in (-0.35, 0.35):
            aa = a + math.pi / teeth * d
            p.append((cx + rr * math.cos(aa), cy + rr * math.sin(aa)))
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in p) + "Z"
    return ('<path d="%s" fill="%s" stroke="#2a1a0e" stroke-width="2.5" stroke-linejoin="round"/>'
            '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#2a1a0e" stroke-opacity="0.6" stroke-width="2"/>'
            '<circle cx="%s" cy="%s" r="%s" fill="#2a1a0e"/>' % (d, fill, f(cx), f(cy), f(r * 0.6), f(cx), f(cy), f(r * 0.16)))


add(gear(170, 262, 44, 12, "url(#brass)"))
add(gear(140, 330, 26, 9, "url(#iron)"))
add('<path d="M170 262L200 262" stroke="#2a1a0e" stroke-width="8"/>')

# the plunger bank: six capped glass columns of the gauge at rest (set, see risen_columns)
P = ['<g stroke="#2a1a0e" stroke-width="2.5" stroke-linejoin="round">']
P.append('<path d="M550 420V284H702V420Z" fill="url(#woodD)"/>')
P.append('<path d="M542 286H710V268H542Z" fill="url(#brass)"/>')
P.append('<path d="M558 300H694V408H558Z" fill="url(#iron)"/>')
for i, (col, num, _) in enumerate(LIQ):
    x = BANK_X[i]
    P.append('<rect x="%s" y="236" width="8" height="34" fill="url(#ironV)"/>' % f(x - 4))
    P.append('<ellipse cx="%s" cy="234" rx="10" ry="5.5" fill="%s"/>' % (f(x), col))
    P.append('<rect x="%s" y="306" width="14" height="96" rx="4" fill="#15100b" stroke-width="2"/>' % f(x - 7))
    P.append('<rect x="%s" y="384" width="12" height="17" rx="3" fill="%s" stroke="none"/>' % (f(x - 6), col))
    P.append('<rect x="%s" y="306" width="14" height="96" rx="4" fill="url(#tube)" stroke-width="2"/>' % f(x - 7))
    P.append('<text x="%s" y="298" font-family="EB Garamond" font-size="9" font-weight="bold" fill="#2a1a0e" stroke="none" text-anchor="middle">%s</text>' % (f(x), num))
P.append('</g>')
add("".join(P))

# wall torches
for (tx_, ty_) in ((96, 150), (528, 168)):
    add('<path d="M%s %sl10 40h-8l-10 -40Z" fill="url(#wood)" stroke="#2a1a0e" stroke-width="2"/>' % (tx_ - 4, ty_))
    add('<path d="M%s %sl10 -8 12 4 -2 8Z" fill="url(#iron)" stroke="#2a1a0e" stroke-width="2"/>' % (tx_ - 10, ty_ + 4))

# the flask's shelf
fx, fy = FLASK
add('<path d="M%s %sH%sV%sH%sZ" fill="url(#woodD)" stroke="#2a1a0e" stroke-width="2.5"/>' % (f(fx - 46), f(fy), f(fx + 44), f(fy + 10), f(fx - 46)))
add('<path d="M%s %sl8 16M%s %sl-8 16" stroke="#2a1a0e" stroke-width="4"/>' % (f(fx - 38), f(fy + 10), f(fx + 36), f(fy + 10)))
add('<path d="M%s %sh26v-10h-26Z" fill="#6e5f48" stroke="#2a1a0e" stroke-width="1.8"/>' % (f(fx + 10), f(fy)))

# ---------------------------------------------------------------- floor
add('<rect x="0" y="430" width="800" height="110" fill="url(#floorBase)"/>')
VP = (400, 180)
ys = [430, 450, 478, 540]
quads = []
for i in range(len(ys) - 1):
    ya, yb = ys[i], ys[i + 1]
    for j in range(-6, 14):
        off = 50 if i % 2 else 0

        def at(x, y):
            return VP[0] + (x - VP[0]) * (y - VP[1]) / (430 - VP[1]) * 0.6
        xa, xb = at(j * 100 + off, ya), at(j * 100 + 100 + off, ya)
        xc, xd = at(j * 100 + 100 + off, yb), at(j * 100 + off, yb)
        if max(xa, xb, xc, xd) < -20 or min(xa, xb, xc, xd) > 820:
            continue
        quads.append('<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="url(#%s)"/>' % (
            f(xa + 1.5), ya + 1.5, f(xb - 1.5), ya + 1.5, f(xc - 1.5), yb - 1.5, f(xd + 1.5), yb - 1.5, rng.choice(["fA", "fB", "fC"])))
add('<g stroke="#1d140c" stroke-width="1.8">%s</g>' % "".join(quads))
add('<ellipse cx="350" cy="438" rx="190" ry="14" fill="#0b0705" fill-opacity="0.45"/>')
add('<ellipse cx="752" cy="444" rx="52" ry="8" fill="#0b0705" fill-opacity="0.45"/>')
# coal scattered from the forge, a bucket of coal
for (x, y, r) in ((230, 470, 4), (252, 480, 3), (410, 490, 5), (432, 476, 3), (120, 500, 4)):
    add('<path d="M%s %sl%s %s %s %s %s %sZ" fill="#1d1a17" stroke="#0b0705" stroke-width="1.2"/>' % (x, y, r, -r, r, r, -r, r))
add('<path d="M600 470l6 46h46l6 -46Z" fill="url(#iron)" stroke="#2a1a0e" stroke-width="2.5"/><ellipse cx="629" cy="470" rx="29" ry="6" fill="#1d1a17" stroke="#2a1a0e" stroke-width="2"/>'
    '<path d="M606 480H652" stroke="#8a837a" stroke-opacity="0.5" stroke-width="1.5"/><path d="M604 468C606 440 652 440 654 468" fill="none" stroke="#2a1a0e" stroke-width="2.5"/>')

# ---------------------------------------------------------------- lighting (before the objects; they carry their own light)
add('<rect x="0" y="0" width="800" height="540" fill="url(#darkTop)"/>')
add(glow(doc, "g1", 96, 140, 230, "#f2b441", 0.42))
add(glow(doc, "g2", 528, 158, 180, "#f2b441", 0.3))
add(glow(doc, "gForge", 345, 345, 170, "#f28c28", 0.35))
add('<rect x="0" y="0" width="800" height="540" fill="url(#vign)"/>')
add('<rect x="0" y="0" width="800" height="540" fill="url(#darkBottom)"/>')
add(flame(96, 154, 0.95))
add(flame(528, 172, 0.85))

# ---------------------------------------------------------------- objects (instances)
# the energy crystal sitting in its holder
x, y = CRADLE
cr = ['<g id="s07_Crystal" data-class="S07_CRYSTAL" transform="translate(%s %s)">' % (f(x), f(y))]
cr.append('<ellipse cx="0" cy="-8" rx="44" ry="44" fill="url(#crysGlow)"/>')
cr.append('<path d="M0 -34L10 -16L7 2L-7 2L-10 -16Z" fill="url(#crysB)" stroke="#0e2f57" stroke-width="1.8" stroke-linejoin="round"/>')
cr.append('<path d="M0 -34L-10 -16L-7 2L-1 2L-2 -14Z" fill="url(#crysA)"/>')
cr.append('<path d="M0 -34L10 -16L2 -14Z" fill="#9fd4f8"/>')
cr.append('<path d="M-5 -18L-3 -2" stroke="#ffffff" stroke-width="1.6" stroke-linecap="round" stroke-opacity="0.85"/>')
cr.append('<path d="M0 -34L10 -16L7 2L-7 2L-10 -16Z" fill="none" stroke="#0e2f57" stroke-width="1.8" stroke-linejoin="round"/>')
# the front claws close over it
cr.append('<path d="M-16 2l-8 -24M16 2l8 -24" stroke="#2a1a0e" stroke-width="3.5" stroke-linecap="round"/>'
          '<path d="M-16 2l-8 -24M16 2l8 -24" stroke="#c9923e" stroke-width="1.5" stroke-linecap="round"/>')
cr.append('<path d="M14 -28l1.5 3.5l3.5 1.5l-3.5 1.5l-1.5 3.5l-1.5 -3.5l-3.5 -1.5l3.5 -1.5Z" fill="#ffffff" fill-opacity="0.9"/>')
cr.append('</g>')
mid.append("".join(cr))


def light(name, x, y):
    """Frame "red": a dark red lens barred with a cross. Frame "green": a bright round lens with a ring and a tick."""
    s = ['<g id="%s" data-class="S07_LIGHT" transform="translate(%s %s)">' % (name, f(x), f(y))]
    s.append('<g data-frame="1" data-label="red">')
    s.append('<circle r="12" fill="url(#lensRed)" stroke="#2a1a0e" stroke-width="2"/>')
    s.append('<path d="M-6 -6L6 6M6 -6L-6 6" stroke="#2a1a0e" stroke-width="4" stroke-linecap="round"/>')
    s.append('<path d="M-6 -6L6 6M6 -6L-6 6" stroke="#e07a6a" stroke-width="1.4" stroke-linecap="round"/>')
    s.append('</g>')
    s.append('<g data-frame="2" data-label="green">')
    s.append('<circle r="24" fill="url(#greenGlow)"/>')
    s.append('<circle r="12" fill="url(#lensGreen)" stroke="#2a1a0e" stroke-width="2"/>')
    s.append('<circle r="8" fill="none" stroke="#e8ffd8" stroke-width="1.5"/>')
    s.append('<path d="M-5 0L-1.5 4L5.5 -4.5" fill="none" stroke="#0f3b1a" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>')
    s.append('<path d="M-7 -5A9 9 0 0 1 -2 -8.5" fill="none" stroke="#ffffff" stroke-width="1.6" stroke-linecap="round"/>')
    s.append('</g></g>')
    return "".join(s)


def risen_columns(x0, y0):
    """The gauge's six liquids standing at the levels the chart asks for, drawn in the frame of
    the light that turns green when the gauge is set (so the bank shows it on every entry)."""
    s = ['<g transform="translate(%s %s)" stroke="#2a1a0e" stroke-width="2" stroke-linejoin="round">' % (f(-x0), f(-y0))]
    for i, (col, _num, steps) in enumerate(LIQ):
        x = BANK_X[i]
        top = 384 - 14 * steps
        s.append('<rect x="%s" y="%s" width="12" height="%s" rx="3" fill="%s" stroke="none"/>' % (f(x - 6), f(top), f(401 - top), col))
        s.append('<path d="M%s %sH%s" stroke="#ffffff" stroke-opacity="0.55" stroke-width="1.5"/>' % (f(x - 5), f(top + 2), f(x + 5)))
        s.append('<rect x="%s" y="306" width="14" height="96" rx="4" fill="url(#tube)"/>' % f(x - 7))
    s.append('</g>')
    return "".join(s)


def light2():
    s = light("s07_Light2", *LIGHTS[1])
    cut = s.index('<g data-frame="2" data-label="green">') + len('<g data-frame="2" data-label="green">')
    return s[:cut] + risen_columns(*LIGHTS[1]) + s[cut:]


mid.append(light("s07_Light1", *LIGHTS[0]))
mid.append(light2())

# the empty flask on its shelf
fl = ['<g id="s07_Flask" transform="translate(%s %s)">' % (f(FLASK[0] - 8), f(FLASK[1]))]
fl.append('<g stroke="#2a1a0e" stroke-width="2.2"><path d="M-7 -46h14v14c12 6 18 16 18 24 0 6 -4 8 -10 8H-15c-6 0 -10 -2 -10 -8 0 -8 6 -18 18 -24Z" fill="url(#glassF)" fill-opacity="0.88"/>'
          '<rect x="-9" y="-52" width="18" height="7" rx="2" fill="#8a5a2e"/></g>')
fl.append('<path d="M-15 -14c2 -6 6 -10 10 -12" fill="none" stroke="#ffffff" stroke-opacity="0.8" stroke-width="2"/>')
fl.append('<path d="M8 -46v12" stroke="#ffffff" stroke-opacity="0.5" stroke-width="1.5"/>')
fl.append('</g>')
mid.append("".join(fl))


def weight(x, y, col, k):
    s = '<g transform="translate(%s %s)">' % (f(x), f(y))
    s += '<path d="M-8 0L-6 -14H6L8 0Z" fill="url(#brass)" stroke="#2a1a0e" stroke-width="1.6" stroke-linejoin="round"/>'
    s += '<rect x="-7" y="-10" width="14" height="5" fill="%s" stroke="#2a1a0e" stroke-width="1"/>' % col
    s += '<path d="M-3 -14C-3 -20 3 -20 3 -14" fill="none" stroke="#2a1a0e" stroke-width="2"/>'
    s += '<path d="M-5 -12V-2" stroke="#fff1c8" stroke-opacity="0.6" stroke-width="1.2"/>'
    return s + '</g>'


# the cupboard: frame 1 closed, frame 2 open with the scale weights on its shelves
x, y = CUP
cu = ['<g id="s07_Cupboard" transform="translate(%s %s)">' % (f(x), f(y))]
cu.append('<g stroke="#2a1a0e" stroke-width="2.5" stroke-linejoin="round">'
          '<path d="M-40 124V-112H40V124Z" fill="url(#wood)"/><path d="M-46 -110H46V-126H-46Z" fill="url(#woodD)"/>'
          '<path d="M-40 124H40V114H-40Z" fill="url(#woodD)"/></g>')
cu.append('<g data-frame="1" data-label="closed"><g stroke="#2a1a0e" stroke-width="2" stroke-linejoin="round">'
          '<path d="M-34 -104H-1V108H-34ZM1 -104H34V108H1Z" fill="url(#woodD)"/>'
          '<path d="M-28 -96H-7V-8H-28ZM7 -96H28V-8H7ZM-28 4H-7V100H-28ZM7 4H28V100H7Z" fill="none" stroke-opacity="0.6"/></g>'
          '<circle cx="-6" cy="0" r="3.5" fill="url(#brass)" stroke="#2a1a0e" stroke-width="1.5"/><circle cx="6" cy="0" r="3.5" fill="url(#brass)" stroke="#2a1a0e" stroke-width="1.5"/>'
          '<path d="M-32 -102V106M3 -102V106" stroke="#d8a870" stroke-opacity="0.5" stroke-width="1.5"/></g>')
op = ['<g data-frame="2" data-label="open">']
op.append('<path d="M-34 -104H34V108H-34Z" fill="url(#woodIn)" stroke="#2a1a0e" stroke-width="2"/>')
for sy in (-30, 40):
    op.append('<path d="M-34 %sH34V%sH-34Z" fill="#6e4424" stroke="#2a1a0e" stroke-width="1.8"/>' % (sy, sy + 6))
for i, col in enumerate(WEIGHTS):
    op.append('<g transform="translate(%s %s) scale(1.35)">%s</g>' % (f(-21 + (i % 3) * 21), -30 if i < 3 else 40, weight(0, 0, col, i)))
op.append('<path d="M-20 -70h40v14h-40Z" fill="#c9b38a" stroke="#2a1a0e" stroke-width="1.5"/><path d="M-14 -63h28" stroke="#6e5f48" stroke-width="1.2"/>')
# the two doors swung open, seen edge-on
op.append('<path d="M-34 -104L-46 -97V101L-34 108Z" fill="url(#woodD)" stroke="#2a1a0e" stroke-width="2"/>')
op.append('<path d="M34 -104L44 -98V102L34 108Z" fill="#4a2c14" stroke="#2a1a0e" stroke-width="2"/>')
op.append('<path d="M-44 -95V99" stroke="#d8a870" stroke-opacity="0.5" stroke-width="1.5"/>')
op.append('</g>')
cu.append("".join(op))
cu.append('</g>')
mid.append("".join(cu))

# the gem stone key in the chute tray: an octagonal jewel bow on a brass shank
x, y = TRAY
# it lies on the tray's left half, clear of the plunger bank's edge at x 550
ok = ['<g id="s07_OctKey" data-class="S07_OCTKEY" transform="translate(%s %s) rotate(-8) scale(1.05)">' % (f(x - 13), f(y - 6))]
oct_pts = " ".join("%s,%s" % (f(-16 + 12 * math.cos(math.radians(22.5 + 45 * i))), f(12 * math.sin(math.radians(22.5 + 45 * i)))) for i in range(8))
ok.append('<polygon points="%s" fill="url(#brass)" stroke="#2a1a0e" stroke-width="2" stroke-linejoin="round"/>' % oct_pts)
inner = " ".join("%s,%s" % (f(-16 + 8.5 * math.cos(math.radians(22.5 + 45 * i))), f(8.5 * math.sin(math.radians(22.5 + 45 * i)))) for i in range(8))
ok.append('<polygon points="%s" fill="#6e4418" stroke="#2a1a0e" stroke-width="1"/>' % inner)
# four gems round a pearl, as on the key's picture in the bar
for (dx, dy, col) in ((-4.5, -4.5, "#c0392b"), (4.5, -4.5, "#2e86de"), (4.5, 4.5, "#27ae60"), (-4.5, 4.5, "#8e44ad")):
    ok.append('<rect x="%s" y="%s" width="4.4" height="4.4" transform="rotate(45 %s %s)" fill="%s" stroke="#2a1a0e" stroke-width="0.8"/>' % (
        f(-16 + dx - 2.2), f(dy - 2.2), f(-16 + dx), f(dy), col))
ok.append('<circle cx="-16" cy="0" r="2.6" fill="#fff6e0" stroke="#2a1a0e" stroke-width="0.8"/>')
ok.append('<path d="M-5 -3H24V3H-5Z" fill="url(#brass)" stroke="#2a1a0e" stroke-width="1.8"/>')
ok.append('<path d="M14 3V10H18V6H21V10H24V3Z" fill="url(#brass)" stroke="#2a1a0e" stroke-width="1.6" stroke-linejoin="round"/>')
ok.append('<path d="M-22 -6l3 -3M-3 -1.5H22" stroke="#ffffff" stroke-opacity="0.8" stroke-width="1.3" stroke-linecap="round"/>')
ok.append('<path d="M-30 -12l1.4 3 3 1.4 -3 1.4 -1.4 3 -1.4 -3 -3 -1.4 3 -1.4Z" fill="#ffffff"/>')
ok.append('</g>')
mid.append("".join(ok))

# ---------------------------------------------------------------- foreground (no taps): hanging chains
for (x, l) in ((40, 200), (640, 84)):
    links = "".join('<ellipse cx="%s" cy="%s" rx="3.2" ry="6" fill="none"/>' % (x, y) for y in range(0, l, 10))
    fg.append('<g stroke="#1d140c" stroke-width="3.5">%s</g><g stroke="#6a625a" stroke-width="1.6">%s</g>' % (links, links))
fg.append('<path d="M%s %sl-8 14h16Z" fill="url(#iron)" stroke="#1d140c" stroke-width="2"/>' % (40, 200))
# near plane: a steam pipe rising from the floor at the lower left, with its valve wheel, in shadow
fg.append('<path d="M-10 470H70C92 470 104 482 104 504V550" fill="none" stroke="#0b0705" stroke-width="30" stroke-linejoin="round"/>')
fg.append('<path d="M-10 470H70C92 470 104 482 104 504V550" fill="none" stroke="url(#ironV)" stroke-width="24" stroke-linejoin="round"/>')
fg.append('<path d="M-10 462H70C88 462 98 470 100 480" fill="none" stroke="#c9b38a" stroke-opacity="0.35" stroke-width="2.5"/>')
fg.append('<rect x="30" y="452" width="14" height="36" rx="3" fill="url(#brass)" stroke="#1d140c" stroke-width="2.5"/>')
wheel = ['<g transform="translate(62 430)" stroke="#1d140c" stroke-linecap="round">']
wheel.append('<path d="M0 40V12" stroke-width="8"/><path d="M0 40V12" stroke="#4a443e" stroke-width="4"/>')
wheel.append('<circle r="26" fill="none" stroke-width="9"/><circle r="26" fill="none" stroke="#8a2a12" stroke-width="5"/>')
wheel.append('<path d="M-24 -8A26 26 0 0 1 -8 -24" fill="none" stroke="#e07a5a" stroke-width="2"/>')
for a in (0, 60, 120):
    ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
    wheel.append('<path d="M%s %sL%s %s" stroke-width="6"/><path d="M%s %sL%s %s" stroke="#6e2a14" stroke-width="3"/>' % (
        f(-24 * ca), f(-24 * sa), f(24 * ca), f(24 * sa), f(-24 * ca), f(-24 * sa), f(24 * ca), f(24 * sa)))
wheel.append('<circle r="7" fill="url(#brass)" stroke-width="2"/></g>')
fg.append("".join(wheel))
fg.append('<rect x="0" y="380" width="180" height="160" fill="url(#nearShade)"/>')


# ---------------------------------------------------------------- tap areas
taps = TapAreas()
taps.rect("hs_s07_Crystal", CRADLE[0] - 36, CRADLE[1] - 54, 72, 100)
taps.rect("hs_s07_Slot", SLOT[0] - 44, SLOT[1] - 26, 88, 68)
taps.rect("hs_s07_OctKey", TRAY[0] - 40, TRAY[1] - 34, 80, 62)
taps.rect("hs_s07_Flask", FLASK[0] - 42, FLASK[1] - 66, 74, 76)
taps.rect("hs_s07_Cupboard", CUP[0] - 48, CUP[1] - 126, 96, 252)
taps.rect("hs_Puzzle09", 542, 226, 160, 138)

doc.layer(bg)
doc.body.extend(mid)
doc.paint_layer(fg)
# the strip under the bar, over anything painted past the play area
doc.add('<g pointer-events="none">')
bar_strip(doc)
doc.add("</g>")
doc.body.extend(taps.check())
print("wrote", doc.render("assets/art/screens/scene07.svg"))
