#!/usr/bin/env bash
# The long run of the abuse tests: random play on new, rich and challenge profiles, and hard stops of the real game.
# Usage: tools/soak.sh GAME_HOURS [BUILD_FOLDER] [JOBS]
# The folder holds abuse_tests and vrillo built with the asan (or tsan) preset; the default is build-asan.
# VRILLO_SOAK_FIRST_SEED moves the seeds. Prints the hours played, the seeds, and each failure; exits 1 when there was
# one. Logs stay in BUILD_FOLDER/soak/.
set -euo pipefail
cd "$(dirname "$0")/.."
usage() {
    echo "Usage: tools/soak.sh GAME_HOURS [BUILD_FOLDER] [JOBS], with hours above 0 and a folder that holds abuse_tests" >&2
    exit 1
}
(($# >= 1 && $# <= 3)) || usage
hours=$1
build=${2:-build-asan}
jobs=${3:-4}
[[ $hours =~ ^[0-9]*[.]?[0-9]+$ ]] && awk -v h="$hours" 'BEGIN { exit !(h > 0) }' || usage
[[ $jobs =~ ^[1-9][0-9]*$ && -x $build/bin/abuse_tests && -x $build/bin/vrillo ]] || usage
minutes=5
profiles=3
seeds=$(awk -v h="$hours" -v m="$minutes" -v p="$profiles" 'BEGIN { s = h * 60 / (m * p); print (s == int(s)) ? s : int(s) + 1 }')
hardStops=$((seeds * 4))

out=$build/soak
rm -rf "$out"
mkdir -p "$out"
export UBSAN_OPTIONS=print_stacktrace=1 VRILLO_SOAK_MINUTES=$minutes VRILLO_SOAK_SEEDS=$seeds VRILLO_HARD_STOPS=$hardStops

pids=()
for ((shard = 0; shard < jobs; shard++)); do
    GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$shard "$build/bin/abuse_tests" --gtest_filter='Seeds/RandomPlay*' \
        --gtest_output="xml:$out/play-$shard.xml" >"$out/play-$shard.log" 2>&1 &
    pids+=($!)
done
"$build/bin/abuse_tests" --gtest_filter='HardStop*' --gtest_output="xml:$out/stops.xml" >"$out/stops.log" 2>&1 &
pids+=($!)

failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done

seconds=$(cat "$out"/play-*.xml | grep -o 'name="played_seconds" value="[0-9]*"' | grep -o '[0-9]*"$' | tr -d '"' |
    awk '{ s += $1 } END { print s + 0 }')
restarts=$(cat "$out"/play-*.xml | grep -o 'name="restarts" value="[0-9]*"' | grep -o '[0-9]*"$' | tr -d '"' |
    awk '{ s += $1 } END { print s + 0 }')
first=${VRILLO_SOAK_FIRST_SEED:-1}
awk -v s="$seconds" -v f="$first" -v n="$seeds" -v p="$profiles" -v r="$restarts" -v k="$hardStops" 'BEGIN {
    printf "Played %.1f game hours: seeds %d to %d on %d profiles, %d quits and restarts; %d hard stops\n",
        s / 3600, f, f + n - 1, p, r, k }'
grep -h -E '^\[  FAILED  \] [^ ]+(, where .*)? \([0-9]+ ms\)|ERROR: (Address|Leak)Sanitizer|runtime error:|WARNING: ThreadSanitizer' "$out"/*.log |
    sort | uniq -c || true
exit "$failed"
