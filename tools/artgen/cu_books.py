"""cu_RedBook, cu_GreenBook, cu_BlueBook, cu_PurpleBook: close views of the four books lying open,
each with a page about the Epic War and a plate that shows one tile of the frog panel (puzzle11)
under its numeral: I the spears (p11_T8), II the dragon (p11_T2), III the crown (p11_T9), IV the
tower (p11_T15), the order in which the tiles must be tapped. Run: python3 tools/artgen/cu_books.py"""
import random
from p11_tiles import tile_body, tile_defs
from paint_s06_s12 import *

BOOKS = [
    dict(file="cu_RedBook", name="Red", numeral="I", tile=8, emblem="flame", c="#c0392b", dark="#6a1a12", light="#e8806a", pale="#f2d2c4",
         title="The Long War",
         text="For forty-three (43) long years the Epic War was fought across this valley. "
              "The young men who marched out to its first battle came home grey-haired from its last, "
              "and the fields between the rivers lay unsown for a lifetime."),
    dict(file="cu_GreenBook", name="Green", numeral="II", tile=2, emblem="leaf", c="#27ae60", dark="#0f4a2a", light="#7fd09a", pale="#d4eed8",
         title="The Dragons",
         text="In the worst of those years six hundred and sixty-six (666) dragons marched on the city. "
              "Their wings darkened the sky from the mountains to the lake, and the jungle burned "
              "for a month and a day."),
    dict(file="cu_BlueBook", name="Blue", numeral="III", tile=9, emblem="wave", c="#2e86de", dark="#123e6e", light="#8abcf0", pale="#d4e4f6",
         title="The Protectors",
         text="Against them stood seventeen (17) kings, sworn to one another on the shore of the lake. "
              "The people called them the Protectors of the Realm, and each of them laid one stone "
              "of this temple."),
    dict(file="cu_PurpleBook", name="Purple", numeral="IV", tile=15, emblem="star", c="#8e44ad", dark="#3e1a52", light="#c08ad8", pale="#e6d6ee",
         title="The Old Emperor",
         text="Emperor Markshnun was ninety-four (94) years old when the war began, and he saw its end. "
              "It ended nine hundred and sixty (960) years ago, on the night the star door "
              "was sealed behind its treasure."),
]


def emblem_shape(kind, cx, cy, s, fill, stroke="#2a1a0e", sw=2.2):
    g = '<g transform="translate(%s %s) scale(%s)" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round">' % (f(cx), f(cy), f(s), fill, stroke, f(sw / s))
    if kind == "flame":
        g += '<path d="M0 22C-14 20 -18 8 -14 -2C-11 -10 -6 -12 -6 -22C0 -16 4 -12 4 -6C6 -12 10 -14 10 -20C16 -12 18 -2 16 6C14 16 8 22 0 22Z"/>'
        g += '<path d="M0 18C-6 16 -8 10 -6 4C-4 0 -2 -2 -2 -8C2 -4 4 0 4 4C6 8 6 12 4 14" fill="none"/>'
    elif kind == "leaf":
        g += '<path d="M-18 18C-20 -4 -4 -20 20 -20C20 4 4 20 -18 18Z"/><path d="M-18 18L12 -12M-8 8l-2 -10M2 -2l-1 -9M-8 8l10 1M2 -2l9 1" fill="none"/>'
    elif kind == "wave":
        g += '<path d="M-24 16C-24 -4 -10 -20 8 -20C20 -20 26 -10 22 -2C18 6 8 4 8 -3C8 -8 13 -10 16 -7C12 -14 -2 -12 -8 0C-12 8 -8 14 -2 16Z"/>'
        g += '<path d="M-26 20c6 -5 12 -5 18 0s12 5 18 0 12 -5 16 -2" fill="none"/>'
    else:
        g += '<path d="%s"/>' % star_path(0, 2, 22, 9)
    return g + '</g>'


def plate_picture(b, x0, y0, w, h, rng):
    """A painted scene behind the numeral, in the book's colours."""
    s = ""
    k = b["emblem"]
    if k == "flame":      # ranks of spears on a long road
        s += '<path d="M%s %sH%sV%sH%sZ" fill="%s" fill-opacity="0.45"/>' % (x0, y0 + h * 0.7, x0 + w, y0 + h, x0, b["light"])
        for i in range(14):
            x = x0 + 14 + i * (w - 28) / 13.0
            s += '<path d="M%s %sV%s" stroke="%s" stroke-opacity="0.6" stroke-width="2.5"/>' % (f(x), f(y0 + h * 0.3), f(y0 + h * 0.75), b["dark"])
            s += '<path d="M%s %sl-4 9h8Z" fill="%s" fill-opacity="0.6"/>' % (f(x), f(y0 + h * 0.27), b["dark"])
    elif k == "leaf":     # dragons across the sky
        for i in range(7):
            x = x0 + 30 + rng.uniform(0, w - 60)
            y = y0 + 26 + rng.uniform(0, h * 0.45)
            sc = rng.uniform(0.6, 1.1)
            s += ('<path transform="translate(%s %s) scale(%s)" d="M-20 0C-10 -4 -4 -2 0 0C4 -2 10 -4 20 0C12 -2 8 -14 2 -16C4 -8 2 -4 0 -2C-2 -4 -4 -8 -2 -16C-8 -14 -12 -2 -20 0Z" fill="%s" fill-opacity="0.55"/>'
                  % (f(x), f(y), "%.2f" % sc, b["dark"]))
        s += '<path d="M%s %sL%s %s %s %s %s %s %s %sV%sH%sZ" fill="%s" fill-opacity="0.5"/>' % (
            x0, y0 + h * 0.8, x0 + w * 0.3, y0 + h * 0.66, x0 + w * 0.5, y0 + h * 0.78, x0 + w * 0.7, y0 + h * 0.62, x0 + w, y0 + h * 0.76, y0 + h, x0, b["dark"])
    elif k == "wave":     # seventeen crowns in a row above the lake
        s += '<path d="M%s %sH%sV%sH%sZ" fill="%s" fill-opacity="0.5"/>' % (x0, y0 + h * 0.72, x0 + w, y0 + h, x0, b["light"])
        for i in range(17):
            col = i % 9
            row = i // 9
            x = x0 + 22 + col * (w - 44) / 8.0 + row * (w - 44) / 16.0
            y = y0 + h * 0.22 + row * 30
            s += '<path d="M%s %sv-12l5 5 4 -9 4 9 5 -5v12Z" fill="%s" fill-opacity="0.6"/>' % (f(x - 9), f(y + 6), b["dark"])
    else:                 # the emperor's tower under the stars
        for _ in range(14):
            s += '<path d="%s" fill="%s" fill-opacity="0.55"/>' % (star_path(x0 + rng.uniform(10, w - 10), y0 + rng.uniform(10, h * 0.5), 4, 1.6), b["dark"])
        tx = x0 + w * 0.5
        s += '<path d="M%s %sV%sL%s %s %s %sV%sZ" fill="%s" fill-opacity="0.5"/>' % (f(tx - 28), f(y0 + h), f(y0 + h * 0.5), f(tx), f(y0 + h * 0.3), f(tx + 28), f(y0 + h * 0.5), f(y0 + h), b["dark"])
        s += '<path d="M%s %sV%sH%sV%sZ" fill="%s" fill-opacity="0.4"/>' % (f(tx - 44), f(y0 + h), f(y0 + h * 0.7), f(tx + 44), f(y0 + h), b["dark"])
        s += '<path d="M%s %sH%sV%sH%sZ" fill="%s" fill-opacity="0.4"/>' % (x0, y0 + h * 0.82, x0 + w, y0 + h, x0, b["dark"])
    return s


def make(b, seed):
    rng = random.Random(seed)
    doc = Doc("%s: the %s book lying open (numeral %s, cover emblem %s)." % (b["file"], b["name"].lower(), b["numeral"], b["emblem"]))
    doc.lg("table", 0, 0, 800, 540, [(0, "#7a4e28"), (1, "#2a1a0e")])
    doc.lg("cover", 0, 0, 1, 1, [(0, b["light"]), (0.3, b["c"]), (1, b["dark"])], units="bbox")
    doc.lg("pageL", 0, 0, 1, 0, [(0, "#e8d4a4"), (0.1, "#f6ead0"), (0.85, "#f2e2bc"), (1, "#c9b080")], units="bbox")
    doc.lg("pageR", 0, 0, 1, 0, [(0, "#c9b080"), (0.15, "#f2e2bc"), (0.9, "#f6ead0"), (1, "#e8d4a4")], units="bbox")
    doc.lg("gold", 0, 0, 1, 1, [(0, "#fff0c0"), (0.45, "#f2b441"), (1, "#8a5a1e")], units="bbox")
    doc.lg("plate", 0, 0, 0, 1, [(0, b["pale"]), (1, b["light"])], units="bbox")
    doc.rg("candle", 90, 40, 700, [(0, "#ffe7a8", 0.35), (0.5, "#ffe7a8", 0.08), (1, "#ffe7a8", 0)])
    doc.rg("vign", 400, 270, 540, [(0, "#0b0705", 0), (0.6, "#0b0705", 0.05), (1, "#0b0705", 0.7)])

    # table of dark planks
    doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#table)"/>')
    doc.add('<path d="%s" stroke="#1d140c" stroke-width="2.5"/>' % "".join("M0 %sH800" % y for y in range(60, 540, 96)))
    grain = "".join('<path d="M%s %sc40 -4 80 4 120 0" fill="none" stroke="#2a1a0e" stroke-opacity="0.35" stroke-width="1.5"/>' % (f(rng.uniform(-40, 760)), f(rng.uniform(0, 540))) for _ in range(30))
    doc.add(grain)

    # the book: cover board, page block, two pages
    doc.add('<path d="M52 64C200 40 330 44 400 70C470 44 600 40 748 64V500C600 478 470 482 400 506C330 482 200 478 52 500Z" fill="#0b0705" fill-opacity="0.45" transform="translate(8 10)"/>')
    doc.add('<path d="M52 64C200 40 330 44 400 70C470 44 600 40 748 64V500C600 478 470 482 400 506C330 482 200 478 52 500Z" fill="url(#cover)" stroke="#1d140c" stroke-width="3"/>')
    doc.add('<path d="M60 70C200 48 330 52 400 76C470 52 600 48 740 70" fill="none" stroke="#ffffff" stroke-opacity="0.25" stroke-width="2"/>')
    # gold tooling on the cover edge
    doc.add('<path d="M60 78V488M740 78V488" stroke="url(#gold)" stroke-width="3" stroke-dasharray="10 6"/>')
    # page stacks
    for i in range(4, 0, -1):
        doc.add('<path d="M%s %sC200 %s 330 %s 400 %sC470 %s 600 %s %s %sV%sC600 %s 470 %s 400 %sC330 %s 200 %s %s %sZ" fill="#e0c894" stroke="#8c7a5b" stroke-width="1"/>' % (
            72 - i * 2, 72 + i, 52 + i, 56 + i, 82 + i, 56 + i, 52 + i, 728 + i * 2, 72 + i, 484 + i * 2, 466 + i * 2, 470 + i * 2, 494 + i * 2, 470 + i * 2, 466 + i * 2, 72 - i * 2, 484 + i * 2))
    doc.add('<path d="M72 72C200 52 330 56 400 82V494C330 470 200 466 72 484Z" fill="url(#pageL)" stroke="#8c7a5b" stroke-width="1.8"/>')
    doc.add('<path d="M728 72C600 52 470 56 400 82V494C470 470 600 466 728 484Z" fill="url(#pageR)" stroke="#8c7a5b" stroke-width="1.8"/>')
    doc.add('<path d="M400 82V494" stroke="#6e5434" stroke-width="2.5"/>')
    doc.add('<path d="M386 84V490M414 84V490" stroke="#a08458" stroke-opacity="0.35" stroke-width="10"/>')

    INKC = "#3a2410"
    # left page: headpiece emblem, title, text
    doc.add('<path d="M130 118H200M280 118H350" stroke="%s" stroke-width="1.6"/>' % b["dark"])
    doc.add(emblem_shape(b["emblem"], 240, 116, 0.9, "url(#gold)"))
    doc.add('<text x="240" y="170" font-family="EB Garamond" font-weight="bold" font-size="30" text-anchor="middle" fill="%s">%s</text>' % (b["dark"], b["title"]))
    lines = []
    cur = ""
    for wd in b["text"].split():
        lim = 26 if len(lines) < 2 else 30
        if cur and len(cur) + 1 + len(wd) > lim:
            lines.append(cur)
            cur = wd
        else:
            cur = (cur + " " + wd).strip()
    lines.append(cur)
    y = 214
    # drop cap
    first = lines[0]
    doc.add('<text x="112" y="%s" font-family="EB Garamond" font-weight="bold" font-size="52" fill="%s">%s</text>' % (y + 24, b["c"], first[0]))
    for i, ln in enumerate(lines):
        x = 148 if i < 2 else 112
        if i == 0:
            ln = ln[1:]
        doc.add('<text x="%s" y="%s" font-family="EB Garamond" font-size="21" fill="%s">%s</text>' % (x, y, INKC, ln))
        y += 28
    doc.add('<path d="M200 %sH280" stroke="%s" stroke-width="1.6"/>' % (y + 4, b["dark"]))

    # right page: the picture plate with the numeral
    px0, py0, pw, ph = 450, 112, 230, 300
    doc.add('<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="url(#gold)" stroke="#2a1a0e" stroke-width="2.5"/>' % (px0 - 12, py0 - 12, pw + 24, ph + 24))
    doc.add('<rect x="%s" y="%s" width="%s" height="%s" fill="url(#plate)" stroke="#2a1a0e" stroke-width="2"/>' % (px0, py0, pw, ph))
    doc.d('<clipPath id="plateClip"><rect x="%s" y="%s" width="%s" height="%s"/></clipPath>' % (px0, py0, pw, ph))
    # the story's scene, faint behind the tile
    doc.add('<g clip-path="url(#plateClip)">%s</g>' % plate_picture(b, px0, py0, pw, ph, rng))
    doc.d(tile_defs("bt"))
    tx, ty = px0 + pw / 2, py0 + 112
    doc.add('<g transform="translate(%s %s) scale(1.75)">%s</g>' % (f(tx), f(ty), tile_body(b["tile"], "bt")))
    # the numeral on a parchment label under the tile
    doc.add('<rect x="%s" y="%s" width="120" height="70" rx="8" fill="#f6ead0" stroke="#2a1a0e" stroke-width="2.5"/>' % (f(tx - 60), f(py0 + 212)))
    doc.add('<rect x="%s" y="%s" width="110" height="60" rx="5" fill="none" stroke="%s" stroke-width="1.5"/>' % (f(tx - 55), f(py0 + 217), b["dark"]))
    doc.add('<text x="%s" y="%s" font-family="EB Garamond" font-weight="bold" font-size="54" text-anchor="middle" fill="%s">%s</text>'
            % (f(tx), f(py0 + 265), b["dark"], b["numeral"]))
    for (cx, cy) in ((px0 - 12, py0 - 12), (px0 + pw + 12, py0 - 12), (px0 - 12, py0 + ph + 12), (px0 + pw + 12, py0 + ph + 12)):
        doc.add('<circle cx="%s" cy="%s" r="9" fill="%s" stroke="#2a1a0e" stroke-width="2"/>' % (cx, cy, b["c"]))
    doc.add('<text x="%s" y="%s" font-family="EB Garamond" font-style="italic" font-size="22" text-anchor="middle" fill="%s">Plate %s</text>' % (px0 + pw / 2, py0 + ph + 50, INKC, b["numeral"]))

    # ribbon bookmark in the book's colour, ending in the emblem
    doc.add('<path d="M404 82L410 500 420 530 430 504 424 82Z" fill="%s" stroke="#1d140c" stroke-width="2"/>' % b["c"])
    doc.add(emblem_shape(b["emblem"], 420, 520, 0.55, "url(#gold)"))

    doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#candle)"/>')
    doc.add('<rect x="0" y="0" width="800" height="540" fill="url(#vign)"/>')
    bar_strip(doc)
    return doc.render("assets/art/screens/%s.svg" % b["file"])


for i, b in enumerate(BOOKS):
    print(make(b, 30 + i))
