"""scene09: the boat cave, a chained boat by dark water (backdrop)."""
import random
from paint_s06_s12 import *

rng = random.Random(9)
doc = Doc("scene09: the boat cave. Backdrop painting. The water runs from the tunnel mouth (upper left) "
          "to the bottom left; the quay with the chart machine is on the right. The moored boat and its "
          "chain are painted after s09_Holder, marked with comments, so they can become the placed objects.")

WATER = [(0, 296), (70, 268), (290, 266), (372, 312), (452, 372), (486, 404), (456, 470), (430, 540), (0, 540)]

doc.lg("rockFar", 0, 0, 0, 1, [(0, "#2e2a2c"), (1, "#1b1716")], units="bbox")
doc.lg("rockMid", 0, 0, 1, 1, [(0, "#5a4f45"), (0.5, "#3a322c"), (1, "#1d1714")], units="bbox")
doc.lg("rockNear", 0, 0, 1, 1, [(0, "#4a4038"), (1, "#140e0b")], units="bbox")
doc.lg("rockLit", 0, 0, 1, 1, [(0, "#a08c68"), (0.5, "#5a4d3c"), (1, "#2a2118")], units="bbox")
doc.rg("tunnelLight", 170, 230, 130, [(0, "#9fd3d0"), (0.4, "#3d7f84"), (1, "#15282e")])
doc.lg("water", 0, 260, 0, 540, [(0, "#2c5a64"), (0.35, "#17323c"), (1, "#0a141a")])
doc.lg("quay", 0, 0, 0, 1, [(0, "#8c7a5b"), (1, "#4a4238")], units="bbox")
for gid, a, b in (("qA", "#a08c68", "#5a4d3c"), ("qB", "#8c7a5b", "#4a4238"), ("qC", "#b29c74", "#62543f")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("brass", 0, 0, 1, 1, [(0, "#ffd98a"), (0.45, "#c08a3a"), (1, "#5a3618")], units="bbox")
doc.lg("brassV", 0, 0, 1, 0, [(0, "#ffd98a"), (0.35, "#c08a3a"), (1, "#4a2c12")], units="bbox")
doc.lg("wood", 0, 0, 0, 1, [(0, "#a0703e"), (0.5, "#6b4420"), (1, "#3a2410")], units="bbox")
doc.lg("woodIn", 0, 0, 0, 1, [(0, "#3a2410"), (1, "#5b3a1e")], units="bbox")
doc.lg("iron", 0, 0, 1, 1, [(0, "#7a736a"), (1, "#231e1a")], units="bbox")
doc.lg("stal", 0, 0, 1, 0, [(0, "#6e5f48"), (0.4, "#3a322c"), (1, "#140e0b")], units="bbox")
flame_defs(doc)

# ---------- far plane: cave vault and the tunnel mouth
doc.add('<rect x="0" y="0" width="800" height="540" fill="#120d0b"/>')
doc.add('<path d="M0 0H800V300H0Z" fill="url(#rockFar)"/>')
doc.add('<path d="M64 272C60 210 100 160 170 156S284 200 290 270Z" fill="url(#tunnelLight)" stroke="#0b0706" stroke-width="3"/>')
doc.add('<path d="M92 272C100 226 130 204 172 204S250 230 256 272Z" fill="#bfe4de" fill-opacity="0.35"/>')
# far rock ribs around the tunnel
doc.add('<path d="M0 0H800V120C700 150 640 110 560 140S420 120 360 170 300 150 292 272H290C284 200 240 150 170 150S66 200 60 276L0 290Z" fill="url(#rockMid)" stroke="#0b0706" stroke-width="2.5"/>')
# strata lines
st = ""
for y0 in (40, 80, 118):
    p = [(0, y0)]
    for x in range(80, 820, 80):
        p.append((x, y0 + rng.uniform(-10, 10)))
    st += '<path d="%s" fill="none" stroke="#0b0706" stroke-opacity="0.5" stroke-width="2"/>' % smooth_open(p)
doc.add(st)

# ---------- water
doc.add('<path d="M%sZ" fill="url(#water)"/>' % " L".join("%s %s" % p for p in WATER))
# light of the tunnel mirrored on the water
doc.rg("tunnelRefl", 178, 290, 130, [(0, "#9fd3d0", 0.5), (1, "#9fd3d0", 0)], transform="translate(178 290) scale(1 0.45) translate(-178 -290)")
doc.add('<ellipse cx="178" cy="290" rx="130" ry="58" fill="url(#tunnelRefl)"/>')
refl = "".join('<path d="M%s %sh%s" stroke="#9fd3d0" stroke-opacity="%s" stroke-width="1.5" stroke-linecap="round"/>'
                % (f(rng.uniform(20, 300)), f(y), f(rng.uniform(16, 50)), "%.2f" % rng.uniform(0.12, 0.3))
                for y in [rng.uniform(290, 520) for _ in range(14)])
doc.add(refl)
doc.add('<path d="M72 270C60 280 40 286 0 298V312C60 296 90 288 100 276Z" fill="#0b0706" fill-opacity="0.6"/>')

# ---------- left rock wall rising out of the water, stalagmites
doc.add('<path d="M0 110C40 130 54 200 46 260L30 300 0 306Z" fill="url(#rockNear)" stroke="#0b0706" stroke-width="2.5"/>')

# ---------- quay (middle plane, right)
doc.lg("wallR", 340, 0, 800, 0, [(0, "#5a4f45"), (0.5, "#3e352d"), (1, "#221c18")])
doc.add('<path d="M344 0H800V540H430L456 470 486 404 452 372 372 312C380 260 350 220 362 170S330 90 350 40Z" fill="url(#wallR)" stroke="#0b0706" stroke-width="2.5"/>')
doc.add('<path d="M352 44C336 96 372 130 366 172S384 262 376 306" fill="none" stroke="#a08c68" stroke-opacity="0.35" stroke-width="2"/>')
doc.add(cracks(rng, 380, 80, 500, 330, 7, "#0b0706", 0.6))
# masonry of the quay wall, built into the rock
doc.add(blocks(rng, 500, 176, 800, 404, 38, 50, 90, ["url(#qA)", "url(#qB)", "url(#qC)"], gap=3))
doc.add('<path d="M500 176C520 200 498 260 512 300S496 380 506 404H500V176Z" fill="url(#wallR)"/>')
doc.add('<path d="M500 160C560 168 700 150 800 166V182C700 166 560 184 500 176Z" fill="#2a2420" stroke="#0b0706" stroke-width="2"/>')
# quay floor of cut stone
doc.add('<path d="M486 404H800V540H430L456 470Z" fill="url(#quay)" stroke="#1d140c" stroke-width="2.5"/>')
rows = [404, 428, 460, 500, 540]
qq = []
for i in range(len(rows) - 1):
    ya, yb = rows[i], rows[i + 1]
    def edge(y):
        return 486 - (y - 404) * (56 / 136.0)
    x = edge(ya) + (30 if i % 2 else 0)
    while x < 800:
        w = 70 + i * 16
        xa, xb = max(x, edge(ya)), min(x + w, 800)
        xc, xd = min(x + w - (yb - ya) * 0.4, 800), max(x - (yb - ya) * 0.4, edge(yb))
        qq.append('<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="url(#%s)"/>' % (f(xa + 1.5), ya + 1.5, f(xb - 1.5), ya + 1.5, f(xc - 1.5), yb - 1.5, f(xd + 1.5), yb - 1.5, rng.choice(["qA", "qB", "qC"])))
        x += w
doc.add('<g stroke="#1d140c" stroke-width="1.8">%s</g>' % "".join(qq))
doc.add('<path d="M486 405L456 470 430 540" fill="none" stroke="#e8d3a8" stroke-opacity="0.45" stroke-width="2"/>')
# steps down into the water

# back wall of the quay: a carved arch niche holding the chart machine
doc.add('<path d="M580 404V190C580 140 740 140 740 190V404Z" fill="#1d1714" stroke="#1d140c" stroke-width="3"/>')
doc.add('<path d="M566 404V186C566 126 754 126 754 186V404H740V190C740 146 580 146 580 190V404Z" fill="url(#qC)" stroke="#1d140c" stroke-width="2.5"/>')
for y in (220, 270, 320, 370):
    doc.add('<path d="M566 %sh14M740 %sh14" stroke="#1d140c" stroke-width="1.6"/>' % (y, y))

# chart machine: brass cabinet with a round face (its buttons come later)
m = '<g stroke="#2a1a0e" stroke-width="2.5" stroke-linejoin="round">'
m += '<path d="M600 404V256C600 238 720 238 720 256V404Z" fill="url(#brassV)"/>'
m += '<circle cx="660" cy="296" r="40" fill="#3a2410"/><circle cx="660" cy="296" r="34" fill="url(#brass)"/>'
m += '<circle cx="660" cy="296" r="22" fill="#6b4420"/>'
m += '<path d="M660 296l14 -14" stroke="#ffd98a" stroke-width="3" stroke-linecap="round"/>'
m += '<rect x="620" y="348" width="80" height="12" rx="2" fill="#1d140c"/>'
m += '<path d="M612 390H708" stroke="#5a3618" stroke-width="2"/>'
m += '<path d="M596 404H724V412H596Z" fill="#5a3618"/>'
m += '<path d="M604 246C630 240 690 240 716 246" fill="none" stroke="#fff1c8" stroke-opacity="0.6" stroke-width="2"/>'
m += '</g>'
doc.add(m)
# pipes from the machine into the rock
doc.add('<path d="M720 270H770V150" fill="none" stroke="#2a1a0e" stroke-width="11" stroke-linejoin="round"/>')
doc.add('<path d="M720 270H770V150" fill="none" stroke="url(#brassV)" stroke-width="7" stroke-linejoin="round"/>')

# mooring post at the quay edge (the chain and lock belong to the boat)
doc.add('<path d="M470 410V352C470 340 500 340 500 352V410Z" fill="url(#wood)" stroke="#2a1a0e" stroke-width="2.5"/>')
doc.add('<ellipse cx="485" cy="350" rx="17" ry="6" fill="#8a5a2e" stroke="#2a1a0e" stroke-width="2"/>')
doc.add('<path d="M468 372h34" stroke="url(#iron)" stroke-width="6"/>')

# wall torch lighting the quay
doc.add('<path d="M530 222l12 40h-8l-12 -40Z" fill="url(#wood)" stroke="#2a1a0e" stroke-width="2"/>')
doc.add('<path d="M522 226l10 -8 12 4 -2 8Z" fill="url(#iron)" stroke="#2a1a0e" stroke-width="2"/>')
doc.add(glow(doc, "torchGlow", 532, 206, 250, "#f2b441", 0.45))
doc.add(flame(532, 222, 0.9))

# ---------- foreground rock frame and stalactites
doc.add('<path d="M0 0H800V40C760 60 730 40 700 70S640 60 600 50 520 70 470 46 380 60 330 40 230 62 180 44 90 60 40 40 0 60Z" fill="url(#rockNear)" stroke="#0b0706" stroke-width="2.5"/>')
sd = ""
for (x, w, l) in ((60, 18, 70), (120, 12, 44), (236, 20, 86), (300, 10, 40), (410, 16, 62), (512, 22, 96), (640, 14, 58), (690, 20, 80), (770, 16, 60)):
    sd += '<path d="M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" fill="url(#stal)" stroke="#0b0706" stroke-width="2"/>' % (
        x - w, 36, x - w * 0.4, 36 + l * 0.5, x - 2, 36 + l * 0.9, x, 36 + l, x + 2, 36 + l * 0.9, x + w * 0.4, 36 + l * 0.5, x + w, 36)
    sd += '<path d="M%s %sC%s %s %s %s %s %s" fill="none" stroke="#a08c68" stroke-opacity="0.35" stroke-width="1.5"/>' % (
        x - w + 3, 40, x - w * 0.4, 40 + l * 0.45, x - 3, 36 + l * 0.8, x - 1, 36 + l * 0.95)
doc.add(sd)
# foreground rocks at the bottom left, out of the water
doc.add('<path d="M0 470C30 450 70 456 96 480S120 540 120 540H0Z" fill="url(#rockNear)" stroke="#0b0706" stroke-width="2.5"/>')
doc.add('<path d="M6 468C30 454 64 458 86 476" fill="none" stroke="#8c7a5b" stroke-opacity="0.4" stroke-width="2"/>')
# darkness at the edges
doc.rg("vign", 420, 300, 560, [(0, "#050302", 0), (0.5, "#050302", 0.15), (1, "#050302", 0.8)])
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#vign)"/>')

bar_strip(doc)
doc.add('<g id="s09_Holder" data-class="BLACK_SCREEN" transform="translate(0 0)"/>')

# ---------- above the water: the moored boat, chained to the post
doc.add('<!-- moored boat with its chain and padlock -->')
b = '<g stroke="#2a1a0e" stroke-width="2.5" stroke-linejoin="round">'
b += '<ellipse cx="250" cy="452" rx="170" ry="16" fill="#050302" fill-opacity="0.45" stroke="none"/>'
b += '<path d="M86 408C130 404 330 402 408 404C404 428 380 452 340 456H150C118 452 96 432 86 408Z" fill="url(#wood)"/>'
b += '<path d="M100 410C150 406 320 406 396 408C392 418 384 424 372 428H130C116 424 106 418 100 410Z" fill="url(#woodIn)"/>'
b += '<path d="M112 432C170 438 310 438 378 432M126 446C180 450 300 450 352 446" fill="none" stroke="#3a2410" stroke-width="1.8"/>'
b += '<path d="M180 408v18M290 408v18" stroke="#3a2410" stroke-width="5"/>'
b += '<path d="M86 408C130 404 330 402 408 404" fill="none" stroke="#e0b070" stroke-opacity="0.7" stroke-width="2"/>'
b += '<path d="M84 408l-10 -10 14 2Z" fill="url(#wood)"/>'
b += '</g>'
doc.add(b)
# chain from the stern ring to the post, padlock on the post
links = ""
for i in range(9):
    t = i / 8.0
    x = 404 + (470 - 404) * t
    y = 408 + (372 - 408) * t + 14 * math.sin(math.pi * t)
    links += '<ellipse cx="%s" cy="%s" rx="5" ry="3.2" transform="rotate(%s %s %s)" fill="none"/>' % (f(x), f(y), -30 if i % 2 else 20, f(x), f(y))
doc.add('<g stroke="#1d140c" stroke-width="4">%s</g><g stroke="#8a8278" stroke-width="2">%s</g>' % (links, links))
doc.add('<g stroke="#2a1a0e" stroke-width="2.5"><path d="M478 372a8 8 0 0 1 16 0v6" fill="none" stroke="#8a8278" stroke-width="3.5"/>'
        '<rect x="474" y="376" width="24" height="20" rx="3" fill="url(#brass)"/><circle cx="486" cy="385" r="2.5" fill="#2a1a0e" stroke="none"/>'
        '<path d="M486 386v5" stroke-width="2"/></g>')

print(doc.render("assets/art/screens/scene09.svg"))
