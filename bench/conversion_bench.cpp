#include <algorithm>
#include <limits>
#include <sstream>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/base/files.h"
#include "support/shell.h"
#include "support/temp_dir.h"

namespace vrillo {
namespace {

constexpr int SONG_SECONDS = 240;
constexpr double MAX_TIMES_DECODING = 2;
constexpr double MAX_MEGABYTES = 150;

/// The best time and the worst memory over several runs of a command.
struct Cost {
    double seconds = std::numeric_limits<double>::infinity();
    double megabytes = 0;
    double lastSeconds = 0;

    bool measure(const TempDir& dir, const std::string& command) {
        const ShellResult result = runShell(dir.path(), fmt::format("/usr/bin/time -f '%e %M' {} 2>&1", command));
        double kilobytes = 0;
        std::istringstream(result.output) >> lastSeconds >> kilobytes;
        seconds = std::min(seconds, lastSeconds);
        megabytes = std::max(megabytes, kilobytes / 1024);
        return result.exitCode == 0;
    }
};

void convertFourMinutes(benchmark::State& state) {
    const TempDir dir;
    // Real music, since what a decoder has to do depends on it.
    const auto encode = fmt::format(
        "mpg123 -q -s --loop 8 '{}' | head -c {} > song.raw && lame --quiet -r -b 192 song.raw song.mp3 2>&1",
        (builtinDir() / "Neon Drive.mp3").string(), SONG_SECONDS * 44100 * 4);
    if (runShell(dir.path(), encode).exitCode != 0) return state.SkipWithError("cannot encode the song");

    Cost decoding;
    Cost converting;
    for ([[maybe_unused]] auto iteration : state) {
        const bool decoded = decoding.measure(dir, "mpg123 -q -t song.mp3");
        if (!decoded || !converting.measure(dir, builtProgram("songtool") + " convert song.mp3 song.mid")) {
            return state.SkipWithError("a run failed");
        }
        state.SetIterationTime(converting.lastSeconds);
    }
    const double ratio = converting.seconds / decoding.seconds;
    state.counters["decode_s"] = decoding.seconds;
    state.counters["times_decoding"] = ratio;
    state.counters["peak_MB"] = converting.megabytes;
    state.SetLabel(ratio <= MAX_TIMES_DECODING && converting.megabytes <= MAX_MEGABYTES ? "within budget"
                                                                                        : "OVER BUDGET");
}
BENCHMARK(convertFourMinutes)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrillo
