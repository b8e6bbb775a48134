"""As much of the Standard MIDI File format as the song build needs."""

import struct
from typing import NamedTuple

NOTE_OFF, NOTE_ON, CONTROLLER, PROGRAM, CHANNEL_PRESSURE, META = 0x80, 0x90, 0xB0, 0xC0, 0xD0, 0xFF
END_OF_TRACK, TEMPO, TIME_SIGNATURE = 0x2F, 0x51, 0x58

# Files are written at one tempo, whatever the score's, so that a tick is half a millisecond.
WRITTEN_TEMPO = 500_000
WRITTEN_TICKS_PER_QUARTER = 1000
TICKS_PER_SECOND = WRITTEN_TICKS_PER_QUARTER * 1_000_000 // WRITTEN_TEMPO


class Event(NamedTuple):
    tick: int
    status: int
    data: bytes  # of a meta event: its type, then its content


def read_tracks(data):
    """The events of each track of a file from abc2midi, which uses no running status."""
    tracks, position = [], 14
    while position < len(data):
        (length,) = struct.unpack_from(">I", data, position + 4)
        tracks.append(list(_read_events(data[position + 8 : position + 8 + length])))
        position += 8 + length
    return tracks


def _read_events(data):
    position = tick = 0
    while position < len(data):
        delta, position = _read_number(data, position)
        tick += delta
        status = data[position]
        if status == META:
            length, start = _read_number(data, position + 2)
            yield Event(tick, status, data[position + 1 : position + 2] + data[start : start + length])
        else:
            length, start = 1 if status & 0xF0 in (PROGRAM, CHANNEL_PRESSURE) else 2, position + 1
            yield Event(tick, status, data[start : start + length])
        position = start + length


def _read_number(data, position):
    value = 0
    while True:
        value = value << 7 | data[position] & 0x7F
        position += 1
        if data[position - 1] < 0x80:
            return value, position


def _number(value):
    encoded = [value & 0x7F]
    while value := value >> 7:
        encoded.insert(0, value & 0x7F | 0x80)
    return bytes(encoded)


class Track:
    """Channel messages, added in any order with their times in seconds."""

    def __init__(self):
        self._events = []

    def add(self, seconds, status, *data):
        self._events.append(Event(round(seconds * TICKS_PER_SECOND), status, bytes(data)))

    def add_note(self, channel, start, end, key, velocity):
        self.add(start, NOTE_ON | channel, key, velocity)
        self.add(end, NOTE_OFF | channel, key, 0)  # the game takes a note-on of velocity 0 for a note's start

    def to_file(self):
        """A format 1 file: a conductor track that lies wholly at tick 0, then this track."""
        conductor = bytes([0, META, TIME_SIGNATURE, 4, 4, 2, 24, 8, 0, META, TEMPO, 3])
        conductor += WRITTEN_TEMPO.to_bytes(3, "big")
        body, last = bytearray(), 0
        for event in sorted(self._events, key=lambda e: (e.tick, e.status & 0xF0 == NOTE_ON)):
            body += _number(event.tick - last) + bytes([event.status]) + event.data
            last = event.tick
        header = b"MThd" + struct.pack(">IHHH", 6, 1, 2, WRITTEN_TICKS_PER_QUARTER)
        return header + _chunk(conductor) + _chunk(body)


def _chunk(body):
    body = bytes(body) + bytes([0, META, END_OF_TRACK, 0])
    return b"MTrk" + struct.pack(">I", len(body)) + body
