"""Writes assets/art/screens/puzzle15.svg: the star door behind the final chamber.

The doorway is x 140..660, y 40..506. The left wing p15_Door1 (origin 270,273) and the right
wing p15_Door2 (origin 530,273) each hold three square turning parts, drawn around their own
origins so that a quarter turn leaves them on their squares: p15_L1..L3 at wing-local
(-10, -150 / 0 / 150), p15_R1..R3 at (10, ...). p15_L1 is the steel part the player brings;
before that its socket stands empty. Across the seam run six bolts: p15_1L..3L belong to the
left wing and slide left by 75 to open, p15_1R..3R to the right wing and slide right by 78.
On the seam, between the parts of each row, a centre key shows the part's pattern upright.
Behind the wings lies the star-shaped slot, where p15_StarKey (origin 400,280, the key as it
sits in the slot) waits; p15_Ray, the burst of light, is drawn around the same point so that
it grows out of the slot. p15_Frame (wall, jambs, lintel) lies above the wings, which slide
away behind it. Run: python3 tools/artgen/puzzle15.py"""

import math
import random

from puzzle_kit import INK, INK2, Doc, bar_strip, bolt, f, motes, pts, rect_path, star_pts, stone_blocks, vignette

SLOT = (400, 280)
ROWS = (-150, 0, 150)
GEMS = (("ruby", "#ffb0a0", "#c0392b", "#5a1410"), ("sapphire", "#b0d8ff", "#2e86de", "#123e6e"),
        ("emerald", "#b8f0c8", "#27ae60", "#0f4a2a"))
# bolt name, wing (0 left, 1 right), screen y
BOLTS = (("p15_1L", 0, 70), ("p15_1R", 1, 182), ("p15_2L", 0, 214), ("p15_2R", 1, 332), ("p15_3L", 0, 364),
         ("p15_3R", 1, 478))
WING_X = (270, 530)
WING_Y = 273


def defs(doc):
    doc.lg("p15Wing", -130, -233, 130, 233, [(0, "#ffe6a0"), (0.3, "#e0a848"), (0.75, "#a8731f"), (1, "#6a4414")])
    doc.lg("p15Panel", -100, -200, 100, 200, [(0, "#f2c060"), (0.6, "#b07a2a"), (1, "#7a5014")])
    doc.lg("p15PartGold", -48, -48, 48, 48, [(0, "#fff2c4"), (0.4, "#f2b441"), (1, "#8a5a14")])
    doc.lg("p15PartSteel", -48, -48, 48, 48, [(0, "#f4f8fc"), (0.4, "#a8b8c8"), (1, "#4a5868")])
    doc.lgb("p15Star", 0, 0, 1, 1, [(0, "#fffbe8"), (0.5, "#ffd98a"), (1, "#c8902a")])
    doc.lgb("p15StarSteel", 0, 0, 1, 1, [(0, "#ffffff"), (0.5, "#d0dce8"), (1, "#6a7a8a")])
    doc.lg("p15Bolt", 0, -8, 0, 8, [(0, "#e8eef4"), (0.4, "#9aa8b4"), (1, "#3a4450")])
    for name, lt, mid, dk in GEMS:
        doc.rgb("p15Gem" + name, 0.4, 0.4, 0.6, [(0, lt), (0.45, mid), (1, dk)])


def gem(name, cx, cy, r):
    return ('<circle cx="%s" cy="%s" r="%s" fill="url(#p15Gem%s)" stroke="%s" stroke-width="1.8"/>'
            '<circle cx="%s" cy="%s" r="%s" fill="#fff" fill-opacity="0.75"/>' % (
                f(cx), f(cy), f(r), name, INK, f(cx - r * 0.35), f(cy - r * 0.35), f(r * 0.3)))


