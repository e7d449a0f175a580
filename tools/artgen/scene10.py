"""scene10: the gate to the jungle lake, with a lamp on a post (backdrop)."""
import random
from paint_s06_s12 import *

rng = random.Random(10)
doc = Doc("scene10: gate to the jungle lake. Backdrop painting; the gate grille and the lamp are marked "
          "with comments so they can become the placed objects. Lake water visible: y 236..338 over the "
          "wall, and inside the gate arch down to y 398.")

doc.lg("sky", 0, 0, 0, 240, [(0, "#5e9c97"), (0.55, "#b9d3b0"), (1, "#f4dfa8")])
doc.rg("sun", 120, 90, 260, [(0, "#fff6d8", 0.95), (0.25, "#ffe7a8", 0.55), (1, "#ffd98a", 0)])
doc.lg("mtnFar", 0, 120, 0, 240, [(0, "#7fa89a"), (1, "#9cbca6")])
doc.lg("mtnMid", 0, 150, 0, 240, [(0, "#4f8a7a"), (1, "#6f9e88")])
doc.lg("shore", 0, 190, 0, 240, [(0, "#1f6b55"), (1, "#0f3b3a")])
doc.lg("lake", 0, 236, 0, 400, [(0, "#a9cdb8"), (0.25, "#5e9c97"), (1, "#1f5a5a")])
doc.lg("wallTop", 0, 0, 0, 1, [(0, "#c9b38a"), (1, "#8c7a5b")], units="bbox")
for gid, a, b in (("wA", "#a08c68", "#5a4d3c"), ("wB", "#8c7a5b", "#4a4238"), ("wC", "#b29c74", "#6b5c45")):
    doc.lg(gid, 0, 0, 1, 1, [(0, a), (1, b)], units="bbox")
doc.lg("pillarL", 0, 0, 1, 0, [(0, "#d8c49a"), (0.5, "#a08c68"), (1, "#5a4d3c")], units="bbox")
doc.lg("ground", 0, 410, 0, 540, [(0, "#6b5a3a"), (1, "#3a2c1c")])
doc.lg("grass", 0, 0, 0, 1, [(0, "#7fb069"), (1, "#1f6b55")], units="bbox")
doc.lg("leafA", 0, 0, 1, 1, [(0, "#7fb069"), (1, "#1f6b55")], units="bbox")
doc.lg("leafB", 0, 0, 1, 1, [(0, "#2f8a68"), (1, "#0f3b3a")], units="bbox")
doc.lg("trunk", 0, 0, 1, 0, [(0, "#8a6a44"), (0.4, "#5b4330"), (1, "#2a1a0e")], units="bbox")
doc.lg("iron", 0, 0, 1, 1, [(0, "#7a736a"), (1, "#2a2420")], units="bbox")
doc.lg("bronze", 0, 0, 1, 1, [(0, "#ffd98a"), (0.45, "#c08a3a"), (1, "#6b4420")], units="bbox")
doc.lg("glass", 0, 0, 1, 1, [(0, "#fff3c4"), (1, "#f2b441")], units="bbox")
doc.lg("sunWash", 0, 0, 800, 540, [(0, "#ffe7a8", 0.22), (0.5, "#ffe7a8", 0.0)])
doc.lg("shadeBottom", 0, 430, 0, 540, [(0, "#0f1a10", 0), (1, "#0f1a10", 0.45)])

# ---------- sky and far plane
doc.add('<rect x="0" y="0" width="800" height="260" fill="url(#sky)"/>')
doc.add('<rect x="0" y="0" width="800" height="260" fill="url(#sun)"/>')
clouds = ""
for (cx, cy, rx, ry) in ((250, 60, 90, 14), (330, 48, 60, 10), (600, 80, 110, 13), (700, 66, 50, 9), (470, 30, 70, 8)):
    clouds += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff6e0" fill-opacity="0.5"/>' % (cx, cy, rx, ry)
doc.add(clouds)
doc.add('<path d="M0 196L60 160 120 176 190 130 260 168 330 150 410 112 480 150 560 128 640 160 720 138 800 170V240H0Z" fill="url(#mtnFar)"/>')
doc.add('<path d="M0 214C60 190 110 200 170 182S280 196 340 186 470 170 540 192 660 176 720 190 780 186 800 190V240H0Z" fill="url(#mtnMid)"/>')
# far shore jungle, tree crowns
crowns = []
x = -10
while x < 820:
    r = rng.uniform(12, 22)
    crowns.append('<circle cx="%s" cy="%s" r="%s"/>' % (f(x), f(rng.uniform(214, 224)), f(r)))
    x += r * 1.3
