#include <benchmark/benchmark.h>

#include "engine/ui/scroll_view.h"
#include "support/allocations.h"
#include "support/showcase.h"
#include "support/test_game.h"

namespace vrillo {
namespace {

/// A minute: long enough for draw lists and scratch space to reach their working size and for the sky to have kept
/// its meteors, so that what is counted is an idle frame.
constexpr int WARM_UP_FRAMES = 3600;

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
    for (int i = 0; i < WARM_UP_FRAMES; ++i) frame();

    const std::size_t before = allocationCount();
    for ([[maybe_unused]] auto round : bench) frame();
    const std::size_t allocations = allocationCount() - before;
    bench.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    bench.counters["drawCalls"] = stats.drawCalls;
}
BENCHMARK(showcaseFrameWithoutRasterising)->Unit(benchmark::kMillisecond);

/// Aim: little more than the frame above, since rows out of sight are skipped whole.
void scrollingTwoHundredRows(benchmark::State& bench) {
    constexpr int ROWS = 200;
    constexpr float UNITS_A_FRAME = 50;
    TestGame game;
    game.bootWithoutScene();
    Scenes::add("Showcase", [](Object root) { buildShowcaseOfRows(root, ROWS); });
    const auto list = game.open("Showcase")->getInChildren<ScrollView>();

    for ([[maybe_unused]] auto round : bench) {
        list->setPosition(list->position() < list->maxPosition() - UNITS_A_FRAME ? list->position() + UNITS_A_FRAME
                                                                                 : 0);
        game.step();
        game.host().renderer().prepare();
    }
}
BENCHMARK(scrollingTwoHundredRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrillo
