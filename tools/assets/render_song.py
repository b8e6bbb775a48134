"""Renders an ABC score as the two files of a song: OUTPUT.mid, the notes to tap, and OUTPUT.mp3."""

import argparse
import hashlib
import os
import sys
from pathlib import Path

import band
import master
import midi
from score import Score, ScoreError


def note_file(score):
    track = midi.Track()
    for note in score.taps():
        track.add_note(0, score.seconds(note.start), score.seconds(note.end), note.key, band.TAP_VELOCITY)
    return track.to_file()


def audio_file(score, grooves, sound_font, cache):
    """Rendering takes seconds, so build folders share the results, keyed by all that shapes them."""
    performance = band.arrange(score, grooves).to_file()
    key = hashlib.sha256(performance + Path(master.__file__).read_bytes() + os.fsencode(sound_font)).hexdigest()
    cached = cache / f"{key}.mp3"
    if cached.exists():
        return cached.read_bytes()
    audio = master.master(performance, score.seconds(score.end) + band.RING_OUT, sound_font)
    try:
        cache.mkdir(parents=True, exist_ok=True)
        partial = cached.with_suffix(f".{os.getpid()}")
        partial.write_bytes(audio)
        partial.replace(cached)
    except OSError as error:
        print(f"song not cached: {error}", file=sys.stderr)
    return audio


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("score", "output"):
        parser.add_argument(name, type=Path)
    for name in ("--grooves", "--sound-font", "--cache"):
        parser.add_argument(name, type=Path, required=True)
    args = parser.parse_args()
    try:
        score = Score(args.score)
        audio = audio_file(score, args.grooves, args.sound_font, args.cache)
    except ScoreError as error:
        sys.exit(f"{args.score}: {error}")
    args.output.parent.mkdir(parents=True, exist_ok=True)
    Path(f"{args.output}.mid").write_bytes(note_file(score))
    Path(f"{args.output}.mp3").write_bytes(audio)


if __name__ == "__main__":
    main()
