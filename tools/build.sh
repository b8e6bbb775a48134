#!/usr/bin/env bash
# Configures and builds a CMake preset: build.sh PRESET FOLDER [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1 folder=$2
shift 2

# One compiler can take most of a gigabyte.
jobs=$(awk -v cores="$(nproc)" '/^MemAvailable/ { fit = int($2 / 800000); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' /proc/meminfo)

cmake --preset "$preset" --log-level=WARNING >/dev/null
ninja -C "$folder" -j "${jobs:-1}" "$@" >&2
