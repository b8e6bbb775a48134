#!/usr/bin/env bash
# Runs clang-tidy over the given sources, or over all of src/ and tools/, which takes about ten minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

# Clang cannot read GCC's precompiled headers, so it gets a configuration of its own.
CXX=clang++ cmake -S . -B build-tidy -G Ninja -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING >/dev/null

[ $# -gt 0 ] || set -- $(find src tools -name '*.cpp')
printf '%s\n' "$@" | xargs -P "$(nproc)" -n 4 clang-tidy -p build-tidy --quiet 2> >(grep -v ' generated\.$' >&2)