doc.add('<g fill="url(#shore)">%s<rect x="0" y="220" width="800" height="18"/></g>' % "".join(crowns))
doc.add('<path d="M0 236H800" stroke="#0f3b3a" stroke-width="2"/>')
# the shrine on its island, far right (the way on by boat)
doc.add('<g fill="#2c5650" stroke="#0f3b3a" stroke-width="1.2">'
        '<path d="M648 236V206H652V200L670 186 688 200V206H692V236Z"/>'
        '<path d="M662 236V216A8 8 0 0 1 678 216V236Z" fill="#18403c"/>'
        '<path d="M640 236C650 230 690 230 702 236Z" fill="#1f4f48"/></g>')

# ---------- lake
doc.add('<rect x="0" y="236" width="800" height="170" fill="url(#lake)"/>')
# reflections of the far shore and sunlight path
doc.add('<path d="M0 238H800V250C700 246 600 252 500 248S300 252 200 248 60 252 0 248Z" fill="#0f3b3a" fill-opacity="0.45"/>')
doc.rg("sunPath", 150, 270, 220, [(0, "#fff6d8", 0.55), (1, "#fff6d8", 0)], transform="translate(150 270) scale(1 0.22) translate(-150 -270)")
doc.add('<ellipse cx="150" cy="270" rx="220" ry="48" fill="url(#sunPath)"/>')
lines = "".join('<path d="M%s %sh%s" stroke="#e8f4e0" stroke-opacity="%s" stroke-width="1.5" stroke-linecap="round"/>'
                % (f(rng.uniform(0, 760)), f(y), f(rng.uniform(20, 70)), "%.2f" % rng.uniform(0.15, 0.4))
                for y in [rng.uniform(254, 330) for _ in range(18)])
doc.add(lines)
doc.add('<!-- water surface through the arch ends in a stone landing -->')

# ---------- wall and gateway (middle plane)
# wall, top edge at y 338 (never higher, so the lake ripples stay above it)
doc.add('<rect x="0" y="338" width="800" height="90" fill="#4a4238"/>')
doc.add(blocks(rng, 0, 348, 420, 430, 27, 40, 74, ["url(#wA)", "url(#wB)", "url(#wC)"]))
doc.add(blocks(rng, 560, 348, 800, 430, 27, 40, 74, ["url(#wA)", "url(#wB)", "url(#wC)"]))
doc.add('<path d="M0 338H420V350H0Z M560 338H800V350H560Z" fill="url(#wallTop)" stroke="#1d140c" stroke-width="2.5"/>')
# moss on the wall top
moss = []
for x0 in range(0, 800, 14):
    if 420 < x0 < 560:
        continue
    moss.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (x0 + rng.uniform(0, 8), 350 + rng.uniform(-1, 2), f(rng.uniform(5, 11)), f(rng.uniform(3, 5))))
doc.add('<g fill="#1f6b55" stroke="#0f3b3a" stroke-width="1">%s</g>' % "".join(moss))
drips = "".join('<path d="M%s 352q%s %s 0 %s" fill="none" stroke="#27704f" stroke-width="3" stroke-linecap="round"/>'
                % (f(x), f(rng.uniform(-3, 3)), f(rng.uniform(6, 12)), f(rng.uniform(12, 34)))
                for x in [rng.uniform(10, 410) for _ in range(9)] + [rng.uniform(570, 790) for _ in range(7)])
doc.add(drips)

# the landing inside the arch (lake water shows in the arch above it)
doc.add('<path d="M440 398H540L552 430H428Z" fill="url(#wC)" stroke="#1d140c" stroke-width="2.5"/>')
doc.add('<path d="M442 399H538" stroke="#e8d3a8" stroke-opacity="0.6" stroke-width="1.5"/>')
doc.add('<path d="M430 414H550" stroke="#1d140c" stroke-width="1.5"/>')
# arch pillars and head
for (x0, x1) in ((400, 438), (542, 580)):
    doc.add('<rect x="%s" y="170" width="%s" height="262" fill="url(#pillarL)" stroke="#1d140c" stroke-width="2.5"/>' % (x0, x1 - x0))
    for y in range(200, 430, 32):
        doc.add('<path d="M%s %sh%s" stroke="#1d140c" stroke-width="1.6"/>' % (x0, y, x1 - x0))
    doc.add('<rect x="%s" y="160" width="%s" height="14" fill="url(#wallTop)" stroke="#1d140c" stroke-width="2.5"/>' % (x0 - 6, x1 - x0 + 12))
doc.add('<path d="M394 174C394 100 586 100 586 174H560C560 120 420 120 420 174Z" fill="url(#wA)" stroke="#1d140c" stroke-width="2.5"/>')
d = ""
for i in range(1, 8):
    a = math.radians(180 + i * 180 / 8)
    d += "M%s %sL%s %s" % (f(490 + 96 * math.cos(a)), f(174 + 74 * math.sin(a)), f(490 + 70 * math.cos(a)), f(174 + 54 * math.sin(a)))
doc.add('<path d="%s" stroke="#1d140c" stroke-width="1.8"/>' % d)
doc.add('<path d="M398 170C400 106 580 106 582 170" fill="none" stroke="#f2e2b8" stroke-opacity="0.5" stroke-width="2"/>')
# a carved star above the arch
doc.add('<path d="%s" fill="url(#bronze)" stroke="#2a1a0e" stroke-width="2"/>' % star_path(490, 116, 13, 5.5))
# vines on the arch
for (x, y, l) in ((404, 170, 90), (576, 160, 130), (450, 120, 40)):
    p = [(x, y)]
    for k in range(5):
        p.append((p[-1][0] + rng.uniform(-6, 6), p[-1][1] + l / 5))
    doc.add('<path d="%s" fill="none" stroke="#0f3b3a" stroke-width="3" stroke-linecap="round"/>' % smooth_open(p))
    for (px, py) in p[1:]:
        doc.add(leaf(px, py, 14, 5, rng.choice([20, 160, 60, 120]), "url(#leafA)", "#0f3b3a", 1.2))


g = '<g stroke="#1d140c" stroke-linecap="round">'
for x in range(448, 540, 14):
    g += '<path d="M%s 176V398" stroke="#1d140c" stroke-width="6"/><path d="M%s 176V398" stroke="url(#iron)" stroke-width="3.5"/>' % (x, x)
    g += '<path d="M%s 170l-4 8h8Z" fill="#3a332c" stroke-width="1.5"/>' % x
g += '<path d="M436 230H544M436 344H544" stroke-width="7"/><path d="M436 230H544M436 344H544" stroke="#6a625a" stroke-width="4"/>'
g += '<circle cx="490" cy="287" r="30" fill="url(#bronze)" stroke-width="3"/><circle cx="490" cy="287" r="21" fill="#6b4420" stroke-width="2"/>'
for i in range(4):
    a = i * 90 + 45
    g += '<path d="M490 287l0 -17" transform="rotate(%s 490 287)" stroke="#ffd98a" stroke-width="3"/>' % a
g += '<rect x="482" y="279" width="16" height="16" fill="#2a1a0e" stroke="none"/>'
g += '</g>'
gate_art = g

# lamp post (stone), iron arm; the lamp hangs on the arm
doc.add('<path d="M318 432V222H346V432Z" fill="url(#pillarL)" stroke="#1d140c" stroke-width="2.5"/>')
doc.add('<rect x="312" y="212" width="40" height="12" fill="url(#wallTop)" stroke="#1d140c" stroke-width="2.5"/>')
doc.add('<path d="M318 300h28M318 372h28" stroke="#1d140c" stroke-width="1.6"/>')
doc.add('<path d="M332 212V196H378V206" fill="none" stroke="#1d140c" stroke-width="6" stroke-linejoin="round"/>')
doc.add('<path d="M332 212V196H378V206" fill="none" stroke="#5a524a" stroke-width="3" stroke-linejoin="round"/>')

lamp = '<g stroke="#2a1a0e" stroke-width="2" stroke-linejoin="round">'
lamp += '<path d="M378 206V214" stroke-width="2"/>'
lamp += '<path d="M366 222L378 212 390 222Z" fill="url(#bronze)"/>'
lamp += '<rect x="368" y="222" width="20" height="22" rx="3" fill="url(#glass)"/>'
lamp += '<path d="M372 226v14M384 226v14" stroke="#c08a3a" stroke-width="1.5"/>'
lamp += '<path d="M364 244H392L386 252H370Z" fill="url(#bronze)"/>'
lamp += '</g>'
lamp_art = lamp

