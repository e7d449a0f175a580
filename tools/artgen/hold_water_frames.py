#!/usr/bin/env python3
"""Makes each even frame of a water animation repeat the frame before it.

The ripples then move at half the frame rate (still a smooth loop at 15 fps), and the cooker,
which stores identical pictures once, keeps half the pixels in memory.
Run from the repo root after regenerating a water file: python3 tools/artgen/hold_water_frames.py
"""
import copy
import glob
import sys
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def hold(path):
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
    return len(frames)


for path in sys.argv[1:] or sorted(glob.glob("assets/water/*.svg")):
    print(path, hold(path), "frames")
