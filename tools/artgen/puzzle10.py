"""Writes assets/art/screens/puzzle10.svg: the control console of the boat cave, with its five
buttons and the indicator light. Run: python3 tools/artgen/puzzle10.py

Buttons p10_B1 .. p10_B5 stand at (200,330) .. (600,330), 100 apart; their designs are sun,
leaf, wave, star and moon (button_designs.py, the same drawings as the map close-up cu_Map).
Frame 1 shows a button up, frame 2 pressed. The light p10_Light (class S07_LIGHT) sits at
(400,170) with the frames "red" (an octagonal lens with a cross) and "green" (a round lens with
a tick), so its two states differ by shape as well as colour."""

import math
import random

from button_designs import DESIGNS, button_frames, emblem_defs
from puzzle_kit import (INK, INK2, Doc, bar_strip, blob, bolt, f, light_shafts, pts, smooth_closed, torch_flame,
                        vignette)


def cave_backdrop(doc, rng, key):
    """The boat cave: dark rock in three planes, stalactites, water glints below."""
    bg = doc.lg(key + "Cave", 0, 0, 0, 540, [(0, "#1b2028"), (0.5, "#2a2a2c"), (1, "#141416")])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % bg)
    glow = doc.rg(key + "CaveGlow", 400, 300, 420, [(0, "#3d5a80", 0.35), (1, "#3d5a80", 0)])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % glow)
    far = []
    for i in range(9):
        far.append(blob(rng, i * 100, rng.uniform(120, 420), rng.uniform(60, 110), rng.uniform(90, 160), 9, 0.25))
    doc.add('<path d="%s" fill="#2e3438" fill-opacity="0.8"/>' % "".join(far))
    # stalactites
    st = []
    for x in range(-10, 820, 36):
        L = rng.uniform(30, 110)
        w = rng.uniform(14, 26)
        st.append("M%d -5L%d %dL%d -5Z" % (x, x + w * 0.55, L, x + w))
    ceil = doc.lg(key + "Ceil", 0, 0, 0, 110, [(0, "#4a4238"), (1, "#2a2622")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % ("".join(st), ceil, INK2))
    doc.add('<path d="M0 0H800V22Q600 40 400 18Q200 40 0 24Z" fill="#3a342c" stroke="%s" stroke-width="2"/>' % INK2)
    # water below
    wat = doc.lg(key + "Water", 0, 440, 0, 540, [(0, "#1f4a55"), (1, "#0b1a22")])
    doc.add('<rect x="0" y="450" width="800" height="90" fill="%s"/>' % wat)
    gl = []
    for _ in range(40):
        x, y = rng.uniform(0, 800), rng.uniform(456, 536)
        gl.append("M%d %dh%d" % (x, y, rng.uniform(8, 30)))
    doc.add('<path d="%s" stroke="#8fc8d8" stroke-opacity="0.35" stroke-width="1.5" stroke-linecap="round"/>' % "".join(gl))
    # side rock masses (middle plane)
    for pts_ in ([(-20, 60), (110, 90), (150, 200), (120, 330), (160, 470), (-20, 520)],
                 [(820, 60), (690, 100), (650, 220), (690, 360), (640, 480), (820, 520)]):
        d = smooth_closed(pts_, 0.8)
        rg_ = doc.lg(key + "Rock%d" % pts_[0][0], 0, 0, 160, 540, [(0, "#5a5048"), (1, "#2a2622")])
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (d, rg_, INK2))
        x0 = pts_[0][0]
        sgn = 1 if x0 < 0 else -1
        strata = []
        for k in range(7):
            y = 100 + k * 60 + rng.uniform(-10, 10)
            xa = (0 if sgn > 0 else 800)
            strata.append("M%d %dq%d %d %d %d" % (xa, y, sgn * 60, rng.uniform(-14, 14), sgn * rng.uniform(90, 130), rng.uniform(-8, 8)))
        doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.7"/>' % ("".join(strata), INK2))
        doc.add('<path d="%s" fill="none" stroke="#8fc8d8" stroke-width="1.5" stroke-opacity="0.15" transform="translate(0 3)"/>' % "".join(strata))




