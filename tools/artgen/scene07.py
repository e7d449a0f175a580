"""scene07: the machine room with the forging machine, its indicator lights and the cupboard (backdrop)."""
import random
from paint_s06_s12 import *

rng = random.Random(7)
doc = Doc("scene07: machine room. Backdrop painting. The wall chart above the plunger bank shows the six "
          "plunger levels 1, 0, 4, 3, 5, 2 (pegs counted from the base line, left to right). The cupboard, "
          "the flask and the indicator lenses are marked with comments so they can become the placed objects.")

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
doc.lg("glassF", 0, 0, 1, 1, [(0, "#e8f4f0"), (0.5, "#a8c8c0"), (1, "#5a7870")], units="bbox")
doc.lg("darkTop", 0, 0, 0, 180, [(0, "#0b0705", 0.7), (1, "#0b0705", 0)])
doc.lg("darkBottom", 0, 480, 0, 540, [(0, "#0b0705", 0), (1, "#0b0705", 0.55)])
doc.rg("vign", 380, 280, 560, [(0, "#0b0705", 0), (0.45, "#0b0705", 0.1), (1, "#0b0705", 0.8)])
flame_defs(doc)

# ---------- back wall (far plane)
doc.add('<rect x="0" y="0" width="800" height="540" fill="#1d140c"/>')
doc.add(blocks(rng, 0, 0, 800, 426, 42, 60, 110, ["url(#sA)", "url(#sB)", "url(#sC)", "url(#sB)"]))
doc.add(cracks(rng, 10, 40, 790, 400, 12))
# soot above where the forge breathes
doc.rg("soot", 340, 90, 180, [(0, "#0b0705", 0.6), (1, "#0b0705", 0)])
doc.add('<ellipse cx="340" cy="90" rx="180" ry="110" fill="url(#soot)"/>')
# pipes running along the wall
doc.add('<path d="M0 70H300C320 70 330 80 330 100V120M800 58H560C540 58 530 66 530 84V150" fill="none" stroke="#2a1a0e" stroke-width="16" stroke-linejoin="round"/>')
doc.add('<path d="M0 70H300C320 70 330 80 330 100V120M800 58H560C540 58 530 66 530 84V150" fill="none" stroke="url(#ironV)" stroke-width="11" stroke-linejoin="round"/>')
doc.add('<path d="M0 66H300M800 54H560" stroke="#c9b38a" stroke-opacity="0.4" stroke-width="2"/>')
for x in (80, 190, 650, 740):
    y = 70 if x < 400 else 58
    doc.add('<rect x="%s" y="%s" width="10" height="22" rx="2" fill="url(#brass)" stroke="#2a1a0e" stroke-width="2"/>' % (x - 5, y - 11))
# plinth
doc.add('<rect x="0" y="416" width="800" height="14" fill="#5a4d3c" stroke="#1d140c" stroke-width="2"/>')

# ---------- wall chart: the six plunger levels
cx0, cy0 = 560, 112
doc.add('<g stroke="#2a1a0e" stroke-width="2.5">'
        '<path d="M%s %sh150v120h-150Z" fill="url(#parch)"/>' % (cx0, cy0) +
        '<path d="M%s %sc10 -6 20 -6 30 0s20 6 30 0 20 -6 30 0 20 6 30 0 20 -6 30 0" fill="none" stroke="#8c7a5b" stroke-width="1.5"/>' % (cx0, cy0 + 4) +
        '<rect x="%s" y="%s" width="8" height="8" fill="#8c7a5b"/><rect x="%s" y="%s" width="8" height="8" fill="#8c7a5b"/></g>' % (cx0 - 4, cy0 - 4, cx0 + 146, cy0 - 4))
LEVELS = [1, 0, 4, 3, 5, 2]
ch = '<path d="M%s %sH%s" stroke="#3a2410" stroke-width="2.5"/>' % (cx0 + 10, cy0 + 104, cx0 + 140)
for i, lv in enumerate(LEVELS):
    x = cx0 + 20 + i * 22
    ch += '<path d="M%s %sV%s" stroke="#8c7a5b" stroke-width="1.2" stroke-dasharray="2 3"/>' % (x, cy0 + 100, cy0 + 20)
    ch += '<path d="M%s %sl-5 8h10Z" fill="#3a2410"/>' % (x, cy0 + 104)
    if lv == 0:
        ch += '<circle cx="%s" cy="%s" r="5" fill="none" stroke="#3a2410" stroke-width="2"/>' % (x, cy0 + 94)
    for k in range(lv):
        ch += '<circle cx="%s" cy="%s" r="5.5" fill="#8a2a12" stroke="#2a1a0e" stroke-width="1.5"/>' % (x, cy0 + 94 - k * 15)
doc.add(ch)

# ---------- the forging machine (middle plane)
M = '<g stroke="#2a1a0e" stroke-width="3" stroke-linejoin="round">'
# legs and base
M += '<path d="M176 430L190 380H500L514 430Z" fill="url(#iron)"/>'
# furnace body
M += '<path d="M200 382V190C200 150 250 126 345 126S490 150 490 190V382Z" fill="url(#brassV)"/>'
M += '<path d="M214 190C214 160 262 142 345 142S476 160 476 190" fill="none" stroke="#fff1c8" stroke-opacity="0.55" stroke-width="2.5"/>'
# riveted bands
for y in (200, 300, 372):
    M += '<path d="M200 %sH490" stroke-width="2.5"/><path d="M202 %sH488" stroke="#ffe2a0" stroke-opacity="0.45" stroke-width="1.5"/>' % (y, y + 3)
    M += "".join('<circle cx="%s" cy="%s" r="2.5" fill="#5a3618" stroke-width="1"/>' % (x, y + 8) for x in range(214, 490, 22))
# forge mouth with embers
M += '<path d="M286 372V316C286 290 404 290 404 316V372Z" fill="#2a0e06"/>'
M += '<path d="M296 372V320C296 300 394 300 394 320V372Z" fill="url(#forge)" stroke-width="2"/>'
M += '<path d="M300 352h90M300 336h90" stroke="#2a0e06" stroke-width="3"/>'
# chimney / hood
M += '<path d="M300 128V86H390V128" fill="url(#ironV)"/>'
M += '<path d="M290 88H400V74H290Z" fill="url(#iron)"/>'
# crystal holder (empty cradle) on the left shoulder
M += '<path d="M214 196l-14 -40h40l-4 40Z" fill="url(#iron)"/>'
M += '<path d="M196 158C196 136 244 136 244 158Z" fill="url(#brass)"/>'
M += '<ellipse cx="220" cy="152" rx="14" ry="5" fill="#1d1a17" stroke-width="2"/>'
M += '<path d="M204 150l-6 -20M236 150l6 -20M220 146v-22" stroke-width="3"/>'
# helmet slot hopper on the right shoulder
M += '<path d="M440 150L420 104H500L480 150Z" fill="url(#iron)"/>'
M += '<path d="M426 104H494" stroke="#c9b38a" stroke-opacity="0.5" stroke-width="2"/>'
M += '<ellipse cx="460" cy="106" rx="30" ry="6" fill="#120c08" stroke-width="2"/>'
# control panel with the two indicator bezels and a gauge
M += '<rect x="226" y="216" width="120" height="70" rx="8" fill="url(#iron)"/>'
M += '<circle cx="258" cy="250" r="18" fill="url(#brass)"/><circle cx="314" cy="250" r="18" fill="url(#brass)"/>'
M += '<circle cx="258" cy="250" r="12" fill="#1d1a17" stroke-width="2"/><circle cx="314" cy="250" r="12" fill="#1d1a17" stroke-width="2"/>'
M += '<circle cx="258" cy="278" r="3" fill="#ffd98a" stroke-width="1.2"/>'
M += '<circle cx="308" cy="278" r="3" fill="#ffd98a" stroke-width="1.2"/><circle cx="320" cy="278" r="3" fill="#ffd98a" stroke-width="1.2"/>'
M += '<circle cx="430" cy="246" r="32" fill="url(#brass)"/><circle cx="430" cy="246" r="25" fill="#f4e4bc" stroke-width="2"/>'
M += "".join('<path d="M%s %sL%s %s" stroke-width="1.5"/>' % (f(430 + 20 * math.cos(math.radians(a))), f(246 + 20 * math.sin(math.radians(a))),
                                                          f(430 + 24 * math.cos(math.radians(a))), f(246 + 24 * math.sin(math.radians(a)))) for a in range(150, 400, 30))
