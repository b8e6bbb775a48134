"""Reads an ABC score through abc2midi: its melody, chords, parts and tempo."""

import bisect
import itertools
import re
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import midi

QUARTER = 480  # abc2midi's ticks per quarter note
GRID = 10  # abc2midi starts and ends notes a tick off the beat
MIN_TAP_GAP = 0.352  # seconds; the game counts a note only more than 0.35 s after the last

# Makes abc2midi spell out the chord symbol in force 24 times a bar, which suits three and four beats alike.
SPELL_CHORDS = "%%MIDI gchord " + "b" * 24 + "\n"
PART_MARK = "part begins"  # a comment, which abc2midi passes on as a text event


class ScoreError(Exception):
    pass


class Note(NamedTuple):
    start: int
    end: int
    key: int


class Chord(NamedTuple):
    start: int
    root: int  # pitch class
    intervals: tuple  # semitones above the root, ascending from 0


class Score:
    def __init__(self, path):
        self._text = Path(path).read_text(encoding="utf-8")
        beats, unit = map(int, re.search(r"^M:(\d+)/(\d+)", self._text, re.M).groups())
        self.bar = 4 * QUARTER * beats // unit
        self.beat = 3 * QUARTER // 2 if unit == 8 else QUARTER
        tracks = _compile(self._text)
        events = list(itertools.chain(*tracks))
        has_chords = len(tracks) > 2
        self.melody = _notes(tracks[-2] if has_chords else tracks[-1])
        self.chords = _chords(_notes(tracks[-1])) if has_chords else []
        self.end = -(-self.melody[-1].end // self.bar) * self.bar
        self.part_starts = sorted({_snap(e.tick) for e in events if e.data[1:] == PART_MARK.encode()})
        tempos = {_snap(e.tick): int.from_bytes(e.data[1:], "big") for e in events if _is_tempo(e)}
        self._tempos = sorted(tempos.items())  # tick, microseconds per quarter note

    def directives(self, name):
        """The words of each "%%name ..." line."""
        return [line.split() for line in re.findall(rf"^%%{name} +([^%\n]*)", self._text, re.M)]

    def seconds(self, tick):
        spans = zip(self._tempos, [start for start, _ in self._tempos[1:]] + [tick])
        return sum(max(0, min(tick, end) - start) * tempo for (start, tempo), end in spans) / QUARTER / 1e6

    def chord_at(self, tick):
        return self.chords[max(0, bisect.bisect_right(self.chords, tick, key=lambda chord: chord.start) - 1)]

    def taps(self):
        """The melody notes that become platforms. Of notes too close together, the one on the stronger beat wins."""
        taps = []
        for note in sorted(self.melody, key=self._weakness):
            time = self.seconds(note.start)
            index = bisect.bisect(taps, note)
            neighbours = taps[max(0, index - 1) : index + 1]
            if all(abs(time - self.seconds(other.start)) > MIN_TAP_GAP for other in neighbours):
                taps.insert(index, note)
        return taps

    def _weakness(self, note):
        return [note.start % length != 0 for length in (self.bar, self.beat, QUARTER // 2)]


def _compile(text):
    header, key, body = re.split(r"^(K:.*\n)", text, maxsplit=1, flags=re.M)
    body = re.sub(r"^P:.*\n", rf"\g<0>%{PART_MARK}\n", body, flags=re.M)
    with tempfile.TemporaryDirectory() as folder:
        source, output = Path(folder, "score.abc"), Path(folder, "score.mid")
        source.write_text(header + key + SPELL_CHORDS + body, encoding="utf-8")
        report = subprocess.run(["abc2midi", source, "-o", output], capture_output=True, text=True, check=True).stdout
        if complaints := re.findall(r"^(?:Error|Warning).*", report, re.M):
            raise ScoreError("\n".join(complaints))
        return midi.read_tracks(output.read_bytes())


def _snap(tick):
    return round(tick / GRID) * GRID


def _is_tempo(event):
    return event.status == midi.META and event.data[0] == midi.TEMPO


def _notes(track):
    notes, sounding = [], {}
    for event in track:
        if event.status & 0xF0 == midi.NOTE_ON:
            sounding[event.status & 0x0F, event.data[0]] = _snap(event.tick)
        elif event.status & 0xF0 == midi.NOTE_OFF:
            notes.append(Note(sounding.pop((event.status & 0x0F, event.data[0])), _snap(event.tick), event.data[0]))
    return sorted(notes)


def _chords(notes):
    chords = []
    for start, group in itertools.groupby(notes, key=lambda note: note.start):
        keys = [note.key for note in group]
        chord = Chord(start, min(keys) % 12, tuple(sorted({(key - min(keys)) % 12 for key in keys})))
        if not chords or chords[-1][1:] != chord[1:]:
            chords.append(chord)
    return chords
