"""Shape marks that go with the puzzle colours, so that no piece is told apart by colour alone
(python3 stdlib only). Used by puzzle04.py (weights and candles) and puzzle05.py (tiles).

Every mark is drawn around (0, 0) and fits a circle of radius r. The pairs are fixed and match
the clues drawn elsewhere: yellow ring, blue wave, green leaf, red diamond, orange flame,
purple crescent moon."""

from puzzle_kit import f

COLOURS = {
    # name: (base, light, dark)
    "blue": ("#2e86de", "#8cc4f5", "#164a7e"),
    "yellow": ("#f2b441", "#ffe29a", "#8f5f10"),
    "orange": ("#e67e22", "#f8b878", "#8a420c"),
    "purple": ("#8e44ad", "#c996de", "#4c1f60"),
    "green": ("#27ae60", "#86dca8", "#125e33"),
    "red": ("#c0392b", "#ee8a7e", "#6a1710"),
}

MARK_OF = {"blue": "wave", "yellow": "ring", "orange": "flame", "purple": "moon", "green": "leaf",
           "red": "diamond"}


def mark_path(kind, r):
    """The outline of a mark as one path (filled shapes; the wave is a thick stroke)."""
    if kind == "ring":
        return ("M%s 0a%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0ZM%s 0a%s %s 0 1 1 %s 0a%s %s 0 1 1 %s 0Z" % (
            f(-r * 0.78), f(r * 0.78), f(r * 0.78), f(r * 1.56), f(r * 0.78), f(r * 0.78), f(-r * 1.56),
            f(-r * 0.42), f(r * 0.42), f(r * 0.42), f(r * 0.84), f(r * 0.42), f(r * 0.42), f(-r * 0.84)))
    if kind == "diamond":
        return "M0 %sL%s 0L0 %sL%s 0Z" % (f(-r * 0.95), f(r * 0.66), f(r * 0.95), f(-r * 0.66))
    if kind == "leaf":
        return ("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
            f(-r * 0.72), f(r * 0.72), f(-r * 0.9), f(-r * 0.2), f(-r * 0.1), f(-r * 0.9), f(r * 0.78), f(-r * 0.78),
            f(r * 0.9), f(r * 0.1), f(r * 0.2), f(r * 0.9), f(-r * 0.72), f(r * 0.72)))
    if kind == "flame":
        return ("M0 %sC%s %s %s %s %s %sC%s %s %s %s 0 %sC%s %s %s %s %s %sC%s %s %s %s 0 %sZ" % (
            f(-r * 0.98), f(r * 0.2), f(-r * 0.5), f(r * 0.72), f(-r * 0.25), f(r * 0.62), f(r * 0.35),
            f(r * 0.55), f(r * 0.78), f(r * 0.2), f(r * 0.92), f(r * 0.92),
            f(-r * 0.2), f(r * 0.92), f(-r * 0.55), f(r * 0.78), f(-r * 0.62), f(r * 0.35),
            f(-r * 0.72), f(-r * 0.25), f(-r * 0.2), f(-r * 0.5), f(-r * 0.98)))
    if kind == "moon":
        return ("M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 1 %s %sZ" % (
            f(r * 0.3), f(-r * 0.88), f(r * 0.9), f(r * 0.9), f(r * 0.3), f(r * 0.88), f(r * 0.66), f(r * 0.66),
            f(r * 0.3), f(-r * 0.88)))
    if kind == "wave":
        return ("M%s %sq%s %s %s 0t%s 0t%s 0M%s %sq%s %s %s 0t%s 0t%s 0" % (
            f(-r * 0.9), f(-r * 0.28), f(r * 0.3), f(-r * 0.42), f(r * 0.6), f(r * 0.6), f(r * 0.6),
            f(-r * 0.9), f(r * 0.36), f(r * 0.3), f(-r * 0.42), f(r * 0.6), f(r * 0.6), f(r * 0.6)))
    raise ValueError(kind)


def mark(kind, r, fill, ink, sw=1.6, extra=""):
    """A mark as SVG: the wave is stroked, every other mark filled with an outline."""
    d = mark_path(kind, r)
    if kind == "wave":
        return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>'
                '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>' % (
                    d, ink, f(r * 0.42 + sw), extra, d, fill, f(r * 0.42), extra))
    rule = ' fill-rule="evenodd"' if kind == "ring" else ""
    out = '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s%s/>' % (
        d, fill, ink, f(sw), rule, extra)
    if kind == "leaf":
        out += '<path d="M%s %sL%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
            f(-r * 0.6), f(r * 0.6), f(r * 0.5), f(-r * 0.5), ink, f(sw * 0.8))
    return out
