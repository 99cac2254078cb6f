#!/usr/bin/env python3
"""Synthesises the win sound data/yippee.wav: a short rising two-tone chime.

16-bit mono PCM at 22050 Hz, about 0.6 s. Each tone is a bell-like mix of a
fundamental and two soft overtones under a quick attack and an exponential
decay; the second, higher tone starts while the first still rings.
Run from anywhere: python3 scripts/make_sound.py [output path]
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
LENGTH = 0.6  # seconds
PEAK = 0.55   # of full scale, leaves headroom where the tones overlap

# (start in seconds, frequency in Hz): a major sixth upwards, E5 then C#6.
TONES = [(0.00, 659.25), (0.16, 1108.73)]


def tone_sample(t, freq):
    if t < 0.0:
        return 0.0
    attack = min(1.0, t / 0.008)           # 8 ms fade-in avoids a click
    decay = math.exp(-t * 7.0)
    w = 2.0 * math.pi * freq * t
    bell = math.sin(w) + 0.35 * math.sin(2.0 * w) * math.exp(-t * 9.0) + 0.12 * math.sin(3.0 * w) * math.exp(-t * 14.0)
    return attack * decay * bell / 1.47


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, os.pardir, "data", "yippee.wav")
    count = int(RATE * LENGTH)
    frames = bytearray()
    for i in range(count):
        t = i / RATE
        value = sum(tone_sample(t - start, freq) for start, freq in TONES)
        tail = min(1.0, (count - i) / (0.03 * RATE))  # last 30 ms fade to silence
        sample = int(round(max(-1.0, min(1.0, PEAK * value * tail)) * 32767))
        frames += struct.pack("<h", sample)
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


if __name__ == "__main__":
    main()
