"""scene08: the mirror room. A bookcase whose middle shelf holds four glass-covered niches for
the red, green, blue and purple books; two mirrors that the lever turns to throw the ceiling
light onto one niche; a lever mechanism, a table with a drawer, the wall map and the frog panel.

Run from the repository root: python3 tools/artgen/scene08.py"""
import math
import random
from paint_s06_s12 import *

rng = random.Random(8)
doc = Doc("scene08: mirror room. Backdrop, then the placed objects (books, glass covers, mirrors, "
          "lever, table drawer), a foreground that takes no taps, and the tap areas.")

# where things stand (stage units)
NICHE_Y = 202                     # centre of the niche row
NICHE_W, NICHE_H = 46, 88
BOOKS = [  # name, glass, niche centre x, colour, dark, light, emblem
    ("s08_RedBook", "s08_Glass1", 363, "#c0392b", "#6a1a12", "#e8806a", "flame"),
    ("s08_GreenBook", "s08_Glass2", 421, "#27ae60", "#0f4a2a", "#7fd09a", "leaf"),
    ("s08_BlueBook", "s08_Glass3", 479, "#2e86de", "#123e6e", "#8abcf0", "wave"),
    ("s08_PurpleBook", "s08_Glass4", 537, "#8e44ad", "#3e1a52", "#c08ad8", "star"),
]
NICHE_X = {b[0]: b[2] for b in BOOKS}
MIRRORS = [("s08_Mirror1", 262, 246), ("s08_Mirror2", 622, 246)]
# which niche each turned mirror lights: (mirror, frame) -> niche centre x
MIRROR_AIM = {("s08_Mirror1", 1): 479, ("s08_Mirror1", 2): 537,
              ("s08_Mirror2", 1): 421, ("s08_Mirror2", 2): 363}
LEVER = (125, 398)                # the socket of the lever mechanism
LEVER_ANGLES = (-58, -20, 20, 58)  # frames 1..4, degrees from upright, clockwise
TABLE = (715, 468)                # the drawer's centre

# ---------- defs
for gid, a, b in (("sA", "#9a8763", "#5a4d3c"), ("sB", "#8c7a5b", "#4a4238"), ("sC", "#a89270", "#62543f")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("floorBase", 0, 420, 0, 540, [(0, "#6b4a2e"), (1, "#2a1a0e")])
doc.lg("wood", 0, 0, 1, 0, [(0, "#a0703e"), (0.5, "#7a5230"), (1, "#3a2410")], units="bbox")
doc.lg("woodD", 0, 0, 0, 1, [(0, "#7a4e28"), (1, "#3a2410")], units="bbox")
doc.lg("woodTop", 0, 0, 0, 1, [(0, "#c08a50"), (1, "#7a5230")], units="bbox")
doc.lg("woodIn", 0, 0, 0, 1, [(0, "#2a1a0e"), (1, "#5a3818")], units="bbox")
doc.lg("brass", 0, 0, 1, 1, [(0, "#ffe2a0"), (0.4, "#c9923e"), (1, "#5a3618")], units="bbox")
doc.lg("brassR", 0, 0, 1, 0, [(0, "#ffe2a0"), (0.45, "#c9923e"), (1, "#5a3618")], units="bbox")
doc.lg("iron", 0, 0, 1, 1, [(0, "#7a736a"), (0.5, "#4a443e"), (1, "#1d1a17")], units="bbox")
doc.lg("mirror", 0, 0, 1, 1, [(0, "#eef6fa"), (0.35, "#a8c4d4"), (0.7, "#5a7a90"), (1, "#2e4658")], units="bbox")
doc.lg("mirrorSide", 0, 0, 1, 0, [(0, "#dde9f0"), (0.5, "#7f9db0"), (1, "#2e4658")], units="bbox")
doc.lg("frost", 0, 0, 1, 1, [(0, "#eaf4fb", 0.92), (0.45, "#b7cfe0", 0.8), (1, "#7f9cb4", 0.86)], units="bbox")
doc.lg("parch", 0, 0, 1, 1, [(0, "#f4e4bc"), (1, "#c9b38a")], units="bbox")
doc.lg("niche", 0, 0, 0, 1, [(0, "#0e0806"), (1, "#2a1a0e")], units="bbox")
doc.lg("velvet", 0, 0, 0, 1, [(0, "#3a1414"), (1, "#1a0808")], units="bbox")
doc.lg("shaft", 0, 0, 0.3, 1, [(0, "#fff1c8", 0.38), (0.7, "#fff1c8", 0.1), (1, "#fff1c8", 0)], units="bbox")
doc.lg("beamL", 0, 0, 1, 0, [(0, "#fff6d8", 0.55), (1, "#fff6d8", 0.3)], units="bbox")
doc.lg("beamR", 1, 0, 0, 0, [(0, "#fff6d8", 0.55), (1, "#fff6d8", 0.3)], units="bbox")
doc.rg("spot", 0.5, 0.5, 0.5, [(0, "#fffbe6", 0.45), (0.5, "#fff1c8", 0.2), (1, "#fff1c8", 0)], units="bbox")
doc.lg("panelJade", 0, 0, 1, 1, [(0, "#3fa07a"), (0.5, "#1f6b55"), (1, "#0f3b3a")], units="bbox")
doc.lg("tileDark", 0, 0, 1, 1, [(0, "#5a4c36"), (0.5, "#3a3024"), (1, "#1d1710")], units="bbox")
doc.lg("darkTop", 0, 0, 0, 170, [(0, "#0b0705", 0.7), (1, "#0b0705", 0)])
doc.lg("darkBottom", 0, 480, 0, 540, [(0, "#0b0705", 0), (1, "#0b0705", 0.5)])
doc.rg("vign", 400, 260, 560, [(0, "#0b0705", 0), (0.5, "#0b0705", 0.08), (1, "#0b0705", 0.72)])
for (name, glass, x, c, dk, lt, em) in BOOKS:
    doc.lg("cov_" + em, 0, 0, 1, 1, [(0, lt), (0.35, c), (1, dk)], units="bbox")
doc.lg("gold", 0, 0, 1, 1, [(0, "#fff0c0"), (0.45, "#f2b441"), (1, "#8a5a1e")], units="bbox")
doc.lg("pages", 0, 0, 1, 0, [(0, "#f4e4bc"), (1, "#c9b38a")], units="bbox")
doc.lg("keyBrass", 0, 0, 1, 1, [(0, "#fff2b0"), (0.45, "#e0b040"), (1, "#7a5010")], units="bbox")
flame_defs(doc)

BOOKC = ["#8a2a1e", "#1f6b55", "#2e5a8e", "#6a3a7a", "#8c6a2e", "#5a3a22", "#3a5a4a", "#7a3a2a", "#4a4a6a"]


def emblem(kind, cx, cy, s, fill, stroke=INK, sw=1.6):
    """The four book emblems: flame, leaf, wave, star (about 44 units across at s = 1)."""
    g = ('<g transform="translate(%s %s) scale(%s)" fill="%s" stroke="%s" stroke-width="%s" '
         'stroke-linejoin="round" stroke-linecap="round">' % (f(cx), f(cy), "%.3f" % s, fill, stroke, "%.2f" % (sw / s)))
    if kind == "flame":
        g += '<path d="M0 22C-14 20 -18 8 -14 -2C-11 -10 -6 -12 -6 -22C0 -16 4 -12 4 -6C6 -12 10 -14 10 -20C16 -12 18 -2 16 6C14 16 8 22 0 22Z"/>'
    elif kind == "leaf":
        g += '<path d="M-18 18C-20 -4 -4 -20 20 -20C20 4 4 20 -18 18Z"/><path d="M-18 18L12 -12" fill="none"/>'
    elif kind == "wave":
        g += '<path d="M-24 16C-24 -4 -10 -20 8 -20C20 -20 26 -10 22 -2C18 6 8 4 8 -3C8 -8 13 -10 16 -7C12 -14 -2 -12 -8 0C-12 8 -8 14 -2 16Z"/>'
    else:
        g += '<path d="%s"/>' % star_path(0, 2, 22, 9)
    return g + '</g>'


# ================================================================ back plane: wall, floor, light
doc.add('<rect x="0" y="0" width="800" height="540" fill="#1d140c"/>')
doc.add(blocks(rng, 0, 0, 800, 430, 40, 60, 110, ["url(#sA)", "url(#sB)", "url(#sC)", "url(#sB)"]))
doc.add(cracks(rng, 10, 40, 790, 400, 10))
doc.add('<rect x="0" y="420" width="800" height="12" fill="#5a4d3c" stroke="#1d140c" stroke-width="2"/>')
doc.add('<path d="M0 421H800" stroke="#c9b38a" stroke-opacity="0.4" stroke-width="1.5"/>')
# damp streaks, moss in the joints and roots that found their way through the vault
drng = random.Random(81)
streaks = []
for _ in range(14):
    x = drng.uniform(10, 790)
    y = drng.uniform(20, 160)
    streaks.append('<path d="M%s %sc2 20 -3 40 1 %s" stroke="#2a2118" stroke-opacity="0.32" stroke-width="%s" fill="none" stroke-linecap="round"/>'
                   % (f(x), f(y), f(drng.uniform(40, 120)), f(drng.uniform(3, 8))))
doc.add("".join(streaks))
moss = []
for _ in range(26):
    x = drng.uniform(0, 800)
    y = drng.choice([40, 80, 120, 160, 200, 240, 280, 320, 360, 400]) + drng.uniform(-2, 2)
    moss.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (f(x), f(y), f(drng.uniform(4, 10)), f(drng.uniform(1.5, 3))))
doc.add('<g fill="#3f6b45" fill-opacity="0.55">%s</g>' % "".join(moss))
for (x0, length) in ((262, 120), (290, 70), (500, 96), (530, 140)):
    pp = [(x0, -2)]
    for k in range(6):
        pp.append((pp[-1][0] + drng.uniform(-7, 7), pp[-1][1] + length / 6.0))
    doc.add('<path d="%s" fill="none" stroke="#1d140c" stroke-width="5" stroke-linecap="round"/>' % smooth_open(pp))
    doc.add('<path d="%s" fill="none" stroke="#6b4a2e" stroke-width="2.4" stroke-linecap="round"/>' % smooth_open(pp))
    for (px, py) in pp[2::2]:
        doc.add(leaf(px, py, 13, 5, drng.choice([20, 160, 60, 120]), "#2f6b4a", "#0f2a22", 1.2))
# two light wells in the ceiling; their shafts fall onto the mirrors
for (x0, x1, mx) in ((170, 222, 262), (566, 614, 622)):
    doc.add('<path d="M%s 0H%sL%s 200H%sZ" fill="url(#shaft)"/>' % (x0, x1, mx + 30, mx - 30))
    doc.add('<path d="M%s 0H%sL%s 10H%sZ" fill="#fff1c8" fill-opacity="0.8" stroke="#1d140c" stroke-width="2"/>' % (x0 - 4, x1 + 4, x1 - 2, x0 + 2))
    doc.add('<ellipse cx="%s" cy="440" rx="44" ry="8" fill="#fff1c8" fill-opacity="0.12"/>' % mx)

# ---------- the wall map (a small copy of the valley map: route, lake, five stations)
M = '<g stroke="#2a1a0e" stroke-linejoin="round">'
M += '<rect x="46" y="76" width="172" height="130" rx="4" fill="url(#wood)" stroke-width="3"/>'
M += '<rect x="57" y="87" width="150" height="108" fill="url(#parch)" stroke-width="2"/>'
M += '<path d="M60 112L70 98 80 110 92 94 104 110 116 96 128 110 140 98 152 110 164 94 178 110 192 100 204 110V116H60Z" fill="#a89a84" stroke-width="1.4"/>'
M += '<path d="M70 98l-3 5h6ZM92 94l-3 5h6ZM116 96l-3 5h6ZM164 94l-3 5h6Z" fill="#f8f2e4" stroke="none"/>'
M += '<path d="M140 116C130 130 150 140 146 150S156 160 150 170" fill="none" stroke="#2e86de" stroke-width="2.4"/>'
M += '<ellipse cx="160" cy="160" rx="20" ry="11" fill="#8abcd8" stroke-width="1.6"/>'
M += '<path d="M72 186C78 168 90 170 96 176S108 160 118 150 136 148 148 156 168 160 178 140 186 126 190 122" fill="none" stroke="#8a2a12" stroke-width="1.8" stroke-dasharray="4 3"/>'
M += '<path d="M64 190q8 -16 16 0Z" fill="#6e5f48" stroke-width="1.4"/>'
M += '<rect x="182" y="112" width="16" height="10" fill="#c9b38a" stroke-width="1.4"/>'
for (x, y) in ((96, 176), (118, 150), (148, 156), (160, 160), (190, 122)):
    M += '<circle cx="%s" cy="%s" r="5" fill="#8c7a5b" stroke-width="1.5"/><circle cx="%s" cy="%s" r="2" fill="#f2b441" stroke="none"/>' % (x, y, x, y)
M += '<path d="M60 90H204" stroke="#fff6d8" stroke-opacity="0.6" stroke-width="1.5"/>'
M += '<path d="M48 78H216" stroke="#f0c890" stroke-opacity="0.5" stroke-width="1.5"/>'
M += '</g>'
doc.add('<ellipse cx="136" cy="212" rx="80" ry="5" fill="#0b0705" fill-opacity="0.35"/>')
doc.add(M)

# ---------- the frog panel (entrance of the frog buttons): jade frame, four by four dark tiles
P = '<g stroke="#0b1a14" stroke-linejoin="round">'
P += '<rect x="656" y="80" width="136" height="136" rx="8" fill="url(#panelJade)" stroke-width="3"/>'
P += '<rect x="670" y="94" width="108" height="108" rx="2" fill="#f2b441" stroke-width="2"/>'
P += '<rect x="673" y="97" width="102" height="102" fill="#14110c" stroke-width="1.5"/>'
def frog(cx, cy, s):
    return ('<g transform="translate(%s %s) scale(%s)" fill="#0f3b3a" stroke="#0b1a14" stroke-width="1">'
            '<ellipse cx="0" cy="1" rx="5" ry="6"/><circle cx="-3" cy="-5" r="2"/><circle cx="3" cy="-5" r="2"/>'
            '<path d="M-4 4l-5 4M4 4l5 4M-4 -1l-5 -3M4 -1l5 -3" fill="none" stroke="#0f3b3a" stroke-width="2" stroke-linecap="round"/></g>'
            % (f(cx), f(cy), f(s)))


for (x, y) in ((663, 87), (785, 87), (663, 209), (785, 209), (724, 87), (724, 209), (663, 148), (785, 148)):
    P += frog(x, y, 0.8)
# a gold frog on the plate below the panel
P += '<rect x="704" y="220" width="40" height="16" rx="3" fill="url(#panelJade)" stroke-width="2"/>'
P += frog(724, 228, 1.1).replace('fill="#0f3b3a"', 'fill="#f2b441"').replace('stroke="#0f3b3a" stroke-width="2"', 'stroke="#f2b441" stroke-width="2"')
P += '<path d="M660 84H788" stroke="#a8e0c0" stroke-opacity="0.5" stroke-width="1.5"/>'
P += '</g>'
doc.add('<ellipse cx="724" cy="222" rx="70" ry="5" fill="#0b0705" fill-opacity="0.35"/>')
doc.add(P)


def panel_tiles(open_middle):
    """The sixteen dark tiles, a faint frog carved in each; solved, the middle four have sunk."""
    s = '<g stroke="#0b1a14" stroke-linejoin="round">'
    for i in range(4):
        for j in range(4):
            if open_middle and i in (1, 2) and j in (1, 2):
                continue
            x = 675 + j * 25
            y = 99 + i * 25
            s += '<rect x="%s" y="%s" width="23" height="23" rx="1.5" fill="url(#tileDark)" stroke="#2a1a0e" stroke-width="1.2"/>' % (x, y)
            s += '<path d="M%s %sh19" stroke="#8c7a5b" stroke-opacity="0.4" stroke-width="1"/>' % (x + 2, y + 2)
            s += frog(686.5 + j * 25, 110.5 + i * 25, 0.9).replace('fill="#0f3b3a" stroke="#0b1a14"', 'fill="#8c7a5b" fill-opacity="0.35" stroke="none"').replace('stroke="#0f3b3a" stroke-width="2"', 'stroke="#8c7a5b" stroke-opacity="0.35" stroke-width="2"')
    s += '</g>'
    return s


def frog_bed(with_frog):
    """The bed the middle tiles sank from, lit from above; the jewel frog sits in it until taken."""
    s = '<rect x="700" y="124" width="48" height="48" rx="2" fill="#3a1010" stroke="#2a1a0e" stroke-width="1.5"/>'
    s += '<path d="M701 125h46" stroke="#000" stroke-opacity="0.6" stroke-width="3"/>'
    if with_frog:
        s += '<ellipse cx="725" cy="152" rx="16" ry="5" fill="#000" fill-opacity="0.45"/>'
        s += ('<g transform="translate(724 148)" stroke="#2a1a0e" stroke-width="1.4" stroke-linejoin="round">'
              '<path d="M-15 9C-18 0 -12 -8 -6 -9C-5 -15 -1 -16 0 -12C1 -16 5 -15 6 -9C12 -8 18 0 15 9C8 12 -8 12 -15 9Z" fill="url(#gold)"/>'
              '<circle cx="-5.5" cy="-10.5" r="3" fill="url(#gold)"/><circle cx="5.5" cy="-10.5" r="3" fill="url(#gold)"/>'
              '<circle cx="-5.5" cy="-10.5" r="1.3" fill="#c0392b" stroke="none"/><circle cx="5.5" cy="-10.5" r="1.3" fill="#c0392b" stroke="none"/>'
              '<path d="M0 -5l4 4 -4 5 -4 -5Z" fill="#27ae60" stroke-width="1"/>'
              '<path d="M-9 -4q-3 3 -2 7" fill="none" stroke="#fff6d8" stroke-opacity="0.8" stroke-width="1.4" stroke-linecap="round"/>'
              '</g>')
        s += '<path d="M712 130l2.4 5 5 2.4 -5 2.4 -2.4 5 -2.4 -5 -5 -2.4 5 -2.4Z" fill="#fffbe6" fill-opacity="0.9"/>'
    return s


# the panel's tiles: 1 shut, 2 solved with the frog in its bed, 3 solved and the frog taken
FP = '<g id="s08_FrogPanel" transform="translate(0 0)">'
DIM = ('<rect x="673" y="97" width="102" height="102" fill="url(#darkTop)"/>'
       '<rect x="673" y="97" width="102" height="102" fill="url(#vign)"/>')
FP += '<g data-frame="1" data-label="shut">%s%s</g>' % (panel_tiles(False), DIM)
FP += '<g data-frame="2" data-label="frog">%s%s%s</g>' % (frog_bed(True), panel_tiles(True), DIM)
FP += '<g data-frame="3" data-label="empty">%s%s%s</g>' % (frog_bed(False), panel_tiles(True), DIM)
FP += '</g>'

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
# rug with a star in a diamond
doc.add('<path d="M250 448H560L600 520H210Z" fill="#6a2a1e" stroke="#2a1a0e" stroke-width="2.5"/>')
doc.add('<path d="M262 456H548L578 512H232Z" fill="none" stroke="#f2b441" stroke-opacity="0.7" stroke-width="2"/>')
doc.add('<path d="M330 484L405 466 480 484 405 502Z" fill="none" stroke="#f2b441" stroke-opacity="0.6" stroke-width="2"/>')
doc.add('<path d="%s" fill="#f2b441" fill-opacity="0.55" transform="translate(405 484) scale(1 0.45) translate(-405 -484)"/>' % star_path(405, 484, 14, 6))
# loose pages fallen from the shelves
for (px, py, a) in ((586, 448, -14), (602, 456, 18), (226, 452, 8)):
    doc.add('<g transform="translate(%s %s) rotate(%s) scale(1 0.5)"><rect x="-11" y="-14" width="22" height="28" fill="url(#parch)" fill-opacity="0.8" stroke="#2a1a0e" stroke-width="1.4"/>'
            '<path d="M-7 -8h14M-7 -3h14M-7 2h10" stroke="#6e5f48" stroke-opacity="0.6" stroke-width="1.2"/></g>' % (px, py, a))

# ================================================================ middle plane: the bookcase
# the rod from the lever box to the right mirror runs behind the bookcase
doc.add('<path d="M184 372H618" fill="none" stroke="#2a1a0e" stroke-width="7"/><path d="M184 372H618" fill="none" stroke="#8a837a" stroke-width="3"/>')
doc.add('<path d="M318 426V70H582V426Z" fill="url(#woodD)" stroke="#2a1a0e" stroke-width="3"/>')
doc.add('<path d="M306 74H594V56H306Z" fill="url(#woodTop)" stroke="#2a1a0e" stroke-width="3"/>')
doc.add('<path d="M308 57H592" stroke="#f0c890" stroke-opacity="0.6" stroke-width="1.5"/>')
doc.add('<path d="M330 84H570V414H330Z" fill="#2a1a0e"/>')
# the crest on the bookcase: a gold star in a carved medallion, finials at the corners
doc.add('<path d="M392 56C400 30 500 30 508 56Z" fill="url(#woodTop)" stroke="#2a1a0e" stroke-width="2.5"/>')
doc.add('<circle cx="450" cy="44" r="13" fill="url(#woodD)" stroke="#2a1a0e" stroke-width="2"/>')
doc.add('<path d="%s" fill="url(#gold)" stroke="#2a1a0e" stroke-width="1.5"/>' % star_path(450, 45, 9, 3.8))
for fx in (312, 588):
    doc.add('<path d="M%s 56v-8a6 6 0 0 1 12 0v8Z" fill="url(#woodTop)" stroke="#2a1a0e" stroke-width="2"/>' % (fx - 6))
    doc.add('<circle cx="%s" cy="40" r="5" fill="url(#brass)" stroke="#2a1a0e" stroke-width="1.8"/>' % fx)
for y in (150, 262, 340):
    doc.add('<path d="M330 %sH570V%sH330Z" fill="url(#woodTop)" stroke="#2a1a0e" stroke-width="2"/>' % (y - 8, y))
    doc.add('<path d="M331 %sH569" stroke="#f0c890" stroke-opacity="0.5" stroke-width="1.2"/>' % (y - 7))
