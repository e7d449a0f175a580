"""end: the star door stands open and the treasure light pours out (whole stage)."""
import random
from paint_s06_s12 import *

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
T += '<g stroke="#6b4420" stroke-width="2"><path d="M455 300h50v40h-50Z" fill="url(#gold)"/><path d="M462 300c0 -30 36 -30 36 0" fill="url(#gold)"/>'
T += '<circle cx="480" cy="270" r="16" fill="url(#gold)"/><path d="%s" fill="#fff6d0"/></g>' % star_path(480, 270, 9, 4)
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
doc.add('<rect x="0" y="0" width="960" height="540" fill="url(#vign)"/>')
print(doc.render("assets/art/screens/end.svg"))
