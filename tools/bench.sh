#!/usr/bin/env bash
# Builds the release game with its benchmarks, runs them all and prints each figure beside its aim.
# Options go to the benchmark program: tools/bench.sh --benchmark_filter=runFrame
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh play test
tools/build.sh test build vrillo_bench vrillo songtool
results=$(mktemp)
trap 'rm -f "$results"' EXIT
build/bin/vrillo_bench --benchmark_out="$results" --benchmark_out_format=json "$@" >&2

python3 - "$results" <<'PY'
import json, sys

# benchmark name, figure (a counter, or "time" in the benchmark's unit), unit, aim, whether lower is better
AIMS = [
    ("showcaseFrameWithoutRasterising", "time", "ms", 0.3, True),
    ("showcaseFrameWithoutRasterising", "drawCalls", "", 30, True),
    ("showcaseFrameWithoutRasterising", "allocations", "a frame", 0, True),
    ("convertFourMinutes", "times_decoding", "x decoding", 2, True),
    ("convertFourMinutes", "peak_MB", "MB", 150, True),
    ("framesWhileConverting", "longest_frame_ms", "ms", 16, True),
    ("runFrameWithoutRasterising/0", "time", "ms", 0.3, True),
    ("runFrameWithoutRasterising/1", "time", "ms", 0.3, True),
    ("runFrameWithoutRasterising/0", "rollingFramesThatAllocate", "frames", 0, True),
    ("runFrameWithoutRasterising/1", "rollingFramesThatAllocate", "frames", 0, True),
    ("launchToFirstFrame", "time", "ms", 500, True),
    ("loadingBar", "gameSeconds", "s", 1.0, None),
    ("wholeSongRasterised/0", "medianMs", "ms", 8, True),
    ("wholeSongRasterised/0", "p99Ms", "ms", 16, True),
    ("wholeSongRasterised/0", "mostDrawCalls", "", 40, True),
    ("wholeSongRasterised/0", "peakMB", "MB", 250, True),
    ("wholeSongRasterised/1", "medianMs", "ms", 8, True),
    ("wholeSongRasterised/1", "p99Ms", "ms", 16, True),
    ("wholeSongRasterised/1", "mostDrawCalls", "", 40, True),
    ("wholeSongRasterised/1", "peakMB", "MB", 250, True),
    ("openingTheSongBook", "time", "ms", 100, True),
    ("scrollingTheSongBook", "time", "ms", 8, True),
    ("startingAStoredSong", "time", "ms", 2, True),
    ("walkingBackThroughClosingTags", "time", "ms", 500, True),
    ("roundsOfSongbookRunAndSummary", "growthMBPerRound", "MB a round", 0, None),
]

runs = json.load(open(sys.argv[1]))["benchmarks"]
print(f"\n{'figure':<60} {'measured':>12}  aim")
for name, figure, unit, aim, lower in AIMS:
    run = next((r for r in runs if r["name"].startswith(name + "/") or r["name"] == name), None)
    if run is None:
        continue
    value = run["real_time"] if figure == "time" else run.get(figure)
    if value is None:
        continue
    verdict = "about" if lower is None else ("met" if value <= aim else "MISSED")
    print(f"{name + ' ' + figure:<60} {value:>12.3f}  {verdict} {aim} {unit}")
PY
