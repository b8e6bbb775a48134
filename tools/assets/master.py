"""Turns a performance into an MP3 of a set loudness: FluidSynth, then sox, then LAME."""

import re
import subprocess
import tempfile
from pathlib import Path

LOUDNESS = -18.0  # dB RMS per channel after K-weighting, which is about -15.7 LUFS
K_WEIGHTING = "highpass 38 treble +4 1500".split()
TONE = "highpass 30 bass +2 90 treble +3 6000".split()
# Looks 4 ms ahead without delaying the sound, and leaves room for the encoder's overshoot.
LIMITER = "compand 0.0001,0.06 2:-72,-60,-22,-10,-16,-5,0,-4 0 -90 0.004".split()
LIMITER_GAIN = 12  # dB below its knee; the mix reaches it that much lower, so that no peak clips on the way
FADE_OUT = 1.0  # seconds
SYNTH_LATENCY = 0.003  # seconds from a note-on until FluidSynth makes it heard
SYNTH_SETTINGS = {
    "synth.dynamic-sample-loading": 1,
    "synth.chorus.active": 0,
    "synth.reverb.room-size": 0.6,
    "synth.reverb.damp": 0.35,
    "synth.reverb.level": 0.8,
    "synth.polyphony": 96,
}


def synthesise(performance, sound_font, wav):
    settings = [word for name, value in SYNTH_SETTINGS.items() for word in ("-o", f"{name}={value}")]
    _run("fluidsynth", "-niq", *settings, "-g", 0.3, "-r", 44100, "-O", "float", "-F", wav, sound_font, performance)


def loudness(audio, *effects):
    report = _run("sox", audio, "-n", *effects, *K_WEIGHTING, "stats")
    return float(re.search(r"RMS lev dB +(\S+)", report)[1])


def master(performance, seconds, sound_font):
    """The bytes of the MP3 for the bytes of a MIDI file that plays for so many seconds."""
    with tempfile.TemporaryDirectory() as folder:
        source, mix, mastered, mp3 = (Path(folder, name) for name in ("band.mid", "mix.wav", "master.wav", "song.mp3"))
        source.write_bytes(performance)
        synthesise(source, sound_font, mix)
        shape = ["trim", SYNTH_LATENCY, "fade", "t", 0, seconds, FADE_OUT, *TONE]
        gain = LOUDNESS - loudness(mix, *shape) - LIMITER_GAIN
        _run("sox", "-D", mix, "-b", 16, mastered, *shape, "gain", gain, *LIMITER)
        # LAME's header records the encoder's delay, so that a gapless decoder starts exactly at the score's time 0.
        _run("lame", "--quiet", "--noreplaygain", "-V", 3, "-q", 7, mastered, mp3)
        return mp3.read_bytes()


def _run(*command):
    return subprocess.run([str(word) for word in command], stderr=subprocess.PIPE, text=True, check=True).stderr
