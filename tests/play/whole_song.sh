#!/usr/bin/env bash
# Plays the first song from start to finish in the built game, headless and then in a window under Xvfb, and checks
# that it ended with three stars stored and no exception: whole_song.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/../.."
game=$(realpath "${1:-build}")/bin/vrillo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/script.txt" <<'SCRIPT'
wait 6
tap 0.5 0.8
wait-scene Scene/Summary
wait 4
click btnNoThanks
wait 8
screenshot summary.png
quit
SCRIPT

check() {
    local name=$1 folder=$work/$1
    if grep -q '"event":"exception"' "$folder/trace.jsonl"; then
        echo "$name: an exception was logged" >&2
        grep '"event":"exception"' "$folder/trace.jsonl" >&2
        return 1
    fi
    python3 - "$name" "$folder" <<'PY'
import json, sqlite3, sys
name, folder = sys.argv[1:]
events = [json.loads(line) for line in open(f"{folder}/trace.jsonl")]
jumps = [e for e in events if e["event"] == "jump"]
stars = sqlite3.connect(f"{folder}/prefs.db").execute(
    "select value from prefs where key = 'Emotional EDM_prefs_numstar'").fetchone()
perfect = sum(1 for e in jumps if e["perfect"])
print(f"{name}: {len(jumps)} jumps, {perfect} perfect, stars {stars[0] if stars else 0}")
if not jumps or stars is None or stars[0] != 3:
    sys.exit(f"{name}: the song was not played to its end")
PY
}

play() {
    local name=$1 folder=$work/$1
    shift
    mkdir -p "$folder"
    (cd "$folder" && "$@" --data-dir "$folder" --autoplay --script "$work/script.txt" --trace "$folder/trace.jsonl")
    check "$name"
}

play headless "$game" --headless
SDL_AUDIODRIVER=dummy play window xvfb-run --auto-servernum --server-args='-screen 0 720x1280x24' "$game" --size 540x960