# books on the other shelves
for (y0, y1) in ((84, 142), (262, 332), (340, 406)):
    x = 334
    while x < 560:
        w = rng.uniform(9, 17)
        h = rng.uniform(0.7, 0.96) * (y1 - y0)
        if rng.random() < 0.08:
            x += rng.uniform(8, 18)
            continue
        if x + w > 566:
            break
        c = rng.choice(BOOKC)
        doc.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="#1d140c" stroke-width="1.6"/>' % (f(x), f(y1 - h), f(w), f(h), c))
        doc.add('<path d="M%s %sh%sM%s %sh%s" stroke="#ffd98a" stroke-opacity="0.55" stroke-width="1.4"/>' % (f(x + 2), f(y1 - h + 6), f(w - 4), f(x + 2), f(y1 - 8), f(w - 4)))
        x += w + 1
# the four niches: a velvet-lined stand, the emblem of its book carved in a brass plate below
for (name, glass, x, c, dk, lt, em) in BOOKS:
    x0, y0 = x - NICHE_W / 2, NICHE_Y - NICHE_H / 2
    doc.add('<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="url(#niche)" stroke="#1d140c" stroke-width="2"/>' % (f(x0), f(y0), NICHE_W, NICHE_H))
    doc.add('<path d="M%s %sh%s" stroke="#000" stroke-opacity="0.5" stroke-width="4"/>' % (f(x0), f(y0 + 2), NICHE_W))
    doc.add('<path d="M%s %sL%s %sH%sL%s %sZ" fill="url(#velvet)" stroke="#1d140c" stroke-width="1.5"/>' % (
        f(x0 + 5), f(y0 + NICHE_H - 4), f(x0 + 9), f(y0 + NICHE_H - 12), f(x0 + NICHE_W - 9), f(x0 + NICHE_W - 5), f(y0 + NICHE_H - 4)))
    # the book's outline worn into the velvet back, where it stood for centuries
    doc.add('<rect x="%s" y="%s" width="30" height="62" rx="2" fill="%s" fill-opacity="0.16" stroke="%s" stroke-opacity="0.3" stroke-width="1.2"/>' % (
        f(x - 15), f(NICHE_Y - 37), c, lt))
    # plate on the rail below: emblem in the book's colour on brass
    doc.add('<rect x="%s" y="251" width="30" height="12" rx="2" fill="url(#brass)" stroke="#2a1a0e" stroke-width="1.4"/>' % f(x - 15))
    doc.add(emblem(em, x, 257, 0.2, c, "#2a1a0e", 1.0))

# ---------- the lever mechanism (left): an iron gear box with a quadrant plate and a socket
G = '<g stroke="#2a1a0e" stroke-width="2.5" stroke-linejoin="round">'
G += '<path d="M66 452V354H184V452Z" fill="url(#iron)"/>'
G += '<path d="M58 358H192V342H58Z" fill="url(#brass)"/>'
G += '<path d="M60 343H190" stroke="#fff0c0" stroke-opacity="0.7" stroke-width="1.4"/>'
# the quadrant plate with four notches, numbered I to IV in the lever's order
G += '<path d="M%s %sm-52 0a52 52 0 0 1 104 0Z" fill="url(#brass)" stroke-width="2.2"/>' % LEVER
for k, a in enumerate(LEVER_ANGLES):
    r = math.radians(a)
    x1, y1 = LEVER[0] + 40 * math.sin(r), LEVER[1] - 40 * math.cos(r)
    x2, y2 = LEVER[0] + 52 * math.sin(r), LEVER[1] - 52 * math.cos(r)
    G += '<path d="M%s %sL%s %s" stroke-width="4"/>' % (f(x1), f(y1), f(x2), f(y2))
    tx, ty = LEVER[0] + 31 * math.sin(r), LEVER[1] - 31 * math.cos(r) + 3
    G += '<text x="%s" y="%s" font-family="EB Garamond" font-size="9" font-weight="bold" text-anchor="middle" fill="#3a2410" stroke="none">%s</text>' % (
        f(tx), f(ty), ("I", "II", "III", "IV")[k])
G += '<circle cx="%s" cy="%s" r="14" fill="#3a332c"/><circle cx="%s" cy="%s" r="6" fill="#050302" stroke-width="1.5"/>' % (LEVER + LEVER)
# a big gear seen through a window in the box
G += '<rect x="82" y="414" width="86" height="30" rx="3" fill="#0e0b08" stroke-width="2"/>'
teeth = "".join('<path d="M125 446l0 -24" transform="rotate(%s 125 446)" stroke="#8a7a5a" stroke-width="5"/>' % a for a in range(-80, 90, 20))
G += '<g>%s</g><circle cx="125" cy="446" r="18" fill="url(#brass)" stroke-width="2"/>' % teeth
G += '<path d="M82 414h86v30h-86Z" fill="none" stroke-width="2.5"/>'
# rods from the box to the mirror stands
G += '<path d="M184 388H258" fill="none" stroke-width="7"/><path d="M184 388H258" fill="none" stroke="#8a837a" stroke-width="3"/>'
G += '</g>'
doc.add('<ellipse cx="125" cy="454" rx="74" ry="7" fill="#0b0705" fill-opacity="0.45"/>')
doc.add(G)

# ---------- mirror stands (the mirrors turn on them)
for (name, cx, cy) in MIRRORS:
    doc.add('<ellipse cx="%s" cy="442" rx="34" ry="6" fill="#0b0705" fill-opacity="0.45"/>' % cx)
    doc.add('<path d="M%s 440l12 -30h20l12 30Z" fill="url(#brass)" stroke="#2a1a0e" stroke-width="2.5"/>' % (cx - 22))
    doc.add('<rect x="%s" y="300" width="10" height="112" fill="url(#iron)" stroke="#2a1a0e" stroke-width="2"/>' % (cx - 5))
    doc.add('<path d="M%s 302v106" stroke="#b8b0a4" stroke-opacity="0.5" stroke-width="1.5"/>' % (cx - 2))
    # the fork that carries the mirror
    doc.add('<path d="M%s 306V300C%s 290 %s 290 %s 300V306" fill="none" stroke="#2a1a0e" stroke-width="6"/>'
            '<path d="M%s 306V300C%s 290 %s 290 %s 300V306" fill="none" stroke="#c9923e" stroke-width="2.5"/>' % (
                (cx - 38, cx - 38, cx + 38, cx + 38) * 2))

