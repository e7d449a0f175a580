#!/usr/bin/env python3
"""Generates assets/art/symbols/P02_NUMERALS.svg: the ten glyphs of the numeral script,
one per frame (frame N shows digit N mod 10, frame 10 shows 0), carved-stone look.

Run from the repository root: python3 tools/artgen/P02_NUMERALS.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from forest_scenes_kit import glyph_svg  # noqa: E402
from svgkit import write  # noqa: E402

frames = []
for f in range(1, 11):
    frames.append(f'<g data-frame="{f}" data-label="digit{f % 10}">{glyph_svg(f % 10)}</g>')
svg = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-40 -50 80 100" width="80" height="100">\n'
       "<title>stardoor - the numeral script, digits 1 to 9 and 0 (frames 1 to 10)</title>\n"
       + "\n".join(frames) + "\n</svg>\n")
path = write("art/symbols/P02_NUMERALS.svg", svg)
print("wrote", os.path.normpath(path), os.path.getsize(path), "bytes")
