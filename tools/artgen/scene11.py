#!/usr/bin/env python3
"""Generates assets/art/screens/scene11.svg: the moonlit shrine on its island, reached by boat.

Placed objects: the water holder (over the painted lake, under everything else), the boat that
glides in from behind the rock at the left edge (its resting x is 0, its drawing is in stage
coordinates), the shrine door (1 shut, 2 open), the four shields (frames 1..4: the colourings of docs/WORLD.md, drawn with the
pillar close-ups' shield), the statue's stone head and its eyes, and the two tap areas.

Run from the repository root: python3 tools/artgen/scene11.py
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paint_s06_s12 import *  # noqa: F401,F403
import svgkit
import cu_Pillars

rng = random.Random(11)
doc = Doc("scene11: the moonlit shrine on its island. Painted lake, then the water holder, then the "
          "island and the placed objects; foreground, vignette and bar strip take no taps.")

SHIELDS = [(396, 270), (452, 270), (668, 270), (724, 270)]   # I, II, III, IV
STATUE = 282          # the statue's axis
NECK = 214            # top of the neck stump, where the head sits
HEAD = (STATUE, 186)  # the head's origin (its face centre) on the statue
HEAD_K = 0.72
DOOR = (560, 392)     # the door's origin: the middle of its threshold

doc.lg("sky", 0, 0, 0, 310, [(0, "#0b1124"), (0.55, "#1b2440"), (1, "#3d5a80")])
doc.rg("moonHalo", 130, 90, 230, [(0, "#e8eef8", 0.55), (0.3, "#c9d3e8", 0.2), (1, "#c9d3e8", 0)])
doc.rg("moon", 120, 80, 44, [(0, "#fffbe8"), (0.8, "#efe8cc"), (1, "#d8d0b0")], fx=110, fy=70)
doc.lg("mtnFar", 0, 210, 0, 300, [(0, "#2c4466"), (1, "#1f3550")])
doc.lg("farHills", 0, 250, 0, 310, [(0, "#1f3550"), (1, "#15243a")])
doc.lg("jungleFar", 0, 260, 0, 310, [(0, "#123034"), (1, "#0b1e24")])
doc.lg("water", 0, 300, 0, 540, [(0, "#34507a"), (0.3, "#1b2a48"), (1, "#0b1224")])
for gid, a, b in (("nA", "#8a8ea4", "#4a4c60"), ("nB", "#767a92", "#3e4054"), ("nC", "#9a9cb0", "#565a70")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("column", 0, 0, 1, 0, [(0, "#c9d3e8"), (0.35, "#8a8ea4"), (1, "#2e3044")], units="bbox")
doc.lg("roof", 0, 0, 0, 1, [(0, "#a8acc0"), (1, "#4a4c60")], units="bbox")
doc.lg("doorway", 0, 0, 0, 1, [(0, "#05060c"), (1, "#141a2a")], units="bbox")
doc.lg("leaf", 0, 0, 1, 1, [(0, "#3a5a5a"), (0.5, "#1f3a40"), (1, "#0e1a22")], units="bbox")
doc.lg("bronze", 0, 0, 1, 1, [(0, "#ffd98a"), (0.45, "#c08a3a"), (1, "#5a3618")], units="bbox")
doc.lg("statue", 0, 0, 1, 0, [(0, "#d8dcea"), (0.45, "#8a8ea4"), (1, "#363850")], units="bbox")
doc.lg("platformFace", 0, 0, 0, 1, [(0, "#5a5c72"), (1, "#23253a")], units="bbox")
doc.lg("platformTop", 0, 0, 0, 1, [(0, "#7e8298"), (1, "#5c5e74")], units="bbox")
doc.lg("palm", 0, 0, 1, 1, [(0, "#24504e"), (1, "#0a1e22")], units="bbox")
doc.lg("doorLeaf", 0, 0, 1, 1, [(0, "#9aa0b8"), (0.5, "#676c86"), (1, "#33364a")], units="bbox")
doc.lg("goldLight", 0, 0, 0, 1, [(0, "#fff3c4"), (0.4, "#ffd98a"), (1, "#c08a3a")], units="bbox")
doc.rg("spill", 0.5, 0, 0.7, [(0, "#ffd98a", 0.55), (1, "#ffd98a", 0)], units="bbox")
doc.lg("hull", 0, 0, 0, 1, [(0, "#9a6a3a"), (0.5, "#6b4420"), (1, "#3a2410")], units="bbox")
doc.lg("hullIn", 0, 0, 0, 1, [(0, "#2a1a0e"), (1, "#5b3a1e")], units="bbox")
doc.lg("seat", 0, 0, 0, 1, [(0, "#b08050"), (1, "#6e4826")], units="bbox")
doc.lg("shaft", 0, 0, 1, 1, [(0, "#dfe8ff", 0.16), (1, "#dfe8ff", 0)], units="bbox")
doc.rg("eyeGlow", 0.5, 0.5, 0.5, [(0, "#bfe8ff", 0.9), (0.4, "#7fc8f0", 0.35), (1, "#7fc8f0", 0)], units="bbox")
doc.lg("headStone", 0.1, 0, 0.9, 1, [(0, "#d8dcea"), (0.45, "#9a9eb4"), (1, "#4a4c60")], units="bbox")
doc.lg("headDress", 0, 0, 1, 1, [(0, "#c2c6d8"), (1, "#62667e")], units="bbox")
doc.rg("vign", 420, 280, 560, [(0, "#05060c", 0), (0.55, "#05060c", 0.1), (1, "#05060c", 0.7)])
doc.d(cu_Pillars.shield_defs("sh") + cu_Pillars.pillar_defs("sh"))
flame_defs(doc)


# ================================================================== far plane: sky and shore
doc.add('<rect x="0" y="0" width="800" height="320" fill="url(#sky)"/>')
doc.add('<rect x="0" y="0" width="800" height="320" fill="url(#moonHalo)"/>')
doc.add("".join('<circle cx="%s" cy="%s" r="%s" fill="#fff6e0" fill-opacity="%s"/>'
                % (f(rng.uniform(0, 800)), f(rng.uniform(0, 240)), f(rng.uniform(0.6, 1.6)), "%.2f" % rng.uniform(0.4, 0.95))
                for _ in range(80)))
doc.add('<circle cx="120" cy="80" r="44" fill="url(#moon)"/>')
doc.add('<g fill="#c8bf9c" fill-opacity="0.55"><circle cx="106" cy="72" r="7"/><circle cx="134" cy="94" r="9"/>'
        '<circle cx="128" cy="62" r="4"/><circle cx="100" cy="98" r="3"/></g>')
doc.add('<path d="M190 70C240 62 310 64 350 74C300 82 230 82 190 70Z M470 38C520 30 590 34 630 44C580 52 510 50 470 38Z'
        'M620 110C660 104 720 106 760 114C720 120 660 120 620 110Z" fill="#8a9ab8" fill-opacity="0.28"/>')
# distant mountains, far hills and the jungle of the far shore
doc.add('<path d="M0 250L70 214 130 232 210 190 290 226 380 200 470 230 560 196 650 224 730 204 800 222V300H0Z" fill="url(#mtnFar)"/>')
doc.add('<path d="M0 282L80 252 170 268 260 240 360 262 460 244 560 266 660 248 800 270V310H0Z" fill="url(#farHills)"/>')
crowns = []
x = -10
while x < 820:
    r = rng.uniform(10, 18)
    crowns.append('<circle cx="%s" cy="%s" r="%s"/>' % (f(x), f(rng.uniform(290, 298)), f(r)))
    x += r * 1.4
doc.add('<g fill="url(#jungleFar)">%s<rect x="0" y="294" width="800" height="10"/></g>' % "".join(crowns))
# moonlit rims on the far crowns
doc.add('<path d="%s" fill="none" stroke="#8aa0c8" stroke-opacity="0.25" stroke-width="1.4"/>'
        % "".join("M%s %sa14 14 0 0 1 16 -6" % (f(x), f(rng.uniform(282, 290))) for x in range(0, 800, 34)))

# ================================================================== the lake (painted), then its water animation
doc.add('<rect x="0" y="302" width="800" height="238" fill="url(#water)"/>')
doc.rg("moonPath", 140, 410, 130, [(0, "#e8eef8", 0.3), (1, "#e8eef8", 0)],
       transform="translate(140 410) scale(0.46 1) translate(-140 -410)")
doc.add('<ellipse cx="140" cy="410" rx="60" ry="130" fill="url(#moonPath)"/>')
doc.add("".join('<path d="M%s %sh%s" stroke="#e8eef8" stroke-opacity="%s" stroke-width="1.6" stroke-linecap="round"/>'
                % (f(140 + rng.uniform(-60, 60) * (y - 290) / 200 - 14), f(y), f(rng.uniform(12, 30)), "%.2f" % rng.uniform(0.2, 0.5))
                for y in [rng.uniform(310, 520) for _ in range(22)]))
doc.add('<path d="M0 304H800" stroke="#8aa0c8" stroke-opacity="0.35" stroke-width="1.2"/>')
doc.add('<g id="s11_Holder" data-class="BLACK_SCREEN" transform="translate(0 0)"/>')

# ================================================================== middle plane: the island and the shrine
# reflection of the island in the water
doc.add('<path d="M196 446H800V524C700 512 600 532 500 514S330 502 196 470Z" fill="#05060c" fill-opacity="0.38"/>')
doc.add('<path d="M330 452V500M560 452V510M774 452V506" stroke="#9aa4c0" stroke-opacity="0.12" stroke-width="18"/>')
# palm behind the shrine, right, against the sky
doc.add('<path d="M790 392C786 300 780 210 770 104" fill="none" stroke="#0a141a" stroke-width="11" stroke-linecap="round"/>')
for a in (190, 225, 262, 300, 160, 335):
    doc.add(frond(770, 104, 104, a, 7, "url(#palm)", rng, "#0a141a", 34, 0.45))
# palm behind the statue, left
doc.add('<path d="M236 392C236 300 226 220 204 140" fill="none" stroke="#0a141a" stroke-width="9" stroke-linecap="round"/>')
doc.add('<path d="M232 380C232 300 224 226 206 150" fill="none" stroke="#5a6a8a" stroke-opacity="0.35" stroke-width="2"/>')
for a in (180, 215, 250, 285, 320, 350, 20):
    doc.add(frond(204, 140, 94, a, 7, "url(#palm)", rng, "#0a141a", 30, 0.45))

# platform and the steps down to the water
doc.add('<path d="M200 404H800V446H200Z" fill="url(#platformFace)" stroke="#14101c" stroke-width="2.5"/>')
doc.add('<path d="M192 392H800V406H200Z" fill="url(#platformTop)" stroke="#14101c" stroke-width="2.5"/>')
for x in range(238, 800, 62):
    doc.add('<path d="M%s 406v40" stroke="#14101c" stroke-width="1.6"/>' % x)
doc.add('<path d="M200 420H800" stroke="#14101c" stroke-opacity="0.6" stroke-width="1.4"/>')
doc.add('<path d="M194 393H800" stroke="#dfe8ff" stroke-opacity="0.45" stroke-width="1.4"/>')
for (y, x0) in ((446, 150), (430, 166), (414, 182)):
    doc.add('<path d="M%s %sH260V%sH%sZ" fill="url(#nB)" stroke="#14101c" stroke-width="2"/>' % (x0, y, y + 16, x0 - 8))
    doc.add('<path d="M%s %sH258" stroke="#c9d3e8" stroke-opacity="0.5" stroke-width="1.5"/>' % (x0 + 1, y + 1))
# moss and water weed where the steps meet the lake
doc.add('<path d="%s" fill="#2f5a4a" fill-opacity="0.85"/>' % "".join(blob(rng, x, y, rx, 4, 7, 0.3) for (x, y, rx) in
        ((150, 460, 16), (186, 462, 10), (214, 446, 9), (250, 447, 12), (320, 446, 14), (480, 446, 10), (700, 446, 16))))

# shrine facade
doc.add('<path d="M330 392V170H790V392Z" fill="#3a3c52"/>')
doc.add(blocks(rng, 330, 170, 790, 392, 28, 46, 80, ["url(#nA)", "url(#nB)", "url(#nC)"], stroke="#14101c", hi="#e0e8f8", hi_op=0.25))
doc.add(cracks(rng, 340, 300, 480, 380, 4, "#14101c", 0.5))
doc.add(cracks(rng, 640, 310, 760, 380, 3, "#14101c", 0.5))
# the door's carved frame and lintel star
doc.add('<path d="M486 392V214H634V392H620V226H500V392Z" fill="url(#nC)" stroke="#14101c" stroke-width="2.5"/>')
doc.add('<path d="M476 214H644V196H476Z" fill="url(#roof)" stroke="#14101c" stroke-width="2.5"/>')
doc.add('<path d="M478 198H642" stroke="#e0e8f8" stroke-opacity="0.5" stroke-width="1.5"/>')
doc.add('<path d="%s" fill="url(#bronze)" stroke="#2a1a0e" stroke-width="2"/>' % star_path(560, 205, 9, 4))
doc.add('<path d="M490 240V388M630 240V388" stroke="#dfe8ff" stroke-opacity="0.25" stroke-width="1.5"/>')
# columns
for cx in (346, 774):
    doc.add('<rect x="%s" y="168" width="30" height="224" fill="url(#column)" stroke="#14101c" stroke-width="2.5"/>' % (cx - 15))
    doc.add('<rect x="%s" y="158" width="40" height="12" fill="url(#roof)" stroke="#14101c" stroke-width="2"/>' % (cx - 20))
    doc.add('<rect x="%s" y="380" width="40" height="12" fill="url(#roof)" stroke="#14101c" stroke-width="2"/>' % (cx - 20))
    doc.add('<path d="M%s 172V378M%s 172V378" stroke="#14101c" stroke-opacity="0.45" stroke-width="1.4"/>' % (cx - 5, cx + 5))
# entablature, frieze of moons and the stepped roof
doc.add('<path d="M316 160H804V140H316Z" fill="url(#roof)" stroke="#14101c" stroke-width="2.5"/>')
doc.add('<path d="M316 142H804" stroke="#e0e8f8" stroke-opacity="0.5" stroke-width="1.5"/>')
doc.add('<path d="M340 140L380 110H740L780 140Z" fill="url(#nB)" stroke="#14101c" stroke-width="2.5"/>')
doc.add('<path d="M400 110L430 86H690L720 110Z" fill="url(#nA)" stroke="#14101c" stroke-width="2.5"/>')
doc.add('<path d="M470 86L500 64H620L650 86Z" fill="url(#nC)" stroke="#14101c" stroke-width="2.5"/>')
doc.add('<path d="M380 112H740M430 88H690M500 66H620" stroke="#e0e8f8" stroke-opacity="0.45" stroke-width="1.5"/>')
doc.add('<path d="%s" fill="url(#bronze)" stroke="#2a1a0e" stroke-width="2"/>' % star_path(560, 58, 12, 5))
doc.add("".join('<path d="M%s 146a6 6 0 1 0 0 10a4.5 4.5 0 1 1 0 -10Z" fill="#c9d3e8" fill-opacity="0.55"/>' % (x + 8)
                for x in range(340, 800, 40)))
# vines hanging from the entablature, moss on the roof steps
for (x0, length, sway) in ((372, 70, 0.3), (470, 50, -0.3), (650, 64, 0.2), (752, 96, -0.3)):
    pts_ = [(x0 + sway * 30 * math.sin(i / 2.0), 158 + i * length / 6.0) for i in range(7)]
    doc.add('<path d="%s" fill="none" stroke="#0e2420" stroke-width="2"/>' % smooth_open(pts_))
    for (px, py) in pts_[1:]:
        doc.add(leaf(px, py, 11, 4, rng.choice((20, 160, 60, 120)), "#2f6a58", "#0e2420", 1, "#0e2420", 0.4))
doc.add('<path d="%s" fill="#3a6a56" fill-opacity="0.8"/>' % "".join(blob(rng, x, y, rx, 3.5, 7, 0.3) for (x, y, rx) in
        ((396, 110, 18), (560, 86, 14), (690, 110, 20), (460, 140, 12), (760, 140, 16))))

# ------------------------------------------------------------------ the door (1 shut, 2 open)
def door():
    s = '<g id="s11_Door" data-class="S11_DOOR" transform="translate(%s %s)">' % DOOR
    # shut: two stone leaves meeting in the middle, a bronze moon-and-star boss across the seam
    s += '<g data-frame="1" data-label="shut">'
    s += '<g stroke="#14101c" stroke-width="2.5" stroke-linejoin="round">'
    s += '<path d="M-60 0V-166H0V0Z" fill="url(#doorLeaf)"/><path d="M0 0V-166H60V0Z" fill="url(#doorLeaf)"/>'
    for sx in (-1, 1):
        s += '<rect x="%s" y="-154" width="40" height="62" rx="3" fill="none" stroke="#2e3044" stroke-width="2"/>' % f(-50 if sx < 0 else 10)
        s += '<rect x="%s" y="-80" width="40" height="68" rx="3" fill="none" stroke="#2e3044" stroke-width="2"/>' % f(-50 if sx < 0 else 10)
        s += '<circle cx="%s" cy="-60" r="5" fill="none" stroke="#c08a3a" stroke-width="2.5"/>' % (sx * 14)
    s += '<circle cx="0" cy="-112" r="20" fill="url(#bronze)"/>'
    s += '<path d="M4 -126A14 14 0 1 0 4 -98A11 11 0 1 1 4 -126Z" fill="#e8eef8" stroke-width="1.5"/>'
    s += '<path d="%s" fill="#fff3c4" stroke-width="1.2"/>' % star_path(8, -114, 5, 2)
    s += '</g>'
    s += '<path d="M-58 -164H-4M2 -164H58M-58 -160V-4" stroke="#e8eef8" stroke-opacity="0.45" stroke-width="1.5" fill="none"/>'
    s += '</g>'
    # open: the leaves stand turned inward, the golden light of the chamber pours out
    s += '<g data-frame="2" data-label="open">'
    s += '<rect x="-60" y="-166" width="120" height="166" fill="url(#goldLight)" stroke="#14101c" stroke-width="2.5"/>'
    s += '<path d="M-40 -150H40V0H-40Z" fill="#fff6d8" fill-opacity="0.55"/>'
    for i in range(5):
        y = -2 - i * 9
        w = 56 - i * 8
        s += '<path d="M%s %sH%sV%sH%sZ" fill="#f2c870" stroke="#a06a1a" stroke-width="1.2"/>' % (f(-w), f(y - 9), f(w), f(y), f(-w))
    s += '<path d="M-16 -96V-130C-16 -144 16 -144 16 -130V-96Z" fill="#fffbe8" stroke="#c08a3a" stroke-width="1.5"/>'
    s += '<path d="M-60 0V-166L-42 -150V-12Z M60 0V-166L42 -150V-12Z" fill="url(#doorLeaf)" stroke="#14101c" stroke-width="2.5" stroke-linejoin="round"/>'
    s += '<path d="M-60 0L-120 44H120L60 0Z" fill="url(#spill)"/>'
    s += '<path d="M-56 -164L-20 -168M56 -164L20 -168" stroke="#fff3c4" stroke-opacity="0.6" stroke-width="2"/>'
    s += '</g>'
    s += '</g>'
    return s


doc.add(door())

# shield hooks and numeral plaques, then the shields
for i, (cx, cy) in enumerate(SHIELDS):
    doc.add(cu_Pillars.numeral_plaque("sh", cx, cy - 58, ("I", "II", "III", "IV")[i], sc=0.5))
    doc.add('<path d="M%s %sV%s" stroke="#14101c" stroke-width="2"/><circle cx="%s" cy="%s" r="3" fill="url(#bronze)" stroke="#14101c" stroke-width="1.2"/>'
            % (cx, cy - 47, cy - 26, cx, cy - 30))
    doc.add('<path d="%s" transform="translate(%s %s)" fill="#05060c" fill-opacity="0.45"/>'
            % (cu_Pillars.shield_outline(0.4), f(cx + 3), f(cy + 4)))
for i, (cx, cy) in enumerate(SHIELDS):
    s = '<g id="s11_S%d" data-class="S11_SHIELD" transform="translate(%s %s)">' % (i + 1, cx, cy)
    for k in range(1, 5):
        s += '<g data-frame="%d">%s</g>' % (k, cu_Pillars.shield(k, "sh", sc=0.4, detail=True))
    s += '</g>'
    doc.add(s)

# braziers either side of the door (the shrine's cold blue fire)
# (their glow spreads over the shields' lower tips, so they take no taps)
doc.add('<g pointer-events="none">')
for bx in (470, 650):
    doc.add(glow(doc, "blueGlow%d" % bx, bx, 340, 80, "#9fd3f0", 0.45))
    doc.add('<path d="M%s 392l4 -26h20l4 26Z" fill="url(#bronze)" stroke="#2a1a0e" stroke-width="2"/>' % (bx - 14))
    doc.add('<path d="M%s 366h32l-4 -6h-24Z" fill="url(#bronze)" stroke="#2a1a0e" stroke-width="2"/>' % (bx - 16))
    doc.add('<g transform="translate(%s 361) scale(0.8)"><path d="M0 0C-12 -4 -14 -18 -8 -28C-5 -34 -2 -38 0 -46C3 -37 9 -32 11 -24C14 -14 10 -3 0 0Z" '
            'fill="#7fc8f0" stroke="#1b2440" stroke-width="1.5"/>'
            '<path d="M0 -2C-6 -4 -7 -12 -4 -18C-2 -22 0 -26 1 -30C3 -24 6 -20 6 -14C7 -8 5 -3 0 -2Z" fill="#eaf8ff"/></g>' % bx)
doc.add('</g>')

# ------------------------------------------------------------------ the headless statue on its pedestal
X = STATUE
doc.add('<ellipse cx="%s" cy="394" rx="56" ry="5" fill="#05060c" fill-opacity="0.45"/>' % (X + 8))
doc.add('<path d="M%s 392V352H%sV392Z" fill="url(#nA)" stroke="#14101c" stroke-width="2.5"/>' % (X - 40, X + 40))
doc.add('<path d="M%s 356H%sV344H%sV356Z" fill="url(#roof)" stroke="#14101c" stroke-width="2.5"/>' % (X - 46, X + 46, X - 46))
doc.add('<path d="M%s 372a8 8 0 1 0 0 12a6 6 0 1 1 0 -12Z" fill="#c9d3e8" fill-opacity="0.55"/>' % (X + 2))
st = '<g stroke="#14101c" stroke-width="2.5" stroke-linejoin="round">'
# robe, from the shoulders to the pedestal
st += ('<path d="M{a} 344L{b} 270C{c} 252 {d} 236 {e} 226C{f} 218 {g} 216 {h} 216H{i}C{j} 216 {k} 218 {l} 226'
       'C{m} 236 {n} 252 {o} 270L{p} 344Z" fill="url(#statue)"/>').format(
    a=X - 34, b=X - 28, c=X - 34, d=X - 36, e=X - 30, f=X - 24, g=X - 14, h=X - 8, i=X + 8, j=X + 14, k=X + 24, l=X + 30,
    m=X + 36, n=X + 34, o=X + 28, p=X + 34)
# arms folded over the chest, holding a moon disc
st += '<path d="M%s 232C%s 252 %s 268 %s 274H%sC%s 268 %s 252 %s 232" fill="none" stroke-width="2"/>' % (
    X - 30, X - 34, X - 20, X - 6, X + 6, X + 20, X + 34, X + 30)
st += '<path d="M%s 262C%s 254 %s 254 %s 262L%s 276C%s 270 %s 270 %s 276Z" fill="url(#statue)"/>' % (
    X - 26, X - 12, X + 12, X + 26, X + 24, X + 10, X - 10, X - 24)
st += '<circle cx="%s" cy="258" r="9" fill="url(#statue)"/><path d="M%s 252a6 6 0 1 0 0 12a4.5 4.5 0 1 1 0 -12Z" fill="#e8eef8" stroke-width="1"/>' % (X, X + 2)
st += '<path d="M%s 280L%s 342M%s 278V342M%s 280L%s 342" fill="none" stroke-opacity="0.45" stroke-width="1.6"/>' % (
    X - 14, X - 18, X, X + 14, X + 18)
# collar and the broken neck stump where the head belongs
st += '<path d="M%s 224C%s 232 %s 232 %s 224" fill="none" stroke-width="1.8"/>' % (X - 18, X - 6, X + 6, X + 18)
st += '<path d="M%s 218V%sL%s %sL%s %sL%s %sL%s %sV218Z" fill="url(#statue)"/>' % (
    X - 9, NECK + 2, X - 5, NECK - 3, X - 1, NECK + 1, X + 3, NECK - 4, X + 9, NECK + 1)
st += '<path d="M%s %sL%s %sL%s %sL%s %s" fill="none" stroke="#f0f4ff" stroke-opacity="0.6" stroke-width="1.2"/>' % (
    X - 8, NECK + 2, X - 5, NECK - 2, X - 1, NECK + 2, X + 3, NECK - 3)
st += '<path d="M%s 226C%s 240 %s 256 %s 270" fill="none" stroke="#f0f4ff" stroke-opacity="0.7" stroke-width="1.6"/>' % (
    X - 29, X - 34, X - 32, X - 27)
st += '</g>'
doc.add(st)


def stone_head():
    """The stone head of scene01 (same carving, moonlit stone), without its eyes."""
    s = '<g id="s11_Head" data-class="S11_HEAD" transform="translate(%s %s) scale(%s)">' % (HEAD[0], HEAD[1], HEAD_K)
    o = "#14101c"
    s += '<path d="M-34 -16 L-35 8 L-27 10 L-26 -14Z M34 -16 L35 8 L27 10 L26 -14Z" fill="url(#headDress)" stroke="%s" stroke-width="2.4" stroke-linejoin="round"/>' % o
    s += '<path d="M-12 24 L12 24 L13 40 L-13 40Z" fill="url(#headStone)" stroke="%s" stroke-width="2.4"/>' % o
    s += '<path d="M-27 -20 L27 -20 L25 8 Q22 28 0 33 Q-22 28 -25 8Z" fill="url(#headStone)" stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>' % o
    s += '<path d="M-31 -18 L-28 -42 Q0 -52 28 -42 L31 -18 Q0 -24 -31 -18Z" fill="url(#headDress)" stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>' % o
    s += '<path d="M-29 -30 Q0 -37 29 -30" fill="none" stroke="#3e4054" stroke-width="1.8"/>'
    s += '<path d="M-24 -28 l5 -6 l5 6 l5 -6 l5 6 l5 -6 l5 6 l5 -6 l5 6 l5 -6 l4 5" fill="none" stroke="#3e4054" stroke-width="1.4"/>'
    s += '<circle cx="0" cy="-40" r="4" fill="#8a8ea4" stroke="#3e4054" stroke-width="1.4"/>'
    s += '<path d="M-21 -8 Q-11 -13 -3 -8 M3 -8 Q11 -13 21 -8" fill="none" stroke="#2e3044" stroke-width="2.2" stroke-linecap="round"/>'
    # empty eye hollows (the eyes are their own object)
    s += '<path d="M-19 -2 Q-11 -7 -4 -2 Q-11 2 -19 -2Z M4 -2 Q11 -7 19 -2 Q11 2 4 -2Z" fill="#23253a"/>'
    s += '<path d="M-2 -4 L-6 11 Q0 14 6 11 L2 -4" fill="#8a8ea4" stroke="#2e3044" stroke-width="1.4" stroke-linejoin="round"/>'
    s += '<path d="M-2 -3 L-5.4 10.4" stroke="#f0f4ff" stroke-width="1" stroke-opacity="0.9"/>'
    s += '<path d="M-10 19 Q0 23 10 19 Q0 26 -10 19Z" fill="#2e3044"/>'
    s += '<path d="M-25 -18 L-23 8 Q-20 24 -6 30" fill="none" stroke="#f0f4ff" stroke-width="1.6" stroke-opacity="0.65"/>'
    s += '<path d="M-29 -20 L-26 -41 Q-10 -47 4 -47" fill="none" stroke="#f0f4ff" stroke-width="1.6" stroke-opacity="0.7"/>'
    s += '<path d="M14 -20 l-3 9 l5 7 l-2 8" fill="none" stroke="#2e3044" stroke-width="1.2"/>'
    s += '<path d="%s" fill="#3a6a56" fill-opacity="0.9"/>' % (blob(rng, 8, -46, 12, 3, 7, 0.3) + blob(rng, 26, -26, 4, 6, 6, 0.3))
    s += '</g>'
    return s


def eyes():
    """The statue's eyes: pale moonstones that light up once the head is back."""
    s = '<g id="s11_Eyes" data-class="S11_EYES" transform="translate(%s %s) scale(%s)">' % (HEAD[0], HEAD[1], HEAD_K)
    s += '<ellipse cx="-11" cy="-2" rx="14" ry="10" fill="url(#eyeGlow)"/><ellipse cx="11" cy="-2" rx="14" ry="10" fill="url(#eyeGlow)"/>'
    s += '<path d="M-18 -2 Q-11 -6.5 -5 -2 Q-11 1.5 -18 -2Z M5 -2 Q11 -6.5 18 -2 Q11 1.5 5 -2Z" fill="#bfe8ff" stroke="#1b2440" stroke-width="1"/>'
    s += '<circle cx="-11" cy="-2.2" r="2.2" fill="#1b2440"/><circle cx="11" cy="-2.2" r="2.2" fill="#1b2440"/>'
    s += '<circle cx="-12" cy="-3.2" r="0.9" fill="#ffffff"/><circle cx="10" cy="-3.2" r="0.9" fill="#ffffff"/>'
    s += '</g>'
    return s


doc.add(stone_head())
doc.add(eyes())

# ================================================================== the boat (rests at x 0, glides in from x -250)
def boat():
    s = '<g id="s11_Boat" data-class="S11_BOAT" transform="translate(0 0)">'
    s += '<g transform="translate(128 480)">'
    s += '<ellipse cx="4" cy="4" rx="112" ry="9" fill="#05060c" fill-opacity="0.5"/>'
    s += '<g stroke="#2a1a0e" stroke-width="2.5" stroke-linejoin="round" stroke-linecap="round">'
    # far gunwale and the inside of the hull
    s += '<path d="M-104 -30C-60 -46 40 -50 100 -44L96 -26C40 -20 -50 -18 -104 -30Z" fill="url(#hullIn)"/>'
    for x in (-60, -10, 44):
        s += '<path d="M%s -22L%s -44" stroke-opacity="0.6" stroke-width="1.6"/>' % (x, x + 4)
    for (x0, x1) in ((-40, -34), (30, 36)):
        s += '<path d="M%s -21L%s -45L%s -45L%s -21Z" fill="url(#seat)" stroke-width="1.8"/>' % (x0 - 6, x1 - 6, x1 + 6, x0 + 6)
    # an oar resting across the boat, blade in the water at the far side
    s += '<path d="M-70 -12L40 -58" stroke-width="6"/><path d="M-70 -12L40 -58" stroke="#b98a52" stroke-width="2.6"/>'
    s += '<path d="M34 -60L64 -72L68 -64L40 -52Z" fill="#b98a52" stroke-width="1.8"/>'
    # near side of the hull down to the water
    s += '<path d="M-104 -30C-50 -18 40 -20 96 -26L100 -44L104 -46C108 -30 100 -10 84 -2C30 4 -40 4 -80 0C-94 -8 -102 -18 -104 -30Z" fill="url(#hull)"/>'
    s += '<path d="M-96 -18C-40 -10 40 -12 96 -18M-84 -6C-30 0 40 -2 90 -8" fill="none" stroke="#3a2410" stroke-width="1.5"/>'
    s += '<path d="M-104 -30C-50 -18 40 -20 96 -26" fill="none" stroke="#e0b070" stroke-opacity="0.85" stroke-width="2"/>'
    s += '<path d="M-104 -30C-60 -46 40 -50 100 -44" fill="none" stroke="#c89a60" stroke-opacity="0.7" stroke-width="1.6"/>'
    # the bow post with a lantern on a crook
    s += '<path d="M100 -44L110 -52" stroke-width="3"/>'
    s += '<path d="M86 -36C84 -70 90 -86 104 -88C114 -88 116 -80 112 -76" fill="none" stroke-width="5"/>'
    s += '<path d="M86 -36C84 -70 90 -86 104 -88C114 -88 116 -80 112 -76" fill="none" stroke="#8a6a44" stroke-width="2.2"/>'
    s += '</g>'
    s += '<circle cx="112" cy="-60" r="20" fill="url(#lanternGlow)"/>'
    s += ('<g stroke="#2a1a0e" stroke-width="1.8" stroke-linejoin="round"><path d="M112 -76V-72"/>'
          '<path d="M105 -72H119L117 -68H107Z" fill="url(#bronze)"/>'
          '<path d="M106 -68H118V-54H106Z" fill="#ffd98a"/><path d="M109 -66H115V-56H109Z" fill="#fff6d8" stroke="none"/>'
          '<path d="M104 -54H120L118 -50H106Z" fill="url(#bronze)"/></g>')
    # water lapping at the hull
    s += '<path d="M-84 2q8 -3 16 0t16 0 16 0 16 0 16 0 16 0 16 0 16 0 16 0 16 0" fill="none" stroke="#e4ecfa" stroke-opacity="0.5" stroke-width="1.5" stroke-linecap="round"/>'
    s += '<path d="M-100 8q6 -3 12 0M96 6q6 -3 12 0" fill="none" stroke="#e4ecfa" stroke-opacity="0.4" stroke-width="1.3" stroke-linecap="round"/>'
    s += '</g>'
    s += '</g>'
    return s


doc.rg("lanternGlow", 0.5, 0.5, 0.5, [(0, "#ffd98a", 0.8), (0.45, "#f2b441", 0.25), (1, "#f2b441", 0)], units="bbox")
doc.add(boat())

# ================================================================== foreground, light and vignette (no taps)
fg = '<g pointer-events="none">'
# moonlight falling from the upper left
fg += '<path d="M60 0L200 0L520 540H300Z M230 0L290 0L660 540H590Z" fill="url(#shaft)"/>'
# lily pads and a flower on the near water
for (x, y, r) in ((330, 500, 16), (372, 512, 11), (520, 494, 13), (610, 520, 18), (454, 526, 10)):
    fg += '<path d="M%s %sA%s %s 0 1 1 %s %sL%s %sZ" fill="#1f4a44" stroke="#0a141a" stroke-width="1.6"/>' % (
        f(x), f(y), r, r * 0.4, f(x + 4), f(y - 1), f(x), f(y - r * 0.1))
    fg += '<path d="M%s %sa%s %s 0 0 1 %s 0" fill="none" stroke="#8aa0c8" stroke-opacity="0.4" stroke-width="1.2"/>' % (
        f(x - r * 0.8), f(y - 2), r, r * 0.3, f(r * 1.2))
fg += '<g transform="translate(612 512)" stroke="#5a2a4a" stroke-width="1">%s</g>' % "".join(
    '<path d="M0 0C-3 -6 -2 -12 0 -14C2 -12 3 -6 0 0Z" fill="#f0d8e8" transform="rotate(%s)"/>' % a for a in (-50, -25, 0, 25, 50))
# a mossy rock at the left edge: the boat glides in from behind it instead of out of the frame
doc.lg("edgeRock", 0, 0, 1, 1, [(0, "#5a6078"), (0.45, "#2e3246"), (1, "#0c0e18")], units="bbox")
EDGE_ROCK = [(-14, 372), (10, 362), (34, 366), (54, 382), (66, 410), (64, 446), (74, 478), (70, 506), (48, 520), (-14, 522)]
fg += '<path d="%s" fill="url(#edgeRock)" stroke="#0a0c14" stroke-width="2.5"/>' % svgkit.smooth_closed(EDGE_ROCK, 0.6)
fg += '<path d="%s" fill="none" stroke="#dfe8ff" stroke-opacity="0.45" stroke-width="1.8"/>' % svgkit.smooth_open(EDGE_ROCK[:5], 0.6)
fg += '<path d="M4 372C18 366 30 368 40 374L36 382C26 378 14 378 4 382Z" fill="#2f5a4a" fill-opacity="0.85"/>'
fg += '<path d="M14 420C28 416 40 424 50 420M8 460C22 454 40 462 56 458" fill="none" stroke="#0a0c14" stroke-opacity="0.6" stroke-width="1.8"/>'
fg += '<path d="M-4 524q10 -4 20 0t20 0 20 0 20 0" fill="none" stroke="#e4ecfa" stroke-opacity="0.4" stroke-width="1.4" stroke-linecap="round"/>'
# reeds and dark leaves at the lower corners
reeds = ""
for _ in range(22):
    x = rng.uniform(0, 60) if rng.random() < 0.55 else rng.uniform(716, 800)
    h = rng.uniform(60, 140)
    reeds += '<path d="M%s 540q%s -%s %s -%s"/>' % (f(x), f(rng.uniform(-10, 10)), f(h / 2), f(rng.uniform(-20, 20)), f(h))
fg += '<g fill="none" stroke="#0a141a" stroke-width="3" stroke-linecap="round">%s</g>' % reeds
fg += "".join('<ellipse cx="%s" cy="%s" rx="2.6" ry="7" fill="#2a1a0e" transform="rotate(%s %s %s)"/>' % (
    f(x), f(y), f(a), f(x), f(y)) for (x, y, a) in ((24, 420, -8), (46, 436, 6), (748, 418, 10), (776, 430, -6)))
for (x, y, l, w, a) in ((0, 540, 130, 30, -40), (10, 540, 100, 24, -72), (800, 540, 150, 34, -130), (770, 540, 110, 26, -100),
                        (800, 500, 90, 22, -160)):
    fg += leaf(x, y, l, w, a, "url(#leaf)", "#0a0c14", 2.2, "#0a0c14", 0.6)
# fireflies
for (x, y) in ((180, 330), (240, 300), (420, 420), (700, 330), (640, 300), (90, 360)):
    fg += '<circle cx="%s" cy="%s" r="6" fill="#e8f8a8" fill-opacity="0.18"/><circle cx="%s" cy="%s" r="1.6" fill="#f4ffc8"/>' % (x, y, x, y)
fg += '<rect x="0" y="0" width="800" height="540" fill="url(#vign)"/>'
fg += '</g>'
doc.add(fg)

bar_strip(doc)

# ================================================================== tap areas
doc.add(hotspot_rect("hs_s11_Head", HEAD[0] - 30, HEAD[1] - 44, 60, 74))
doc.add(hotspot_rect("hs_s11_Door", DOOR[0] - 60, DOOR[1] - 166, 120, 166))
svgkit.untappable_drawing(doc)
print("wrote", doc.render("assets/art/screens/scene11.svg"))