# ---------- wall candles
for (tx, ty) in ((28, 262), (772, 272)):
    doc.add(glow(doc, "wc%s" % tx, tx, ty - 20, 150, "#f2b441", 0.42))
    doc.add('<path d="M%s %sh20l-4 24h-12Z" fill="url(#iron)" stroke="#1d140c" stroke-width="2"/>' % (tx - 10, ty))
    doc.add('<rect x="%s" y="%s" width="8" height="14" fill="#f4e4bc" stroke="#2a1a0e" stroke-width="1.5"/>' % (tx - 4, ty - 14))
    doc.add(flame(tx, ty - 13, 0.5))

# ---------- the table (front right); its drawer is the placed object
T = '<g stroke="#2a1a0e" stroke-width="2.5" stroke-linejoin="round">'
T += '<ellipse cx="715" cy="536" rx="90" ry="6" fill="#0b0705" fill-opacity="0.45" stroke="none"/>'
T += '<path d="M646 536V480H660V536ZM770 536V480H784V536Z" fill="url(#wood)"/>'
T += '<path d="M630 448H800V484H630Z" fill="url(#woodD)"/>'
T += '<path d="M618 436H800V450H630Z" fill="url(#woodTop)"/>'
T += '<path d="M682 456H748V480H682Z" fill="#140c06" stroke-width="2"/>'
T += '<path d="M622 438H798" stroke="#f0c890" stroke-opacity="0.6" stroke-width="1.5"/>'
T += '</g>'
doc.add(T)
# a candle, an inkwell and an old quill on the table
doc.add(glow(doc, "gC", 655, 400, 70, "#f2b441", 0.45))
doc.add('<rect x="650" y="410" width="10" height="26" fill="#f4e4bc" stroke="#2a1a0e" stroke-width="1.8"/>')
doc.add('<path d="M646 436h18v-3h-18Z" fill="url(#brass)" stroke="#2a1a0e" stroke-width="1.5"/>')
doc.add(flame(655, 411, 0.45))
doc.add('<path d="M700 436v-10q6 -4 12 0v10Z" fill="#1d1a28" stroke="#2a1a0e" stroke-width="1.8"/>')
doc.add('<path d="M740 434C750 420 770 404 792 398C778 412 760 426 742 436Z" fill="#f4e4bc" stroke="#2a1a0e" stroke-width="1.5"/>')
doc.add('<path d="M742 434C760 420 776 408 790 400" fill="none" stroke="#c9b38a" stroke-width="1"/>')

# the darkness of the room, over everything painted so far
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#darkTop)"/>')
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#vign)"/>')
bar_strip(doc)


# ================================================================ the placed objects
def book(name, x, c, dk, lt, em):
    """A book put back: standing in its niche, cover to the front, emblem in gold."""
    s = '<g id="%s" transform="translate(%s %s)">' % (name, x, NICHE_Y)
    s += '<g stroke="#1d140c" stroke-width="2" stroke-linejoin="round">'
    s += '<ellipse cx="1" cy="36" rx="18" ry="3" fill="#000" fill-opacity="0.4" stroke="none"/>'
    s += '<path d="M-14 -33H16V36H-14Z" fill="url(#pages)"/>'
    s += '<path d="M-17 -35H14V34H-17Z" fill="url(#cov_%s)"/>' % em
    s += '<path d="M-17 -35H-12V34H-17Z" fill="%s"/>' % dk
    s += '<path d="M-12 -30H11M-12 29H11" stroke="#f2b441" stroke-width="1.5"/>'
    s += '</g>'
    s += emblem(em, 0, 0, 0.42, "url(#gold)", "#2a1a0e", 1.4)
    s += '<path d="M-11 -32V30" stroke="%s" stroke-opacity="0.7" stroke-width="1.4"/>' % lt
    s += '</g>'
    return s


def glass(name, x, c, em):
    """A frosted glass cover with a brass frame, drawn about its own centre so that it shrinks
    into its middle; the book's emblem is etched into it and a gem of its colour crowns it."""
    w, h = NICHE_W / 2.0, NICHE_H / 2.0
    s = '<g id="%s" transform="translate(%s %s)">' % (name, x, NICHE_Y)
    s += '<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="url(#frost)"/>' % (f(-w), f(-h), NICHE_W, NICHE_H)
    s += '<path d="M%s %sl16 -10M%s %sl30 -20M%s %sl12 -8" stroke="#ffffff" stroke-opacity="0.75" stroke-width="2.2" stroke-linecap="round"/>' % (
        f(-w + 5), f(-h + 16), f(-w + 5), f(-h + 34), f(w - 16), f(h - 8))
    s += emblem(em, 0, 4, 0.5, "#ffffff", "#5a7a90", 1.2).replace('fill="#ffffff"', 'fill="#ffffff" fill-opacity="0.55"')
    s += '<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="none" stroke="#2a1a0e" stroke-width="5"/>' % (f(-w - 1), f(-h - 2), NICHE_W + 2, NICHE_H + 4)
    s += '<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="none" stroke="url(#brass)" stroke-width="3"/>' % (f(-w - 1), f(-h - 2), NICHE_W + 2, NICHE_H + 4)
    # the clasp at the top with the book's gem
    s += '<path d="M-7 %sh14l-3 8h-8Z" fill="url(#brass)" stroke="#2a1a0e" stroke-width="1.5"/>' % f(-h - 6)
    s += '<circle cx="0" cy="%s" r="4.2" fill="%s" stroke="#2a1a0e" stroke-width="1.5"/>' % (f(-h - 3), c)
    s += '<circle cx="-1.3" cy="%s" r="1.3" fill="#ffffff" fill-opacity="0.8"/>' % f(-h - 4.3)
    s += '</g>'
    return s