def pattern(cx, cy, s, row, steel=False):
    """The pattern of a part, upright: a star pointing up over a rising sun's arc, the row's gem."""
    fill = "url(#p15StarSteel)" if steel else "url(#p15Star)"
    out = []
    # the horizon the star rises over, with its two dots
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
        rect_path(cx - 26 * s, cy + 26 * s, 52 * s, 7 * s, 2 * s), fill, INK, f(max(1.2, 2 * s))))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/><circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (
        f(cx - 14 * s), f(cy + 40 * s), f(3 * s), INK, f(cx + 14 * s), f(cy + 40 * s), f(3 * s), INK))
    out.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
        pts(star_pts(cx, cy - 4 * s, 30 * s, 12.5 * s, 5)), fill, INK, f(max(1.5, 2.5 * s))))
    out.append(gem(GEMS[row][0], cx, cy - 4 * s, 7 * s))
    return "".join(out)


def part(name, x, y, row, steel=False):
    plate = "url(#p15PartSteel)" if steel else "url(#p15PartGold)"
    s = ['<g id="%s" data-class="P15_PART" transform="translate(%d %d)">' % (name, x, y)]
    s.append('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(-48, -48, 96, 96, 10), plate, INK))
    s.append('<path d="%s" fill="none" stroke="%s" stroke-width="2"/>' % (rect_path(-40, -40, 80, 80, 6), "#5a6a7a" if steel else "#8a5a14"))
    s.append('<path d="M-44 30V-36Q-44 -44 -36 -44H30" fill="none" stroke="#fff" stroke-opacity="0.55" stroke-width="2"/>')
    # a notch at the top edge: another mark of which way is up
    s.append('<path d="M-7 -48L0 -39L7 -48" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % ("#2a3440" if steel else "#5a3a10", INK))
    for cx, cy in ((-38, -38), (38, -38), (-38, 38), (38, 38)):
        s.append('<circle cx="%d" cy="%d" r="3.2" fill="%s" stroke="%s" stroke-width="1.2"/>' % (cx, cy, "#c8d4e0" if steel else "#ffd98a", INK))
    s.append(pattern(0, 0, 1.0, row, steel))
    s.append("</g>")
    return "".join(s)


def bolt_clip(name, wing, y):
    if wing == 0:
        ox, half, knob = 420 - WING_X[0], 55, -38
    else:
        ox, half, knob = 378.5 - WING_X[1], 56.5, 38
    ly = y - WING_Y
    s = ['<g id="%s" data-class="P15_BOLT" transform="translate(%s %d)">' % (name, f(float(ox)), ly)]
    s.append('<path d="%s" fill="#000" fill-opacity="0.35" transform="translate(3 4)"/>' % rect_path(-half, -7, 2 * half, 14, 4))
    s.append('<path d="%s" fill="url(#p15Bolt)" stroke="%s" stroke-width="2.5"/>' % (rect_path(-half, -7, 2 * half, 14, 4), INK))
    s.append('<path d="M%s -3H%s" stroke="#fff" stroke-opacity="0.7" stroke-width="2" stroke-linecap="round"/>' % (f(-half + 5), f(half - 5)))
    # the thumb knob that draws the bolt back
    s.append('<path d="M%d -7V-20" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (knob, INK))
    s.append('<path d="M%d -7V-20" stroke="#c8d4e0" stroke-width="3.5" stroke-linecap="round"/>' % knob)
    s.append('<circle cx="%d" cy="-21" r="5" fill="url(#p15Bolt)" stroke="%s" stroke-width="2"/>' % (knob, INK))
    s.append("</g>")
    return "".join(s)


def wing(doc, idx):
    """One wing, drawn around its centre; idx 0 = left (p15_Door1), 1 = right (p15_Door2)."""
    name = "p15_Door%d" % (idx + 1)
    sx = 1 if idx == 0 else -1          # +1: the seam is on the right (x = +130)
    seam = 130 * sx
    px = -10 * sx
    s = ['<g id="%s" data-class="P15_DOOR" transform="translate(%d %d)">' % (name, WING_X[idx], WING_Y)]
    s.append('<path d="%s" fill="url(#p15Wing)" stroke="%s" stroke-width="3"/>' % (rect_path(-130, -233, 260, 466, 0), INK))
    # raised outer panel and the bevel catching the light
    s.append('<path d="%s" fill="url(#p15Panel)" stroke="%s" stroke-width="2"/>' % (rect_path(-112, -218, 224, 436, 8), INK))
    s.append('<path d="M-108 210V-208Q-108 -214 -102 -214H104" fill="none" stroke="#fff2c4" stroke-opacity="0.6" stroke-width="2.5"/>')
    s.append('<path d="M-104 214H104Q108 214 108 208V-208" fill="none" stroke="#4a2e0c" stroke-opacity="0.6" stroke-width="2.5"/>')
    # engraved rays, spreading from the key slot behind the seam
    rays = []
    for k in range(9):
        a = math.radians(-80 + k * 20)
        x0, y0 = seam - sx * 30 * math.cos(a), 7 + 30 * math.sin(a)
        x1, y1 = seam - sx * 230 * math.cos(a), 7 + 230 * math.sin(a)
        rays.append("M%s %sL%s %s" % (f(x0), f(y0), f(x1), f(y1)))
    s.append('<path d="%s" stroke="#6a4414" stroke-opacity="0.35" stroke-width="3" stroke-linecap="round"/>' % "".join(rays))
    # sockets of the three parts
    for ry in ROWS:
        s.append('<path d="%s" fill="#1d140c" stroke="%s" stroke-width="2.5"/>' % (rect_path(px - 54, ry - 54, 108, 108, 12), INK))
        s.append('<path d="%s" fill="none" stroke="#fff2c4" stroke-opacity="0.45" stroke-width="2"/>' % rect_path(px - 57, ry - 57, 114, 114, 14))
        s.append('<circle cx="%d" cy="%d" r="10" fill="#0b0806" stroke="#6a4414" stroke-width="2"/>' % (px, ry))
    if idx == 0:
        # the empty socket of the missing steel part shows a star-shaped key hole
        s.append('<polygon points="%s" fill="#0b0806" stroke="#6a4414" stroke-width="2"/>' % pts(star_pts(px, ROWS[0] - 4, 30, 12.5, 5)))
    # the astragal along the seam
    s.append('<path d="%s" fill="url(#p15Panel)" stroke="%s" stroke-width="2.5"/>' % (rect_path(seam - (12 if sx > 0 else 0), -233, 12, 466, 0), INK))
    # bolt guides on the own wing and the keepers the other wing's bolts go into
    for bname, w, y in BOLTS:
        ly = y - WING_Y
        if w == idx:
            for gx in ((60, 96) if idx == 0 else (-96, -60)):
                s.append('<path d="%s" fill="#3a3028" stroke="%s" stroke-width="2"/>' % (rect_path(gx - 6, ly - 11, 12, 22, 2), INK))
        else:
            kx = 130 - 72 if idx == 0 else -130 + 62
            s.append('<path d="%s" fill="#3a3028" stroke="%s" stroke-width="2"/>' % (rect_path(kx - 8, ly - 12, 16, 24, 3), INK))
            s.append('<path d="M%d %dV%d" stroke="#0b0806" stroke-width="4"/>' % (seam - sx * 2, ly - 8, ly + 8))
    # the centre keys on the seam, one per row, each half on its own wing
    doc.d('<clipPath id="p15Half%d"><rect x="%d" y="-240" width="40" height="480"/></clipPath>' % (idx, seam - 40 if sx > 0 else seam))
    keys = []
    for r, ry in enumerate(ROWS):
        keys.append('<circle cx="%d" cy="%d" r="27" fill="url(#p15PartGold)" stroke="%s" stroke-width="2.5"/>' % (seam, ry, INK))
        keys.append('<circle cx="%d" cy="%d" r="22" fill="#3a2410"/>' % (seam, ry))
        keys.append(pattern(seam, ry, 0.55, r))
    s.append('<g clip-path="url(#p15Half%d)">%s</g>' % (idx, "".join(keys)))
    s.append('<path d="M%d -233V233" stroke="%s" stroke-width="2"/>' % (seam, INK2))
    # rivets along the outer edge
    rv = "".join(bolt(-121 * sx, y, 3.5, "#c8904a") for y in range(-210, 231, 42))
    s.append(rv)
    # the parts and the bolts
    for r, ry in enumerate(ROWS):
        nm = ("p15_L%d" if idx == 0 else "p15_R%d") % (r + 1)
        s.append(part(nm, px, ry, r, steel=(nm == "p15_L1")))
    for bname, w, y in BOLTS:
        if w == idx:
            s.append(bolt_clip(bname, w, y))
    s.append("</g>")
    doc.add("".join(s))


def golden_wall(doc, rng, key, x0=0, x1=800):
    stone_blocks(doc, rng, x0, 0, x1, 540, 66, 140, "#8a6430", "#c09850", "#4a3214", "#2a1a0a", key + "Wall", crack=0.15)
    glow = doc.rg(key + "Glow", 200, 80, 700, [(0, "#ffe6a0", 0.22), (0.5, "#f2b441", 0.05), (1, "#1d140c", 0.55)])
    doc.add('<rect x="%d" y="0" width="%d" height="540" fill="%s"/>' % (x0, x1 - x0, glow))
    # a vignette of its own, as the wall is cut into pieces
    vg = doc.rg(key + "Vign", 400, 270, 560, [(0.55, "#0b0806", 0), (1, "#0b0806", 0.45)])
    doc.add('<rect x="%d" y="0" width="%d" height="540" fill="%s"/>' % (x0, x1 - x0, vg))
    for y in (96, 452):
        band = doc.lg(key + "Band%d" % y, 0, y, 0, y + 22, [(0, "#ffe6a0"), (0.5, "#f2b441"), (1, "#8a5a14")])
        doc.add('<rect x="%d" y="%d" width="%d" height="22" fill="%s" stroke="%s" stroke-width="2"/>' % (x0 - 4, y, x1 - x0 + 8, band, INK))
        mz = "".join("M%d %dh12v10h-8v-5" % (x, y + 6) for x in range(4, 800, 20) if x0 - 20 < x < x1)
        doc.add('<path d="%s" fill="none" stroke="#6a4414" stroke-width="1.8"/>' % mz)


def backdrop(doc, rng):
    rec = doc.rg("p15Rec", 400, 280, 340, [(0, "#3d5a80"), (0.5, "#1b2440"), (1, "#0a0d18")])
    doc.add('<rect x="130" y="30" width="540" height="490" fill="%s"/>' % rec)
    stars = []
    for _ in range(80):
        x, y = rng.uniform(145, 655), rng.uniform(45, 505)
        stars.append('<circle cx="%d" cy="%d" r="%s" fill="#ffe6a0" fill-opacity="%s"/>' % (x, y, f(rng.uniform(0.6, 1.8)), f(rng.uniform(0.2, 0.8))))
    doc.add("".join(stars))
    rays = []
    for k in range(16):
        a1, a2 = math.radians(k * 22.5 - 3), math.radians(k * 22.5 + 3)
        rays.append("M400 280L%s %sL%s %sZ" % (f(400 + math.cos(a1) * 300), f(280 + math.sin(a1) * 300), f(400 + math.cos(a2) * 300), f(280 + math.sin(a2) * 300)))
    doc.add('<path d="%s" fill="#ffd98a" fill-opacity="0.08"/>' % "".join(rays))
    dg = doc.lgb("p15Disc", 0, 0, 1, 1, [(0, "#ffe6a0"), (0.45, "#f2b441"), (1, "#6a4414")])
    doc.add('<circle cx="400" cy="280" r="112" fill="#000" fill-opacity="0.35" transform="translate(6 6)"/>')
    doc.add('<circle cx="400" cy="280" r="112" fill="%s" stroke="%s" stroke-width="3"/>' % (dg, INK))
    doc.add('<circle cx="400" cy="280" r="100" fill="none" stroke="#6a4414" stroke-width="2"/>')
    doc.add('<circle cx="400" cy="280" r="97" fill="none" stroke="#fff2c4" stroke-opacity="0.6" stroke-width="1.5"/>')
    doc.add("".join('<circle cx="%s" cy="%s" r="2.5" fill="#6a4414"/>' % (f(400 + math.cos(math.radians(k * 15)) * 106), f(280 + math.sin(math.radians(k * 15)) * 106)) for k in range(24)))
    slot = doc.rg("p15Slot", 400, 280, 70, [(0, "#0a0d18"), (1, "#1b2440")])
    doc.add('<polygon points="%s" fill="#fff2c4" fill-opacity="0.5" transform="translate(2 2)"/>' % pts(star_pts(400, 280, 66, 28, 5)))
    doc.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (pts(star_pts(400, 280, 66, 28, 5)), slot, INK))
    motes(doc, rng, 24, (140, 40, 660, 506), rmax=1.6, amax=0.6)
    vg = doc.rg("p15RecVign", 400, 280, 380, [(0.5, "#05060c", 0), (1, "#05060c", 0.6)])
    doc.add('<rect x="130" y="30" width="540" height="490" fill="%s"/>' % vg)


def star_key(doc):
    gold = doc.rg("p15KeyGold", -20, -26, 90, [(0, "#fff2c4"), (0.35, "#ffd98a"), (0.7, "#f2b441"), (1, "#8a5a14")])
    s = ['<g id="p15_StarKey" data-class="P15_STARKEY" transform="translate(%d %d)">' % SLOT]
    s.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (pts(star_pts(0, 0, 62, 26, 5)), gold, INK))
    s.append('<polygon points="%s" fill="none" stroke="#8a5a14" stroke-width="1.6" stroke-linejoin="round"/>' % pts(star_pts(0, 0, 48, 20, 5)))
    s.append('<path d="%s" stroke="#8a5a14" stroke-opacity="0.55" stroke-width="1.4"/>' % "".join("M0 0L%s %s" % (f(x), f(y)) for x, y in star_pts(0, 0, 60, 25, 5)[::2]))
    s.append(gem("ruby", 0, 0, 11))
    s.append('<path d="M-26 -30L-10 -42" stroke="#fffbe8" stroke-opacity="0.8" stroke-width="3" stroke-linecap="round"/>')
    s.append("</g>")
    doc.add("".join(s))


def frame(doc, rng):
    """Wall, jambs, lintel and threshold: everything in front of the wings' path, as four
    pieces, so that none of them is cooked as a picture of the whole screen."""
    for side, (x0, x1) in (("Left", (0, 140)), ("Right", (660, 800))):
        doc.d('<clipPath id="p15Wall%s"><rect x="%d" y="0" width="%d" height="540"/></clipPath>' % (side, x0, x1 - x0))
        doc.add('<g id="p15_Frame%s" pointer-events="none">' % side)
        if side == "Right":
            bar_strip(doc)
        doc.add('<g clip-path="url(#p15Wall%s)">' % side)
        golden_wall(doc, rng, "p15" + side, x0, x1)
        doc.add("</g>")
        jx0, jx1 = (60, 140) if side == "Left" else (660, 740)
        # the wings' shadow on the jamb's inner face
        doc.add('<path d="M%d 40V506" stroke="#000" stroke-opacity="0.45" stroke-width="6"/>' % (140 if side == "Left" else 660))
        jg = doc.lg("p15Jamb%d" % jx0, jx0, 0, jx1, 0, [(0, "#ffe6a0"), (0.35, "#d8a040"), (1, "#6a4414")])
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(jx0, 30, jx1 - jx0, 480, 0), jg, INK))
        doc.add('<path d="%s" fill="none" stroke="#6a4414" stroke-width="2"/>' % rect_path(jx0 + 10, 60, jx1 - jx0 - 20, 430, 4))
        for y in range(90, 500, 70):
            cx = (jx0 + jx1) / 2.0
            doc.add('<polygon points="%s" fill="#f2b441" stroke="%s" stroke-width="1.8"/>' % (pts(star_pts(cx, y, 14, 6, 5)), INK))
        doc.add("</g>")
    doc.add('<g id="p15_Threshold" pointer-events="none">')
    th = doc.lg("p15Th", 0, 506, 0, 540, [(0, "#d8b060"), (1, "#5a3e18")])
    doc.add('<rect x="46" y="506" width="708" height="34" fill="%s" stroke="%s" stroke-width="3"/>' % (th, INK))
    doc.add('<path d="M50 510H750" stroke="#fff2c4" stroke-opacity="0.5" stroke-width="2"/>')
    doc.add("</g>")
    doc.add('<g id="p15_Lintel" pointer-events="none">')
    # the lintel stands clear of the top edge, the wall's shadowed course above it, so its
    # medallion is seen whole
    doc.add('<rect x="40" y="-4" width="720" height="12" fill="#5a3a10" stroke="%s" stroke-width="2"/>' % INK)
    lg_ = doc.lg("p15Lintel", 0, 6, 0, 54, [(0, "#ffe6a0"), (0.5, "#d8a040"), (1, "#6a4414")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(40, 6, 720, 46, 4), lg_, INK))
    doc.add('<path d="M44 9H756" stroke="#fff2c4" stroke-opacity="0.6" stroke-width="1.5"/>')
    doc.add('<path d="M44 46H756" stroke="#5a3a10" stroke-width="2"/>')
    for x in range(70, 740, 40):
        if abs(x - 400) > 40:
            doc.add('<path d="M%d 18l6 10l-6 10l-6 -10Z" fill="#8a5a14" fill-opacity="0.7"/>' % x)
    doc.add('<circle cx="400" cy="29" r="21" fill="url(#p15Disc)" stroke="%s" stroke-width="3"/>' % INK)
    doc.add('<polygon points="%s" fill="#2e86de" stroke="%s" stroke-width="2"/>' % (pts(star_pts(400, 30, 15, 6.5, 5)), INK))
    doc.add("</g>")


