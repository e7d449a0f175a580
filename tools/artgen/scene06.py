"""scene06: the torch-lit underground hall of three doors (backdrop)."""
import random
from paint_s06_s12 import *

rng = random.Random(6)
doc = Doc("scene06: hall of three doors below the floor tile. Backdrop painting; door slabs and lamp "
          "flames are marked with comments so they can become the placed objects.")

# ---------- defs
for gid, a, b in (("sA", "#9a8763", "#5a4d3c"), ("sB", "#8c7a5b", "#4a4238"), ("sC", "#a89270", "#62543f"),
                  ("sD", "#7a6a50", "#433a30")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("ceil", 0, 0, 0, 70, [(0, "#1d140c"), (1, "#3a3128")])
doc.lg("floorBase", 0, 400, 0, 540, [(0, "#5a4d3c"), (1, "#2e261d")])
for gid, a, b in (("fA", "#7d6c52", "#4a4238"), ("fB", "#6e5f48", "#3e352b"), ("fC", "#8c7a5b", "#544838")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("passage", 0, 0, 0, 1, [(0, "#050302"), (0.7, "#140d08"), (1, "#2a1c12")], units="bbox")
doc.lg("jamb", 0, 0, 1, 0, [(0, "#c9b38a"), (0.45, "#8c7a5b"), (1, "#4a4238")], units="bbox")
doc.lg("lintel", 0, 0, 0, 1, [(0, "#c9b38a"), (1, "#6e5f48")], units="bbox")
doc.lg("slab", 0, 0, 1, 1, [(0, "#8f7b58"), (0.5, "#6b5a42"), (1, "#3e342a")], units="bbox")
doc.lg("bronze", 0, 0, 1, 1, [(0, "#ffd98a"), (0.4, "#c08a3a"), (1, "#6b4420")], units="bbox")
doc.lg("iron", 0, 0, 1, 1, [(0, "#6a625a"), (1, "#231e1a")], units="bbox")
doc.lg("beam", 0, 0, 0.4, 1, [(0, "#fff1c8", 0.34), (0.6, "#ffe7a8", 0.12), (1, "#ffe7a8", 0)], units="bbox")
doc.lg("darkRight", 470, 0, 790, 0, [(0, "#0b0705", 0), (0.6, "#0b0705", 0.6), (1, "#0b0705", 0.85)])
doc.lg("darkTop", 0, 0, 0, 200, [(0, "#0b0705", 0.75), (1, "#0b0705", 0)])
doc.lg("darkBottom", 0, 470, 0, 540, [(0, "#0b0705", 0), (1, "#0b0705", 0.6)])
doc.lg("pillar", 0, 0, 1, 0, [(0, "#6e5f48"), (0.3, "#4a4238"), (1, "#1d140c")], units="bbox")
doc.lg("root", 0, 0, 1, 0, [(0, "#5b4a33"), (1, "#2a1a0e")], units="bbox")
flame_defs(doc)

# ---------- ceiling and back wall
doc.add('<rect x="0" y="0" width="800" height="540" fill="#1d140c"/>')
doc.add(blocks(rng, 0, 52, 800, 410, 44, 70, 120, ["url(#sA)", "url(#sB)", "url(#sC)", "url(#sD)", "url(#sB)"]))
doc.add(cracks(rng, 20, 80, 780, 380, 14))
# moss and damp streaks
streaks = []
for _ in range(16):
    x = rng.uniform(10, 790)
    y = rng.uniform(60, 200)
    streaks.append('<path d="M%s %sc2 20 -3 40 1 %s" stroke="#2a2118" stroke-opacity="0.35" stroke-width="%s" fill="none" stroke-linecap="round"/>'
                   % (f(x), f(y), f(rng.uniform(40, 120)), f(rng.uniform(3, 8))))
doc.add("".join(streaks))
# ceiling vault
doc.add('<path d="M0 0H800V46C700 58 620 62 400 62S100 58 0 46Z" fill="url(#ceil)"/>')
doc.add('<path d="M0 44C100 56 250 62 400 62S700 56 800 44V58C700 70 560 74 400 74S100 70 0 58Z" fill="#6e5f48" stroke="#1d140c" stroke-width="2.5"/>')
doc.add('<path d="M0 46C100 58 250 64 400 64S700 58 800 46" fill="none" stroke="#c9b38a" stroke-opacity="0.45" stroke-width="1.5"/>')
# the opening of the floor tile above, with daylight
doc.add('<path d="M188 0H282L276 30H196Z" fill="#fff1c8" fill-opacity="0.9"/>')
doc.add('<path d="M188 0H282L276 30H196Z" fill="none" stroke="#1d140c" stroke-width="3"/>')
doc.add('<path d="M196 30H276L280 44H192Z" fill="#4a4238" stroke="#1d140c" stroke-width="2"/>')

# carved frieze below the vault
fr = ['<rect x="0" y="84" width="800" height="22" fill="#8c7a5b" stroke="#1d140c" stroke-width="2"/>',
      '<path d="M0 86H800" stroke="#e8d3a8" stroke-opacity="0.45" stroke-width="1.5"/>']
d = ""
for i in range(0, 800, 40):
    d += "M%d 101l10 -12 10 12 10 -12 10 12" % i
fr.append('<path d="%s" fill="none" stroke="#4a3a26" stroke-width="2.2" stroke-linejoin="round"/>' % d)
d2 = "".join("M%d 95h0" % (i + 20) for i in range(0, 800, 40))
fr.append('<path d="%s" stroke="#f2b441" stroke-opacity="0.6" stroke-width="4" stroke-linecap="round"/>' % d2)
doc.add("".join(fr))

# ---------- plinth under the wall
doc.add('<rect x="0" y="392" width="800" height="20" fill="#5a4d3c" stroke="#1d140c" stroke-width="2"/>')
doc.add('<path d="M0 394H800" stroke="#c9b38a" stroke-opacity="0.4" stroke-width="1.5"/>')

# ---------- three doorways
DOORS = [(60, "wave"), (300, "eye"), (540, "gear")]


def emblem(kind, cx, cy):
    g = '<g transform="translate(%s %s)" fill="none" stroke="#2a1a0e" stroke-width="3" stroke-linecap="round">' % (f(cx), f(cy))
    g += '<circle r="26" fill="url(#bronze)" stroke="#2a1a0e" stroke-width="2.5"/><circle r="20" stroke="#6b4420" stroke-width="1.5"/>'
    if kind == "wave":
        g += '<path d="M-14 -4c4 -6 8 -6 12 0s8 6 12 0"/><path d="M-14 7c4 -6 8 -6 12 0s8 6 12 0"/>'
    elif kind == "eye":
        g += '<path d="M-15 0C-8 -10 8 -10 15 0C8 10 -8 10 -15 0Z"/><circle r="4" fill="#2a1a0e"/>'
    else:
        g += '<circle r="8"/>'
        for i in range(8):
            a = math.radians(i * 45)
            g += '<path d="M%s %sL%s %s"/>' % (f(9 * math.cos(a)), f(9 * math.sin(a)), f(15 * math.cos(a)), f(15 * math.sin(a)))
    return g + "</g>"


for x, kind in DOORS:
    top, bot, w = 166, 394, 120
    # passage behind
    doc.add('<rect x="%s" y="%s" width="%s" height="%s" fill="url(#passage)"/>' % (x, top, w, bot - top))
    # jambs
    for jx in (x - 24, x + w):
        doc.add('<rect x="%s" y="%s" width="24" height="%s" fill="url(#jamb)" stroke="#1d140c" stroke-width="2.5"/>' % (jx, top - 6, bot - top + 6))
        for k in range(1, 5):
            yy = top - 6 + k * (bot - top + 6) / 5
            doc.add('<path d="M%s %sh24" stroke="#1d140c" stroke-width="1.6"/>' % (jx, f(yy)))
    # lintel with keystone
    doc.add('<rect x="%s" y="%s" width="%s" height="34" rx="2" fill="url(#lintel)" stroke="#1d140c" stroke-width="2.5"/>' % (x - 36, top - 40, w + 72))
    doc.add('<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="url(#sC)" stroke="#1d140c" stroke-width="2.5"/>'
            % (x + w / 2 - 16, top - 46, x + w / 2 + 16, top - 46, x + w / 2 + 11, top - 4, x + w / 2 - 11, top - 4))
    doc.add('<path d="M%s %sh%s" stroke="#e8d3a8" stroke-opacity="0.5" stroke-width="1.5"/>' % (x - 34, top - 38, w + 68))
    # door slab (to become s06_DoorN: slides up by 120)
    doc.add('<!-- door slab -->')
    s = '<g>'
    s += '<rect x="%s" y="%s" width="%s" height="%s" fill="url(#slab)" stroke="#2a1a0e" stroke-width="3"/>' % (x + 2, top, w - 4, bot - top)
    for k in range(1, 4):
        s += '<path d="M%s %sh%s" stroke="#2a1a0e" stroke-opacity="0.6" stroke-width="2"/>' % (x + 2, f(top + k * (bot - top) / 4), w - 4)
    s += '<path d="M%s %sv%s" stroke="#2a1a0e" stroke-opacity="0.4" stroke-width="2"/>' % (x + w / 2, top, bot - top)
    s += '<path d="M%s %sh%sM%s %sv%s" stroke="#c9b38a" stroke-opacity="0.5" stroke-width="2"/>' % (x + 4, top + 3, w - 8, x + 5, top + 3, bot - top - 6)
    s += '<rect x="%s" y="%s" width="%s" height="%s" fill="none" stroke="#c08a3a" stroke-opacity="0.7" stroke-width="2"/>' % (x + 12, top + 12, w - 24, bot - top - 24)
    s += emblem(kind, x + w / 2, top + 80)
    for ry in (top + 150, top + 190):
        s += '<circle cx="%s" cy="%s" r="4" fill="url(#bronze)" stroke="#2a1a0e" stroke-width="1.5"/>' % (x + 22, ry)
        s += '<circle cx="%s" cy="%s" r="4" fill="url(#bronze)" stroke="#2a1a0e" stroke-width="1.5"/>' % (x + w - 22, ry)
    s += '</g>'
    doc.add(s)

# ---------- wall lamps: iron brackets (flames marked)
def bracket(cx, cy):
    s = '<g stroke="#1d140c" stroke-width="2.5" stroke-linejoin="round">'
    s += '<rect x="%s" y="%s" width="20" height="34" rx="3" fill="url(#iron)"/>' % (cx - 10, cy + 8)
    s += '<path d="M%s %sC%s %s %s %s %s %s" fill="none" stroke="#3a322b" stroke-width="5"/>' % (cx, cy + 30, cx, cy + 22, cx, cy + 16, cx, cy + 6)
    s += '<path d="M%s %sL%s %sC%s %s %s %s %s %sZ" fill="url(#bronze)"/>' % (cx - 24, cy, cx + 24, cy, cx + 20, cy + 14, cx - 20, cy + 14, cx - 24, cy)
    s += '<ellipse cx="%s" cy="%s" rx="24" ry="5" fill="#3a2410"/>' % (cx, cy)
    s += '</g>'
    return s


L1 = (240, 148)
L2 = (738, 156)
doc.add(bracket(*L1))
doc.add(bracket(*L2))

# ---------- floor
doc.add('<rect x="0" y="410" width="800" height="130" fill="url(#floorBase)"/>')
VP = (400, 150)
ys = [410, 428, 452, 484, 540]
xs = list(range(-520, 1400, 110))
quads = []
for i in range(len(ys) - 1):
    ya, yb = ys[i], ys[i + 1]
    for j in range(len(xs) - 1):
        def at(x, y):
            t = (y - VP[1]) / (410 - VP[1])
            return VP[0] + (x - VP[0]) * t * 0.55 + (x - VP[0]) * 0.0
        off = 55 if i % 2 else 0
        xa = at(xs[j] + off, ya)
        xb = at(xs[j + 1] + off, ya)
        xc = at(xs[j + 1] + off, yb)
        xd = at(xs[j] + off, yb)
        if max(xa, xb, xc, xd) < -20 or min(xa, xb, xc, xd) > 820:
            continue
        quads.append('<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="url(#%s)"/>'
                     % (f(xa + 1.5), f(ya + 1.5), f(xb - 1.5), f(ya + 1.5), f(xc - 1.5), f(yb - 1.5), f(xd + 1.5), f(yb - 1.5),
                        rng.choice(["fA", "fB", "fC", "fA"])))
doc.add('<g stroke="#1d140c" stroke-width="1.8">' + "".join(quads) + '</g>')
# rubble and a fallen block
doc.add('<path d="M612 470l34 -10 30 6 6 24 -38 8 -30 -6Z" fill="url(#sD)" stroke="#2a1a0e" stroke-width="2.5"/>')
doc.add('<path d="M616 470l30 -8 28 6" fill="none" stroke="#c9b38a" stroke-opacity="0.5" stroke-width="1.5"/>')
for (cx, cy, r) in ((590, 496, 7), (698, 500, 9), (150, 470, 6), (170, 478, 4), (470, 512, 5), (96, 500, 8)):
    doc.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#sB)" stroke="#2a1a0e" stroke-width="2"/>' % (cx, cy, r * 1.4, r))

# ---------- lighting
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#darkTop)"/>')
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#darkRight)"/>')
doc.add(glow(doc, "glowL1", L1[0], L1[1] - 18, 260, "#f2b441", 0.5))
doc.add(glow(doc, "glowDoor", 300, 330, 380, "#f28c28", 0.16))
# daylight shaft from the opening above
doc.add('<path d="M192 30H278L470 520H300Z" fill="url(#beam)"/>')
doc.rg("pool", 385, 500, 120, [(0, "#fff1c8", 0.28), (1, "#fff1c8", 0)], transform="translate(385 500) scale(1 0.3) translate(-385 -500)")
doc.add('<ellipse cx="385" cy="500" rx="120" ry="36" fill="url(#pool)"/>')
motes = "".join('<circle cx="%s" cy="%s" r="%s" fill="#fff1c8" fill-opacity="%s"/>'
                % (f(rng.uniform(220, 420)), f(y), f(rng.uniform(0.8, 1.8)), "%.2f" % rng.uniform(0.3, 0.7))
                for y in [rng.uniform(60, 480) for _ in range(22)])
doc.add(motes)
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#darkBottom)"/>')
doc.rg("vign", 330, 260, 560, [(0, "#0b0705", 0), (0.4, "#0b0705", 0.12), (1, "#0b0705", 0.85)])
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#vign)"/>')
doc.add('<rect x="0" y="0" width="800" height="540" fill="#c46a1e" fill-opacity="0.10"/>')

# lamp 1 flame (to become s06_Lamp1, frame 1 burning); lamp 2 is unlit at first
doc.add('<!-- lamp 1 flame -->')
doc.add(flame(L1[0], L1[1] + 2, 0.95))
doc.add('<!-- lamp 2: a cold wick -->')
doc.add('<path d="M%s %sc2 -4 -1 -7 1 -10" stroke="#1d140c" stroke-width="2.5" fill="none" stroke-linecap="round"/>' % (L2[0], L2[1]))

# ---------- foreground: hanging roots and framing pillars
roots = []
for (x, l, w) in ((176, 150, 5), (206, 90, 3.5), (286, 120, 4), (300, 70, 3), (520, 110, 4), (556, 60, 3)):
    p = [(x, 0)]
    yy = 0
    xx = x
    while yy < l:
        yy += rng.uniform(18, 30)
        xx += rng.uniform(-8, 8)
        p.append((xx, yy))
    roots.append('<path d="%s" fill="none" stroke="#2a1a0e" stroke-width="%s" stroke-linecap="round"/>' % (smooth_open(p), f(w + 2.5)))
    roots.append('<path d="%s" fill="none" stroke="#6b5638" stroke-width="%s" stroke-linecap="round"/>' % (smooth_open(p), f(w)))
    for k in range(1, len(p) - 1, 2):
        px, py = p[k]
        roots.append('<path d="M%s %sq%s 8 %s 22" fill="none" stroke="#4a3a26" stroke-width="1.6" stroke-linecap="round"/>' % (f(px), f(py), f(rng.uniform(-10, 10)), f(rng.uniform(-12, 12))))
doc.add("".join(roots))
# a few leaves fallen through the opening
for (cx, cy, a) in ((330, 520, -20), (352, 508, 30), (420, 524, 160)):
    doc.add(leaf(cx, cy, 18, 5, a, "#1f6b55", "#1d140c", 1.5))

doc.add('<path d="M0 0H38V540H0Z" fill="url(#pillar)" stroke="#1d140c" stroke-width="2.5"/>')
doc.add('<path d="M' + "".join("0 %dH38M" % y for y in range(60, 540, 70)) + '0 0" stroke="#1d140c" stroke-width="2"/>')
doc.add('<path d="M37 0V540" stroke="#e8c890" stroke-opacity="0.45" stroke-width="2"/>')
doc.add('<path d="M0 0H800V26C640 10 520 6 400 6S160 10 0 26Z" fill="#0b0705" fill-opacity="0.85"/>')
doc.add('<path d="M770 0H800V540H770Z" fill="#140d08" stroke="#1d140c" stroke-width="2"/>')
doc.add('<path d="M771 0V540" stroke="#8c7a5b" stroke-opacity="0.25" stroke-width="1.5"/>')

bar_strip(doc)
print(doc.render("assets/art/screens/scene06.svg"))