def mirror_face(rx, ry, turn):
    """The mirror in its brass ring. turn: 0 face on, -1 turned to its left, +1 to its right."""
    s = '<g stroke="#2a1a0e" stroke-width="3">'
    if turn == 0:
        s += '<ellipse cx="0" cy="0" rx="%s" ry="%s" fill="url(#brass)"/>' % (rx, ry)
        s += '<ellipse cx="0" cy="0" rx="%s" ry="%s" fill="url(#mirror)" stroke-width="2"/>' % (rx - 8, ry - 8)
        s += '<path d="M-14 -30l16 -16M-16 -6l24 -24" stroke="#ffffff" stroke-opacity="0.6" stroke-width="2.5" stroke-linecap="round"/>'
    else:
        k = 0.5
        s += '<ellipse cx="0" cy="0" rx="%s" ry="%s" fill="url(#brass)"/>' % (f(rx * k), ry)
        # the back of the ring shows on the side it turned away from
        s += '<path d="M%s %sA%s %s 0 0 %s %s %s" fill="none" stroke="#5a3618" stroke-width="5"/>' % (
            f(0), f(-ry + 2), f(rx * k - 2), f(ry - 2), 1 if turn > 0 else 0, f(0), f(ry - 2))
        s += '<ellipse cx="%s" cy="0" rx="%s" ry="%s" fill="url(#mirrorSide)" stroke-width="2"/>' % (f(turn * 2), f(rx * k - 6), ry - 8)
        s += '<path d="M%s -30l%s -12" stroke="#ffffff" stroke-opacity="0.8" stroke-width="2.5" stroke-linecap="round"/>' % (f(turn * 2 - 3), f(6))
    # pivots on the fork
    s += '<circle cx="%s" cy="0" r="4" fill="url(#iron)" stroke-width="1.6"/>' % f(-(rx if turn == 0 else rx * 0.5) - 2)
    s += '<circle cx="%s" cy="0" r="4" fill="url(#iron)" stroke-width="1.6"/>' % f((rx if turn == 0 else rx * 0.5) + 2)
    s += '</g>'
    return s


def beam(mx, my, tx, ty):
    """Reflected light from the mirror (at the origin) onto the niche at (tx, ty), in mirror
    coordinates, with a bright spot where it lands."""
    dx, dy = tx - mx, ty - my
    L = math.hypot(dx, dy)
    nx, ny = -dy / L, dx / L
    w0, w1 = 7, 20
    p = [(nx * w0, ny * w0), (dx + nx * w1, dy + ny * w1), (dx - nx * w1, dy - ny * w1), (-nx * w0, -ny * w0)]
    grad = "beamL" if dx > 0 else "beamR"
    s = '<polygon points="%s" fill="url(#%s)"/>' % (pts(p), grad)
    s += '<ellipse cx="%s" cy="%s" rx="30" ry="50" fill="url(#spot)"/>' % (f(dx), f(dy))
    s += '<path d="M%s %sL%s %s" stroke="#fffbe6" stroke-opacity="0.6" stroke-width="2" stroke-linecap="round"/>' % (
        f(nx * 2), f(ny * 2), f(dx * 0.97), f(dy * 0.97))
    return s


def mirror(name, cx, cy):
    s = '<g id="%s" transform="translate(%s %s)" pointer-events="none">' % (name, cx, cy)
    for fr in (1, 2):
        tx = MIRROR_AIM[(name, fr)]
        turn = 1 if tx > cx else -1
        s += '<g data-frame="%d">' % fr
        s += beam(cx, cy, tx, NICHE_Y)
        s += mirror_face(34, 62, turn)
        s += '</g>'
    s += '<g data-frame="3" data-label="rest">' + mirror_face(34, 62, 0) + '</g>'
    s += '</g>'
    return s


def lever():
    """The mounted lever arm: frames 1 to 4 lean it into the four notches of the plate."""
    s = '<g id="s08_Lever" transform="translate(%s %s)">' % LEVER
    for k, a in enumerate(LEVER_ANGLES):
        s += '<g data-frame="%d">' % (k + 1)
        s += '<g transform="rotate(%s)" stroke="#2a1a0e" stroke-linejoin="round">' % a
        s += '<path d="M-4.5 -2L-5.5 -66H5.5L4.5 -2Z" fill="url(#wood)" stroke-width="2.2"/>'
        s += '<path d="M-2 -8V-60" stroke="#e0b070" stroke-opacity="0.7" stroke-width="1.4"/>'
        s += '<circle cx="0" cy="-70" r="9" fill="#a0703e" stroke-width="2.2"/>'
        s += '<circle cx="-3" cy="-73" r="3" fill="#e8c090" stroke="none"/>'
        s += '<path d="M-8 -14H8V2H-8Z" fill="url(#iron)" stroke-width="2"/>'
        s += '<circle cx="0" cy="-6" r="1.8" fill="#d9dfe1" stroke="none"/>'
        s += '</g>'
        s += '<circle cx="0" cy="0" r="7" fill="url(#brass)" stroke="#2a1a0e" stroke-width="2"/>'
        s += '</g>'
    s += '</g>'
    return s


