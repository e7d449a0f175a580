"""The water animations: lakeWater (scene10) and shrineWater (scene11) from this script;
boatWater (scene09) and forestWater (scene02) are drawn by their own scripts and written here.

Each file holds one root instance with 16 frames of ripples and glints, drawn in the stage
coordinates of its screen (its holder stands at 0,0). Every quantity moves on a sine of the
frame phase t = (frame - 1) / 16, so frame 16 flows back into frame 1; each even frame then
repeats the one before (hold)."""
import copy
import math
import os
import random
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paint_s06_s12 import Doc, f  # noqa: E402

FRAMES = 16

SVG_NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG_NS)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def inside(poly, x, y):
    c = False
    n = len(poly)
    j = n - 1
    for i in range(n):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            c = not c
        j = i
    return c


def in_zone(zones, holes, x, y):
    if not any(inside(z, x, y) for z in zones):
        return False
    return not any(inside(h, x, y) for h in holes)


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def make(name, zones, holes, y_far, y_near, count, light, dark, seed, glints=30, bright=None, out=None):
    rng = random.Random(seed)
    ripples = []
    tries = 0
    while len(ripples) < count and tries < count * 400:
        tries += 1
        x = rng.uniform(0, 800)
        y = rng.uniform(y_far, y_near)
        depth = max(0.0, min(1.0, (y - y_far) / float(y_near - y_far)))
        w = (10 + 34 * depth) * rng.uniform(0.7, 1.3)
        amp = 2 + 6 * depth
        ok = all(in_zone(zones, holes, x + dx, y + dy)
                 for dx in (-w / 2 - amp, 0, w / 2 + amp) for dy in (-2, 2))
        if not ok:
            continue
        ripples.append(dict(x=x, y=y, w=w, h=1.2 + 2.4 * depth, amp=amp, sw=1.0 + 1.4 * depth,
                            ph=x * 0.012 + rng.uniform(0, 0.6), ph2=rng.uniform(0, 1), op=rng.uniform(0.18, 0.45)))
    gl = []
    tries = 0
    while len(gl) < glints and tries < glints * 400:
        tries += 1
        if bright and rng.random() < 0.6:
            bx, by0, by1, spread = bright
            y = rng.uniform(by0, by1)
            x = bx + rng.gauss(0, spread * (0.4 + (y - by0) / (by1 - by0)))
        else:
            x = rng.uniform(0, 800)
            y = rng.uniform(y_far, y_near)
        if not in_zone(zones, holes, x, y) or not in_zone(zones, holes, x + 6, y) or not in_zone(zones, holes, x - 6, y):
            continue
        depth = max(0.0, min(1.0, (y - y_far) / float(y_near - y_far)))
        gl.append(dict(x=x, y=y, r=1.5 + 2.5 * depth, ph=rng.uniform(0, 1)))

    frames = []
    for k in range(FRAMES):
        t = k / float(FRAMES)
        buckets = {}
        darkp = []
        for r in ripples:
            a = 2 * math.pi * (t + r["ph"])
            x = r["x"] + r["amp"] * math.sin(a)
            y = r["y"] + 0.6 * math.sin(a + 1.3)
            w = r["w"] * (1 + 0.22 * math.sin(2 * math.pi * (t + r["ph2"])))
            o = r["op"] * (0.5 + 0.5 * math.sin(2 * math.pi * (t + r["ph2"]) + 0.8))
            lvl = max(1, min(5, int(round(o * 10))))
            buckets.setdefault((lvl, round(r["sw"] * 2) / 2), []).append(
                "M%s %sq%s %s %s 0" % (f(x - w / 2), f(y), f(w / 2), f(-r["h"]), f(w)))
            darkp.append("M%s %sq%s %s %s 0" % (f(x - w * 0.4 + 2), f(y + r["h"] + 1.5), f(w * 0.4), f(r["h"] * 0.6), f(w * 0.8)))
        parts = ['<path d="%s" fill="none" stroke="%s" stroke-opacity="0.22" stroke-width="1.4" stroke-linecap="round"/>'
                 % ("".join(darkp), dark)]
        for (lvl, sw), ds in sorted(buckets.items()):
            parts.append('<path d="%s" fill="none" stroke="%s" stroke-opacity="%.1f" stroke-width="%s" stroke-linecap="round"/>'
                         % ("".join(ds), light, lvl / 10.0, f(sw)))
        gb = {}
        for g in gl:
            s = math.sin(2 * math.pi * (t + g["ph"]))
            o = max(0.0, s) ** 3 * 0.85
            if o < 0.08:
                continue
            lvl = max(1, min(8, int(round(o * 10))))
            gb.setdefault(lvl, []).append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (f(g["x"]), f(g["y"]), f(g["r"] * (0.6 + 0.6 * s)), f(g["r"] * 0.35)))
        for lvl, es in sorted(gb.items()):
            parts.append('<g fill="#ffffff" fill-opacity="%.1f">%s</g>' % (lvl / 10.0, "".join(es)))
        frames.append('<g data-frame="%d">%s</g>' % (k + 1, "".join(parts)))

    doc = Doc("%s: looping water ripples (16 frames at 15 fps), in the stage coordinates of its screen." % name)
    return animation(doc, name, frames, out)


def animation(doc, name, frames, rel):
    """Writes the frames (markup of <g data-frame="N"> groups) as the screen's water instance to
    rel below the output folder, then holds every other frame."""
    doc.add('<g id="%s" data-class="WATER" transform="translate(0 0)" pointer-events="none">' % name)
    doc.body.extend(frames)
    doc.add('</g>')
    path = doc.write(rel)
    hold(path)
    return path


def hold(path):
    # Each even frame repeats the one before: the ripples move at half the rate (still a smooth
    # loop at 15 fps), and the cooker, which stores identical pictures once, keeps half of them.
    tree = ET.parse(path)
    frames = {}
    for el in tree.iter():
        n = el.get("data-frame")
        if n is not None:
            frames[int(n)] = el
    for n, el in frames.items():
        if n % 2 == 0 and n - 1 in frames:
            for child in list(el):
                el.remove(child)
            el.text = frames[n - 1].text
            for child in frames[n - 1]:
                el.append(copy.deepcopy(child))
    tree.write(path, encoding="unicode", xml_declaration=False)


def main():
    # scene10: the lake over the wall (top at y 338) and inside the gate arch
    lake_zones = [rect(76, 248, 306, 334), rect(358, 264, 392, 334), rect(590, 248, 792, 334), rect(444, 250, 536, 392)]
    make("lakeWater", lake_zones, [], 248, 392, 46, "#eef8ea", "#0f3b3a", 101, glints=24,
         bright=(150, 252, 320, 60), out="water/lakeWater.svg")

    # scene11: the lake before the shrine island, below the reeds and leaves
    shrine = [(0, 308), (800, 308), (800, 540), (0, 540)]
    shrine_holes = [[(186, 300), (800, 300), (800, 450), (186, 450)],
                    [(0, 400), (118, 400), (118, 540), (0, 540)], [(690, 390), (800, 390), (800, 540), (690, 540)]]
    make("shrineWater", [shrine], shrine_holes, 310, 540, 48, "#e4ecfa", "#05060c", 103, glints=30,
         bright=(140, 312, 520, 26), out="water/shrineWater.svg")


if __name__ == "__main__":
    main()