M += '<path d="M430 246L416 232" stroke="#8a2a12" stroke-width="3" stroke-linecap="round"/><circle cx="430" cy="246" r="3.5" fill="#2a1a0e"/>'
# output chute on the right side, where a key would drop
M += '<path d="M490 330H540V360L524 380H490Z" fill="url(#iron)"/>'
M += '<path d="M498 356H528" stroke="#120c08" stroke-width="6"/>'
# big gear at the left
M += '</g>'
doc.add(M)


def gear(cx, cy, r, teeth, fill, hole=True):
    p = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = r if i % 2 == 0 else r * 0.84
        a1 = a - math.pi / teeth * 0.35
        a2 = a + math.pi / teeth * 0.35
        p.append((cx + rr * math.cos(a1), cy + rr * math.sin(a1)))
        p.append((cx + rr * math.cos(a2), cy + rr * math.sin(a2)))
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in p) + "Z"
    s = '<path d="%s" fill="%s" stroke="#2a1a0e" stroke-width="2.5" stroke-linejoin="round"/>' % (d, fill)
    s += '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#2a1a0e" stroke-opacity="0.6" stroke-width="2"/>' % (f(cx), f(cy), f(r * 0.6))
    if hole:
        s += '<circle cx="%s" cy="%s" r="%s" fill="#2a1a0e"/>' % (f(cx), f(cy), f(r * 0.16))
    return s


doc.add(gear(170, 262, 44, 12, "url(#brass)"))
doc.add(gear(140, 330, 26, 9, "url(#iron)"))
doc.add('<path d="M170 262L200 262" stroke="#2a1a0e" stroke-width="8"/>')

# ---------- plunger bank (the way into the plunger puzzle)
P = '<g stroke="#2a1a0e" stroke-width="2.5" stroke-linejoin="round">'
P += '<path d="M554 420V282H716V420Z" fill="url(#woodD)"/>'
P += '<path d="M546 284H724V266H546Z" fill="url(#brass)"/>'
for i in range(6):
    x = cx0 + 20 + i * 22
    P += '<rect x="%s" y="236" width="8" height="32" fill="url(#ironV)"/>' % (x - 4)
    P += '<ellipse cx="%s" cy="234" rx="9" ry="5" fill="url(#brass)"/>' % x
P += '<path d="M570 300H700V404H570Z" fill="url(#iron)"/>'
P += '<path d="M578 312h114M578 332h114M578 352h114M578 372h114M578 392h114" stroke="#120c08" stroke-opacity="0.6" stroke-width="2"/>'
P += '</g>'
doc.add(P)

# wall torches
for (tx, ty) in ((96, 150), (770, 150)):
    doc.add('<path d="M%s %sl10 40h-8l-10 -40Z" fill="url(#wood)" stroke="#2a1a0e" stroke-width="2"/>' % (tx - 4, ty))
    doc.add('<path d="M%s %sl10 -8 12 4 -2 8Z" fill="url(#iron)" stroke="#2a1a0e" stroke-width="2"/>' % (tx - 10, ty + 4))