def backdrop(doc, rng):
    cave_backdrop(doc, rng, "p10")
    # pedestal
    ped = doc.lg("p10Ped", 300, 420, 500, 540, [(0, "#8c7a5b"), (1, "#3a342c")])
    doc.add('<path d="M270 540L300 440H500L530 540Z" fill="%s" stroke="%s" stroke-width="3"/>' % (ped, INK))
    # console body: a slanted bronze desk
    doc.add('<path d="M96 468L150 110H650L704 468Z" fill="#000" fill-opacity="0.4" transform="translate(8 8)"/>')
    body = doc.lg("p10Body", 150, 110, 650, 470, [(0, "#c8904a"), (0.45, "#8a5a24"), (1, "#3e2410")])
    doc.add('<path d="M96 468L150 110H650L704 468Z" fill="%s" stroke="%s" stroke-width="3"/>' % (body, INK))
    doc.add('<path d="M100 462L154 114H646" fill="none" stroke="#ffe2a0" stroke-opacity="0.55" stroke-width="2.5"/>')
    front = doc.lg("p10Front", 0, 468, 0, 500, [(0, "#6a4414"), (1, "#2a1a0e")])
    doc.add('<path d="M96 468H704V496H96Z" fill="%s" stroke="%s" stroke-width="3"/>' % (front, INK))
    for x in range(120, 700, 64):
        doc.add(bolt(x, 482, 3.5, "#8a5a24"))
    # inner panel
    inn = doc.lg("p10Inner", 0, 130, 0, 450, [(0, "#5a3a1a"), (1, "#2e1c0c")])
    doc.add('<path d="M132 446L176 134H624L668 446Z" fill="%s" stroke="%s" stroke-width="2"/>' % (inn, INK))
    # engraved route line joining the button wells
    doc.add('<path d="M160 400Q200 420 240 396T340 396T440 396T540 396T640 400" fill="none" stroke="#f2b441" stroke-opacity="0.35" stroke-width="2" stroke-dasharray="6 6"/>')
    # engraved border and corner ornaments on the desk
    doc.add('<path d="M146 436L186 144H614L654 436Z" fill="none" stroke="#f2b441" stroke-opacity="0.3" stroke-width="1.5"/>')
    for cx, cy in [(200, 164), (600, 164), (170, 420), (630, 420)]:
        doc.add('<path d="M%d %dl9 9l-9 9l-9 -9Z" fill="#f2b441" fill-opacity="0.45" stroke="%s" stroke-width="1.5"/>' % (cx, cy - 9, INK))
    # compass rose engraved on each side of the light
    for cx in (260, 540):
        cy = 190
        rose = []
        for k in range(8):
            a = math.radians(k * 45 - 90)
            r = 26 if k % 2 == 0 else 14
            b1, b2 = math.radians(k * 45 - 90 - 12), math.radians(k * 45 - 90 + 12)
            rose.append("M%s %sL%s %sL%s %sZ" % (f(cx + math.cos(b1) * 6.0), f(cy + math.sin(b1) * 6.0), f(cx + math.cos(a) * r),
                                                 f(cy + math.sin(a) * r), f(cx + math.cos(b2) * 6.0), f(cy + math.sin(b2) * 6.0)))
        doc.add('<path d="%s" fill="#f2b441" fill-opacity="0.3" stroke="#1d140c" stroke-opacity="0.6" stroke-width="1.2"/>' % "".join(rose))
        doc.add('<circle cx="%d" cy="%d" r="30" fill="none" stroke="#f2b441" stroke-opacity="0.25" stroke-width="1.5"/>' % (cx, cy))
    rim = doc.lgb("p10Rim", 0, 0, 1, 1, [(0, "#ffe2a0"), (0.5, "#b07a34"), (1, "#4a2c10")])
    doc.add('<circle cx="400" cy="170" r="46" fill="%s" stroke="%s" stroke-width="2.5"/>' % (rim, INK))
    sock = doc.rgb("p10Sock", 0.45, 0.4, 0.6, [(0, "#3a2e24"), (1, "#0d0906")])
    doc.add('<circle cx="400" cy="170" r="36" fill="%s" stroke="%s" stroke-width="2"/>' % (sock, INK2))
    for k in range(12):
        a = math.radians(k * 30)
        doc.add('<circle cx="%s" cy="%s" r="2" fill="#ffe2a0" fill-opacity="0.6"/>' % (f(400 + math.cos(a) * 41), f(170 + math.sin(a) * 41)))
    # five button wells
    well = doc.rgb("p10Well", 0.5, 0.55, 0.55, [(0, "#2a1a0e"), (1, "#0a0604")])
    for x in (200, 300, 400, 500, 600):
        y = 330
        doc.add('<circle cx="%d" cy="%d" r="45" fill="%s" stroke="%s" stroke-width="2.5"/>' % (x, y, rim, INK))
        doc.add('<circle cx="%d" cy="%d" r="37" fill="%s" stroke="%s" stroke-width="2"/>' % (x, y, well, INK2))
        doc.add('<path d="M%d %dA37 37 0 0 0 %d %d" fill="none" stroke="#ffe2a0" stroke-opacity="0.2" stroke-width="2"/>' % (x - 30, y + 22, x + 30, y + 22))
    torch_flame(doc, 60, 250, 1.0, "p10")


def light(doc):
    """The indicator: frame 1 "red", an octagonal ruby lens with a cross; frame 2 "green",
    a round emerald lens with a tick."""
    red = doc.rg("p10Red", -8, -10, 36, [(0, "#ffb0a0"), (0.4, "#e04a34"), (1, "#7a1a10")])
    green = doc.rg("p10Green", -8, -10, 36, [(0, "#d0ffd8"), (0.4, "#3cc870"), (1, "#0b5a2a")])
    halo_r = doc.rg("p10HaloR", 0, 0, 70, [(0, "#ff6040", 0.45), (1, "#ff6040", 0)])
    halo_g = doc.rg("p10HaloG", 0, 0, 70, [(0, "#60ff90", 0.45), (1, "#60ff90", 0)])
    oc = [(math.cos(math.radians(22.5 + k * 45)) * 32, math.sin(math.radians(22.5 + k * 45)) * 32) for k in range(8)]
    fr1 = ('<circle r="70" fill="%s"/>' % halo_r +
           '<polygon points="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (pts(oc), red, INK) +
           '<path d="M-12 -12L12 12M12 -12L-12 12" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % INK +
           '<path d="M-12 -12L12 12M12 -12L-12 12" stroke="#fff0e8" stroke-width="5" stroke-linecap="round"/>' +
           '<path d="M-22 -8A24 24 0 0 1 -8 -22" fill="none" stroke="#fff" stroke-opacity="0.7" stroke-width="3" stroke-linecap="round"/>')
    fr2 = ('<circle r="70" fill="%s"/>' % halo_g +
           '<circle r="32" fill="%s" stroke="%s" stroke-width="2.5"/>' % (green, INK) +
           '<path d="M-14 0L-4 11L15 -11" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>' % INK +
           '<path d="M-14 0L-4 11L15 -11" fill="none" stroke="#f0fff0" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>' +
           '<path d="M-22 -8A24 24 0 0 1 -8 -22" fill="none" stroke="#fff" stroke-opacity="0.7" stroke-width="3" stroke-linecap="round"/>')
    doc.add('<g id="p10_Light" data-class="S07_LIGHT" transform="translate(400 170)">'
            '<g data-frame="1" data-label="red">%s</g><g data-frame="2" data-label="green">%s</g></g>' % (fr1, fr2))


def buttons(doc):
    for k in range(1, 6):
        x = 200 + (k - 1) * 100
        doc.add('<g id="p10_B%d" data-class="P10_BUTTON" transform="translate(%d 330)">%s</g>' % (
            k, x, button_frames(DESIGNS[k], "bd")))


def main():
    rng = random.Random(1010)
    doc = Doc("Control console with five buttons and a light")
    emblem_defs(doc, "bd")
    backdrop(doc, rng)
    bar_strip(doc)  # under everything: nothing unnamed may lie over the pieces
    # the unlit lamp glass in the socket, seen while the light is hidden
    doc.add('<circle cx="400" cy="170" r="30" fill="#3a3430" stroke="%s" stroke-width="2"/>' % INK)
    doc.add('<path d="M378 162A24 24 0 0 1 392 148" fill="none" stroke="#fff" stroke-opacity="0.25" stroke-width="3" stroke-linecap="round"/>')
    light(doc)
    buttons(doc)
    doc.add('<g id="p10_Shade" pointer-events="none">')
    light_shafts(doc, [(180, 80, 300, 120)], color="#9fc8e8", alpha=0.08)
    vignette(doc, 0.6)
    doc.add('</g>')
    print(doc.render("puzzle10"))


if __name__ == "__main__":
    main()
