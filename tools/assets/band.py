"""Plays a score's melody and chords on the band that its directives describe (see docs/songs.md)."""

import configparser
import re
from typing import NamedTuple

import midi
from score import QUARTER, ScoreError

DRUM_CHANNEL = 9
DRUM_KEYS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "floor": 43, "hat": 42, "pedal": 44, "lowtom": 45, "open": 46,
    "tom": 48, "crash": 49, "ride": 51, "tambourine": 54, "cowbell": 56, "conga": 63, "lowconga": 64, "shaker": 70,
    "claves": 75, "castanets": 85,
}  # fmt: skip
DRUM_VELOCITIES = {"X": 120, "x": 94, "o": 68, ",": 48}
VOLUME, PAN, EXPRESSION, REVERB = 7, 10, 11, 91
TAP_VELOCITY, PASSING_VELOCITY, ON_BEAT_VELOCITY, OFF_BEAT_VELOCITY = 116, 92, 100, 88
LEGATO = 0.9  # the part of its length that a note sounds, so that the next one has an attack
BASS_BELOW = 45  # a player whose range starts under this key stays dry
PUMP = (58, 70, 88, 104, 118, 127)  # expression over the first half of a beat, making room for the kick
RING_OUT = 2.0  # seconds after the last bar
MELODIC = ("lead", "under")


class Player(NamedTuple):
    channel: int
    program: int
    key: int  # the bottom of its range; for a melodic player, semitones to shift by
    gain: float  # dB
    pan: int  # -64 to 63
    pattern: str
    pumps: bool


class Section(NamedTuple):
    start: int
    end: int
    groove: str
    shift: int  # semitones
    players: list


def arrange(score, grooves_path):
    """The whole performance as one MIDI track."""
    grooves = configparser.ConfigParser()
    grooves.read(grooves_path, encoding="utf-8")
    band = _Band(score, grooves)
    players = _read_players(score)
    for player in players.values():
        band.set_up(player)
    kit, gain = score.directives("kit")[0]
    band.set_up(Player(DRUM_CHANNEL, int(kit), 0, float(gain), 0, "", False))
    after_fill = False
    for section in _read_sections(score, players):
        band.play_drums(section, after_fill)
        after_fill = "fill" in grooves[section.groove]
        for player in section.players:
            band.play(player, section)
    band.track.add(score.seconds(score.end) + RING_OUT, midi.CONTROLLER, EXPRESSION, 0)  # keeps the synthesiser running
    return band.track


def _read_players(score):
    channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    return {
        name: Player(next(channels), int(program), int(key), float(gain), int(pan), pattern, "pump" in flags)
        for name, program, key, gain, pan, pattern, *flags in score.directives("player")
    }


def _read_sections(score, players):
    lines, starts = score.directives("band"), score.part_starts
    if len(lines) != len(starts):
        raise ScoreError(f"{len(starts)} parts are played, but there are {len(lines)} %%band lines")
    for (_part, groove, *names), start, end in zip(lines, starts, starts[1:] + [score.end]):
        shift = int(names.pop(0)) if names[0][0] in "+-" else 0
        yield Section(start, end, groove, shift, [players[name] for name in names])


def _keys(symbol, chord, next_chord, bottom, shift):
    """The keys that a pattern's symbol stands for."""

    def in_range(pitch):
        return bottom + (pitch + shift - bottom) % 12

    root, (_, third, fifth, *rest) = in_range(chord.root), chord.intervals
    if symbol == "c":
        return [in_range(chord.root + interval) for interval in chord.intervals]
    if symbol == "p":
        return [root, root + fifth, root + 12]
    if symbol == ">":
        return [in_range(next_chord.root) - 1]
    seventh = rest[0] if rest else 12
    return [root + {"0": fifth - 12, "1": 0, "3": third, "5": fifth, "7": seventh, "8": 12, "9": third + 12}[symbol]]


class _Band:
    def __init__(self, score, grooves):
        self.track = midi.Track()
        self._score = score
        self._grooves = grooves
        self._taps = set(score.taps())
        self._last_bar = score.end - score.bar  # one held chord

    def set_up(self, player):
        self.track.add(0, midi.PROGRAM | player.channel, player.program)
        is_dry = player.pattern not in MELODIC and player.key < BASS_BELOW
        settings = {VOLUME: round(127 * 10 ** (player.gain / 40)), PAN: 64 + player.pan, REVERB: 12 if is_dry else 56}
        for controller, value in settings.items():
            self.track.add(0, midi.CONTROLLER | player.channel, controller, value)

    def play(self, player, section):
        if player.pattern in MELODIC:
            self._play_melody(player, section)
            return
        for start, end, symbol in self._steps(player.pattern, section.start, min(section.end, self._last_bar)):
            self._play_symbol(player, section, start, end, symbol)
        if section.end > self._last_bar:
            symbol = "1" if player.key < BASS_BELOW else "c"
            self._play_symbol(player, section, self._last_bar, section.end, symbol)
        if player.pumps:
            self._pump(player, section)

    def play_drums(self, section, after_fill):
        groove, end = self._grooves[section.groove], min(section.end, self._last_bar)
        fill_start = end - self._score.bar if "fill" in groove else end
        self._play_groove(groove, section.start, fill_start)
        if "fill" in groove:
            self._play_groove(self._grooves[groove["fill"]], fill_start, end)
        if after_fill:
            self._hit("crash", section.start, "x")
        if section.end > self._last_bar:
            self._hit("crash", self._last_bar, "X")
            self._hit("kick", self._last_bar, "X")

    def _steps(self, pattern, start, end):
        """Each symbol of a repeating pattern, with the ticks from and until which it is held."""
        bars = pattern.split("|")
        for index, bar_start in enumerate(range(start, end, self._score.bar)):
            bar = bars[index % len(bars)]
            for match in re.finditer(r"[^.-]-*", bar):
                yield *(bar_start + self._score.bar * step // len(bar) for step in match.span()), match[0][0]

    def _play_melody(self, player, section):
        for note in self._score.melody:
            if section.start <= note.start < section.end:
                key = note.key
                if player.pattern == "under":
                    chord = self._score.chord_at(note.start)
                    key = next(k for k in range(key - 3, 0, -1) if (k - chord.root) % 12 in chord.intervals)
                velocity = TAP_VELOCITY if note in self._taps else PASSING_VELOCITY
                self._note(player.channel, note.start, note.end, key + player.key + section.shift, velocity)

    def _play_symbol(self, player, section, start, end, symbol):
        """A held symbol is struck again when the chord changes under it."""
        changes = [chord.start for chord in self._score.chords if start < chord.start < end]
        for begin, finish in zip([start] + changes, changes + [end]):
            chord, next_chord = self._score.chord_at(begin), self._score.chord_at(finish)
            velocity = OFF_BEAT_VELOCITY if begin % self._score.beat else ON_BEAT_VELOCITY
            for key in _keys(symbol, chord, next_chord, player.key, section.shift):
                self._note(player.channel, begin, finish, key, velocity)

    def _pump(self, player, section):
        for beat in range(section.start, min(section.end, self._last_bar), self._score.beat):
            for index, level in enumerate(PUMP):
                time = self._score.seconds(beat + self._score.beat * index / (2 * len(PUMP)))
                self.track.add(time, midi.CONTROLLER | player.channel, EXPRESSION, level)

    def _play_groove(self, groove, start, end):
        for drum, pattern in groove.items():
            if drum != "fill":
                for tick, _, symbol in self._steps(pattern, start, end):
                    self._hit(drum, tick, symbol)

    def _hit(self, drum, tick, symbol):
        self._note(DRUM_CHANNEL, tick, tick + QUARTER // 8, DRUM_KEYS[drum], DRUM_VELOCITIES[symbol])

    def _note(self, channel, start, end, key, velocity):
        release = min((end - start) * (1 - LEGATO), QUARTER / 6)
        self.track.add_note(channel, self._score.seconds(start), self._score.seconds(end - release), key, velocity)
