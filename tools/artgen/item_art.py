"""Borrows an item's picture from symbols/ITEM_PICTURES.svg, so a thing lying on a screen looks
the same as in the inventory bar (python3 stdlib only).

item_markup(doc, "frog", "p01F") returns the markup of the item's frame with its gradients
copied into the Doc's defs under a prefix, so they never clash with the screen's own."""

import os
import re

from svgkit import ROOT

_SRC = os.path.join(ROOT, "assets", "art", "symbols", "ITEM_PICTURES.svg")
_TEXT = None


def _text():
    global _TEXT
    if _TEXT is None:
        with open(_SRC) as fh:
            _TEXT = fh.read()
    return _TEXT


def _defs_by_id(text):
    out = {}
    for m in re.finditer(r'<(linearGradient|radialGradient)\b[^>]*\bid="([^"]+)".*?</\1>', text, re.S):
        out[m.group(2)] = m.group(0)
    return out


def item_markup(doc, label, prefix):
    text = _text()
    m = re.search(r'<g data-frame="\d+" data-label="%s">(.*?)</g>\s*(?=<g data-frame|</svg>)' % label, text, re.S)
    if not m:
        raise KeyError(label)
    body = m.group(1)
    defs = _defs_by_id(text)
    for gid in sorted(set(re.findall(r"url\(#([\w-]+)\)", body))):
        new = prefix + gid
        if new not in doc.ids:
            doc.ids.add(new)
            doc.d(defs[gid].replace('id="%s"' % gid, 'id="%s"' % new, 1))
        body = body.replace("url(#%s)" % gid, "url(#%s)" % new)
    return body.strip()
