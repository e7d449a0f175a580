"""scene10: the gate to the jungle lake, with a lamp on a post (backdrop)."""
import random
from paint_s06_s12 import *

rng = random.Random(10)
doc = Doc("scene10: gate to the jungle lake. Backdrop first, then the water holder, then the placed objects "
          "(boat at the landing, gate, lamp on the post arm) and the tap areas. Lake water visible: y 236..338 "
          "over the wall, and inside the gate arch down to y 398.")

LAMP_X = 276          # the eye at the end of the post arm, the lamp's hook hangs from it (y 196)
GATE = (490, 287)     # centre of the gate's medallion, where the two leaves meet
BOAT = (490, 394)     # the boat's waterline centre, at the landing inside the arch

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
# placed objects (all bbox gradients, so they follow the instances' own coordinates)
doc.lg("wood", 0, 0, 0, 1, [(0, "#a0703e"), (0.5, "#6b4420"), (1, "#3a2410")], units="bbox")
doc.lg("woodIn", 0, 0, 0, 1, [(0, "#3a2410"), (1, "#5b3a1e")], units="bbox")
doc.lg("woodSeat", 0, 0, 0, 1, [(0, "#c08a52"), (1, "#7a5028")], units="bbox")
doc.lg("lampBrass", 0, 0, 1, 1, [(0, "#fbeaa8"), (0.4, "#dcb457"), (0.8, "#a9822f"), (1, "#6f5218")], units="bbox")
doc.rg("lampGoldR", 0.38, 0.32, 0.7, [(0, "#fff6d2"), (0.35, "#ffd98a"), (0.75, "#f2b441"), (1, "#a86c16")], units="bbox")
doc.rg("lampFlame", 0.5, 0.78, 0.75, [(0, "#fffbe6"), (0.3, "#ffe9a8"), (0.6, "#f2b441"), (1, "#d0561c")], units="bbox")
doc.rg("lampFlameGlow", 0.5, 0.5, 0.5, [(0, "#ffd98a", 0.75), (0.5, "#f2b441", 0.25), (1, "#f2b441", 0)], units="bbox")
doc.rg("lampHalo", 0.5, 0.5, 0.5, [(0, "#fff2c0", 0.7), (0.4, "#ffd98a", 0.32), (1, "#f2b441", 0)], units="bbox")
doc.lg("leafShade", 0, 0, 1, 0, [(0, "#0f0a06", 0.0), (1, "#0f0a06", 0.45)], units="bbox")
doc.lg("sunWash", 0, 0, 800, 540, [(0, "#ffe7a8", 0.22), (0.5, "#ffe7a8", 0.0)])
doc.lg("shadeBottom", 0, 430, 0, 540, [(0, "#0f1a10", 0), (1, "#0f1a10", 0.45)])

# ---------- the placed objects, each drawn around its own origin

def chain(x0, y0, x1, y1, n):
    """Iron chain links from (x0, y0) to (x1, y1)."""
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    links = ""
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t
        rx = 0.5 * math.hypot(x1 - x0, y1 - y0) / n + 0.9
        links += ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" transform="rotate(%s %s %s)" fill="none"/>'
                  % (f(x), f(y), f(rx), "1.5" if i % 2 else "2.2", f(ang), f(x), f(y)))
    return ('<g stroke="#1d140c" stroke-width="2.6">%s</g><g stroke="#b9a98a" stroke-width="1.1">%s</g>'
            % (links, links))


# the oil lamp of the inventory picture (same drawing, in its own coordinates around the body)
LAMP_BODY = (
    '<path d="M-46 8 Q-60 6 -58 -8 Q-56 -18 -42 -14" fill="none" stroke="#2a1a0e" stroke-width="7" stroke-linecap="round"/>'
    '<path d="M-46 8 Q-60 6 -58 -8 Q-56 -18 -42 -14" fill="none" stroke="#d9b45a" stroke-width="3.2" stroke-linecap="round"/>'
    '<path d="M-18 26 L18 26 L24 40 L-24 40 Z" fill="url(#lampBrass)" stroke="#2a1a0e" stroke-width="2.4" stroke-linejoin="round"/>'
    '<path d="M-26 40 L26 40 L26 44 Q0 47 -26 44 Z" fill="#8a6524" stroke="#2a1a0e" stroke-width="2.2"/>'
    '<path d="M-44 4 Q-44 -12 -10 -12 L18 -12 Q34 -10 40 -4 L50 -6 Q52 0 46 3 Q30 26 -10 26 Q-44 26 -44 4 Z" '
    'fill="url(#lampBrass)" stroke="#2a1a0e" stroke-width="2.5" stroke-linejoin="round"/>'
    '<path d="M-40 10 Q-20 24 10 22 Q30 18 42 4 Q30 26 -10 26 Q-36 26 -40 10 Z" fill="#5e4412" fill-opacity="0.35"/>'
    '<path d="M-38 0 Q-36 -8 -14 -8" fill="none" stroke="#fffbe0" stroke-opacity="0.85" stroke-width="2.6" stroke-linecap="round"/>'
    '<path d="M-30 6 Q0 12 30 4" fill="none" stroke="#7a5a1a" stroke-width="1.4"/>'
    '<g fill="#c0392b" stroke="#2a1a0e" stroke-width="1"><circle cx="-18" cy="13" r="2.4"/><circle cx="0" cy="14.5" r="2.4"/>'
    '<circle cx="18" cy="12" r="2.4"/></g>'
    '<path d="M-22 -12 Q-22 -26 -6 -28 Q10 -26 10 -12 Z" fill="url(#lampBrass)" stroke="#2a1a0e" stroke-width="2.4" stroke-linejoin="round"/>'
    '<circle cx="-6" cy="-31" r="4" fill="url(#lampGoldR)" stroke="#2a1a0e" stroke-width="2"/>'
    '<path d="M-17 -15 Q-16 -23 -8 -25" fill="none" stroke="#fffbe0" stroke-opacity="0.8" stroke-width="2" stroke-linecap="round"/>'
    '<path d="M44 -2 L46 3" stroke="#2a1a0e" stroke-width="2"/>')
LAMP_FLAME = (
    '<path d="M44 -2 Q36 -12 44 -30 Q52 -12 44 -2 Z" fill="url(#lampFlame)" stroke="#8a3a12" stroke-width="1.4"/>'
    '<path d="M44 -5 Q40 -11 44 -19 Q48 -11 44 -5 Z" fill="#fffbe6"/>')


def sparkle(x, y, r, op=0.9):
    return ('<path d="M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" fill="#fffbe6" fill-opacity="%s"/>'
            % (f(x), f(y - r), f(x + r * 0.15), f(y - r * 0.15), f(x + r), f(y), f(x + r * 0.15), f(y + r * 0.15),
               f(x), f(y + r), f(x - r * 0.15), f(y + r * 0.15), f(x - r), f(y), f(x - r * 0.15), f(y - r * 0.15),
               f(x), f(y - r), "%.2f" % op))