# ---------- foreground
doc.add('<path d="M0 426C120 418 260 424 400 430S680 420 800 426V540H0Z" fill="url(#ground)"/>')
doc.add('<path d="M340 540C380 500 440 460 490 432L520 432C560 470 600 500 660 540Z" fill="#8c7a5b" fill-opacity="0.55"/>')
stones = ""
for (cx, cy, rx, ry) in ((430, 470, 26, 8), (500, 452, 22, 6), (560, 490, 30, 9), (470, 516, 34, 10), (590, 530, 30, 8)):
    stones += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#wC)" stroke="#2a1a0e" stroke-width="2"/>' % (cx, cy, rx, ry)
doc.add(stones)
# grass tufts
tufts = []
for _ in range(46):
    x = rng.uniform(0, 800)
    y = rng.uniform(432, 536)
    if 380 < x < 620 and y > 450:
        continue
    h = 8 + (y - 430) * 0.18
    tufts.append('<path d="M%s %sl-4 -%s M%s %sl1 -%s M%s %sl5 -%s" />' % (f(x), f(y), f(h), f(x + 2), f(y), f(h * 1.3), f(x + 4), f(y), f(h)))
doc.add('<g stroke="#27704f" stroke-width="2.2" stroke-linecap="round" fill="none">%s</g>' % "".join(tufts))
# trunk on the left edge with vines and leaves
doc.add('<path d="M0 0H58C50 120 56 300 70 430L92 470H0Z" fill="url(#trunk)" stroke="#1d140c" stroke-width="2.5"/>')
doc.add('<path d="M14 40C20 120 18 260 30 400M36 20C40 140 38 300 52 420" fill="none" stroke="#2a1a0e" stroke-opacity="0.5" stroke-width="2"/>')
doc.add('<path d="M56 10C60 120 58 280 72 420" fill="none" stroke="#c9a070" stroke-opacity="0.5" stroke-width="2"/>')
# big leaves framing the corners
for (x, y, l, w, a, fl) in ((10, 540, 150, 40, -40, "url(#leafB)"), (40, 540, 130, 34, -70, "url(#leafA)"), (0, 500, 120, 30, -10, "url(#leafA)"),
                           (800, 540, 160, 40, -140, "url(#leafB)"), (790, 540, 120, 34, -110, "url(#leafA)"), (800, 490, 110, 28, -175, "url(#leafA)"),
                           (700, 540, 90, 24, -100, "url(#leafB)"), (120, 540, 80, 22, -75, "url(#leafB)")):
    doc.add(leaf(x, y, l, w, a, fl, "#0f2a22", 2.2, "#0f3b3a", 0.6))
# hanging vines and a frond from the top
for (x, l) in ((90, 150), (130, 90), (720, 170), (760, 110), (250, 60)):
    p = [(x, -4)]
    for k in range(6):
        p.append((p[-1][0] + rng.uniform(-5, 5), p[-1][1] + l / 6))
    doc.add('<path d="%s" fill="none" stroke="#0f3b3a" stroke-width="3" stroke-linecap="round"/>' % smooth_open(p))
    for (px, py) in p[1::2]:
        doc.add(leaf(px, py, 16, 6, rng.choice([30, 150, 80, 100]), "url(#leafA)", "#0f3b3a", 1.2))
doc.add(frond(820, -10, 190, 150, 9, "url(#leafB)", rng, "#0f2a22", 60, 0.5))
doc.add(frond(-20, -20, 200, 20, 9, "url(#leafA)", rng, "#0f2a22", 64, 0.5))
# light from the upper left, shade at the bottom
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#sunWash)"/>')
doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#shadeBottom)"/>')

bar_strip(doc)
doc.add('<g id="s10_Holder" data-class="BLACK_SCREEN" transform="translate(0 0)"/>')
# pieces above the water that become placed objects later
doc.add('<!-- gate grille (closed) -->')
doc.add(gate_art)
doc.add('<!-- lamp on its post -->')
doc.add(lamp_art)
print(doc.render("assets/art/screens/scene10.svg"))
