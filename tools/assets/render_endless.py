"""Writes the melody of an ABC score as an endless song in JSON: render_endless.py SCORE OUTPUT."""

import json
import sys
from pathlib import Path

from score import Score


def song_model(score):
    notes = [
        {
            "midi": note.key,
            "time": round(score.seconds(note.start), 4),
            "duration": round(score.seconds(note.end) - score.seconds(note.start), 4),
        }
        for note in score.melody
    ]
    duration = round(score.seconds(score.melody[-1].end), 4)
    return {"duration": duration, "tracks": [{"duration": duration, "length": len(notes), "notes": notes}]}


if __name__ == "__main__":
    output = Path(sys.argv[2])
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text(json.dumps(song_model(Score(sys.argv[1])), indent=1) + "\n", encoding="utf-8")