def ray(doc):
    core = doc.rg("p15RayCore", 0, 0, 330, [(0, "#ffffff", 0.95), (0.12, "#fff2c4", 0.8), (0.4, "#ffd98a", 0.35), (1, "#ffd98a", 0)])
    beam = doc.rg("p15RayBeam", 0, 0, 340, [(0, "#fffbe8", 0.95), (0.5, "#ffe6a0", 0.55), (1, "#ffd98a", 0)])
    s = ['<g id="p15_Ray" data-class="P15_RAY" pointer-events="none" transform="translate(%d %d)">' % SLOT]
    s.append('<circle r="330" fill="%s"/>' % core)
    beams = []
    for k in range(20):
        a = math.radians(k * 18 - 90)
        w = 0.05 if k % 2 else 0.09
        ln = 320 if k % 2 else 340
        beams.append("M0 0L%s %sL%s %sZ" % (f(math.cos(a - w) * ln), f(math.sin(a - w) * ln), f(math.cos(a + w) * ln), f(math.sin(a + w) * ln)))
    s.append('<path d="%s" fill="%s"/>' % ("".join(beams), beam))
    s.append('<polygon points="%s" fill="#fffbe8" fill-opacity="0.9"/>' % pts(star_pts(0, 0, 120, 40, 5)))
    s.append('<circle r="44" fill="#ffffff"/>')
    s.append("</g>")
    doc.add("".join(s))


def main():
    rng = random.Random(1515)
    doc = Doc("The star door: two wings of turning parts, bolts across the seam, the star slot behind")
    defs(doc)
    backdrop(doc, rng)
    star_key(doc)
    wing(doc, 0)
    wing(doc, 1)
    frame(doc, rng)
    ray(doc)
    print(doc.render("puzzle15"))


if __name__ == "__main__":
    main()