def table_drawer():
    """s08_Table: 1 the drawer shut; 2 pulled out, the small key lying in it."""
    s = '<g id="s08_Table" transform="translate(%s %s)">' % TABLE
    s += '<g data-frame="1" data-label="closed"><g stroke="#2a1a0e" stroke-linejoin="round">'
    s += '<path d="M-33 -12H33V12H-33Z" fill="url(#wood)" stroke-width="2"/>'
    s += '<path d="M-31 -10H31" stroke="#e0b070" stroke-opacity="0.6" stroke-width="1.2"/>'
    s += '<path d="M-8 -3h16v6h-16Z" fill="url(#brass)" stroke-width="1.5"/>'
    s += '<circle cx="0" cy="0" r="4.5" fill="url(#brass)" stroke-width="1.5"/>'
    s += '</g></g>'
    s += '<g data-frame="2" data-label="open"><g stroke="#2a1a0e" stroke-linejoin="round">'
    # the drawer slid towards the viewer: its inside shows above its front
    s += '<path d="M-33 -12H33L38 6H-38Z" fill="url(#woodIn)" stroke-width="2"/>'
    s += '<path d="M-38 6H38V30H-38Z" fill="url(#wood)" stroke-width="2.2"/>'
    s += '<path d="M-36 8H36" stroke="#e0b070" stroke-opacity="0.6" stroke-width="1.2"/>'
    s += '<circle cx="0" cy="18" r="4.5" fill="url(#brass)" stroke-width="1.5"/>'
    s += '<path d="M-33 -12l-5 18M33 -12l5 18" stroke-width="2"/>'
    # the small brass key on the drawer's floor, with a glint
    s += '<g transform="translate(2 -2) rotate(-8)">'
    s += '<circle cx="-14" cy="0" r="5.5" fill="none" stroke="#2a1a0e" stroke-width="4.6"/>'
    s += '<circle cx="-14" cy="0" r="5.5" fill="none" stroke="url(#keyBrass)" stroke-width="2.4"/>'
    s += '<path d="M-8.5 0H16" stroke-width="5"/><path d="M-8.5 0H16" stroke="#e0b040" stroke-width="2.4"/>'
    s += '<path d="M10 0v5M15 0v4" stroke-width="4"/><path d="M10 0v5M15 0v4" stroke="#e0b040" stroke-width="2"/>'
    s += '</g>'
    s += '<path d="M-6 -8l2 -4 2 4 4 2 -4 2 -2 4 -2 -4 -4 -2Z" fill="#fffbe6" fill-opacity="0.9" stroke="none"/>'
    s += '</g></g>'
    s += '</g>'
    return s


def loose_book(name, x, c, dk, lt, em):
    """A book its glass has let go: leaning in its niche, its gilt edge catching the light, to be
    taken (the glass lies over it until then)."""
    s = '<g id="%s" transform="translate(%s %s)">' % (name.replace("s08_", "s08_Loose"), x, NICHE_Y)
    s += '<ellipse cx="2" cy="37" rx="20" ry="3.5" fill="#000" fill-opacity="0.5"/>'
    inner = book("", 0, c, dk, lt, em)
    inner = inner[inner.index(">") + 1:-len("</g>")]
    s += '<g transform="translate(0 36) rotate(-7) translate(0 -36)">%s' % inner
    s += '<path d="M14 -35V34" stroke="#ffe9a8" stroke-width="2.2"/>'
    s += '<path d="M-17 -35H14" stroke="#fff6d8" stroke-opacity="0.9" stroke-width="1.6"/>'
    s += '</g>'
    s += '<path d="M15 -30l1.8 4 4 1.8 -4 1.8 -1.8 4 -1.8 -4 -4 -1.8 4 -1.8Z" fill="#fffbe6"/>'
    s += '</g>'
    return s


doc.add(FP)
for (name, glass_name, x, c, dk, lt, em) in BOOKS:
    doc.add(book(name, x, c, dk, lt, em))
for (name, glass_name, x, c, dk, lt, em) in BOOKS:
    doc.add(loose_book(name, x, c, dk, lt, em))
for (name, glass_name, x, c, dk, lt, em) in BOOKS:
    doc.add(glass(glass_name, x, c, em))
for (name, cx, cy) in MIRRORS:
    doc.add(mirror(name, cx, cy))
doc.add(lever())
doc.add(table_drawer())

# ================================================================ foreground (takes no taps)
F = '<g pointer-events="none">'
F += '<rect x="0" y="0" width="800" height="540" fill="url(#darkBottom)"/>'
# a heavy ceiling beam across the front of the room
F += '<path d="M0 0H800V22C700 30 560 26 400 28S120 30 0 22Z" fill="url(#woodD)" stroke="#1d140c" stroke-width="2.5"/>'
F += '<path d="M0 20C120 28 280 26 400 26S700 28 800 20" fill="none" stroke="#c08a50" stroke-opacity="0.45" stroke-width="1.5"/>'
F += '<path d="M40 0v24M760 0v24" stroke="#1d140c" stroke-width="2"/>'
# cobwebs in the upper corners
F += '<path d="M0 24Q30 40 36 70M0 24Q40 34 70 30M0 50Q18 40 20 30M8 60Q26 50 28 36Q44 34 52 28" fill="none" stroke="#d8d0c0" stroke-opacity="0.35" stroke-width="1"/>'
F += '<path d="M800 24Q770 40 764 70M800 24Q760 34 730 30M800 50Q782 40 780 30M792 60Q774 50 772 36Q756 34 748 28" fill="none" stroke="#d8d0c0" stroke-opacity="0.35" stroke-width="1"/>'
F += '</g>'
doc.add(F)

# ================================================================ tap areas
doc.add(hotspot_rect("hs_s08_Lever", 56, 318, 140, 138))
doc.add(hotspot_rect("hs_s08_Table", 626, 430, 174, 70))
for (name, glass_name, x, c, dk, lt, em) in BOOKS:
    doc.add(hotspot_rect("hs_" + name, x - NICHE_W / 2 - 3, NICHE_Y - NICHE_H / 2 - 8, NICHE_W + 6, NICHE_H + 12))
doc.add(hotspot_rect("hs_cu_Map", 44, 74, 176, 134))
doc.add(hotspot_rect("hs_Puzzle11", 654, 78, 140, 160))
print(doc.render("assets/art/screens/scene08.svg"))