# ---------- floor
doc.add('<rect x="0" y="430" width="800" height="110" fill="url(#floorBase)"/>')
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
        quads.append('<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="url(#%s)"/>' % (f(xa + 1.5), ya + 1.5, f(xb - 1.5), ya + 1.5, f(xc - 1.5), yb - 1.5, f(xd + 1.5), yb - 1.5, rng.choice(["fA", "fB", "fC"])))
doc.add('<g stroke="#1d140c" stroke-width="1.8">%s</g>' % "".join(quads))
# shadow of the machine on the floor
doc.add('<ellipse cx="350" cy="438" rx="190" ry="14" fill="#0b0705" fill-opacity="0.45"/>')

# ---------- lighting
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#darkTop)"/>')
doc.add(glow(doc, "g1", 96, 140, 220, "#f2b441", 0.42))
doc.add(glow(doc, "g2", 770, 140, 200, "#f2b441", 0.36))
doc.add(glow(doc, "gForge", 345, 345, 170, "#f28c28", 0.35))
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#vign)"/>')
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#darkBottom)"/>')
doc.add(flame(96, 154, 0.95))
doc.add(flame(770, 154, 0.95))

# ---------- the cupboard (closed), the flask on its shelf, the indicator lenses
doc.add('<!-- cupboard, closed -->')
C = '<g stroke="#2a1a0e" stroke-width="2.5" stroke-linejoin="round">'
C += '<path d="M724 440V204H800V440Z" fill="url(#wood)"/>'
C += '<path d="M718 206H800V190H718Z" fill="url(#woodD)"/>'
C += '<path d="M732 216H792V318H732ZM732 328H792V428H732Z" fill="url(#woodD)" stroke-width="2"/>'
C += '<circle cx="784" cy="322" r="4" fill="url(#brass)" stroke-width="1.5"/>'
C += '<path d="M734 218V316M734 330V426" stroke="#d8a870" stroke-opacity="0.5" stroke-width="1.5"/>'
C += '</g>'
doc.add(C)
doc.add('<!-- shelf with the empty flask -->')
doc.add('<path d="M38 352H128V362H38Z" fill="url(#woodD)" stroke="#2a1a0e" stroke-width="2.5"/>')
doc.add('<path d="M46 362l8 16M120 362l-8 16" stroke="#2a1a0e" stroke-width="4"/>')
doc.add('<g stroke="#2a1a0e" stroke-width="2.2"><path d="M76 306h14v14c12 6 18 16 18 24 0 6 -4 8 -10 8H68c-6 0 -10 -2 -10 -8 0 -8 6 -18 18 -24Z" fill="url(#glassF)" fill-opacity="0.85"/>'
        '<rect x="74" y="300" width="18" height="7" rx="2" fill="#8a5a2e"/><path d="M68 338c2 -6 6 -10 10 -12" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="2"/></g>')
doc.add('<!-- indicator lenses (both red: no power yet) -->')
doc.add('<g stroke="#2a1a0e" stroke-width="2"><circle cx="258" cy="250" r="10" fill="#c0392b"/><circle cx="314" cy="250" r="10" fill="#c0392b"/>'
        '<path d="M252 246a7 7 0 0 1 8 -4M308 246a7 7 0 0 1 8 -4" fill="none" stroke="#ffb0a0" stroke-width="2"/></g>')

# ---------- foreground: hanging chains
for (x, l) in ((40, 200), (620, 90)):
    links = "".join('<ellipse cx="%s" cy="%s" rx="3.2" ry="6" fill="none"/>' % (x, y) for y in range(0, l, 10))
    doc.add('<g stroke="#1d140c" stroke-width="3.5">%s</g><g stroke="#6a625a" stroke-width="1.6">%s</g>' % (links, links))
doc.add('<path d="M%s %sl-8 14h16Z" fill="url(#iron)" stroke="#1d140c" stroke-width="2"/>' % (40, 200))

bar_strip(doc)
print(doc.render("assets/art/screens/scene07.svg"))
