"""scene08: the mirror room with bookshelves, table, wall map, tile panel and lever mechanism (backdrop)."""
import random
from paint_s06_s12 import *

rng = random.Random(8)
doc = Doc("scene08: mirror room. Backdrop painting. Book niches (red, green, blue, purple from left), the "
          "glass covers, the two mirrors and the table are marked with comments so they can become the "
          "placed objects.")

for gid, a, b in (("sA", "#9a8763", "#5a4d3c"), ("sB", "#8c7a5b", "#4a4238"), ("sC", "#a89270", "#62543f")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("floorBase", 0, 420, 0, 540, [(0, "#6b4a2e"), (1, "#2a1a0e")])
doc.lg("plank", 0, 0, 1, 0, [(0, "#8a5a2e"), (1, "#5a3818")], units="bbox")
doc.lg("wood", 0, 0, 1, 0, [(0, "#a0703e"), (0.5, "#7a5230"), (1, "#3a2410")], units="bbox")
doc.lg("woodD", 0, 0, 0, 1, [(0, "#7a4e28"), (1, "#3a2410")], units="bbox")
doc.lg("woodTop", 0, 0, 0, 1, [(0, "#c08a50"), (1, "#7a5230")], units="bbox")
doc.lg("brass", 0, 0, 1, 1, [(0, "#ffe2a0"), (0.4, "#c9923e"), (1, "#5a3618")], units="bbox")
doc.lg("iron", 0, 0, 1, 1, [(0, "#7a736a"), (0.5, "#4a443e"), (1, "#1d1a17")], units="bbox")
doc.lg("mirror", 0, 0, 1, 1, [(0, "#eef6fa"), (0.35, "#a8c4d4"), (0.7, "#5a7a90"), (1, "#2e4658")], units="bbox")
doc.lg("glass", 0, 0, 1, 1, [(0, "#e8f4ff", 0.55), (0.5, "#a8c8e0", 0.25), (1, "#e8f4ff", 0.45)], units="bbox")
doc.lg("parch", 0, 0, 1, 1, [(0, "#f4e4bc"), (1, "#c9b38a")], units="bbox")
doc.lg("niche", 0, 0, 0, 1, [(0, "#0e0806"), (1, "#2a1a0e")], units="bbox")
doc.lg("beam", 0, 0, 1, 1, [(0, "#fff1c8", 0.3), (1, "#fff1c8", 0)], units="bbox")
doc.lg("darkTop", 0, 0, 0, 170, [(0, "#0b0705", 0.7), (1, "#0b0705", 0)])
doc.lg("darkBottom", 0, 480, 0, 540, [(0, "#0b0705", 0), (1, "#0b0705", 0.5)])
doc.rg("vign", 420, 270, 560, [(0, "#0b0705", 0), (0.45, "#0b0705", 0.1), (1, "#0b0705", 0.8)])
BOOKC = ["#8a2a1e", "#1f6b55", "#2e5a8e", "#6a3a7a", "#8c6a2e", "#5a3a22", "#3a5a4a", "#7a3a2a", "#4a4a6a"]
flame_defs(doc)

# ---------- back wall
doc.add('<rect x="0" y="0" width="800" height="540" fill="#1d140c"/>')
doc.add(blocks(rng, 0, 0, 800, 430, 40, 60, 110, ["url(#sA)", "url(#sB)", "url(#sC)", "url(#sB)"]))
doc.add(cracks(rng, 10, 40, 790, 400, 10))
# ceiling shaft of light (falls onto the left mirror)
doc.add('<path d="M150 0H220L300 300H250Z" fill="url(#beam)"/>')
doc.add('<rect x="0" y="420" width="800" height="12" fill="#5a4d3c" stroke="#1d140c" stroke-width="2"/>')

# ---------- wall map in its frame (left)
doc.add('<rect x="46" y="78" width="172" height="128" rx="4" fill="url(#wood)" stroke="#2a1a0e" stroke-width="3"/>')
doc.add('<rect x="58" y="90" width="148" height="104" fill="url(#parch)" stroke="#2a1a0e" stroke-width="2"/>')
doc.add('<path d="M60 150C80 140 96 160 116 150S150 130 170 142 196 160 204 150" fill="none" stroke="#2e86de" stroke-opacity="0.7" stroke-width="3"/>')
doc.add('<path d="M70 110c6 -8 14 -8 20 0M150 106c6 -8 14 -8 20 0M112 176c6 -8 14 -8 20 0" fill="none" stroke="#1f6b55" stroke-width="2.5"/>')
doc.add('<path d="M72 180C90 170 96 128 120 122S160 170 186 110" fill="none" stroke="#8a2a12" stroke-width="2" stroke-dasharray="4 4"/>')
for (x, y) in ((72, 180), (100, 146), (124, 122), (160, 160), (186, 110)):
    doc.add('<circle cx="%s" cy="%s" r="5" fill="#c9b38a" stroke="#2a1a0e" stroke-width="1.6"/>' % (x, y))

# ---------- tile panel (right wall): four by four carved tiles
doc.add('<rect x="662" y="86" width="124" height="124" rx="6" fill="url(#sC)" stroke="#1d140c" stroke-width="3"/>')
for i in range(4):
    for j in range(4):
        x = 672 + j * 27
        y = 96 + i * 27
        doc.add('<rect x="%s" y="%s" width="23" height="23" rx="2" fill="url(#sB)" stroke="#2a1a0e" stroke-width="1.8"/>' % (x, y))
        k = (i * 4 + j) % 4
        c = ["#c0392b", "#27ae60", "#2e86de", "#8e44ad"][k]
        sym = ['<circle cx="%s" cy="%s" r="5" fill="none" stroke="%s" stroke-width="2"/>',
               '<path d="M%s %sm-6 4l6 -9 6 9Z" fill="none" stroke="%s" stroke-width="2"/>',
               '<path d="M%s %sm-6 0h12m-6 -6v12" fill="none" stroke="%s" stroke-width="2"/>',
               '<path d="M%s %sm-5 -5l10 10m0 -10l-10 10" fill="none" stroke="%s" stroke-width="2"/>'][(i + j * 3) % 4]
        doc.add(sym % (x + 11.5, y + 11.5, "#3a2a1a"))
doc.add('<path d="M666 90h116" stroke="#e8d3a8" stroke-opacity="0.5" stroke-width="1.5"/>')

# ---------- bookcase (middle)
doc.add('<path d="M318 426V70H582V426Z" fill="url(#woodD)" stroke="#2a1a0e" stroke-width="3"/>')
doc.add('<path d="M306 74H594V56H306Z" fill="url(#woodTop)" stroke="#2a1a0e" stroke-width="3"/>')
doc.add('<path d="M330 84H570V414H330Z" fill="#2a1a0e"/>')
shelves = [84, 150, 262, 340, 414]
for y in shelves[1:-1]:
    doc.add('<path d="M330 %sH570V%sH330Z" fill="url(#woodTop)" stroke="#2a1a0e" stroke-width="2"/>' % (y - 8, y))
# books on the shelves (rows 1, 3, 4); row 2 holds the four glass niches
for (y0, y1) in ((84, 142), (262, 332), (340, 406)):
    x = 334
    while x < 560:
        w = rng.uniform(9, 17)
        h = rng.uniform(0.7, 0.96) * (y1 - y0)
        if rng.random() < 0.08:
            x += rng.uniform(8, 18)
            continue
        c = rng.choice(BOOKC)
        doc.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="#1d140c" stroke-width="1.6"/>' % (f(x), f(y1 - h), f(w), f(h), c))
        doc.add('<path d="M%s %sh%sM%s %sh%s" stroke="#ffd98a" stroke-opacity="0.55" stroke-width="1.4"/>' % (f(x + 2), f(y1 - h + 6), f(w - 4), f(x + 2), f(y1 - 8), f(w - 4)))
        x += w + 1
# the four niches of the coloured books
NICHES = [(340, "#c0392b"), (398, "#27ae60"), (456, "#2e86de"), (514, "#8e44ad")]
for (x, c) in NICHES:
    doc.add('<rect x="%s" y="158" width="46" height="88" rx="4" fill="url(#niche)" stroke="#1d140c" stroke-width="2"/>' % x)
    doc.add('<path d="M%s 158h46" stroke="#000" stroke-opacity="0.5" stroke-width="4"/>' % x)
    # a coloured gem on the niche's top rail marks which book belongs here
    doc.add('<circle cx="%s" cy="151" r="4" fill="%s" stroke="#1d140c" stroke-width="1.5"/>' % (x + 23, c))
doc.add('<!-- glass covers over the four niches -->')
for (x, c) in NICHES:
    doc.add('<rect x="%s" y="158" width="46" height="88" rx="4" fill="url(#glass)" stroke="#c9dcec" stroke-opacity="0.8" stroke-width="2"/>' % x)
    doc.add('<path d="M%s 170l14 -8M%s 186l26 -18" stroke="#ffffff" stroke-opacity="0.6" stroke-width="2" stroke-linecap="round"/>' % (x + 6, x + 6))
    doc.add('<rect x="%s" y="156" width="46" height="92" rx="4" fill="none" stroke="url(#brass)" stroke-width="3"/>' % x)

# ---------- floor of planks
doc.add('<rect x="0" y="432" width="800" height="108" fill="url(#floorBase)"/>')
VP = (400, 150)
pl = []
for k in range(-14, 16):
    xa = VP[0] + k * 32 * (432 - VP[1]) / 282.0 * 0.9
    xb = VP[0] + k * 32 * (540 - VP[1]) / 282.0 * 0.9
    pl.append("M%s 432L%s 540" % (f(xa), f(xb)))
doc.add('<path d="%s" stroke="#2a1a0e" stroke-width="1.8"/>' % "".join(pl))
doc.add('<path d="M0 470H800M0 516H800" stroke="#2a1a0e" stroke-opacity="0.35" stroke-width="1.5"/>')
# rug
doc.add('<path d="M250 448H560L600 520H210Z" fill="#6a2a1e" stroke="#2a1a0e" stroke-width="2.5"/>')
doc.add('<path d="M262 456H548L578 512H232Z" fill="none" stroke="#f2b441" stroke-opacity="0.7" stroke-width="2"/>')
doc.add('<path d="M330 484L405 466 480 484 405 502Z" fill="none" stroke="#f2b441" stroke-opacity="0.6" stroke-width="2"/>')

# ---------- the lever mechanism (left): a gear box with an empty socket
G = '<g stroke="#2a1a0e" stroke-width="2.5" stroke-linejoin="round">'
G += '<path d="M70 450V360H180V450Z" fill="url(#iron)"/>'
G += '<path d="M62 364H188V348H62Z" fill="url(#brass)"/>'
G += '<circle cx="125" cy="404" r="30" fill="url(#brass)"/><circle cx="125" cy="404" r="12" fill="#1d1a17"/>'
G += "".join('<path d="M125 404l0 -30" transform="rotate(%s 125 404)" stroke-width="2"/>' % a for a in range(0, 360, 45))
G += '<circle cx="125" cy="404" r="12" fill="#1d1a17"/><rect x="119" y="398" width="12" height="12" fill="#050302" stroke="none"/>'
G += '<path d="M180 388H230V300" fill="none" stroke-width="7"/><path d="M180 388H230V300" fill="none" stroke="#8a837a" stroke-width="3"/>'
G += '<path d="M584 300V388H630" fill="none" stroke-width="7"/><path d="M584 300V388H630" fill="none" stroke="#8a837a" stroke-width="3"/>'
G += '</g>'
doc.add(G)

# ---------- mirror stands (the mirrors turn on them)
for cx in (262, 622):
    doc.add('<path d="M%s 440l12 -30h20l12 30Z" fill="url(#brass)" stroke="#2a1a0e" stroke-width="2.5"/>' % (cx - 22))
    doc.add('<rect x="%s" y="300" width="10" height="112" fill="url(#iron)" stroke="#2a1a0e" stroke-width="2"/>' % (cx - 5))
doc.add('<!-- the two mirrors (rest position) -->')
for cx in (262, 622):
    doc.add('<g stroke="#2a1a0e" stroke-width="3"><ellipse cx="%s" cy="250" rx="34" ry="62" fill="url(#brass)"/>'
            '<ellipse cx="%s" cy="250" rx="26" ry="54" fill="url(#mirror)" stroke-width="2"/>'
            '<path d="M%s 220l16 -16M%s 244l24 -24" stroke="#ffffff" stroke-opacity="0.6" stroke-width="2.5" stroke-linecap="round"/></g>' % (cx, cx, cx - 14, cx - 16))

# ---------- lighting
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#darkTop)"/>')
doc.add(glow(doc, "g1", 40, 260, 220, "#f2b441", 0.4))
doc.add(glow(doc, "g2", 760, 270, 200, "#f2b441", 0.36))
doc.add(glow(doc, "gM", 262, 240, 110, "#fff1c8", 0.3))
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#vign)"/>')
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#darkBottom)"/>')
# candles / torches on the side walls
for (tx, ty) in ((28, 262), (772, 272)):
    doc.add('<path d="M%s %sh20l-4 24h-12Z" fill="url(#iron)" stroke="#1d140c" stroke-width="2"/>' % (tx - 10, ty))
    doc.add('<rect x="%s" y="%s" width="8" height="14" fill="#f4e4bc" stroke="#2a1a0e" stroke-width="1.5"/>' % (tx - 4, ty - 14))
    doc.add(flame(tx, ty - 13, 0.5))

# ---------- table (front right) with its drawer shut
doc.add('<!-- table with a drawer (shut) -->')
T = '<g stroke="#2a1a0e" stroke-width="2.5" stroke-linejoin="round">'
T += '<path d="M646 534V478H660V534ZM770 534V478H784V534Z" fill="url(#wood)"/>'
T += '<path d="M630 448H800V482H630Z" fill="url(#woodD)"/>'
T += '<path d="M618 436H800V450H630Z" fill="url(#woodTop)"/>'
T += '<path d="M682 456H748V476H682Z" fill="url(#wood)" stroke-width="2"/>'
T += '<circle cx="715" cy="466" r="4" fill="url(#brass)" stroke-width="1.5"/>'
T += '<path d="M622 438H798" stroke="#f0c890" stroke-opacity="0.6" stroke-width="1.5"/>'
T += '</g>'
doc.add(T)
# a candle and an old quill on the table
doc.add('<rect x="650" y="410" width="10" height="26" fill="#f4e4bc" stroke="#2a1a0e" stroke-width="1.8"/>')
doc.add(flame(655, 411, 0.45))
doc.add(glow(doc, "gC", 655, 400, 60, "#f2b441", 0.4))
doc.add('<path d="M740 434C750 420 770 404 792 398C778 412 760 426 742 436Z" fill="#f4e4bc" stroke="#2a1a0e" stroke-width="1.5"/>')

bar_strip(doc)
print(doc.render("assets/art/screens/scene08.svg"))
