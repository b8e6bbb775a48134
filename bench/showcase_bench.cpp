#include <benchmark/benchmark.h>

#include "support/allocations.h"
#include "support/showcase.h"
#include "support/test_game.h"

namespace vrillo {
namespace {

/// Aim: 0.3 ms, 30 draw calls, no allocation.
void showcaseFrameWithoutRasterising(benchmark::State& bench) {
    TestGame game;
    game.bootWithoutScene();
    Scenes::add("Showcase", buildShowcase);
    game.open("Showcase");
    FrameStats stats;
    const auto frame = [&] {
        game.step();
        stats = game.host().renderer().prepare();
    };
    for (int i = 0; i < 10; ++i) frame();

    const std::size_t before = allocationCount();
    for ([[maybe_unused]] auto round : bench) frame();
    const std::size_t allocations = allocationCount() - before;
    bench.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    bench.counters["drawCalls"] = stats.drawCalls;
}
BENCHMARK(showcaseFrameWithoutRasterising)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrillo
