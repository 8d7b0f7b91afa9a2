#!/usr/bin/env python3
"""Synthesises the reminder's alert chime, data/newalert.wav.

Two soft bell strikes a fourth apart (G5 then C6), each a few decaying partials with a
slightly inharmonic upper one for a glassy shimmer, a 4 ms rounded attack so nothing
clicks, and a cosine fade to silence at the end.  1.3 s, mono, 44.1 kHz, 16-bit PCM
(Qt 6.4's QSoundEffect can't play 32-bit), peak about -6 dBFS so it is noticed without
startling.  Standard library only.  Run: python3 assets/make_alert_sound.py
"""

import math
import os
import struct
import wave

from drawing import REPO

RATE = 44100
LENGTH = 1.3  # seconds
PEAK_DBFS = -6.0
FADE = 0.35  # seconds of closing fade

# (frequency ratio, amplitude, decay time constant in seconds)
PARTIALS = ((1.0, 1.0, 0.42), (2.0, 0.22, 0.22), (3.0, 0.07, 0.12), (4.16, 0.05, 0.07))
# (start in seconds, fundamental in Hz, loudness)
STRIKES = ((0.0, 783.99, 0.8), (0.17, 1046.50, 1.0))


def sample(t):
    v = 0.0
    for start, f0, loud in STRIKES:
        u = t - start
        if u < 0:
            continue
        attack = 0.5 - 0.5 * math.cos(math.pi * min(u / 0.004, 1.0))
        for ratio, amp, tau in PARTIALS:
            v += loud * amp * attack * math.exp(-u / tau) * math.sin(2 * math.pi * f0 * ratio * u)
    return v


def main():
    n = int(RATE * LENGTH)
    raw = [sample(i / RATE) for i in range(n)]
    fade_n = int(RATE * FADE)
    for k in range(fade_n):
        raw[n - fade_n + k] *= 0.5 + 0.5 * math.cos(math.pi * (k + 1) / fade_n)
    peak = max(abs(x) for x in raw)
    scale = 32767 * 10 ** (PEAK_DBFS / 20) / peak
    frames = struct.pack(f"<{n}h", *(int(round(x * scale)) for x in raw))
    out = os.path.join(REPO, "data", "newalert.wav")
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print(out)


if __name__ == "__main__":
    main()
