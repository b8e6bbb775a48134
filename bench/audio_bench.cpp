#include <vector>

#include <benchmark/benchmark.h>

#include "engine/audio/mixer.h"
#include "engine/base/files.h"

namespace vrillo {
namespace {

ClipRef builtInSong() {
    return AudioClip::fromMp3(builtinDir() / "Emotional EDM.mp3");
}

void openASong(benchmark::State& run) {
    for ([[maybe_unused]] auto round : run) benchmark::DoNotOptimize(builtInSong());
}
BENCHMARK(openASong)->Unit(benchmark::kMillisecond);

/// One device buffer, which lasts 11.6 ms, with its decoding; the argument is the music's speed in percent.
void mixABuffer(benchmark::State& run) {
    Mixer mixer;
    mixer.start({.clip = builtInSong(), .pitch = static_cast<float>(run.range()) / 100, .loop = true}, 0);
    std::vector<std::int16_t> buffer(std::size_t{512} * Mixer::CHANNELS);
    for ([[maybe_unused]] auto round : run) mixer.mix(buffer);
}
BENCHMARK(mixABuffer)->Arg(100)->Arg(130)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vrillo
