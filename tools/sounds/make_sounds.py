#!/usr/bin/python3
"""Synthesises the game's four sounds into assets/sounds/*.ogg.

Rerun from the repository root:
    apt-get install -y python3-numpy vorbis-tools
    /usr/bin/python3 tools/sounds/make_sounds.py            # writes assets/sounds/
    /usr/bin/python3 tools/sounds/make_sounds.py --wav DIR  # also keeps WAV masters

Everything is generated from fixed seeds, so a rerun gives the same audio.
The build does not run this; the OGG files are committed.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

SR = 44100
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT_DIR = os.path.join(ROOT, "assets", "sounds")

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hz(name):
    """'A4' -> 440.0, 'Bb3', 'F#5' also work."""
    letter, rest = name[0], name[1:]
    semis = NOTE_INDEX[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semis
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def secs(n):
    return int(round(n * SR))


# ---------------------------------------------------------------- building blocks

def attack_release(n, attack, release=0.0):
    """Raised-cosine attack and release so nothing starts or stops with a step."""
    env = np.ones(n)
    a = min(n, max(1, secs(attack)))
    env[:a] *= 0.5 - 0.5 * np.cos(np.pi * np.arange(a) / a)
    if release > 0:
        r = min(n, max(1, secs(release)))
        env[n - r:] *= 0.5 + 0.5 * np.cos(np.pi * np.arange(r) / r)
    return env


def partial_tone(freq, dur, partials, attack=0.003, release=0.02, phase_seed=0, ceiling=11000.0):
    """Sum of decaying sine partials: [(ratio, amp, decay_seconds), ...].
    Partials above the ceiling are dropped, and tapered towards it, to keep
    the top end soft."""
    n = secs(dur)
    t = np.arange(n) / SR
    rng = np.random.default_rng(phase_seed)
    out = np.zeros(n)
    for ratio, amp, decay in partials:
        f = freq * ratio
        if f >= ceiling:
            continue
        amp *= min(1.0, (ceiling - f) / (0.4 * ceiling))
        out += amp * np.exp(-t / decay) * np.sin(2 * np.pi * f * t + rng.uniform(0, 2 * np.pi))
    return out * attack_release(n, attack, release)


def spectral_shape(n, rng, gain_of_freq):
    """Noise of length n shaped in the frequency domain; periodic in n by construction."""
    spectrum = np.fft.rfft(rng.standard_normal(n))
    f = np.fft.rfftfreq(n, 1.0 / SR)
    spectrum *= gain_of_freq(f)
    x = np.fft.irfft(spectrum, n)
    return x / (np.std(x) + 1e-12)


def band(f, lo, hi, slope=2.0):
    """Soft band-pass magnitude response (Butterworth-like edges)."""
    f = np.maximum(f, 1e-3)
    return 1.0 / np.sqrt(1 + (lo / f) ** (2 * slope)) / np.sqrt(1 + (f / hi) ** (2 * slope))


def reverb_ir(length, rt60, seed, damping=(1.0, 0.6, 0.35), predelay=0.012):
    """Stereo impulse response: decaying noise in three bands, the highs dying
    first so the tail stays warm rather than hissy."""
    n = secs(length)
    t = np.arange(n) / SR
    rng = np.random.default_rng(seed)
    irs = []
    for _ in range(2):
        ir = np.zeros(n)
        for (lo, hi), k in zip(((20, 600), (600, 3000), (3000, 12000)), damping):
            noise = spectral_shape(n, rng, lambda f: band(f, lo, hi))
            ir += noise * np.exp(-6.91 * t / (rt60 * k))
        ir *= attack_release(n, 0.004, length * 0.2)
        pd = secs(predelay)
        ir = np.concatenate([np.zeros(pd), ir[: n - pd]])
        irs.append(ir / np.sqrt(np.sum(ir ** 2)))
    return np.stack(irs)


def convolve_linear(x, ir):
    """x: (n,), ir: (2, m) -> (2, n + m - 1)."""
    size = len(x) + ir.shape[1] - 1
    nfft = 1 << (size - 1).bit_length()
    X = np.fft.rfft(x, nfft)
    return np.stack([np.fft.irfft(X * np.fft.rfft(c, nfft), nfft)[:size] for c in ir])


def convolve_circular(x, ir):
    """x: (2, L), ir: (2, m <= L). The tail wraps round to the head, which is
    what makes the music loop seamless."""
    L = x.shape[1]
    return np.stack([np.fft.irfft(np.fft.rfft(x[c]) * np.fft.rfft(ir[c], L), L) for c in range(2)])


def add_wrapped(buf, sig, start):
    """Adds a (2, n) or (n,) event into a periodic (2, L) buffer at sample start."""
    L = buf.shape[1]
    if sig.ndim == 1:
        sig = np.stack([sig, sig])
    n = sig.shape[1]
    pos = start % L
    while n > 0:
        take = min(n, L - pos)
        buf[:, pos:pos + take] += sig[:, :take]
        sig = sig[:, take:]
        n -= take
        pos = 0


def pan(sig, p):
    """Equal-power pan, p in [-1, 1]."""
    a = (p + 1) * np.pi / 4
    return np.stack([sig * np.cos(a), sig * np.sin(a)])


def normalise(x, peak_db):
    x = x - np.mean(x, axis=-1, keepdims=True)
    return x * (10 ** (peak_db / 20.0) / np.max(np.abs(x)))


def fade_edges(x, fade_in, fade_out):
    n = x.shape[-1]
    return x * attack_release(n, fade_in, fade_out)


# ---------------------------------------------------------------- one-shots

def make_select():
    """A soft wooden tap: a few damped low-mid modes and a dull knock of
    low-passed noise, nothing above a few kHz."""
    dur = 0.09
    n = secs(dur)
    t = np.arange(n) / SR
    # Slight downward pitch settle, like a small block of hardwood.
    glide = 1.0 + 0.04 * np.exp(-t / 0.006)
    out = np.zeros(n)
    for f, amp, decay in ((620, 1.0, 0.022), (1370, 0.35, 0.011), (2310, 0.10, 0.006), (330, 0.30, 0.030)):
        phase = 2 * np.pi * np.cumsum(f * glide) / SR
        out += amp * np.exp(-t / decay) * np.sin(phase)
    rng = np.random.default_rng(11)
    knock = spectral_shape(n, rng, lambda f: band(f, 200, 1200, 3.0))
    out += 0.25 * knock * np.exp(-t / 0.004)
    out *= attack_release(n, 0.0025, 0.025)
    return normalise(out, -6.0)


def bell(freq, dur, bright=1.0, seed=0):
    """Warm chime: near-harmonic partials, upper ones fading faster."""
    partials = [
        (1.0, 1.0, 0.55),
        (2.0, 0.45 * bright, 0.30),
        (3.01, 0.20 * bright, 0.18),
        (4.17, 0.10 * bright, 0.11),
        (5.43, 0.05 * bright, 0.07),
        (0.5, 0.12, 0.45),  # soft hum below, gives body
    ]
    return partial_tone(freq, dur, partials, attack=0.004, release=0.05, phase_seed=seed)


def make_inv():
    """Rising major arpeggio (C E G C) of warm chimes, softly reverberated."""
    dur = 1.1
    n = secs(dur)
    dry = np.zeros(n)
    notes = (("C5", 0.00, 1.00), ("E5", 0.075, 0.85), ("G5", 0.150, 0.80), ("C6", 0.225, 0.75))
    for i, (name, at, vel) in enumerate(notes):
        tone = bell(hz(name), dur - at, bright=0.9, seed=20 + i) * vel
        s = secs(at)
        m = min(len(tone), n - s)
        dry[s:s + m] += tone[:m]
    wet = convolve_linear(dry, reverb_ir(1.4, 1.1, seed=5))[:, :n]
    out = np.stack([dry, dry]) * 0.85 + wet * 0.30
    out = fade_edges(out, 0.002, 0.35)
    return normalise(out, -3.0)


def glock(freq, dur, seed=0):
    """Glassy bell for the sparkle: the classic inharmonic bar partials."""
    partials = [
        (1.0, 1.0, 0.70),
        (2.76, 0.30, 0.25),
        (5.40, 0.10, 0.10),
        (8.93, 0.03, 0.05),
    ]
    return partial_tone(freq, dur, partials, attack=0.003, release=0.08, phase_seed=seed)


def make_magic():
    """A rising shimmer: pentatonic run of glassy bells over a swelling
    major chord, with quiet high glints that thicken towards the top."""
    dur = 2.2
    n = secs(dur)
    t = np.arange(n) / SR
    out = np.zeros((2, n))
    run = ["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6", "A6", "C7"]
    for i, name in enumerate(run):
        at = 0.085 * i * (1 - 0.015 * i)  # speeds up a touch as it climbs
        vel = 0.55 + 0.45 * (i / (len(run) - 1)) ** 0.7
        vel *= 1.0 - 0.25 * (i / (len(run) - 1)) ** 2  # top notes no shriller
        tone = glock(hz(name), dur - at, seed=40 + i) * vel
        s = secs(at)
        m = min(len(tone), n - s)
        out[:, s:s + m] += pan(tone[:m], -0.6 + 1.2 * i / (len(run) - 1))
    # Shimmering bed: C major triad with slow tremolo, swelling in and out.
    bed = np.zeros(n)
    for k, name in enumerate(("C4", "G4", "E5", "C5")):
        f = hz(name)
        bed += np.sin(2 * np.pi * f * t + k) + 0.3 * np.sin(2 * np.pi * 2 * f * t + 2 * k)
    swell = np.sin(np.pi * np.clip(t / 1.9, 0, 1)) ** 2
    bed *= swell * (0.75 + 0.25 * np.sin(2 * np.pi * 6.5 * t)) * 0.06
    out += np.stack([bed, bed])
    # Glints: tiny high pings, sparse early, denser near the top of the run.
    rng = np.random.default_rng(7)
    for _ in range(34):
        at = 0.95 * rng.random() ** 0.6 + 0.1
        f = rng.uniform(3200, 6500)
        g = partial_tone(f, 0.25, [(1.0, 1.0, 0.04), (1.5, 0.3, 0.02)], attack=0.002, release=0.02,
                         phase_seed=int(f))
        s = secs(at)
        m = min(len(g), n - s)
        out[:, s:s + m] += pan(g[:m] * rng.uniform(0.04, 0.10), rng.uniform(-0.9, 0.9))
    mono_mix = out.mean(axis=0)
    wet = convolve_linear(mono_mix, reverb_ir(2.0, 1.6, seed=9))[:, :n]
    out = out * 0.8 + wet * 0.45
    out = fade_edges(out, 0.002, 0.6)
    return normalise(out, -3.0)


# ---------------------------------------------------------------- the loop

BPM = 80
BEAT = 60.0 / BPM
BARS = 16
LOOP_SAMPLES = secs(BARS * 4 * BEAT)  # 48 s, an exact number of samples

# D dorian; each chord lasts two bars, the last block splits into Asus4 -> Am.
CHORDS = [
    ("D2", ["D3", "A3", "C4", "F4", "E5"], 0, 8),
    ("D2", ["D3", "G3", "B3", "D4", "A4"], 8, 8),
    ("F2", ["F3", "A3", "C4", "E4"], 16, 8),
    ("E2", ["E3", "G3", "C4", "D4"], 24, 8),
    ("D2", ["D3", "A3", "C4", "F4", "E5"], 32, 8),
    ("E2", ["E3", "B3", "D4", "G4"], 40, 8),
    ("F2", ["F3", "A3", "C4", "E4", "G4"], 48, 8),
    ("A2", ["A3", "D4", "E4"], 56, 4),
    ("A2", ["A3", "C4", "E4"], 60, 4),
]

# Marimba motif, (eighth-note slot within the two-bar block, note).
MOTIF = [
    [(0, "A4"), (2, "D5"), (4, "E5"), (5, "F5"), (8, "E5"), (12, "C5")],
    [(0, "B4"), (2, "D5"), (3, "E5"), (6, "D5"), (8, "A4"), (12, "G4")],
    [(0, "A4"), (2, "C5"), (4, "E5"), (6, "F5"), (8, "E5"), (10, "C5"), (14, "A4")],
    [(0, "G4"), (2, "C5"), (4, "D5"), (8, "E5"), (12, "D5")],
    [(0, "D5"), (2, "F5"), (3, "E5"), (4, "D5"), (6, "A4"), (8, "C5"), (12, "D5")],
    [(0, "B4"), (2, "D5"), (4, "E5"), (6, "G5"), (8, "E5"), (11, "D5"), (12, "B4")],
    [(0, "C5"), (2, "E5"), (4, "G5"), (6, "F5"), (8, "E5"), (10, "C5"), (12, "A4")],
    [(0, "A4"), (2, "D5"), (4, "E5"), (8, "C5"), (10, "B4"), (12, "A4")],
]


def wavetable(harmonics, size=4096):
    ph = np.arange(size) / size
    tab = np.zeros(size)
    for k, amp in harmonics:
        tab += amp * np.sin(2 * np.pi * k * ph)
    return tab / np.max(np.abs(tab))


PAD_DARK = wavetable([(1, 1.0), (2, 0.35), (3, 0.18), (4, 0.07), (5, 0.04)])
PAD_BRIGHT = wavetable([(1, 1.0), (2, 0.5), (3, 0.33), (4, 0.22), (5, 0.15), (6, 0.09), (7, 0.06), (8, 0.03)])


def table_osc(table, freq, n, phase0=0.0, vibrato=None):
    inc = freq / SR * np.ones(n)
    if vibrato is not None:
        inc = inc * vibrato
    ph = (phase0 + np.cumsum(inc)) % 1.0
    idx = ph * len(table)
    i0 = idx.astype(np.int64)
    frac = idx - i0
    return table[i0] * (1 - frac) + table[(i0 + 1) % len(table)] * frac


def loop_lfo(n_total, cycles, phase=0.0):
    """An LFO with a whole number of cycles per loop, so it is periodic too."""
    return np.sin(2 * np.pi * cycles * np.arange(n_total) / n_total + phase)


def render_pad(L, rng):
    buf = np.zeros((2, L))
    bright = 0.5 + 0.5 * loop_lfo(L, 3, 1.0)  # slow opening and closing of the tone
    for bass, notes, beat0, beats in CHORDS:
        start = secs(beat0 * BEAT) - secs(0.6)  # creeps in just before the bar
        length = secs(beats * BEAT) + secs(0.6) + secs(2.8)
        env = attack_release(length, 1.6, 2.8)
        idx = (start + np.arange(length)) % L
        b = bright[idx]
        for j, name in enumerate(notes):
            f = hz(name)
            for det, p in ((-0.0025, -0.7), (0.0025, 0.7), (0.0, 0.0)):
                vib = 1 + 0.0012 * np.sin(2 * np.pi * rng.uniform(0.15, 0.3) * np.arange(length) / SR
                                          + rng.uniform(0, 6.3))
                ff = f * (1 + det)
                dark = table_osc(PAD_DARK, ff, length, rng.random(), vib)
                brt = table_osc(PAD_BRIGHT, ff, length, rng.random(), vib)
                tone = (dark * (1 - b) + brt * b) * env * 0.075
                add_wrapped(buf, pan(tone, p * 0.8 + rng.uniform(-0.15, 0.15)), start)
        # Sine bass, felt more than heard.
        f = hz(bass)
        t = np.arange(length) / SR
        tone = (np.sin(2 * np.pi * f * t) + 0.2 * np.sin(2 * np.pi * 2 * f * t)) * env * 0.16
        add_wrapped(buf, tone, start)
    return buf


def marimba(freq, vel, seed):
    partials = [
        (1.0, 1.0, 0.55),
        (3.93, 0.28, 0.12),
        (9.2, 0.05, 0.035),
        (2.0, 0.06, 0.3),
    ]
    return partial_tone(freq, 2.0, partials, attack=0.0025, release=0.3, phase_seed=seed) * vel


def render_motif(L, rng):
    buf = np.zeros((2, L))
    eighth = BEAT / 2
    seed = 100
    for block, phrase in enumerate(MOTIF):
        for slot, name in phrase:
            at = (block * 16 + slot) * eighth + rng.normal(0, 0.008)
            vel = rng.uniform(0.75, 1.0) * (1.0 if slot % 4 == 0 else 0.82)
            tone = marimba(hz(name), vel * 0.22, seed)
            seed += 1
            add_wrapped(buf, pan(tone, rng.uniform(-0.35, 0.35)), secs(at))
    # A dotted-eighth echo, bounced between the sides; circular like everything else.
    d = secs(BEAT * 0.75)
    echo = np.zeros_like(buf)
    src = buf.mean(axis=0)
    for k, side in ((1, 0), (2, 1), (3, 0)):
        echo[side] += np.roll(src, k * d) * (0.32 ** k) * 1.6
    # Soften the echoes so they sit behind the notes.
    echo = np.stack([np.fft.irfft(np.fft.rfft(c) * band(np.fft.rfftfreq(L, 1 / SR), 60, 2500, 1.0), L)
                     for c in echo])
    return buf + echo


def render_drum(L, rng):
    """A muffled frame drum, like a far-off heartbeat in the temple."""
    buf = np.zeros((2, L))
    n = secs(0.7)
    t = np.arange(n) / SR
    for bar in range(BARS):
        for beat, vel in ((0.0, 1.0), (2.5, 0.55)):
            if bar % 4 == 3 and beat > 0:
                continue  # leave a breath every fourth bar
            f = 62 + 38 * np.exp(-t / 0.05)
            body = np.sin(2 * np.pi * np.cumsum(f) / SR) * np.exp(-t / 0.22)
            thump = spectral_shape(n, rng, lambda fr: band(fr, 40, 400, 2.0)) * np.exp(-t / 0.02) * 0.25
            hit = (body + thump) * attack_release(n, 0.003, 0.1) * vel * 0.22
            add_wrapped(buf, hit, secs((bar * 4 + beat) * BEAT + rng.normal(0, 0.005)))
    return buf


def render_wind(L, rng):
    """Two bands of breathy noise swelling at different, loop-periodic rates."""
    low = np.stack([spectral_shape(L, rng, lambda f: band(f, 180, 700, 2.0)) for _ in range(2)])
    high = np.stack([spectral_shape(L, rng, lambda f: band(f, 900, 2600, 2.5)) for _ in range(2)])
    low_env = 0.55 + 0.30 * loop_lfo(L, 4, 0.3) + 0.15 * loop_lfo(L, 9, 2.0)
    high_env = 0.45 + 0.35 * loop_lfo(L, 5, 2.5) + 0.20 * loop_lfo(L, 11, 0.7)
    left_right = 0.5 + 0.5 * loop_lfo(L, 2, 0.0)  # gusts drift from side to side
    pan_env = np.stack([1.2 - 0.4 * left_right, 0.8 + 0.4 * left_right])
    return (low * low_env * 0.035 + high * high_env * 0.012) * pan_env


def render_birds(L, rng):
    """A few distant calls from the canopy, quiet and far back."""
    buf = np.zeros((2, L))
    for at, base, p in ((6.8, 2900, -0.7), (21.5, 3300, 0.6), (33.2, 2600, -0.3), (41.0, 3100, 0.8)):
        for k in range(rng.integers(2, 4)):
            n = secs(0.12)
            t = np.arange(n) / SR
            f = base * (1 + 0.18 * np.sin(np.pi * t / t[-1])) * (1 + 0.01 * np.sin(2 * np.pi * 38 * t))
            call = np.sin(2 * np.pi * np.cumsum(f) / SR) * np.sin(np.pi * t / t[-1]) ** 2 * 0.05
            add_wrapped(buf, pan(call, p), secs(at + k * 0.19))
    return buf


def make_loop():
    L = LOOP_SAMPLES
    rng = np.random.default_rng(2024)
    pad = render_pad(L, rng)
    motif = render_motif(L, rng)
    drum = render_drum(L, rng)
    wind = render_wind(L, rng)
    birds = render_birds(L, rng)
    ir = reverb_ir(3.5, 3.0, seed=3)
    wet = convolve_circular(pad * 0.7 + motif * 0.9 + drum * 0.4 + birds * 1.2, ir)
    mix = pad * 0.6 + motif * 1.4 + drum * 0.7 + wind + birds * 0.5 + wet * 0.55
    return normalise(mix, -3.0)


# ---------------------------------------------------------------- output

def write_wav(path, x):
    x = np.atleast_2d(x)
    pcm = np.clip(np.round(x.T * 32767), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(x.shape[0])
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())


def encode(wav, ogg, quality):
    subprocess.run(["oggenc", "-Q", "-q", str(quality), "-o", ogg, wav], check=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--wav", help="also keep the WAV masters in this folder")
    ap.add_argument("--out", default=OUT_DIR, help="where the OGG files go")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    jobs = (("SELECT", make_select, 4), ("INV", make_inv, 4), ("MAGIC", make_magic, 4), ("LOOP", make_loop, 3))
    with tempfile.TemporaryDirectory() as tmp:
        wav_dir = args.wav or tmp
        os.makedirs(wav_dir, exist_ok=True)
        for name, make, quality in jobs:
            x = make()
            wav = os.path.join(wav_dir, name + ".wav")
            write_wav(wav, x)
            ogg = os.path.join(args.out, name + ".ogg")
            encode(wav, ogg, quality)
            x2 = np.atleast_2d(x)
            print("%-6s %6.2f s  %d ch  peak %5.1f dBFS  rms %5.1f dBFS  %7d bytes" % (
                name, x2.shape[1] / SR, x2.shape[0], 20 * np.log10(np.max(np.abs(x2))),
                20 * np.log10(np.sqrt(np.mean(x2 ** 2))), os.path.getsize(ogg)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
