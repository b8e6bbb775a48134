/*
 * Measures what turning a song into a note file costs, both as a separate program and inside a
 * running engine. The first two benchmarks encode a four-minute MP3 in a temporary folder. One
 * then runs a plain decode and a conversion in turn as shell commands and compares their best
 * times; the other starts the conversion from the main thread and steps the engine until the
 * callback reports the end, keeping the longest step. The third stands apart and times the sealing
 * of one small block of notes.
 */
#include <algorithm>
#include <chrono>
#include <limits>
#include <sstream>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "music/analysis/midi_helper.h"
#include "music/crypto/prx_dex_compiler.h"
#include "support/shell.h"
#include "support/temp_dir.h"

namespace vrillo {
namespace {

constexpr std::chrono::duration<double> FRAME(1.0 / 60);
constexpr int SONG_SECONDS = 240;
constexpr double MAX_TIMES_DECODING = 2;
constexpr double MAX_MEGABYTES = 150;

/// The best time and the worst memory over several runs of a command.
struct Cost {
    double seconds = std::numeric_limits<double>::infinity();
    double megabytes = 0;
    double lastSeconds = 0;

    bool measure(const TempDir& dir, const std::string& command) {
        // `time` writes its line to standard error, which `2>&1` joins to the captured output.
        // `%e` is elapsed seconds and `%M` the peak resident kilobytes. The numbers are read from
        // the very start, so the command must print nothing of its own.
        const ShellResult result = runShell(dir.path(), fmt::format("/usr/bin/time -f '%e %M' {} 2>&1", command));
        double kilobytes = 0;
        std::istringstream(result.output) >> lastSeconds >> kilobytes;
        seconds = std::min(seconds, lastSeconds);
        megabytes = std::max(megabytes, kilobytes / 1024);
        return result.exitCode == 0;
    }
};

/// Real music, since what a decoder has to do depends on it.
bool makeSong(const TempDir& dir) {
    // A second is 44100 samples of two 16-bit channels, so `head` cuts the looped song at 240 *
    // 44100 * 4 = 42,336,000 bytes.
    const auto command = fmt::format(
        "mpg123 -q -s --loop 8 '{}' | head -c {} > song.raw && lame --quiet -r -b 192 song.raw song.mp3 2>&1",
        (builtinDir() / "Neon Drive.mp3").string(), SONG_SECONDS * 44100 * 4);
    return runShell(dir.path(), command).exitCode == 0;
}

void convertFourMinutes(benchmark::State& state) {
    const TempDir dir;
    if (!makeSong(dir)) return state.SkipWithError("cannot encode the song");

    Cost decoding;
    Cost converting;
    for ([[maybe_unused]] auto iteration : state) {
        const bool decoded = decoding.measure(dir, "mpg123 -q -t song.mp3");
        if (!decoded || !converting.measure(dir, builtProgram("songtool") + " convert song.mp3 song.mid")) {
            return state.SkipWithError("a run failed");
        }
        // Manual timing reports the conversion alone; the decode of the same round serves just for
        // the ratio.
        state.SetIterationTime(converting.lastSeconds);
    }
    // Best against best: a conversion of 1.2 s and a decode of 0.8 s give 1.5, within the limit of
    // 2.
    const double ratio = converting.seconds / decoding.seconds;
    state.counters["decode_s"] = decoding.seconds;
    state.counters["times_decoding"] = ratio;
    state.counters["peak_MB"] = converting.megabytes;
    state.SetLabel(ratio <= MAX_TIMES_DECODING && converting.megabytes <= MAX_MEGABYTES ? "within budget"
                                                                                        : "OVER BUDGET");
}
BENCHMARK(convertFourMinutes)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// What a conversion costs the main thread.
void framesWhileConverting(benchmark::State& state) {
    const TempDir dir;
    if (!makeSong(dir)) return state.SkipWithError("cannot encode the song");
    Engine engine({.dataDir = dir.path(), .lockstep = false});
    Scenes::mainRoot()->addChild("Converter")->add<MidiHelper>();
    engine.step(FRAME.count());

    std::chrono::duration<double, std::milli> longest{};
    for ([[maybe_unused]] auto iteration : state) {
        bool done = false;
        auto start = std::chrono::steady_clock::now();
        MidiHelper::AudioClipToMidiFileQYX([&done](bool) { done = true; }, dir / "song.mp3", dir / "song.mid");
        // `done` is captured by reference, so this loop must not be left before the callback has
        // run.
        while (!done) {
            engine.step(FRAME.count());
            longest = std::max<decltype(longest)>(longest, std::chrono::steady_clock::now() - start);
            std::this_thread::sleep_for(FRAME);
            // Restarted after the sleep, which would otherwise count as frame time. The first
            // reading of a round also holds the call that starts the conversion.
            start = std::chrono::steady_clock::now();
        }
    }
    state.counters["longest_frame_ms"] = longest.count();
}
BENCHMARK(framesWhileConverting)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The one step of an import that the main thread takes whole: the key is derived anew for each note file.
void convertedNotesAreSealed(benchmark::State& state) {
    constexpr std::size_t NOTE_FILE_BYTES = 1000;
    const Bytes notes(NOTE_FILE_BYTES, 0x90);
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(PrxDexCompiler::EncryptMidi(notes));
}
BENCHMARK(convertedNotesAreSealed)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrillo
