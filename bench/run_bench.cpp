/*
 * Times the frames of a run that a bot plays, with the drawing prepared but never rasterised.
 * Warm-up and measurement share one closure, which also sorts out the frames in which the ball
 * just rolls. Those are counted apart, with the ones among them that allocate.
 */
#include <algorithm>
#include <tuple>

#include <benchmark/benchmark.h>

#include "core/app/game_system.h"
#include "gameplay/ball/player.h"
#include "support/allocations.h"
#include "support/run_bot.h"

namespace vrillo {
namespace {

constexpr int WARM_UP_FRAMES = 900;
/// A minute of the song.
constexpr int FRAMES = 3600;

/// Aim: 0.3 ms, and no allocation in a frame in which the ball only rolls. The argument is the theme.
void runFrameWithoutRasterising(benchmark::State& bench) {
    TestGame game;
    game.bootWithoutScene();
    GameSystem::currentTheme() = static_cast<Themes>(bench.range(0));
    RunBot bot(game);
    bot.openRun("Hyperdrive");
    bot.start();
    const GameManager& run = bot.run();
    const auto happenings = [&run] {
        return std::tuple(run.player->isJumping, run.course.spawnCount, run.checkpoint, run.numCollectedDiamonds);
    };

    int drawCalls = 0;
    int rolling = 0;
    int rollingThatAllocate = 0;
    const auto frame = [&] {
        bot.tapIfDue();
        const auto before = happenings();
        const std::size_t allocations = allocationCount();
        game.step();
        drawCalls = std::max(drawCalls, game.host().renderer().prepare().drawCalls);
        // Comparing the snapshots also drops the frame of a landing: `isJumping` is false by then
        // but was true before the step.
        if (run.player->isJumping || happenings() != before) return;
        ++rolling;
        if (allocationCount() > allocations) ++rollingThatAllocate;
    };
    for (int i = 0; i < WARM_UP_FRAMES; ++i) frame();
    // Warm-up frames leave these two counts, while the highest number of draw calls still includes
    // them.
    rolling = rollingThatAllocate = 0;

    for ([[maybe_unused]] auto round : bench) frame();
    if (!GameManager::isPlaying()) bench.SkipWithError("the ball fell");
    bench.counters["rollingFrames"] = rolling;
    bench.counters["rollingFramesThatAllocate"] = rollingThatAllocate;
    bench.counters["mostDrawCalls"] = drawCalls;
}
BENCHMARK(runFrameWithoutRasterising)->DenseRange(0, 1)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrillo
