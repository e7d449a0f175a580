"""cu_Map: close view of the painted wall map of the valley, with the route and five button designs.
Run: python3 tools/artgen/cu_Map.py

The designs are the console buttons of puzzle10, drawn by button_designs.py, so the two screens
always agree: along the route from the cave to the temple stand B3 wave, B1 sun, B2 leaf, B5 moon
and B4 star, the order the console wants."""
import random

import button_designs
from paint_s06_s12 import *

rng = random.Random(21)
doc = Doc("cu_Map: the wall map of the valley. Button designs: B1 sun, B2 leaf, B3 wave, B4 star, B5 moon. "
          "Along the route, from its start at the cave (lower left) to its end at the temple (upper right), "
          "the emblems stand in the order B3 wave, B1 sun, B2 leaf, B5 moon, B4 star.")
button_designs.emblem_defs(doc, "bd")
for gid, a, b in (("sA", "#6e5f48", "#2e261d"), ("sB", "#5a4d3c", "#231c15")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("frame", 0, 0, 1, 1, [(0, "#c08a50"), (0.5, "#7a5230"), (1, "#3a2410")], units="bbox")
doc.rg("parch", 330, 200, 520, [(0, "#f6e8c4"), (0.7, "#e4cc98"), (1, "#c9a870")])
doc.lg("lake", 0, 0, 0, 1, [(0, "#7fb0c0"), (1, "#3d7f9a")], units="bbox")
doc.lg("mtn", 0, 0, 1, 1, [(0, "#b8a27a"), (1, "#7d6c52")], units="bbox")
doc.rg("vign", 400, 270, 520, [(0, "#1d140c", 0), (0.6, "#1d140c", 0), (1, "#1d140c", 0.6)])

INKC = "#3a2410"
# ---------- wall around the map
doc.add('<rect x="0" y="0" width="800" height="540" fill="#231a14"/>')
doc.add(blocks(rng, 0, 0, 800, 540, 60, 90, 160, ["url(#sA)", "url(#sB)"]))
doc.add('<rect x="24" y="18" width="752" height="504" rx="8" fill="#0b0705" fill-opacity="0.5"/>')
doc.add('<rect x="16" y="10" width="752" height="504" rx="8" fill="url(#frame)" stroke="#1d140c" stroke-width="3"/>')
doc.add('<rect x="34" y="28" width="716" height="468" fill="url(#parch)" stroke="#1d140c" stroke-width="2.5"/>')
doc.add('<path d="M20 14H764" stroke="#f0c890" stroke-opacity="0.6" stroke-width="2"/>')
# stains and age
for _ in range(10):
    doc.add('<path d="%s" fill="#a07840" fill-opacity="0.12"/>' % blob(rng, rng.uniform(80, 700), rng.uniform(60, 470), rng.uniform(20, 60), rng.uniform(14, 40)))

# ---------- mountains across the top
m = ""
x = 40
while x < 740:
    w = rng.uniform(50, 80)
    h = rng.uniform(40, 70)
    base = 150 + rng.uniform(-6, 6)
    m += '<path d="M%s %sL%s %sL%s %sZ" fill="url(#mtn)" fill-opacity="0.85" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (
        f(x), f(base), f(x + w / 2), f(base - h), f(x + w), f(base), INKC)
    m += '<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="#fff8e8" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>' % (
        f(x + w / 2 - 9), f(base - h + 14), f(x + w / 2), f(base - h), f(x + w / 2 + 9), f(base - h + 14), f(x + w / 2), f(base - h + 9), INKC)
    m += '<path d="M%s %sL%s %s" stroke="%s" stroke-opacity="0.5" stroke-width="1.4"/>' % (f(x + w / 2), f(base - h + 12), f(x + w * 0.62), f(base), INKC)
    x += w * 0.72
doc.d('<clipPath id="parchClip"><rect x="34" y="28" width="716" height="468"/></clipPath>')
doc.add('<g clip-path="url(#parchClip)">%s</g>' % m)

# ---------- river from the mountains down into the lake, and on to the bottom edge
river = [(470, 150), (440, 200), (480, 240), (560, 262), (580, 300)]
doc.add('<path d="%s" fill="none" stroke="#3d7f9a" stroke-width="9" stroke-linecap="round"/>' % smooth_open(river))
doc.add('<path d="%s" fill="none" stroke="#9fd3e0" stroke-width="3" stroke-linecap="round"/>' % smooth_open(river))
river2 = [(520, 400), (470, 430), (420, 470), (400, 494)]
doc.add('<path d="%s" fill="none" stroke="#3d7f9a" stroke-width="8" stroke-linecap="round"/>' % smooth_open(river2))
doc.add('<path d="%s" fill="none" stroke="#9fd3e0" stroke-width="3" stroke-linecap="round"/>' % smooth_open(river2))
# the lake with the shrine island
doc.add('<path d="%s" fill="url(#lake)" fill-opacity="0.85" stroke="%s" stroke-width="2.5"/>' % (smooth_closed([(520, 300), (600, 290), (660, 320), (650, 380), (580, 410), (510, 390), (490, 340)]), INKC))
doc.add('<path d="M520 330c8 -5 16 -5 24 0M600 380c8 -5 16 -5 24 0M630 330c6 -4 12 -4 18 0" fill="none" stroke="#e8f4f8" stroke-width="1.6"/>')
# jungle groves
trees = ""
for (gx, gy, n) in ((140, 250, 9), (250, 200, 7), (300, 360, 8), (200, 470, 6), (640, 450, 7), (700, 250, 6), (400, 220, 5), (440, 340, 4)):
    for _ in range(n):
        x = gx + rng.uniform(-40, 40)
        y = gy + rng.uniform(-22, 22)
        r = rng.uniform(7, 11)
        trees += '<circle cx="%s" cy="%s" r="%s"/>' % (f(x), f(y), f(r))