def lamp():
    """s10_Lamp, origin at the eye of the post arm: 1 the lit lamp on its chains, 2 the empty hook."""
    k = 0.5                       # the inventory picture's lamp, at the size of the scene
    tx, ty = -1, 47               # where the picture's origin sits below the hook
    def at(x, y):
        return (tx + k * x, ty + k * (y - 4))
    ring = (-1.5, 19.5)
    left, right = at(-40, -4), at(31.5, -9)
    flame = at(44, -14)
    s = '<g id="s10_Lamp" data-class="S10_LAMP" transform="translate(%s 196)">' % f(LAMP_X)
    # shared: the S-hook hanging from the eye
    s += ('<path d="M0 2.5V14.5C0 20 -6.5 20 -6.5 15" fill="none" stroke="#1d140c" stroke-width="4" stroke-linecap="round"/>'
          '<path d="M0 2.5V14.5C0 20 -6.5 20 -6.5 15" fill="none" stroke="#7a736a" stroke-width="1.8" stroke-linecap="round"/>')
    s += '<g data-frame="1" data-label="lamp">'
    # a warm halo, a little brighter than the daylight around it
    s += '<circle cx="%s" cy="%s" r="52" fill="url(#lampHalo)"/>' % (f(flame[0] - 10), f(flame[1] + 6))
    s += chain(ring[0], ring[1] + 2, left[0], left[1], 6) + chain(ring[0], ring[1] + 2, right[0], right[1], 5)
    s += ('<circle cx="%s" cy="%s" r="3.6" fill="none" stroke="#1d140c" stroke-width="3"/>'
          '<circle cx="%s" cy="%s" r="3.6" fill="none" stroke="#b9a98a" stroke-width="1.2"/>' % (f(ring[0]), f(ring[1]), f(ring[0]), f(ring[1])))
    s += '<ellipse cx="%s" cy="%s" rx="9" ry="10" fill="url(#lampFlameGlow)"/>' % (f(flame[0]), f(flame[1] - 2))
    s += '<g transform="translate(%s %s) scale(%s)"><g transform="translate(0 -4)">%s%s</g></g>' % (f(tx), f(ty), f(k), LAMP_BODY, LAMP_FLAME)
    s += sparkle(tx + k * -30, ty + k * -10, 4.5) + sparkle(tx + k * 6, ty + k * -34, 3, 0.75)
    s += '</g>'
    s += '<g data-frame="2" data-label="empty">'
    # the hook hangs bare; a dark soot mark on the arm above where the flame burned
    s += '<ellipse cx="%s" cy="-1" rx="7" ry="2.4" fill="#1d140c" fill-opacity="0.35"/>' % f(flame[0] - 4)
    s += '</g>'
    s += '</g>'
    return s


def gate_leaf(side, theta):
    """One leaf of the gate grille around the gate origin (the medallion centre).
    side -1 = left leaf (hinged at x -50), +1 = right leaf (hinged at x +50).
    theta: how far the leaf has swung towards the viewer, degrees (0 shut, 120 wide open,
    lying in front of its pillar)."""
    W = 50.0
    c = math.cos(math.radians(theta))
    dep = math.sin(math.radians(theta))
    vx, vy = 0.0, -51.0            # vanishing point (the horizon, y 236 on the screen)

    def P(u, y):
        """u: distance from the hinge along the leaf (0..W); y: height in gate coordinates."""
        x = side * (W - u * c)
        sc = 1 + 0.0025 * u * dep
        return (vx + (x - vx) * sc, vy + (y - vy) * sc)

    def line(u0, y0, u1, y1):
        a, b = P(u0, y0), P(u1, y1)
        return "M%s %sL%s %s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1]))

    top, bot = -111.0, 106.0
    rails = (-104.0, -57.0, 57.0, 102.0)
    bars = (0.0, 12.0, 24.0, 36.0, 48.5)
    s = ""
    if theta > 0:
        # its shadow on the pillar behind it (light from the upper left)
        o = [P(0, top), P(W, top), P(W, bot), P(0, bot)]
        sh = [(x + 5 * -side * -1 + 3, y + 4) for (x, y) in o] if side < 0 else [(x + 4, y + 4) for (x, y) in o]
        s += '<polygon points="%s" fill="#0f0a06" fill-opacity="0.28"/>' % pts(sh)
    bar_d = "".join(line(u, top, u, bot) for u in bars)
    rail_d = "".join(line(0, y, W, y) for y in rails)
    s += '<path d="%s" stroke="#1d140c" stroke-width="6" stroke-linecap="round"/>' % bar_d
    s += '<path d="%s" stroke="#1d140c" stroke-width="7" stroke-linecap="round"/>' % rail_d
    s += '<path d="%s" stroke="url(#iron)" stroke-width="3.5" stroke-linecap="round"/>' % bar_d
    s += '<path d="%s" stroke="#6a625a" stroke-width="4" stroke-linecap="round"/>' % rail_d
    # a light edge on the rails
    s += '<path d="%s" stroke="#a49a8c" stroke-opacity="0.6" stroke-width="1.2" transform="translate(0 -1.3)"/>' % rail_d
    # spear tips
    for u in bars[:-1] + (46.5,):
        a, b, cc = P(u, top - 9), P(u - 3.6, top + 1), P(u + 3.6, top + 1)
        s += '<polygon points="%s" fill="#3a332c" stroke="#1d140c" stroke-width="1.5" stroke-linejoin="round"/>' % pts([a, b, cc])
    # scrolls in the top panel
    for u0 in (6.0, 30.0):
        pp = [P(u0 + 6 + 5 * math.cos(math.radians(a)), -80 + 9 * math.sin(math.radians(a))) for a in range(0, 361, 30)]
        s += '<polygon points="%s" fill="none" stroke="#1d140c" stroke-width="4"/>' % pts(pp)
        s += '<polygon points="%s" fill="none" stroke="#6a625a" stroke-width="1.8"/>' % pts(pp)
    # this leaf's half of the bronze medallion (the lock), centred on the meeting edge
    def half(r):
        return [P(W - r * math.cos(math.radians(a)), r * math.sin(math.radians(a))) for a in range(-90, 91, 10)]
    s += '<polygon points="%s" fill="url(#bronze)" stroke="#1d140c" stroke-width="3" stroke-linejoin="round"/>' % pts(half(30))
    s += '<polygon points="%s" fill="#6b4420" stroke="#1d140c" stroke-width="2" stroke-linejoin="round"/>' % pts(half(21))
    for a in (45, -45):
        p0 = P(W - 8 * math.cos(math.radians(a)), 8 * math.sin(math.radians(a)))
        p1 = P(W - 18 * math.cos(math.radians(a)), 18 * math.sin(math.radians(a)))
        s += '<path d="M%s %sL%s %s" stroke="#ffd98a" stroke-width="3" stroke-linecap="round"/>' % (f(p0[0]), f(p0[1]), f(p1[0]), f(p1[1]))
    # half of the eight-sided keyhole that the gem stone key fits
    oct_ = [P(W - 8 * math.cos(math.radians(a)), 8 * math.sin(math.radians(a))) for a in (-90, -67.5, -22.5, 22.5, 67.5, 90)]
    s += '<polygon points="%s" fill="#2a1a0e"/>' % pts(oct_)
    # the hinge knuckles
    for y in (-80, 0, 80):
        a, b = P(0, y - 7), P(0, y + 7)
        s += ('<path d="M%s %sL%s %s" stroke="#1d140c" stroke-width="7" stroke-linecap="round"/>'
              '<path d="M%s %sL%s %s" stroke="#8a8278" stroke-width="3" stroke-linecap="round"/>'
              % (f(a[0]), f(a[1]), f(b[0]), f(b[1]), f(a[0]), f(a[1]), f(b[0]), f(b[1])))
    return s


def gate():
    """s10_Gate, origin at the medallion: 1 shut (the two leaves meet in the arch), 2 open (both
    leaves swung wide towards the viewer, lying in front of the pillars)."""
    s = '<g id="s10_Gate" transform="translate(%s %s)">' % GATE
    # shared: the iron pins in the pillars that carry the leaves
    for side in (-1, 1):
        for y in (-80, 80):
            s += '<rect x="%s" y="%s" width="7" height="4" fill="#3a332c" stroke="#1d140c" stroke-width="1.5"/>' % (f(side * 53.5 - 3.5), f(y - 2))
    s += '<g data-frame="1" data-label="closed">'
    s += gate_leaf(-1, 0) + gate_leaf(1, 0)
    s += '<path d="M0 -104V102" stroke="#1d140c" stroke-width="1.6"/>'
    s += '</g>'
    s += '<g data-frame="2" data-label="open">'
    s += gate_leaf(-1, 120) + gate_leaf(1, 120)
    s += '</g>'
    s += '</g>'
    return s


def boat():
    """s10_Boat, origin at the middle of its waterline: the wooden boat moored at the landing, bow
    left, seen a little from above; the rope runs to a post on the landing."""
    s = '<g id="s10_Boat" data-class="S10_BOAT" transform="translate(%s %s)">' % BOAT
    s += '<g stroke="#2a1a0e" stroke-width="2" stroke-linejoin="round" stroke-linecap="round">'
    # shadow and reflection on the water
    s += '<ellipse cx="2" cy="1.5" rx="50" ry="5.5" fill="#0f2a2a" fill-opacity="0.55" stroke="none"/>'
    s += '<path d="M-34 3C-14 6 16 6 36 2" fill="none" stroke="#6b4420" stroke-opacity="0.35" stroke-width="3"/>'
    # the inside of the hull (far gunwale behind)
    s += '<path d="M-46 -15C-28 -30 14 -35 44 -33L42 -20C16 -14 -22 -11 -46 -15Z" fill="url(#woodIn)"/>'
    # ribs inside
    def curve_y(p, x):
        """y of a cubic curve (four points) at x, by sampling."""
        best = None
        for i in range(101):
            t = i / 100.0
            bx = sum(c * q[0] for c, q in zip(((1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3), p))
            by = sum(c * q[1] for c, q in zip(((1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3), p))
            if best is None or abs(bx - x) < best[0]:
                best = (abs(bx - x), by)
        return best[1]
    NEAR = ((-46, -15), (-22, -11), (16, -14), (42, -20))
    FAR = ((-46, -15), (-28, -30), (14, -35), (44, -33))
    s += ''.join('<path d="M%s %sL%s %s" stroke="#2a1a0e" stroke-opacity="0.6" stroke-width="1.3"/>'
                 % (f(x), f(curve_y(NEAR, x) - 1.5), f(x + 2), f(curve_y(FAR, x + 2) + 1.5)) for x in (-30, -2, 30))
    # two seats across
    for (x0, x1) in ((-18, -14), (16, 20)):
        s += '<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="url(#woodSeat)" stroke-width="1.6"/>' % (
            f(x0 - 3), f(-13.8), f(x1 - 3), f(-31.2), f(x1 + 3), f(-31.6), f(x0 + 3), f(-13.6))
    # an oar laid along the boat, blade over the stern
    s += '<path d="M-30 -20L34 -31" stroke="#2a1a0e" stroke-width="4.5"/><path d="M-30 -20L34 -31" stroke="#b98a52" stroke-width="2"/>'
    s += '<path d="M28 -32L42 -34.5L43.5 -30L29.5 -28Z" fill="#b98a52" stroke-width="1.6"/>'
    # the near side of the hull down to the water
    s += '<path d="M-46 -15C-22 -11 16 -14 42 -20L40 -3C18 0 -14 1 -34 0C-40 -4 -44 -9 -46 -15Z" fill="url(#wood)"/>'
    s += '<path d="M-42 -9C-18 -5 14 -7 40 -12M-36 -3C-12 0 14 -1 40 -6" fill="none" stroke="#3a2410" stroke-width="1.3"/>'
    # gunwale (light catches its top edge), stern transom and bow post
    s += '<path d="M-46 -15C-22 -11 16 -14 42 -20" fill="none" stroke="#e0b070" stroke-opacity="0.8" stroke-width="1.8"/>'
    s += '<path d="M-46 -15C-28 -30 14 -35 44 -33" fill="none" stroke="#c89a60" stroke-opacity="0.8" stroke-width="1.5"/>'
    s += '<path d="M42 -20L44 -33L47 -32L45 -19Z" fill="#6b4420" stroke-width="1.5"/>'
    s += '<path d="M-46 -15l-3 -5 6 1Z" fill="url(#wood)" stroke-width="1.5"/>'
    s += '<circle cx="-43" cy="-12" r="2.2" fill="none" stroke="#8a8278" stroke-width="1.4"/>'
    # the star painted on its bow, as on the boat of the cave
    s += '<path d="%s" fill="#f2b441" stroke="#2a1a0e" stroke-width="0.9"/>' % star_path(-33, -9, 3.6, 1.5)
    s += '</g>'
    # water lapping at the hull
    s += '<path d="M-38 0.5q6 -2.4 12 0t12 0 12 0 12 0 12 0 12 0" fill="none" stroke="#e8f4e0" stroke-opacity="0.55" stroke-width="1.4" stroke-linecap="round"/>'
    s += '<path d="M-49 4q4 -2 8 0M41 3q4 -2 8 0" fill="none" stroke="#e8f4e0" stroke-opacity="0.45" stroke-width="1.2" stroke-linecap="round"/>'
    # the mooring post on the landing and the rope from the bow ring
    s += ('<path d="M-31 10h10v13h-10Z" fill="url(#wood)" stroke="#2a1a0e" stroke-width="2"/>'
          '<ellipse cx="-26" cy="10" rx="5" ry="2" fill="#a0703e" stroke="#2a1a0e" stroke-width="1.5"/>'
          '<path d="M-32 16h12M-32 19h12" stroke="#c9b07a" stroke-width="1.6"/>')
    s += ('<path d="M-43 -10C-44 0 -36 10 -29 15" fill="none" stroke="#2a1a0e" stroke-width="3.4" stroke-linecap="round"/>'
          '<path d="M-43 -10C-44 0 -36 10 -29 15" fill="none" stroke="#c9b07a" stroke-width="1.6" stroke-linecap="round"/>')
    s += '</g>'
    return s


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
# (the arch opening x 438..542 stays open: the lake runs on to the landing at y 398)
doc.add('<path d="M0 338H438V428H0Z M542 338H800V428H542Z M438 398H542V428H438Z" fill="#4a4238"/>')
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


# lamp post (stone) with an iron arm reaching left over the lake; the lamp (s10_Lamp) hangs at its end
doc.add('<path d="M318 432V222H346V432Z" fill="url(#pillarL)" stroke="#1d140c" stroke-width="2.5"/>')
doc.add('<rect x="312" y="212" width="40" height="12" fill="url(#wallTop)" stroke="#1d140c" stroke-width="2.5"/>')
doc.add('<path d="M318 300h28M318 372h28" stroke="#1d140c" stroke-width="1.6"/>')
ARM = "M332 212V196H%s" % f(LAMP_X - 6)
doc.add('<path d="%s" fill="none" stroke="#1d140c" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"/>' % ARM)
doc.add('<path d="%s" fill="none" stroke="#5a524a" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"/>' % ARM)
doc.add('<path d="M318 230L302 197" fill="none" stroke="#1d140c" stroke-width="5" stroke-linecap="round"/>'
        '<path d="M318 230L302 197" fill="none" stroke="#5a524a" stroke-width="2.2" stroke-linecap="round"/>')
# the eye at the arm's end that the hook hangs from
doc.add('<circle cx="%s" cy="196" r="4.5" fill="none" stroke="#1d140c" stroke-width="4.5"/>'
        '<circle cx="%s" cy="196" r="4.5" fill="none" stroke="#6a625a" stroke-width="2"/>' % (f(LAMP_X), f(LAMP_X)))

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
# The near plane (trunk, leaves, the light over everything) is painted in front of the placed
# objects, further down; it takes no taps.
fg_start = len(doc.body)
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
near_plane = doc.body[fg_start:]
del doc.body[fg_start:]

bar_strip(doc)
doc.add('<g id="s10_Holder" data-class="BLACK_SCREEN" transform="translate(0 0)"/>')
doc.add(boat())
doc.add(gate())
doc.add(lamp())
doc.add('<g pointer-events="none">')
doc.body.extend(near_plane)
doc.add('</g>')
# tap areas, above everything else
doc.add(hotspot_rect("hs_s10_Gate", 392, 150, 196, 284))
doc.add(hotspot_rect("hs_s10_Lamp", LAMP_X - 34, 192, 68, 74))
print(doc.render("assets/art/screens/scene10.svg"))
