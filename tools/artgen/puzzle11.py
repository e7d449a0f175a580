"""Writes assets/art/screens/puzzle11.svg: the frog panel of the mirror room.

Sixteen picture tiles p11_T1..p11_T16 lie in a 4 x 4 grid of cells 104 wide, cell centres
x = 244 348 452 556, y = 106 210 314 418; tile n sits on spot n - 1, so p11_T6, p11_T7,
p11_T10 and p11_T11 take the four middle cells. Each tile is drawn around its own origin, so
it shrinks into its cell. Under the middle cells, in a velvet-lined hollow, rests the jewel
frog p11_Frog (origin 400,262). The tile pictures come from p11_tiles.py, which the book
close-ups share. Run: python3 tools/artgen/puzzle11.py"""

import random

from item_art import item_markup
from p11_tiles import tile_body, tile_defs
from puzzle_kit import INK, INK2, Doc, bar_strip, blob, f, motes, rect_path, stone_blocks, vignette

CELL = 104
X0, Y0 = 192, 54


def spot(i):
    return X0 + CELL // 2 + CELL * (i % 4), Y0 + CELL // 2 + CELL * (i // 4)


def hall_wall(doc, rng, key):
    stone_blocks(doc, rng, 0, 0, 800, 540, 58, 120, "#54442f", "#7a6044", "#2a2018", "#140f0a", key + "Wall",
                 crack=0.3, moss="#3d5a3a", moss_amt=0.06)
    tint = doc.lg(key + "Tint", 0, 0, 800, 540, [(0, "#f2b441", 0.06), (1, "#1d140c", 0.45)])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % tint)


def frog_carving(cx, cy, s):
    d = blob(random.Random(int(cx * 7 + cy)), cx, cy, 10 * s, 13 * s, 8, 0.05)
    legs = []
    for sx in (-1, 1):
        legs.append("M%s %sq%s %s %s %s" % (f(cx + sx * 7 * s), f(cy - 6 * s), f(sx * 8 * s), f(-4 * s), f(sx * 10 * s), f(-12 * s)))
        legs.append("M%s %sq%s %s %s %s" % (f(cx + sx * 8 * s), f(cy + 6 * s), f(sx * 12 * s), f(2 * s), f(sx * 9 * s), f(13 * s)))
    return d, "".join(legs)


def backdrop(doc, rng):
    hall_wall(doc, rng, "p11")
    # a torch glow from the upper left, where the room's candles stand
    glow = doc.rg("p11Warm", 60, 40, 520, [(0, "#ffd98a", 0.28), (0.5, "#f2b441", 0.06), (1, "#f2b441", 0)])
    doc.add('<rect x="0" y="0" width="800" height="540" fill="%s"/>' % glow)
    # the two tall mirrors of the room, one each side
    for cx in (70, 730):
        fr = doc.lg("p11MirF%d" % cx, cx - 60, 0, cx + 60, 0, [(0, "#ffe6a0"), (0.5, "#b07a34"), (1, "#5a3614")])
        doc.add('<ellipse cx="%d" cy="276" rx="58" ry="200" fill="#000" fill-opacity="0.35" transform="translate(6 6)"/>' % cx)
        doc.add('<ellipse cx="%d" cy="270" rx="58" ry="200" fill="%s" stroke="%s" stroke-width="3"/>' % (cx, fr, INK))
        gl = doc.lg("p11MirG%d" % cx, cx - 50, 80, cx + 50, 460, [(0, "#c8dce8"), (0.4, "#6a8aa8"), (1, "#1b2440")])
        doc.add('<ellipse cx="%d" cy="270" rx="46" ry="186" fill="%s" stroke="%s" stroke-width="2"/>' % (cx, gl, INK2))
        # the jade panel glimpsed in the glass
        doc.add('<path d="M%d 190h30v160h-30z" fill="#1f6b55" fill-opacity="0.35"/>' % (cx + (6 if cx < 400 else -36)))
        doc.add('<path d="M%d 150L%d 120M%d 230L%d 170" stroke="#fff" stroke-opacity="0.45" stroke-width="5" stroke-linecap="round"/>' % (cx - 28, cx - 10, cx - 30, cx + 4))
        doc.add('<path d="M%d 110Q%d 270 %d 430" fill="none" stroke="#fff" stroke-opacity="0.15" stroke-width="8"/>' % (cx - 30, cx - 44, cx - 30))
    # the jade stone panel
    doc.add('<path d="%s" fill="#000" fill-opacity="0.45" transform="translate(9 9)"/>' % rect_path(146, 8, 508, 508, 20))
    jade = doc.lg("p11Jade", 146, 8, 654, 516, [(0, "#7fb069"), (0.4, "#1f6b55"), (1, "#0f3b3a")])
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (rect_path(146, 8, 508, 508, 20), jade, INK))
    doc.add('<path d="%s" fill="none" stroke="#d8f0c0" stroke-opacity="0.4" stroke-width="2"/>' % rect_path(154, 16, 492, 492, 16))
    veins = []
    for _ in range(10):
        x, y = rng.uniform(160, 640), rng.uniform(20, 500)
        veins.append("M%d %dq%d %d %d %d" % (x, y, rng.uniform(-30, 30), rng.uniform(-20, 20), rng.uniform(-60, 60), rng.uniform(-40, 40)))
    doc.add('<path d="%s" fill="none" stroke="#c8e8b0" stroke-opacity="0.18" stroke-width="1.5"/>' % "".join(veins))
    for cx, cy in [(400, 30), (400, 494), (167, 262), (633, 262), (170, 32), (630, 32), (170, 492), (630, 492)]:
        d, legs = frog_carving(cx, cy, 0.8)
        doc.add('<path d="%s" fill="#0f3b3a" stroke="#d8f0c0" stroke-opacity="0.35" stroke-width="1"/>' % d)
        doc.add('<path d="%s" fill="none" stroke="#0f3b3a" stroke-width="3" stroke-linecap="round"/>' % legs)
    # gold rim and the sunk board of cells
    gold = doc.lg("p11Gold", 186, 48, 614, 476, [(0, "#ffe6a0"), (0.5, "#f2b441"), (1, "#8a5a14")])
    doc.add('<path d="%s%s" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="2.5"/>' % (
        rect_path(184, 46, 432, 432, 6), rect_path(X0, Y0, 416, 416, 0), gold, INK))
    well = doc.lg("p11Well", X0, Y0, X0 + 416, Y0 + 416, [(0, "#0b0806"), (1, "#1a2a24")])
    doc.add('<rect x="%d" y="%d" width="416" height="416" fill="%s"/>' % (X0, Y0, well))
    cells, lips = [], []
    for i in range(16):
        x, y = spot(i)
        x, y = x - CELL // 2, y - CELL // 2
        if i in (5, 6, 9, 10):
            continue
        cells.append(rect_path(x + 4, y + 4, CELL - 8, CELL - 8, 4))
        lips.append("M%d %dH%dV%d" % (x + 6, y + CELL - 5, x + CELL - 5, y + 6))
    cg = doc.lg("p11Cell", X0, Y0, X0 + 416, Y0 + 416, [(0, "#1a1a12"), (1, "#0a1a18")])
    doc.add('<path d="%s" fill="%s" stroke="#050302" stroke-width="1.5"/>' % ("".join(cells), cg))
    doc.add('<path d="%s" fill="none" stroke="#f2d49a" stroke-opacity="0.16" stroke-width="1.5"/>' % "".join(lips))
    # the velvet-lined hollow of the four middle cells
    hol = doc.rg("p11Hollow", 380, 240, 150, [(0, "#9a3030"), (0.7, "#5a1414"), (1, "#2a0808")])
    doc.add('<path d="%s" fill="#050302"/>' % rect_path(296, 158, 208, 208, 4))
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (rect_path(302, 164, 196, 196, 18), hol, INK2))
    tufts = "".join('<circle cx="%d" cy="%d" r="3"/>' % (336 + gx * 64, 198 + gy * 64) for gx in range(3) for gy in range(3))
    doc.add('<g fill="#2a0808" fill-opacity="0.7">%s</g>' % tufts)
    doc.add('<path d="M336 198L464 326M464 198L336 326M336 262H464M400 198V326" stroke="#2a0808" stroke-opacity="0.35" stroke-width="1.5"/>')
    doc.add('<path d="%s" fill="none" stroke="#f2b441" stroke-opacity="0.6" stroke-width="2"/>' % rect_path(298, 160, 204, 204, 8))
    doc.add('<path d="M304 356V176Q304 166 314 166H490" fill="none" stroke="#000" stroke-opacity="0.45" stroke-width="7"/>')
    motes(doc, rng, 24, (140, 0, 660, 300), rmax=1.4)
    vignette(doc, 0.5)
    bar_strip(doc)


def frog(doc):
    """The Jewel Frog, the same picture as in the bar and on the pick-up panel, enlarged to fill
    the four middle tiles' bed."""
    s = ['<g id="p11_Frog" data-class="P11_FROG" transform="translate(400 262)">']
    s.append('<ellipse cx="6" cy="14" rx="80" ry="78" fill="#1a0404" fill-opacity="0.5"/>')
    s.append('<g transform="scale(1.4)">%s</g>' % item_markup(doc, "frog", "p11F"))
    s.append("</g>")
    doc.add("".join(s))


def main():
    rng = random.Random(1111)
    doc = Doc("Frog panel of the mirror room: sixteen picture tiles over the jewel frog")
    doc.d(tile_defs("t"))
    backdrop(doc, rng)
    frog(doc)
    for n in range(1, 17):
        x, y = spot(n - 1)
        doc.add('<g id="p11_T%d" data-class="P11_TILE" transform="translate(%d %d)">%s</g>' % (n, x, y, tile_body(n, "t")))
    print(doc.render("puzzle11"))


if __name__ == "__main__":
    main()