doc.add('<g fill="#4f8a5a" fill-opacity="0.75" stroke="%s" stroke-width="1.6">%s</g>' % (INKC, trees))

# cave mouth at the start (lower left)
doc.add('<path d="M66 470C70 420 96 400 120 400S170 420 172 470Z" fill="#8c7a5b" stroke="%s" stroke-width="2.5"/>' % INKC)
doc.add('<path d="M96 470C98 446 108 434 120 434S142 446 144 470Z" fill="#2a1a0e"/>')
# temple at the end (upper right)
doc.add('<g stroke="%s" stroke-width="2.2" stroke-linejoin="round">'
        '<path d="M612 150V120H704V150Z" fill="#c9b38a"/><path d="M620 120L632 104H684L696 120Z" fill="#b8a27a"/>'
        '<path d="M640 104L648 92H668L676 104Z" fill="#c9b38a"/><path d="M648 150V132H668V150Z" fill="#3a2410"/></g>' % INKC)
# compass rose
doc.add('<g transform="translate(706 452)" stroke="%s" stroke-width="1.8" stroke-linejoin="round">'
        '<circle r="24" fill="none"/><path d="M0 -32L6 -6 0 0Z M0 -32L-6 -6 0 0Z" fill="#8a2a12"/>'
        '<path d="M0 32L6 6 0 0Z M0 32L-6 6 0 0Z M32 0L6 6 0 0Z M-32 0L-6 -6 0 0Z" fill="#c9b38a"/>'
        '<path d="M32 0L6 -6 0 0Z M-32 0L-6 6 0 0Z" fill="#8c7a5b"/></g>' % INKC)
doc.add('<text x="706" y="412" font-family="EB Garamond" font-weight="bold" font-size="20" text-anchor="middle" fill="%s">N</text>' % INKC)
# title cartouche
doc.add('<path d="M60 48H300L312 66 300 84H60L48 66Z" fill="#f4e4bc" stroke="%s" stroke-width="2"/>' % INKC)
doc.add('<text x="180" y="74" font-family="EB Garamond" font-style="italic" font-size="24" text-anchor="middle" fill="%s">The Valley of the Star</text>' % INKC)

# ---------- the route and the five emblems
ROUTE = [(120, 420), (170, 400), (214, 372), (270, 400), (330, 430), (390, 410), (372, 330), (330, 270), (360, 230), (420, 270), (470, 330), (520, 360),
         (566, 350), (600, 300), (600, 240), (640, 200), (658, 162)]
doc.add('<path d="%s" fill="none" stroke="#8a2a12" stroke-width="3.5" stroke-dasharray="9 7" stroke-linecap="round"/>' % smooth_open(ROUTE))
# arrows along the way
for (i, j) in ((1, 2), (4, 5), (8, 9), (11, 12), (14, 15)):
    (x1, y1), (x2, y2) = ROUTE[i], ROUTE[j]
    a = math.degrees(math.atan2(y2 - y1, x2 - x1))
    doc.add('<path d="M-7 -6L5 0L-7 6" transform="translate(%s %s) rotate(%s)" fill="none" stroke="#8a2a12" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>'
            % (f((x1 + x2) / 2), f((y1 + y2) / 2), f(a)))
EMB = [("wave", 214, 372), ("sun", 330, 430), ("leaf", 330, 270), ("moon", 566, 350), ("star", 658, 172)]
for kind, x, y in EMB:
    doc.add(button_designs.map_emblem(kind, x, y, 30, "bd"))
# start mark
doc.add('<circle cx="120" cy="420" r="7" fill="#8a2a12" stroke="%s" stroke-width="2"/>' % INKC)

# iron nails holding the map, warm torchlight from the upper left
for (nx, ny) in ((44, 38), (740, 38), (44, 486), (740, 486)):
    doc.add('<circle cx="%d" cy="%d" r="6" fill="#3a3028" stroke="#1d140c" stroke-width="2"/>'
            '<circle cx="%d" cy="%d" r="2.2" fill="#c9b38a" fill-opacity="0.7"/>' % (nx, ny, nx - 2, ny - 2))
doc.rg("torchWarm", 60, 40, 620, [(0, "#ffcf6a", 0.22), (0.5, "#ffcf6a", 0.06), (1, "#ffcf6a", 0)])
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#torchWarm)"/>')
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#vign)"/>')
bar_strip(doc)
print(doc.render("assets/art/screens/cu_Map.svg"))
