#!/bin/bash
# Usage: tests/fuzz/run.sh SECONDS [TARGET...]
# Builds the fuzzers with clang and runs each for that long. An input that fails is kept in build-fuzz/.
# To add one: write NAME_fuzzer.cpp, name its sources below and give it a seed.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:?Usage: tests/fuzz/run.sh SECONDS [TARGET...]}
shift
out=build-fuzz

base="engine/base/files engine/base/log engine/base/state"
keys="core/settings/builtin_settings music/crypto/ciphers"
declare -A sources=(
    [midi]="music/midi/* music/notes/midi_utils music/notes/song_model"
    [catalogue]="core/util/text music/catalogue/catalogue_* music/catalogue/cloud_song"
    [reply]="online/client/record_json"
    [song_json]="music/notes/song_json"
    [container]="$keys music/crypto/prx_dex_compiler"
    [content]="$keys music/midi/stream_extensions music/content/binary_content_file music/content/crypto_helper
               music/content/note_generation"
    [mp3]="engine/audio/mp3 engine/audio/mp3_frames engine/audio/rate_converter engine/base/module music/analysis/band_analysis
           music/analysis/beat_* music/analysis/onset_locator music/analysis/s* music/analysis/tolvane_fft"
)
# The module that the mp3 fuzzer loads for audio that is not at 44.1 kHz, as the game does.
resampler=$out/lib/vrillo_resample.so
targets=("$@")
[ $# -gt 0 ] || targets=("${!sources[@]}")

seed() {
    local corpus=$out/corpus/$1
    mkdir -p "$corpus"
    case $1 in
        midi | content) csvmidi tests/fuzz/seed.csv "$corpus/seed" ;;
        reply) echo '{"result": {"challengeId": 8, "song1": {"offsetTime": 0.5}, "myRecord": {"score1": "3"},
            "records": [{"user": {"purchasedBalls": [1], "achievements": {"a": {"s": true}}}}]}}' > "$corpus/seed" ;;
        song_json) cp tests/fuzz/seed.json "$corpus/seed" ;;
        catalogue) cp assets/config/songconfig.txt "$corpus/seed" &&
            echo '[null, {"songId": "a", "price": 5, "offsetTime": 0.5}]' > "$corpus/slots" &&
            echo '{"newSongs": [{"isNewSong": true}], "result": [{"maxDuration": "1"}]}' > "$corpus/lists" ;;
        container) head -c 64 tests/fuzz/seed.csv > "$corpus/seed" ;;
        mp3) sox -V1 -n -r 22050 -b 16 -t wav "$out/seed.wav" synth 0.5 sine 300-3000 &&
            lame --quiet -b 32 --add-id3v2 --tt Seed "$out/seed.wav" "$corpus/seed" ;;
    esac
}

write_build_file() {
    local flags="-g1 -O1 -fsanitize=address,undefined -fno-sanitize-recover=all"
    echo "builddir = $out"
    echo "rule compile"
    echo "  command = $(command -v ccache) clang++ -std=c++20 $flags -fsanitize=fuzzer-no-link -D_GLIBCXX_ASSERTIONS -Isrc" \
        "$(pkg-config --cflags spdlog) -MD -MF \$out.d -c \$in -o \$out"
    echo "  depfile = \$out.d"
    echo "rule link"
    echo "  command = clang++ $flags -fsanitize=fuzzer \$in -o \$out $(pkg-config --libs spdlog libcrypto libmpg123)"
    echo "rule module"
    echo "  command = clang++ -std=c++20 $flags -shared -fPIC -Isrc \$in -o \$out $(pkg-config --libs libswresample libavutil)"
    local -A listed
    local target name file objects
    for target in "${!sources[@]}"; do
        objects=""
        for file in "tests/fuzz/${target}_fuzzer.cpp" $(for name in $base ${sources[$target]}; do echo "src/$name.cpp"; done); do
            [ -v "listed[$file]" ] || echo "build $out/$file.o: compile $file"
            listed[$file]=1
            objects+=" $out/$file.o"
        done
        echo "build $out/bin/$target: link$objects"
    done
    echo "build $resampler: module src/engine/audio/module/swr_rate_converter.cpp"
}

mkdir -p $out/share/vrillo
cp assets/config/settings.json $out/share/vrillo/
write_build_file > $out/build.ninja
ninja --quiet -f $out/build.ninja "${targets[@]/#/$out/bin/}" "$resampler"

declare -A runs
for target in "${targets[@]}"; do
    seed "$target"
    $out/bin/"$target" "$out/corpus/$target" -max_total_time="$seconds" -timeout=2 -malloc_limit_mb=64 \
        -artifact_prefix="$out/$target-" > "$out/$target.log" 2>&1 &
    runs[$target]=$!
done

status=0
for target in "${targets[@]}"; do
    if wait "${runs[$target]}"; then
        echo "$target: $(tail -1 "$out/$target.log")"
    else
        tail -40 "$out/$target.log"
        echo "$target: FAILED"
        status=1
    fi
done
exit $status
