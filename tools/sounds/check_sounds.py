#!/usr/bin/python3
"""Checks the encoded sounds by analysis: length, peak, RMS, DC, edge levels,
clicks, and for LOOP the seam between its end and its start.

    /usr/bin/python3 tools/sounds/check_sounds.py   (needs sox)
"""

import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOUNDS = os.path.join(ROOT, "assets", "sounds")


def decode(path):
    with tempfile.NamedTemporaryFile(suffix=".wav") as tmp:
        subprocess.run(["sox", path, "-b", "16", tmp.name], check=True)
        with wave.open(tmp.name) as w:
            sr, ch, n = w.getframerate(), w.getnchannels(), w.getnframes()
            x = np.frombuffer(w.readframes(n), "<i2").astype(float) / 32768
    return sr, x.reshape(-1, ch).T


def db(v):
    return 20 * np.log10(max(v, 1e-9))


def click_score(x, sr):
    """Worst ratio of second-difference energy in a 2 ms frame to the median
    of its surrounding 200 ms: a click stands far above its neighbourhood."""
    d = np.diff(x.mean(axis=0), 2)
    f = int(sr * 0.002)
    frames = np.sqrt(np.mean(d[: len(d) // f * f].reshape(-1, f) ** 2, axis=1)) + 1e-7
    worst, where = 0.0, 0
    half = 50
    for i in range(len(frames)):
        ctx = np.median(frames[max(0, i - half): i + half + 1])
        r = frames[i] / ctx
        if r > worst:
            worst, where = r, i
    return worst, where * f / sr


def main():
    ok = True
    for name in ("SELECT", "INV", "MAGIC", "LOOP"):
        sr, x = decode(os.path.join(SOUNDS, name + ".ogg"))
        n = x.shape[1]
        peak = np.max(np.abs(x))
        rms = np.sqrt(np.mean(x ** 2))
        dc = np.max(np.abs(x.mean(axis=1)))
        print("%-6s %dHz %dch %6.3f s  peak %5.1f dB  rms %5.1f dB  dc %.5f" % (
            name, sr, x.shape[0], n / sr, db(peak), db(rms), dc))
        if peak >= 0.99:
            print("  CLIPPING")
            ok = False
        if name != "LOOP":
            head = np.max(np.abs(x[:, :int(sr * 0.0005)]))
            tail = np.max(np.abs(x[:, -int(sr * 0.005):]))
            print("  first 0.5 ms max %.4f, last 5 ms max %.4f" % (head, tail))
            # The first decoded samples must rise from silence, the last ones
            # must have faded out, or the mixer would click.
            ok &= head < 0.05 * peak and tail < 0.01 and abs(x[:, 0]).max() < 0.005
        else:
            k = int(sr * 0.05)
            a, b = x[:, -k:], x[:, :k]
            print("  last 50 ms rms %.1f dB, first 50 ms rms %.1f dB" % (db(np.sqrt(np.mean(a ** 2))),
                                                                       db(np.sqrt(np.mean(b ** 2)))))
            step = np.max(np.abs(x[:, 0] - x[:, -1]))
            typical = np.median(np.abs(np.diff(x, axis=1)))
            worst = np.max(np.abs(np.diff(x, axis=1)))
            print("  seam step %.5f (median step %.5f, largest step anywhere %.5f)" % (step, typical, worst))
            # Rotate by half so the seam sits in the middle, then look for a click there.
            rolled = np.roll(x, n // 2, axis=1)
            s, at = click_score(rolled[:, n // 2 - sr: n // 2 + sr], sr)
            print("  click score across the seam %.2f at %+.3f s from it" % (s, at - 1.0))
            ok &= step < 10 * max(typical, 1e-4) and s < 4.0
        s, at = click_score(x, sr)
        print("  worst click score %.2f at %.3f s" % (s, at))
    print("OK" if ok else "PROBLEMS")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
