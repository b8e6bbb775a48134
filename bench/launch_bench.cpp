#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "core/util/utils.h"
#include "engine/base/files.h"
#include "support/shell.h"
#include "support/test_game.h"

namespace vrillo {
namespace {

/// Aim: 0.5 s. The real program with a window and sound, from its launch until it has drawn a frame and closed again.
void launchToFirstFrame(benchmark::State& bench) {
    const TempDir dir;
    if (!writeFile(dir / "script", asBytes("wait-scene Scene/Loading\nwait 0.01\n"))) bench.SkipWithError("no script");
    const std::string command =
        fmt::format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy {} --data-dir profile --script script 2>&1",
                    builtProgram("vrillo"));
    for ([[maybe_unused]] auto round : bench) {
        if (runShell(dir.path(), command).exitCode != 0) bench.SkipWithError("the game failed");
    }
}
BENCHMARK(launchToFirstFrame)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Aim: about one second of game time, from the launch into the song book.
void loadingBar(benchmark::State& bench) {
    for ([[maybe_unused]] auto round : bench) {
        TestGame game;
        Utils::setPlayedInTheFirstTime();
        game.boot();
        bench.counters["gameSeconds"] = Time::unscaledNow();
    }
}
BENCHMARK(loadingBar)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrillo
