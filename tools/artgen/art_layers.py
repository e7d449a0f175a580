"""Painting between a screen's objects never takes taps: each top-level piece of a document's
body that is not a named instance is wrapped in pointer-events="none"."""
import re

OPEN = re.compile(r"<g[\s>]")
SELF_CLOSED = re.compile(r"<g[\s][^>]*/>")


def untappable_drawing(doc):
    body, depth = [], 0
    for s in doc.body:
        named = s.lstrip().startswith("<g id=")
        opens = len(OPEN.findall(s)) - len(SELF_CLOSED.findall(s))
        closes = s.count("</g>")
        balanced = opens == closes
        if depth == 0 and balanced and not named:
            s = '<g pointer-events="none">%s</g>' % s
        body.append(s)
        depth += opens - closes
    doc.body = body
