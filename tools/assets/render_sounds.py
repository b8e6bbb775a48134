"""Synthesises the effect sounds as 16-bit mono WAV files: render_sounds.py FOLDER."""

import array
import itertools
import math
import random
import sys
import wave
from pathlib import Path

RATE = 44100
LOUDNESS = -17  # dB RMS of a sound's loudest 50 ms
WINDOW = RATE // 20
CEILING = 0.8
ATTACK, RELEASE = 0.002, 0.02  # seconds; without them the ends would click

# A timbre is a list of partials: frequency ratio, strength, and how much faster than the note it dies away.
BELL = [(1, 1, 1), (2, 0.35, 1.5), (3, 0.12, 2.5), (4.2, 0.06, 4)]
WOOD = [(1, 1, 1), (3.9, 0.25, 3)]
SOFT = [(1, 1, 1), (2, 0.2, 1.5)]
BRASS = [(1, 1, 1), (1.004, 0.5, 1), (2, 0.6, 1), (3, 0.4, 1.3), (4, 0.22, 1.6), (5, 0.12, 2)]
C4, C5, C6 = 60, 72, 84


def tone(key, seconds, timbre, glide=0):
    """A struck note that slides by `glide` semitones."""
    count = int(seconds * RATE)
    steps = (2 * math.pi * 440 * 2 ** ((key - 69 + glide * i / count) / 12) / RATE for i in range(count))
    return [
        min(1, i / (ATTACK * RATE), (count - i) / (RELEASE * RATE))
        * sum(level * math.exp(-5 * decay * i / count) * math.sin(ratio * phase) for ratio, level, decay in timbre)
        for i, phase in enumerate(itertools.accumulate(steps))
    ]


def whoosh(seconds, start_hz, end_hz):
    """Noise through a sweeping band-pass filter, swelling and fading."""
    noise, count = random.Random(1), int(seconds * RATE)
    samples, low, band = [], 0.0, 0.0
    for i in range(count):
        tuning = 2 * math.sin(math.pi * start_hz * (end_hz / start_hz) ** (i / count) / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - 0.5 * band)
        samples.append(band * math.sin(math.pi * i / count) ** 2)
    return samples


def mix(*layers):
    return [sum(samples) for samples in itertools.zip_longest(*layers, fillvalue=0)]


def after(seconds, samples):
    return [0.0] * int(seconds * RATE) + samples


def run(base, steps, gap, seconds, timbre):
    """Notes so many semitones above a key, one after another; a gap of 0 makes a chord."""
    return mix(*(after(i * gap, tone(base + step, seconds, timbre)) for i, step in enumerate(steps)))


def fanfare(base, steps, gap, chord):
    arrival = mix(run(base, chord, 0, 0.9, BRASS), run(base + 12, chord, 0.05, 0.6, BELL))
    return mix(run(base, steps, gap, 0.25, BRASS), after(len(steps) * gap, [0.55 * sample for sample in arrival]))


# assets/audio.cmake reads the names from this table.
SOUNDS = {
    "click": lambda: tone(C6 - 3, 0.07, WOOD, glide=-3),
    "select": lambda: run(C5, [7, 12], 0.06, 0.18, WOOD),
    "play": lambda: mix(run(C5, [0, 7, 12], 0.055, 0.3, BELL), whoosh(0.3, 500, 4000)),
    "dialog_open": lambda: mix(tone(C5 - 5, 0.2, SOFT, glide=12), whoosh(0.16, 600, 2000)),
    "popup": lambda: run(C5, [4, 7, 11, 16], 0.06, 0.45, BELL),
    "error": lambda: run(C4, [4, -1], 0.13, 0.25, BRASS),
    "jump": lambda: tone(C4 + 4, 0.16, SOFT, glide=17),
    "diamond": lambda: run(C6, [4, 11], 0.05, 0.3, BELL),
    "checkpoint": lambda: run(C6, [-5, 0, 4, 7, 12], 0.045, 0.45, BELL),
    "combo": lambda: run(C6, [0, 2, 7], 0.04, 0.25, SOFT),
    "fall": lambda: mix(tone(C5, 0.9, BRASS, glide=-30), tone(C4 - 12, 0.25, SOFT, -12), whoosh(0.7, 2000, 200)),
    "lap": lambda: mix(whoosh(0.5, 300, 5000), tone(C4, 0.4, SOFT, 24), after(0.25, run(C6, [0, 7], 0.06, 0.5, BELL))),
    "complete": lambda: fanfare(C5, [-5, 0, 4, 7, 4], 0.1, [0, 4, 7, 12]),
    "countdown": lambda: tone(C5 + 7, 0.14, WOOD),
    "score_count": lambda: run(C5, [0.5 * i for i in range(32)], 0.05, 0.06, WOOD),
    "gain_star": lambda: mix(tone(C4, 0.15, SOFT, glide=-10), run(C6, [0, 7, 12], 0.025, 0.5, BELL)),
    "new_star": lambda: run(C6, [7, 12, 16], 0.04, 0.35, BELL),
    "new_record": lambda: fanfare(C5, [2, 2, 2], 0.09, [-1, 2, 7]),
    "gems": lambda: run(C6, [7, 12, 9, 16, 12, 19], 0.045, 0.2, BELL),
    "claim": lambda: mix(run(C5, [0, 4, 7, 12, 16], 0.05, 0.3, WOOD), whoosh(0.35, 800, 5000)),
    "reward": lambda: run(C5, [0, 4, 7, 12, 7, 12, 16, 19], 0.065, 0.5, BELL),
    "purchase": lambda: mix(run(C5, [0, 0], 0.05, 0.06, WOOD), after(0.11, run(C6, [4, 7, 12], 0.015, 0.6, BELL))),
    "unlock": lambda: mix(run(C4, [7, 14], 0.08, 0.09, WOOD), after(0.18, run(C5, [5, 9, 12, 17], 0.06, 0.5, BELL))),
    "spinner_tick": lambda: tone(C6 + 2, 0.05, WOOD),
}
# Sounds that repeat quickly would tire the ear at full loudness.
QUIETER_BY = {"click": 3, "score_count": 5, "spinner_tick": 4}


def levelled(samples, loudness):
    energy = [0.0, *itertools.accumulate(sample * sample for sample in samples + [0.0] * WINDOW)]
    loudest = math.sqrt(max(late - early for early, late in zip(energy, energy[WINDOW:])) / WINDOW)
    gain = min(10 ** (loudness / 20) / loudest, CEILING / max(map(abs, samples)))
    return array.array("h", (round(sample * gain * 32767) for sample in samples))


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        with wave.open(str(folder / f"{name}.wav"), "wb") as output:
            output.setparams((1, 2, RATE, 0, "NONE", ""))
            output.writeframes(levelled(make(), LOUDNESS - QUIETER_BY.get(name, 0)).tobytes())


if __name__ == "__main__":
    main(Path(sys.argv[1]))
