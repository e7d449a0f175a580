"""scene09: the boat cave. Dark water runs from a tunnel mouth in the upper left down to the
bottom of the screen; on the right a stone quay with the chart machine in an arched niche. The
boat lies chained to a post at the quay's edge; freed, it drifts off into the tunnel.

The boat is drawn once, around an origin chosen so that both ends of its departure look right:
placed at (200, 400) at scale 1.5 it lies at the quay, and at (0, 200) at scale 1 it is gone behind
the spur of rock in front of the tunnel mouth.

Run from the repository root: python3 tools/artgen/scene09.py"""
import math
import random
from paint_s06_s12 import *

rng = random.Random(9)
doc = Doc("scene09: the boat cave. Backdrop, the water holder, the boat chained and the boat "
          "sailing (the same drawing), the chart at the machine, a foreground that takes no taps "
          "and the tap areas.")

# the water: from the tunnel mouth (upper left) to the bottom, the quay on the right
WATER = [(0, 210), (236, 210), (300, 246), (380, 300), (452, 366), (488, 404), (456, 470), (430, 540), (0, 540)]
BOAT_AT, BOAT_SCALE = (200, 400), 1.5   # where the chained boat lies and where the departure starts
POST = (485, 372)                        # the mooring post's iron band, where the chain ends
MACHINE_SLOT = (660, 354)                # the chart comes out of this slot

doc.lg("rockFar", 0, 0, 0, 1, [(0, "#2e2a2c"), (1, "#1b1716")], units="bbox")
doc.lg("rockMid", 0, 0, 1, 1, [(0, "#5a4f45"), (0.5, "#3a322c"), (1, "#1d1714")], units="bbox")
doc.lg("rockNear", 0, 0, 1, 1, [(0, "#4a4038"), (1, "#140e0b")], units="bbox")
doc.rg("tunnelLight", 70, 190, 150, [(0, "#9fd3d0"), (0.35, "#3d7f84"), (1, "#0c1a1e")])
doc.lg("water", 0, 205, 0, 540, [(0, "#2c5a64"), (0.35, "#17323c"), (1, "#0a141a")])
doc.lg("quay", 0, 0, 0, 1, [(0, "#8c7a5b"), (1, "#4a4238")], units="bbox")
for gid, a, b in (("qA", "#a08c68", "#5a4d3c"), ("qB", "#8c7a5b", "#4a4238"), ("qC", "#b29c74", "#62543f")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("brass", 0, 0, 1, 1, [(0, "#ffd98a"), (0.45, "#c08a3a"), (1, "#5a3618")], units="bbox")
doc.lg("brassV", 0, 0, 1, 0, [(0, "#ffd98a"), (0.35, "#c08a3a"), (1, "#4a2c12")], units="bbox")
doc.lg("wood", 0, 0, 0, 1, [(0, "#a0703e"), (0.5, "#6b4420"), (1, "#3a2410")], units="bbox")
doc.lg("woodIn", 0, 0, 0, 1, [(0, "#2a1a0e"), (1, "#5b3a1e")], units="bbox")
doc.lg("woodSeat", 0, 0, 0, 1, [(0, "#c08a52"), (1, "#7a5028")], units="bbox")
doc.lg("iron", 0, 0, 1, 1, [(0, "#7a736a"), (1, "#231e1a")], units="bbox")
doc.lg("rust", 0, 0, 1, 1, [(0, "#c08050"), (0.5, "#8a4a22"), (1, "#3a1a0a")], units="bbox")
doc.lg("stal", 0, 0, 1, 0, [(0, "#6e5f48"), (0.4, "#3a322c"), (1, "#140e0b")], units="bbox")
doc.lg("parch", 0, 0, 1, 1, [(0, "#f8ecc8"), (1, "#c9b38a")], units="bbox")
doc.lg("wallR", 340, 0, 800, 0, [(0, "#5a4f45"), (0.5, "#3e352d"), (1, "#221c18")])
doc.rg("vign", 420, 300, 560, [(0, "#050302", 0), (0.5, "#050302", 0.12), (1, "#050302", 0.75)])
flame_defs(doc)


# ================================================================ far plane: the vault, the tunnel
doc.add('<rect x="0" y="0" width="800" height="540" fill="#120d0b"/>')
doc.add('<path d="M0 0H800V300H0Z" fill="url(#rockFar)"/>')
# the tunnel mouth: daylight from the lake at its far end
doc.add('<path d="M-10 212C-12 140 30 96 110 94S232 140 238 212Z" fill="url(#tunnelLight)" stroke="#0b0706" stroke-width="3"/>')
doc.add('<path d="M24 212C30 170 60 148 104 148S176 176 184 212Z" fill="#bfe4de" fill-opacity="0.28"/>')
doc.add('<path d="M60 212C64 190 84 178 106 178S144 192 148 212Z" fill="#e8fff8" fill-opacity="0.3"/>')
# the rock around the tunnel and over the quay
doc.add('<path d="M0 0H800V120C700 150 640 110 560 140S420 120 360 170 290 150 244 214H238C232 140 190 90 110 88S-4 130 -6 214H0Z" fill="url(#rockMid)" stroke="#0b0706" stroke-width="2.5"/>')
doc.add('<path d="M6 150C20 110 60 92 110 90S210 118 232 180" fill="none" stroke="#a08c68" stroke-opacity="0.35" stroke-width="2"/>')
st = ""
for y0 in (34, 66, 98):
    p = [(250, y0 + 20)]
    for x in range(320, 820, 80):
        p.append((x, y0 + rng.uniform(-10, 10)))
    st += '<path d="%s" fill="none" stroke="#0b0706" stroke-opacity="0.5" stroke-width="2"/>' % smooth_open(p)
doc.add(st)
# rough stones framing the tunnel arch
arch = ""
for i in range(9):
    a = math.radians(180 + i * 180 / 8.0)
    x, y = 114 + 128 * math.cos(a), 212 + 118 * math.sin(a)
    arch += '<ellipse cx="%s" cy="%s" rx="16" ry="11" transform="rotate(%s %s %s)" fill="url(#rockMid)" stroke="#0b0706" stroke-width="2"/>' % (
        f(x), f(y), f(math.degrees(a) + 90), f(x), f(y))
doc.add(arch)

# ---------- the water
doc.add('<path d="M%sZ" fill="url(#water)"/>' % " L".join("%s %s" % p for p in WATER))
doc.rg("tunnelRefl", 110, 226, 120, [(0, "#9fd3d0", 0.5), (1, "#9fd3d0", 0)], transform="translate(110 226) scale(1 0.35) translate(-110 -226)")
doc.add('<ellipse cx="110" cy="226" rx="120" ry="42" fill="url(#tunnelRefl)"/>')
refl = "".join('<path d="M%s %sh%s" stroke="#9fd3d0" stroke-opacity="%s" stroke-width="1.5" stroke-linecap="round"/>'
               % (f(rng.uniform(10, 260)), f(y), f(rng.uniform(16, 50)), "%.2f" % rng.uniform(0.12, 0.3))
               for y in [rng.uniform(232, 520) for _ in range(14)])
doc.add(refl)
# where the water meets the rock: a wet dark band and a thin light edge
shore = WATER[1:6]
doc.add('<path d="%s" fill="none" stroke="#0b0706" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>' % smooth_open(shore))
doc.add('<path d="%s" fill="none" stroke="#9fd3d0" stroke-opacity="0.35" stroke-width="1.6" transform="translate(0 5)"/>' % smooth_open(shore))
# stalagmites rising from the water by the rock, and a rock out in the water
for (x, w, h) in ((312, 14, 46), (336, 9, 30), (356, 12, 40)):
    base = 258 + (x - 300) * 0.7
    doc.add('<path d="M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" fill="url(#rockMid)" stroke="#0b0706" stroke-width="2"/>' % (
        x - w, f(base), x - w * 0.4, f(base - h * 0.5), x - 2, f(base - h * 0.9), x, f(base - h), x + 2, f(base - h * 0.9), x + w * 0.4, f(base - h * 0.5), x + w, f(base)))
    doc.add('<path d="M%s %sC%s %s %s %s %s %s" fill="none" stroke="#a08c68" stroke-opacity="0.4" stroke-width="1.5"/>' % (
        x - w + 3, f(base - 3), x - w * 0.4, f(base - h * 0.45), x - 3, f(base - h * 0.8), x - 1, f(base - h * 0.95)))
    doc.add('<ellipse cx="%s" cy="%s" rx="%s" ry="3" fill="none" stroke="#9fd3d0" stroke-opacity="0.4" stroke-width="1.4"/>' % (x, f(base), w + 4))
doc.add('<path d="M14 334C18 314 34 304 52 306S78 322 80 336Z" fill="url(#rockMid)" stroke="#0b0706" stroke-width="2.2"/>')
doc.add('<path d="M20 326C26 314 38 310 50 311" fill="none" stroke="#a08c68" stroke-opacity="0.45" stroke-width="1.6"/>')
doc.add('<path d="M8 337q10 -4 20 0t20 0 20 0 20 0" fill="none" stroke="#9fd3d0" stroke-opacity="0.45" stroke-width="1.4" stroke-linecap="round"/>')
# the torch on the quay wall, mirrored on the water near the quay
doc.rg("torchRefl", 430, 420, 90, [(0, "#f2b441", 0.28), (1, "#f2b441", 0)], transform="translate(430 420) scale(0.6 1) translate(-430 -420)")
doc.add('<ellipse cx="430" cy="420" rx="54" ry="90" fill="url(#torchRefl)"/>')

# ================================================================ middle plane: the quay
doc.add('<path d="M344 0H800V540H430L456 470 488 404 452 366 380 300C390 260 350 220 362 170S330 90 350 40Z" fill="url(#wallR)" stroke="#0b0706" stroke-width="2.5"/>')
doc.add('<path d="M352 44C336 96 372 130 366 172S384 262 384 302" fill="none" stroke="#a08c68" stroke-opacity="0.35" stroke-width="2"/>')
doc.add(cracks(rng, 380, 80, 500, 330, 7, "#0b0706", 0.6))
doc.add(blocks(rng, 500, 176, 800, 404, 38, 50, 90, ["url(#qA)", "url(#qB)", "url(#qC)"], gap=3))
doc.add('<path d="M500 176C520 200 498 260 512 300S496 380 506 404H500V176Z" fill="url(#wallR)"/>')
doc.add('<path d="M500 160C560 168 700 150 800 166V182C700 166 560 184 500 176Z" fill="#2a2420" stroke="#0b0706" stroke-width="2"/>')
doc.add('<path d="M488 404H800V540H430L456 470Z" fill="url(#quay)" stroke="#1d140c" stroke-width="2.5"/>')
rows = [404, 428, 460, 500, 540]
qq = []
for i in range(len(rows) - 1):
    ya, yb = rows[i], rows[i + 1]

    def edge(y):
        return 488 - (y - 404) * (58 / 136.0)
    x = edge(ya) + (30 if i % 2 else 0)
    while x < 800:
        w = 70 + i * 16
        xa, xb = max(x, edge(ya)), min(x + w, 800)
        xc, xd = min(x + w - (yb - ya) * 0.4, 800), max(x - (yb - ya) * 0.4, edge(yb))
        qq.append('<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="url(#%s)"/>' % (f(xa + 1.5), ya + 1.5, f(xb - 1.5), ya + 1.5, f(xc - 1.5), yb - 1.5, f(xd + 1.5), yb - 1.5, rng.choice(["qA", "qB", "qC"])))
        x += w
doc.add('<g stroke="#1d140c" stroke-width="1.8">%s</g>' % "".join(qq))
doc.add('<path d="M488 405L456 470 430 540" fill="none" stroke="#e8d3a8" stroke-opacity="0.45" stroke-width="2"/>')
# a coil of rope and an old crate on the quay
doc.add('<g stroke="#2a1a0e" stroke-width="2"><ellipse cx="560" cy="500" rx="28" ry="10" fill="#8a6a3a"/>'
        '<ellipse cx="560" cy="497" rx="20" ry="6" fill="none" stroke="#c9a060" stroke-width="2.5"/>'
        '<ellipse cx="560" cy="496" rx="9" ry="3" fill="#3a2410"/></g>')
doc.add('<g stroke="#2a1a0e" stroke-width="2.2" stroke-linejoin="round"><path d="M740 470V426H790V470Z" fill="url(#wood)"/>'
        '<path d="M740 426L752 416H800V460L790 470V426Z" fill="#5b3a1e"/><path d="M740 448H790M765 426V470" stroke="#3a2410" stroke-width="2"/></g>')

# the arched niche of the chart machine
doc.add('<path d="M580 404V190C580 140 740 140 740 190V404Z" fill="#1d1714" stroke="#1d140c" stroke-width="3"/>')
doc.add('<path d="M566 404V186C566 126 754 126 754 186V404H740V190C740 146 580 146 580 190V404Z" fill="url(#qC)" stroke="#1d140c" stroke-width="2.5"/>')
for y in (220, 270, 320, 370):
    doc.add('<path d="M566 %sh14M740 %sh14" stroke="#1d140c" stroke-width="1.6"/>' % (y, y))
doc.add('<path d="M568 188C570 134 750 134 752 188" fill="none" stroke="#e8d3a8" stroke-opacity="0.4" stroke-width="1.8"/>')

# the chart machine: a brass cabinet with a compass face, five buttons and the chart slot
m = '<g stroke="#2a1a0e" stroke-width="2.5" stroke-linejoin="round">'
m += '<path d="M600 404V256C600 238 720 238 720 256V404Z" fill="url(#brassV)"/>'
m += '<circle cx="660" cy="290" r="36" fill="#3a2410"/><circle cx="660" cy="290" r="30" fill="url(#brass)"/>'
m += '<circle cx="660" cy="290" r="20" fill="#6b4420"/>'
m += '<path d="M660 274L664 290 660 306 656 290Z" fill="#ffd98a" stroke-width="1.5"/><path d="M644 290L660 286 676 290 660 294Z" fill="#c08a3a" stroke-width="1.5"/>'
m += '<text x="660" y="266" font-family="EB Garamond" font-size="9" font-weight="bold" text-anchor="middle" fill="#2a1a0e" stroke="none">N</text>'
for i in range(5):
    x = 624 + i * 18
    m += '<circle cx="%s" cy="334" r="6.5" fill="#3a2410" stroke-width="1.6"/><circle cx="%s" cy="333" r="4.5" fill="url(#brass)" stroke-width="1"/>' % (x, x)
m += '<rect x="620" y="348" width="80" height="12" rx="2" fill="#1d140c"/>'
m += '<path d="M612 390H708" stroke="#5a3618" stroke-width="2"/>'
m += '<path d="M596 404H724V412H596Z" fill="#5a3618"/>'
m += '<path d="M604 246C630 240 690 240 716 246" fill="none" stroke="#fff1c8" stroke-opacity="0.6" stroke-width="2"/>'
m += '<path d="M604 258V398" stroke="#fff1c8" stroke-opacity="0.35" stroke-width="2"/>'
m += '</g>'
doc.add('<ellipse cx="660" cy="410" rx="80" ry="6" fill="#050302" fill-opacity="0.5"/>')
doc.add(m)
doc.add('<path d="M720 270H770V150" fill="none" stroke="#2a1a0e" stroke-width="11" stroke-linejoin="round"/>')
doc.add('<path d="M720 270H770V150" fill="none" stroke="url(#brassV)" stroke-width="7" stroke-linejoin="round"/>')
doc.add('<path d="M762 196h16v8h-16ZM712 264h8v12h-8Z" fill="url(#iron)" stroke="#2a1a0e" stroke-width="1.6"/>')

# the mooring post at the quay's edge (the chain and lock belong to the boat)
doc.add('<ellipse cx="487" cy="410" rx="22" ry="5" fill="#050302" fill-opacity="0.5"/>')
doc.add('<path d="M470 410V352C470 340 500 340 500 352V410Z" fill="url(#wood)" stroke="#2a1a0e" stroke-width="2.5"/>')
doc.add('<ellipse cx="485" cy="350" rx="17" ry="6" fill="#8a5a2e" stroke="#2a1a0e" stroke-width="2"/>')
doc.add('<path d="M468 372h34" stroke="#2a1a0e" stroke-width="8"/><path d="M468 372h34" stroke="url(#iron)" stroke-width="5"/>')
doc.add('<path d="M474 358V404" stroke="#e0b070" stroke-opacity="0.4" stroke-width="2"/>')

# the wall torch lighting the quay
doc.add(glow(doc, "torchGlow", 532, 206, 250, "#f2b441", 0.45))
doc.add('<path d="M530 222l12 40h-8l-12 -40Z" fill="url(#wood)" stroke="#2a1a0e" stroke-width="2"/>')
doc.add('<path d="M522 226l10 -8 12 4 -2 8Z" fill="url(#iron)" stroke="#2a1a0e" stroke-width="2"/>')
doc.add(flame(532, 222, 0.9))

bar_strip(doc)
doc.add('<g id="s09_Holder" data-class="BLACK_SCREEN" transform="translate(0 0)"/>')


# ================================================================ the boat (one drawing, two instances)
K = 1.0 / BOAT_SCALE        # line widths inside the boat are given in stage units at the quay


def sw(v):
    return f(round(v * K, 2))


def hull():
    """A wooden rowing boat seen from the side, bow to the left; waterline centre at (90, 20)."""
    s = '<g stroke="#2a1a0e" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round">' % sw(2.5)
    # its shadow in the water
    s += '<ellipse cx="92" cy="22" rx="92" ry="7" fill="#050302" fill-opacity="0.5" stroke="none"/>'
    # the inside, seen over the near gunwale
    s += '<path d="M10 -2C40 -8 140 -9 172 -6L168 4C130 2 50 3 16 6Z" fill="url(#woodIn)"/>'
    # thwarts (seats) and an oar laid across
    s += '<path d="M58 -7L62 4M118 -7L120 4" stroke-width="%s"/>' % sw(5)
    s += '<path d="M58 -7L62 4M118 -7L120 4" stroke="#b98a52" stroke-width="%s"/>' % sw(2.2)
    s += '<path d="M30 -10L150 -4" stroke-width="%s"/><path d="M30 -10L150 -4" stroke="#c9a070" stroke-width="%s"/>' % (sw(4.5), sw(2))
    s += '<path d="M150 -4L170 -3L171 3L151 2Z" fill="#c9a070" stroke-width="%s"/>' % sw(1.6)
    # the near side of the hull, planked, down to the water
    s += '<path d="M4 -4C2 4 10 16 24 20H156C166 16 174 8 176 -4C140 2 40 2 4 -4Z" fill="url(#wood)"/>'
    s += '<path d="M8 4C40 10 140 10 172 4M16 12C50 16 130 16 166 12" fill="none" stroke="#3a2410" stroke-width="%s"/>' % sw(1.6)
    s += '<path d="M4 -4C40 2 140 2 176 -4" fill="none" stroke="#e0b070" stroke-opacity="0.85" stroke-width="%s"/>' % sw(2)
    # a raised bow post and the stern transom
    s += '<path d="M4 -4C0 -10 -2 -16 2 -20L8 -18C6 -12 8 -8 10 -2Z" fill="url(#wood)" stroke-width="%s"/>' % sw(2)
    s += '<path d="M172 -6L178 -10L180 -2L176 4Z" fill="#6b4420" stroke-width="%s"/>' % sw(1.8)
    # an iron ring on the stern for the chain
    s += '<circle cx="174" cy="2" r="3.2" fill="none" stroke="#1d140c" stroke-width="%s"/>' % sw(4)
    s += '<circle cx="174" cy="2" r="3.2" fill="none" stroke="#8a8278" stroke-width="%s"/>' % sw(1.8)
    # a painted star on the bow
    s += '<path d="%s" fill="#f2b441" stroke-width="%s"/>' % (star_path(24, 8, 5, 2.2), sw(1.2))
    s += '</g>'
    # water lapping along the hull
    s += '<path d="M14 20q8 -3 16 0t16 0 16 0 16 0 16 0 16 0 16 0 16 0 16 0" fill="none" stroke="#a8dcd8" stroke-opacity="0.55" stroke-width="%s" stroke-linecap="round"/>' % sw(1.8)
    return s


def chain_to_post():
    """The chain from the stern ring to the post's band, and the padlock on the post."""
    ax, ay = 174, 2
    bx, by = (POST[0] - BOAT_AT[0]) * K, (POST[1] - BOAT_AT[1]) * K
    links = ""
    n = 8
    for i in range(n):
        t = (i + 0.5) / n
        x = ax + (bx - ax) * t
        y = ay + (by - ay) * t + 6 * math.sin(math.pi * t)
        links += '<ellipse cx="%s" cy="%s" rx="3.4" ry="2.1" transform="rotate(%s %s %s)" fill="none"/>' % (
            f(x), f(y), -40 if i % 2 else 10, f(x), f(y))
    s = '<g stroke="#1d140c" stroke-width="%s">%s</g><g stroke="#a09688" stroke-width="%s">%s</g>' % (sw(4), links, sw(1.8), links)
    # the padlock, rusty, hanging on the band
    lx, ly = bx + 1, by + 9
    s += '<g stroke="#2a1a0e" stroke-width="%s" stroke-linejoin="round">' % sw(2.2)
    s += '<path d="M%s %sa5 5 0 0 1 10 0v4" fill="none" stroke="#5a524a" stroke-width="%s"/>' % (f(lx - 5), f(ly - 4), sw(3.4))
    s += '<rect x="%s" y="%s" width="16" height="13" rx="2" fill="url(#rust)"/>' % (f(lx - 8), f(ly - 1))
    s += '<circle cx="%s" cy="%s" r="1.8" fill="#1d140c" stroke="none"/><path d="M%s %sv3.5" stroke-width="%s"/>' % (
        f(lx), f(ly + 4), f(lx), f(ly + 4), sw(2))
    s += '<path d="M%s %sh12" stroke="#e0a070" stroke-opacity="0.6" stroke-width="%s"/>' % (f(lx - 6), f(ly + 1), sw(1.4))
    s += '</g>'
    # the torch catches the lock: a glint on its shackle
    gx, gy, r = lx - 4, ly - 5, 3.2
    s += ('<path d="M%s %sl%s %s %s %s %s %s %s %s %s %s %s %s %s %sZ" fill="#fff1c8" fill-opacity="0.9"/>'
          % (f(gx), f(gy - r), f(r * 0.25), f(r * 0.75), f(r * 0.75), f(r * 0.25), f(-r * 0.75), f(r * 0.25),
             f(-r * 0.25), f(r * 0.75), f(-r * 0.25), f(-r * 0.75), f(-r * 0.75), f(-r * 0.25), f(r * 0.75), f(-r * 0.25)))
    return s


def wake():
    """Ripples behind the drifting boat."""
    s = '<g fill="none" stroke="#c8ece8" stroke-linecap="round" stroke-width="%s">' % sw(2)
    s += '<path d="M178 22q12 -3 24 2" stroke-opacity="0.6"/><path d="M184 27q16 -3 32 3" stroke-opacity="0.45"/>'
    s += '<path d="M190 33q20 -3 40 4" stroke-opacity="0.3"/><path d="M172 26q-4 4 2 8" stroke-opacity="0.4"/>'
    s += '<path d="M0 18q-8 2 -12 8M4 22q-6 4 -8 10" stroke-opacity="0.5"/>'
    s += '</g>'
    return s


tr = 'translate(%s %s) scale(%s)' % (BOAT_AT[0], BOAT_AT[1], f(BOAT_SCALE))
doc.add('<g id="s09_Boat" transform="%s">%s%s</g>' % (tr, hull(), chain_to_post()))
doc.add('<g id="s09_MoveBoat" transform="%s">%s%s</g>' % (tr, wake(), hull()))


# ================================================================ the chart, plotted by the machine
def chart():
    """s09_Chart: the direction chart hanging out of the machine's slot, its route drawn in red."""
    s = '<g id="s09_Chart" transform="translate(%s %s)">' % MACHINE_SLOT
    s += '<g stroke="#2a1a0e" stroke-width="2" stroke-linejoin="round">'
    s += '<path d="M-32 -2H32L34 36C20 40 -20 34 -34 40Z" fill="url(#parch)"/>'
    s += '<path d="M-34 40C-30 46 -22 46 -20 38" fill="#c9b38a"/>'
    s += '<path d="M-26 28C-18 18 -10 26 -2 14S14 6 24 8" fill="none" stroke="#c0392b" stroke-width="1.8" stroke-dasharray="3 2.5"/>'
    s += '<path d="M20 4l8 8M28 4l-8 8" stroke="#c0392b" stroke-width="2.2"/>'
    s += '<path d="M-28 10c6 -4 10 -4 14 0" fill="none" stroke="#2e86de" stroke-width="1.6"/>'
    s += '<circle cx="-26" cy="28" r="2.5" fill="#2a1a0e" stroke="none"/>'
    s += '<path d="M-30 0H30" stroke="#fffbe6" stroke-opacity="0.7" stroke-width="1.4"/>'
    s += '</g>'
    s += '<path d="M-38 -6l3 -6 3 6 6 3 -6 3 -3 6 -3 -6 -6 -3Z" fill="#fffbe6" fill-opacity="0.85"/>'
    s += '</g>'
    return s


doc.add(chart())

# ================================================================ foreground (takes no taps)
F = '<g pointer-events="none">'
F += '<path d="M0 0H800V40C760 60 730 40 700 70S640 60 600 50 520 70 470 46 380 60 330 40 230 62 180 44 90 60 40 40 0 60Z" fill="url(#rockNear)" stroke="#0b0706" stroke-width="2.5"/>'
for (x, w, l) in ((60, 18, 56), (150, 12, 40), (250, 20, 86), (310, 10, 40), (410, 16, 62), (512, 22, 96), (640, 14, 58), (690, 20, 80), (770, 16, 60)):
    F += '<path d="M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" fill="url(#stal)" stroke="#0b0706" stroke-width="2"/>' % (
        x - w, 36, x - w * 0.4, 36 + l * 0.5, x - 2, 36 + l * 0.9, x, 36 + l, x + 2, 36 + l * 0.9, x + w * 0.4, 36 + l * 0.5, x + w, 36)
    F += '<path d="M%s %sC%s %s %s %s %s %s" fill="none" stroke="#a08c68" stroke-opacity="0.35" stroke-width="1.5"/>' % (
        x - w + 3, 40, x - w * 0.4, 40 + l * 0.45, x - 3, 36 + l * 0.8, x - 1, 36 + l * 0.95)
# a spur of rock in front of the tunnel's lower mouth: the water runs on behind it, so the freed
# boat's last stretch (it ends at (0, 200), scale 1) slips out of sight into the tunnel
SPUR = [(-12, 175), (22, 170), (58, 178), (96, 172), (138, 179), (178, 182), (212, 194), (238, 210), (256, 228),
        (266, 246), (248, 258), (200, 254), (150, 259), (96, 254), (44, 259), (-12, 254)]
F += '<path d="%s" fill="url(#rockNear)" stroke="#0b0706" stroke-width="2.5"/>' % smooth_closed(SPUR, 0.6)
# the tunnel's light catches its crest; the water laps at its foot
F += '<path d="%s" fill="none" stroke="#9fd3d0" stroke-opacity="0.5" stroke-width="2"/>' % smooth_open(SPUR[:8], 0.6)
F += '<path d="M30 204C60 194 92 198 120 190M150 208C170 202 196 208 214 218M60 232C90 220 130 226 160 218" fill="none" stroke="#0b0706" stroke-opacity="0.6" stroke-width="2"/>'
F += '<path d="M-4 262q10 -4 20 0t20 0 20 0 20 0 20 0 20 0 20 0 20 0 20 0 20 0 20 0 20 0 20 0" fill="none" stroke="#9fd3d0" stroke-opacity="0.45" stroke-width="1.5" stroke-linecap="round"/>'
F += '<path d="M-12 254C44 260 96 254 150 259S230 256 248 258" fill="none" stroke="#050302" stroke-opacity="0.7" stroke-width="5"/>'
# rocks at the bottom left, out of the water
F += '<path d="M0 470C30 450 70 456 96 480S120 540 120 540H0Z" fill="url(#rockNear)" stroke="#0b0706" stroke-width="2.5"/>'
F += '<path d="M6 468C30 454 64 458 86 476" fill="none" stroke="#8c7a5b" stroke-opacity="0.4" stroke-width="2"/>'
F += '<path d="M96 500C110 492 130 494 140 506S146 540 146 540H104Z" fill="url(#rockNear)" stroke="#0b0706" stroke-width="2.2"/>'
F += '<rect x="0" y="0" width="800" height="540" fill="url(#vign)"/>'
F += '</g>'
doc.add(F)

# ================================================================ tap areas
doc.add(hotspot_rect("hs_s09_Lock", 446, 336, 76, 84))
doc.add(hotspot_rect("hs_Puzzle10", 592, 234, 136, 180))
print(doc.render("assets/art/screens/scene09.svg"))
