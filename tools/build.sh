#!/usr/bin/env bash
# Configures and builds a CMake preset: build.sh PRESET FOLDER [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "Usage: tools/build.sh PRESET FOLDER [TARGET...], where FOLDER is the binary folder of PRESET" >&2
    echo "Presets: $(cmake --list-presets | sed -n 's/^ *"\(.*\)".*/\1/p' | paste -sd ' ')" >&2
    exit 1
}
(($# >= 2)) || usage
preset=$1 folder=$2
shift 2
# An empty preset would configure in the source folder.
cmake --list-presets | grep -qF "\"$preset\"" && [[ -n $preset ]] || usage

# One compiler can take most of a gigabyte.
jobs=$(awk -v cores="$(nproc)" '/^MemAvailable/ { fit = int($2 / 800000); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' /proc/meminfo)

cmake --preset "$preset" --log-level=WARNING >/dev/null
[[ -f $folder/build.ninja ]] || usage
ninja -C "$folder" -j "${jobs:-1}" "$@" >&2
