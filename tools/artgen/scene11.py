"""scene11: the moonlit shrine on the water (backdrop)."""
import random
from paint_s06_s12 import *

rng = random.Random(11)
doc = Doc("scene11: the moonlit shrine, reached by boat. Backdrop painting; door, headless statue and "
          "shield mounts are painted in; the shields and the door leaves are marked with comments so they "
          "can become the placed objects. Water: y 300..540 left of the island, and in front of it below y 446.")

doc.lg("sky", 0, 0, 0, 310, [(0, "#0e1428"), (0.6, "#1b2440"), (1, "#3d5a80")])
doc.rg("moonHalo", 130, 90, 200, [(0, "#e8eef8", 0.55), (0.3, "#c9d3e8", 0.2), (1, "#c9d3e8", 0)])
doc.rg("moon", 120, 80, 44, [(0, "#fffbe8"), (0.8, "#efe8cc"), (1, "#d8d0b0")], fx=110, fy=70)
doc.lg("farHills", 0, 250, 0, 310, [(0, "#1f3550"), (1, "#15243a")])
doc.lg("jungleFar", 0, 260, 0, 310, [(0, "#123034"), (1, "#0b1e24")])
doc.lg("water", 0, 300, 0, 540, [(0, "#34507a"), (0.3, "#1b2a48"), (1, "#0b1224")])
for gid, a, b in (("nA", "#8a8ea4", "#4a4c60"), ("nB", "#767a92", "#3e4054"), ("nC", "#9a9cb0", "#565a70")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("column", 0, 0, 1, 0, [(0, "#c9d3e8"), (0.35, "#8a8ea4"), (1, "#2e3044")], units="bbox")
doc.lg("roof", 0, 0, 0, 1, [(0, "#a8acc0"), (1, "#4a4c60")], units="bbox")
doc.lg("doorway", 0, 0, 0, 1, [(0, "#05060c"), (1, "#141a2a")], units="bbox")
doc.lg("leaf", 0, 0, 1, 1, [(0, "#4a5a6a"), (0.5, "#2e3444"), (1, "#1a1c28")], units="bbox")
doc.lg("bronze", 0, 0, 1, 1, [(0, "#ffd98a"), (0.45, "#c08a3a"), (1, "#5a3618")], units="bbox")
doc.lg("statue", 0, 0, 1, 0, [(0, "#d8dcea"), (0.45, "#8a8ea4"), (1, "#363850")], units="bbox")
doc.lg("platformFace", 0, 0, 0, 1, [(0, "#5a5c72"), (1, "#23253a")], units="bbox")
doc.lg("platformTop", 0, 0, 0, 1, [(0, "#7e8298"), (1, "#5c5e74")], units="bbox")
doc.lg("palm", 0, 0, 1, 1, [(0, "#1f4a4a"), (1, "#0a1e22")], units="bbox")
flame_defs(doc)

# ---------- sky, moon and stars
doc.add('<rect x="0" y="0" width="800" height="320" fill="url(#sky)"/>')
doc.add('<rect x="0" y="0" width="800" height="320" fill="url(#moonHalo)"/>')
stars = "".join('<circle cx="%s" cy="%s" r="%s" fill="#fff6e0" fill-opacity="%s"/>'
                % (f(rng.uniform(0, 800)), f(rng.uniform(0, 250)), f(rng.uniform(0.6, 1.6)), "%.2f" % rng.uniform(0.4, 0.95))
                for _ in range(70))
doc.add(stars)
doc.add('<circle cx="120" cy="80" r="44" fill="url(#moon)"/>')
doc.add('<g fill="#c8bf9c" fill-opacity="0.55"><circle cx="106" cy="72" r="7"/><circle cx="134" cy="94" r="9"/><circle cx="128" cy="62" r="4"/></g>')
doc.add('<path d="M200 70C240 64 300 66 340 74C300 80 240 80 200 70Z M480 40C520 34 580 36 610 44C570 50 520 50 480 40Z" fill="#8a9ab8" fill-opacity="0.3"/>')

# ---------- far plane: hills and jungle on the far shore
doc.add('<path d="M0 282L80 250 170 268 260 236 360 262 460 240 560 266 660 246 800 270V310H0Z" fill="url(#farHills)"/>')
crowns = []
x = -10
while x < 820:
    r = rng.uniform(10, 18)
    crowns.append('<circle cx="%s" cy="%s" r="%s"/>' % (f(x), f(rng.uniform(290, 298)), f(r)))
    x += r * 1.4
doc.add('<g fill="url(#jungleFar)">%s<rect x="0" y="294" width="800" height="10"/></g>' % "".join(crowns))

# ---------- water
doc.add('<rect x="0" y="302" width="800" height="238" fill="url(#water)"/>')
doc.rg("moonPath", 140, 410, 130, [(0, "#e8eef8", 0.3), (1, "#e8eef8", 0)], transform="translate(140 410) scale(0.46 1) translate(-140 -410)")
doc.add('<ellipse cx="140" cy="410" rx="60" ry="130" fill="url(#moonPath)"/>')
gl = "".join('<path d="M%s %sh%s" stroke="#e8eef8" stroke-opacity="%s" stroke-width="1.6" stroke-linecap="round"/>'
             % (f(140 + rng.uniform(-60, 60) * (y - 290) / 200 - 14), f(y), f(rng.uniform(12, 30)), "%.2f" % rng.uniform(0.2, 0.5))
             for y in [rng.uniform(310, 520) for _ in range(20)])
doc.add(gl)

# ---------- the island: platform, steps, shrine (middle plane)
# reflection of the island in the water
doc.add('<path d="M262 446H800V520C700 510 600 530 500 512S330 500 262 470Z" fill="#05060c" fill-opacity="0.35"/>')
# platform
doc.add('<path d="M262 404H800V446H262Z" fill="url(#platformFace)" stroke="#14101c" stroke-width="2.5"/>')
doc.add('<path d="M250 392H800V406H262Z" fill="url(#platformTop)" stroke="#14101c" stroke-width="2.5"/>')
for x in range(300, 800, 62):
    doc.add('<path d="M%s 406v40" stroke="#14101c" stroke-width="1.6"/>' % x)
doc.add('<path d="M262 420H800" stroke="#14101c" stroke-opacity="0.6" stroke-width="1.4"/>')
# steps from the water up to the platform, at the left
for i, (y, x0) in enumerate(((446, 200), (430, 216), (414, 232))):
    doc.add('<path d="M%s %sH330V%sH%sZ" fill="url(#nB)" stroke="#14101c" stroke-width="2"/>' % (x0, y, y + 16, x0 - 8))
    doc.add('<path d="M%s %sH328" stroke="#c9d3e8" stroke-opacity="0.5" stroke-width="1.5"/>' % (x0 + 1, y + 1))

# palms on the island, right, against the sky
doc.add('<path d="M770 392C764 300 760 210 752 110" fill="none" stroke="#0a141a" stroke-width="10" stroke-linecap="round"/>')
for a in (200, 235, 270, 300, 170):
    doc.add(frond(752, 110, 100, a, 7, "url(#palm)", rng, "#0a141a", 34, 0.45))

doc.add('<path d="M300 392C296 300 300 220 286 130" fill="none" stroke="#0a141a" stroke-width="8" stroke-linecap="round"/>')
for a in (190, 220, 250, 290, 320, 350):
    doc.add(frond(286, 130, 90, a, 7, "url(#palm)", rng, "#0a141a", 30, 0.45))
# shrine facade
doc.add('<path d="M330 392V170H790V392Z" fill="#3a3c52"/>')
doc.add(blocks(rng, 330, 170, 790, 392, 28, 46, 80, ["url(#nA)", "url(#nB)", "url(#nC)"], stroke="#14101c", hi="#e0e8f8", hi_op=0.25))
# door opening with a carved frame
doc.add('<rect x="500" y="224" width="120" height="168" fill="url(#doorway)" stroke="#14101c" stroke-width="2.5"/>')
doc.add('<path d="M486 392V214H634V392H620V226H500V392Z" fill="url(#nC)" stroke="#14101c" stroke-width="2.5"/>')
doc.add('<path d="M476 214H644V196H476Z" fill="url(#roof)" stroke="#14101c" stroke-width="2.5"/>')
doc.add('<path d="%s" fill="url(#bronze)" stroke="#2a1a0e" stroke-width="2"/>' % star_path(560, 205, 9, 4))
# columns
for cx in (346, 774):
    doc.add('<rect x="%s" y="168" width="30" height="224" fill="url(#column)" stroke="#14101c" stroke-width="2.5"/>' % (cx - 15))
    doc.add('<rect x="%s" y="158" width="40" height="12" fill="url(#roof)" stroke="#14101c" stroke-width="2"/>' % (cx - 20))
    doc.add('<rect x="%s" y="380" width="40" height="12" fill="url(#roof)" stroke="#14101c" stroke-width="2"/>' % (cx - 20))
    doc.add('<path d="M%s 172V378M%s 172V378" stroke="#14101c" stroke-opacity="0.45" stroke-width="1.4"/>' % (cx - 5, cx + 5))
# entablature and stepped roof
doc.add('<path d="M316 160H804V140H316Z" fill="url(#roof)" stroke="#14101c" stroke-width="2.5"/>')
doc.add('<path d="M316 142H804" stroke="#e0e8f8" stroke-opacity="0.5" stroke-width="1.5"/>')
doc.add('<path d="M340 140L380 110H740L780 140Z" fill="url(#nB)" stroke="#14101c" stroke-width="2.5"/>')
doc.add('<path d="M400 110L430 86H690L720 110Z" fill="url(#nA)" stroke="#14101c" stroke-width="2.5"/>')
doc.add('<path d="M470 86L500 64H620L650 86Z" fill="url(#nC)" stroke="#14101c" stroke-width="2.5"/>')
doc.add('<path d="M380 112H740M430 88H690M500 66H620" stroke="#e0e8f8" stroke-opacity="0.45" stroke-width="1.5"/>')
# carved frieze of moons on the entablature
fz = ""
for i, x in enumerate(range(340, 800, 40)):
    fz += '<path d="M%s 146a6 6 0 1 0 0 10a4.5 4.5 0 1 1 0 -10Z" fill="#c9d3e8" fill-opacity="0.55"/>' % (x + 8)
doc.add(fz)

# shield mounts: four bronze-rimmed round plates (the shields hang on them)
for (cx, cy) in ((398, 246), (454, 246), (666, 246), (722, 246)):
    doc.add('<circle cx="%s" cy="%s" r="27" fill="#14101c" fill-opacity="0.6"/>' % (cx + 3, cy + 3))
    doc.add('<circle cx="%s" cy="%s" r="26" fill="url(#nC)" stroke="#14101c" stroke-width="2.5"/>' % (cx, cy))
    doc.add('<path d="M%s %sl0 -30" stroke="#14101c" stroke-width="2"/>' % (cx, cy - 26))

doc.add('<!-- the four shields (frame 1: ruby with a pale bar) -->')
sh = ""
for i, (cx, cy) in enumerate(((398, 246), (454, 246), (666, 246), (722, 246))):
    sh += '<g stroke="#2a1a0e" stroke-width="2.5">'
    sh += '<path d="M%s %sH%sV%sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" fill="#c0392b"/>' % (
        cx - 19, cy - 21, cx + 19, cy - 2, cx + 19, cy + 12, cx + 7, cy + 21, cx, cy + 26, cx - 7, cy + 21, cx - 19, cy + 12, cx - 19, cy - 2)
    sh += '<path d="M%s %sh8v38h-8Z" fill="#f2d8c8" stroke-width="1.5"/>' % (cx - 4, cy - 16)
    sh += '<path d="M%s %sH%s" stroke="#ff9a80" stroke-opacity="0.6" stroke-width="2"/>' % (cx - 16, cy - 18, cx + 16)
    sh += '</g>'
doc.add(sh)

# headless statue on its pedestal, in front of the left columns
doc.add('<path d="M262 392V356H340V392Z" fill="url(#nA)" stroke="#14101c" stroke-width="2.5"/>')
doc.add('<path d="M256 360H346V348H256Z" fill="url(#roof)" stroke="#14101c" stroke-width="2.5"/>')
st = '<g stroke="#14101c" stroke-width="2.5" stroke-linejoin="round">'
st += '<path d="M278 348L286 272C280 252 274 234 276 220C278 210 290 206 302 204H318C330 206 342 210 344 220C346 234 340 252 334 272L342 348Z" fill="url(#statue)"/>'
st += '<path d="M278 220C270 236 272 256 286 262M342 220C350 236 348 256 334 262" fill="none" stroke-width="2"/>'
st += '<path d="M284 250C296 244 324 244 336 250L334 266C322 260 298 260 286 266Z" fill="url(#statue)"/>'
st += '<path d="M294 268L290 346M310 266V346M326 268L330 346" fill="none" stroke-opacity="0.45" stroke-width="1.6"/>'
st += '<path d="M292 214C300 222 320 222 328 214" fill="none" stroke-width="1.8"/>'
st += '<path d="M302 206V196L306 192 309 196 313 191 318 196V206Z" fill="url(#statue)"/>'
st += '<path d="M279 222C280 214 290 208 300 207" fill="none" stroke="#f0f4ff" stroke-opacity="0.7" stroke-width="1.6"/>'
st += '</g>'
doc.add(st)

# braziers on the platform either side of the door (cold blue fire of the shrine)
for bx in (470, 650):
    doc.add('<path d="M%s 392l4 -26h20l4 26Z" fill="url(#bronze)" stroke="#2a1a0e" stroke-width="2"/>' % (bx - 14))
    doc.add('<path d="M%s 366h32l-4 -6h-24Z" fill="url(#bronze)" stroke="#2a1a0e" stroke-width="2"/>' % (bx - 16))
    doc.add(glow(doc, "blueGlow%d" % bx, bx, 340, 70, "#9fd3f0", 0.5))
    doc.add('<g transform="translate(%s 361) scale(0.8)"><path d="M0 0C-12 -4 -14 -18 -8 -28C-5 -34 -2 -38 0 -46C3 -37 9 -32 11 -24C14 -14 10 -3 0 0Z" fill="#7fc8f0" stroke="#1b2440" stroke-width="1.5"/>'
            '<path d="M0 -2C-6 -4 -7 -12 -4 -18C-2 -22 0 -26 1 -30C3 -24 6 -20 6 -14C7 -8 5 -3 0 -2Z" fill="#eaf8ff"/></g>' % bx)

# ---------- foreground: dark reeds and leaves at the edges
reeds = ""
for _ in range(24):
    x = rng.uniform(0, 110) if rng.random() < 0.6 else rng.uniform(700, 800)
    h = rng.uniform(60, 140)
    reeds += '<path d="M%s 540q%s -%s %s -%s" />' % (f(x), f(rng.uniform(-10, 10)), f(h / 2), f(rng.uniform(-20, 20)), f(h))
doc.add('<g fill="none" stroke="#0a141a" stroke-width="3" stroke-linecap="round">%s</g>' % reeds)
for (x, y, l, w, a) in ((0, 540, 150, 34, -50), (20, 540, 120, 28, -80), (800, 540, 150, 34, -130), (760, 540, 110, 26, -100)):
    doc.add(leaf(x, y, l, w, a, "url(#leaf)", "#0a0c14", 2.2, "#0a0c14", 0.6))
doc.rg("vign", 420, 280, 560, [(0, "#05060c", 0), (0.55, "#05060c", 0.1), (1, "#05060c", 0.7)])
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#vign)"/>')

bar_strip(doc)
doc.add('<g id="s11_Holder" data-class="BLACK_SCREEN" transform="translate(0 0)"/>')
print(doc.render("assets/art/screens/scene11.svg"))
