"""scene12: the golden final chamber: dusty lion relief, numeral tablet, two great doors (backdrop)."""
import random
from paint_s06_s12 import *

rng = random.Random(12)
doc = Doc("scene12: golden final chamber. Backdrop painting. The dust over the lion relief, the ten numeral "
          "buttons, the keyhole plate and the two door leaves are marked with comments so they can become "
          "the placed objects. Behind the doors: the bright passage to the star door.")

for gid, a, b in (("gA", "#e6c27e", "#9a7038"), ("gB", "#d4ac66", "#86602e"), ("gC", "#ecca88", "#a47c44")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("gold", 0, 0, 1, 1, [(0, "#fff0c0"), (0.35, "#f2b441"), (0.75, "#b07a22"), (1, "#6b4420")], units="bbox")
doc.lg("goldV", 0, 0, 1, 0, [(0, "#ffe7a8"), (0.35, "#f2b441"), (1, "#7a4e18")], units="bbox")
doc.lg("goldDoor", 0, 0, 1, 1, [(0, "#f8dc94"), (0.45, "#d49a36"), (1, "#7a4e18")], units="bbox")
doc.rg("passage", 400, 300, 240, [(0, "#fffbe8"), (0.35, "#ffe7a8"), (0.8, "#f2b441"), (1, "#b07a22")])
doc.lg("floorG", 0, 440, 0, 540, [(0, "#b89a5e"), (1, "#5a4424")])
for gid, a, b in (("fA", "#e0bc78", "#946a34"), ("fB", "#cca060", "#7a5428")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("tablet", 0, 0, 1, 1, [(0, "#5a4d3c"), (1, "#2e261d")], units="bbox")
doc.lg("pillar", 0, 0, 1, 0, [(0, "#fff0c0"), (0.3, "#d8c08a"), (1, "#6e5f48")], units="bbox")
doc.lg("darkTop", 0, 0, 0, 160, [(0, "#2a1a0e", 0.6), (1, "#2a1a0e", 0)])
doc.rg("vign", 400, 280, 560, [(0, "#1d140c", 0), (0.5, "#1d140c", 0.08), (1, "#1d140c", 0.7)])
doc.lg("dustA", 0, 0, 1, 1, [(0, "#8a7250"), (1, "#5a4428")], units="bbox")
flame_defs(doc)

# ---------- far plane: the passage behind the doors
doc.add('<rect x="0" y="0" width="800" height="540" fill="#3a2a18"/>')
doc.add('<rect x="240" y="120" width="320" height="322" fill="url(#passage)"/>')
# steps rising to a distant star door
for i in range(6):
    y = 442 - i * 14
    w = 300 - i * 36
    doc.add('<path d="M%s %sH%sV%sH%sZ" fill="#f2d08a" stroke="#b07a22" stroke-width="1.5"/>' % (400 - w / 2, y - 14, 400 + w / 2, y, 400 - w / 2))
doc.add('<path d="M368 358V262C368 240 432 240 432 262V358Z" fill="#f8e0a0" stroke="#b07a22" stroke-width="2"/>')
doc.add('<path d="%s" fill="#fffbe8" stroke="#b07a22" stroke-width="1.5"/>' % star_path(400, 300, 22, 9))
# rays from the far door
rays = "".join('<path d="M400 300L%s %sL%s %sZ"/>' % (f(400 + 400 * math.cos(math.radians(a - 3))), f(300 + 400 * math.sin(math.radians(a - 3))),
                                                     f(400 + 400 * math.cos(math.radians(a + 3))), f(300 + 400 * math.sin(math.radians(a + 3))))
               for a in range(0, 360, 20))
doc.add('<g fill="#fffbe8" fill-opacity="0.16">%s</g>' % rays)

# ---------- golden wall (middle plane), with the doorway cut out
doc.add('<path d="M0 0H800V444H0ZM240 120V442H560V120Z" fill="#6e5f48" fill-rule="evenodd"/>')
wall = blocks(rng, 0, 0, 800, 444, 40, 70, 120, ["url(#gA)", "url(#gB)", "url(#gC)"], stroke="#3a2410", hi="#fff6d8", hi_op=0.35)
doc.d('<clipPath id="wallClip"><path d="M0 0H800V444H0ZM240 120V442H560V120Z" clip-rule="evenodd"/></clipPath>')
doc.add('<g clip-path="url(#wallClip)">%s</g>' % wall)
# golden frieze band
doc.add('<rect x="0" y="46" width="800" height="24" fill="url(#gold)" stroke="#3a2410" stroke-width="2"/>')
fz = ""
for x in range(10, 800, 36):
    fz += '<path d="%s"/>' % star_path(x + 8, 58, 7, 3)
doc.add('<g fill="#7a4e18" fill-opacity="0.7">%s</g>' % fz)
# the doorway's frame: pillars and lintel
doc.add('<rect x="212" y="104" width="30" height="340" fill="url(#pillar)" stroke="#3a2410" stroke-width="2.5"/>')
doc.add('<rect x="558" y="104" width="30" height="340" fill="url(#pillar)" stroke="#3a2410" stroke-width="2.5"/>')
doc.add('<path d="M196 120H604V92H196Z" fill="url(#gold)" stroke="#3a2410" stroke-width="2.5"/>')
doc.add('<path d="M200 94H600" stroke="#fff6d8" stroke-opacity="0.6" stroke-width="1.5"/>')
doc.add('<path d="%s" fill="url(#gold)" stroke="#3a2410" stroke-width="2"/>' % star_path(400, 96, 22, 9))

# ---------- lion relief on the left wall, in a carved frame
doc.add('<rect x="30" y="126" width="160" height="220" rx="6" fill="url(#gold)" stroke="#3a2410" stroke-width="3"/>')
doc.add('<rect x="42" y="138" width="136" height="196" rx="4" fill="#8c7a5b" stroke="#3a2410" stroke-width="2"/>')
doc.add('<!-- dust over the lion relief -->')
D = '<path d="M44 140H176V332H44Z" fill="url(#dustA)"/>'
for _ in range(26):
    D += '<path d="%s" fill="%s" fill-opacity="%s"/>' % (blob(rng, rng.uniform(50, 170), rng.uniform(146, 326), rng.uniform(8, 22), rng.uniform(6, 16), 8, 0.3),
                                                       rng.choice(["#4a3420", "#6e5434", "#a08458"]), "%.2f" % rng.uniform(0.3, 0.7))
D += '<path d="M44 140L90 176M44 140L70 190M44 140L100 150M56 152C64 158 72 160 84 158M52 166C64 174 72 178 78 184" fill="none" stroke="#e8dcc0" stroke-opacity="0.45" stroke-width="1"/>'
D += '<path d="M176 332L140 300M176 332L160 290M176 332L130 322M164 320C156 312 150 310 142 312" fill="none" stroke="#e8dcc0" stroke-opacity="0.45" stroke-width="1"/>'
doc.add('<g>%s</g>' % D)

# ---------- numeral tablet on the right wall
doc.add('<rect x="608" y="128" width="170" height="262" rx="8" fill="url(#gold)" stroke="#3a2410" stroke-width="3"/>')
doc.add('<rect x="620" y="140" width="146" height="238" rx="5" fill="url(#tablet)" stroke="#3a2410" stroke-width="2"/>')
SYMS = ["I", "II", "III", "IV", "V", "X", "L", "C", "D", "M"]
POS = []
for i, s in enumerate(SYMS):
    col = i % 2
    row = i // 2
    POS.append((656 + col * 74, 164 + row * 46))
for (x, y) in POS:
    doc.add('<circle cx="%s" cy="%s" r="20" fill="#1d140c" stroke="#3a2410" stroke-width="2"/>' % (x, y))
doc.add('<!-- the ten numeral buttons -->')
for (x, y), s in zip(POS, SYMS):
    doc.add('<g><circle cx="%s" cy="%s" r="17" fill="url(#gold)" stroke="#3a2410" stroke-width="2"/>'
            '<text x="%s" y="%s" font-family="EB Garamond" font-weight="bold" font-size="20" text-anchor="middle" fill="#3a2410">%s</text></g>'
            % (x, y, x, y + 7, s))

# ---------- keyhole plate (lower right)
doc.add('<!-- keyhole plate -->')
doc.add('<g stroke="#3a2410" stroke-width="2.5"><path d="M676 408H712V436C712 444 676 444 676 436Z" fill="url(#gold)"/>'
        '<circle cx="694" cy="418" r="5" fill="#1d140c" stroke="none"/><path d="M691 420h6l2 12h-10Z" fill="#1d140c" stroke="none"/></g>')

# ---------- floor of golden tiles
doc.add('<rect x="0" y="444" width="800" height="96" fill="url(#floorG)"/>')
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
        quads.append('<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="url(#%s)"/>' % (f(xa + 1.5), ya + 1.5, f(xb - 1.5), ya + 1.5, f(xc - 1.5), yb - 1.5, f(xd + 1.5), yb - 1.5, rng.choice(["fA", "fB"])))
doc.add('<g stroke="#3a2410" stroke-width="1.8">%s</g>' % "".join(quads))
doc.rg("floorGlow", 400, 470, 260, [(0, "#fff1c8", 0.55), (1, "#fff1c8", 0)], transform="translate(400 470) scale(1 0.3) translate(-400 -470)")
doc.add('<ellipse cx="400" cy="470" rx="260" ry="78" fill="url(#floorGlow)"/>')

# ---------- door leaves (closed; they slide apart)
doc.add('<!-- left door leaf -->')
def leafdoor(x0, side):
    s = '<g stroke="#3a2410" stroke-width="3" stroke-linejoin="round">'
    s += '<rect x="%s" y="120" width="160" height="322" fill="url(#goldDoor)"/>' % x0
    s += '<rect x="%s" y="136" width="128" height="134" rx="4" fill="none" stroke="#7a4e18" stroke-width="2.5"/>' % (x0 + 16)
    s += '<rect x="%s" y="286" width="128" height="140" rx="4" fill="none" stroke="#7a4e18" stroke-width="2.5"/>' % (x0 + 16)
    cx = x0 + 80
    s += '<path d="%s" fill="url(#gold)" stroke-width="2"/>' % star_path(cx, 203, 30, 12)
    s += '<circle cx="%s" cy="203" r="7" fill="#7a4e18" stroke-width="1.5"/>' % cx
    s += '<circle cx="%s" cy="356" r="22" fill="url(#gold)" stroke-width="2"/><circle cx="%s" cy="356" r="12" fill="none" stroke="#7a4e18" stroke-width="2"/>' % (cx, cx)
    s += "".join('<path d="M%s 356m0 -26v-10" transform="rotate(%s %s 356)" stroke="#7a4e18" stroke-width="3" stroke-linecap="round"/>' % (cx, a, cx) for a in range(0, 360, 30))
    hx = x0 + 148 if side == "L" else x0 + 12
    s += '<rect x="%s" y="262" width="8" height="60" rx="3" fill="url(#goldV)" stroke-width="2"/>' % (hx - 4)
    s += '<path d="M%s 124h150" stroke="#fff6d8" stroke-opacity="0.6" stroke-width="2"/>' % (x0 + 4)
    s += '</g>'
    return s
doc.add(leafdoor(240, "L"))
doc.add('<!-- right door leaf -->')
doc.add(leafdoor(400, "R"))

# ---------- lighting and foreground
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#darkTop)"/>')
doc.add(glow(doc, "gL", 120, 100, 320, "#ffe7a8", 0.3))
# hanging golden censers
for (x, l) in ((150, 70), (650, 90)):
    doc.add('<path d="M%s 0V%s" stroke="#3a2410" stroke-width="3"/>' % (x, l))
    doc.add('<path d="M%s %sh36l-6 22h-24Z" fill="url(#gold)" stroke="#3a2410" stroke-width="2.5"/>' % (x - 18, l))
    doc.add(flame(x, l + 2, 0.55))
    doc.add(glow(doc, "gc%d" % x, x, l, 90, "#f2b441", 0.45))
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#vign)"/>')
doc.add('<rect x="0" y="0" width="800" height="540" fill="#f2a030" fill-opacity="0.08"/>')
# foreground pillar edges
doc.add('<path d="M0 0H22V540H0Z" fill="url(#pillar)" stroke="#3a2410" stroke-width="2"/>')
doc.add('<path d="M780 0H800V540H780Z" fill="#5a4424" stroke="#3a2410" stroke-width="2"/>')

bar_strip(doc)
print(doc.render("assets/art/screens/scene12.svg"))
