#include <algorithm>
#include <chrono>
#include <vector>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "core/app/game_system.h"
#include "core/settings/player_settings.h"
#include "engine/base/screen.h"
#include "engine/storage/prefs.h"
#include "gameplay/ball/ball_helper.h"
#include "gameplay/visuals/ball_preview.h"
#include "support/run_bot.h"

namespace vrillo {
namespace {

using Clock = std::chrono::steady_clock;

/// Makes the graphics context and draws the first frame, which compiles all shaders.
Viewport warmUp(TestGame& game) {
    game.capture();
    const Viewport viewport{0, 0, static_cast<int>(Screen::size().x), static_cast<int>(Screen::size().y)};
    game.host().renderer().draw(viewport);
    Renderer::finish();
    return viewport;
}

/// The highest, which makes every effect.
constexpr int GRAPHIC_LEVEL = 2;

/// Aim, on the software rasteriser at 540 x 960: 8 ms in the median, 16 ms at the 99th percentile, 40 draw calls and
/// 250 MB. The argument is the theme. The label names the rasteriser that drew the frames.
void wholeSongRasterised(benchmark::State& bench) {
    TestGame game;
    game.setScreenSize(540, 960);
    Prefs::setInt(PlayerSettings::PREFS_GRAPHIC_LEVEL, GRAPHIC_LEVEL);
    game.bootWithoutScene();
    GameSystem::currentTheme() = static_cast<Themes>(bench.range(0));
    RunBot bot(game);
    bot.openRun("Emotional EDM");
    const Viewport viewport = warmUp(game);
    bench.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    bot.start();

    std::vector<double> milliseconds;
    FrameStats most;
    for ([[maybe_unused]] auto round : bench) {
        while (!bot.run().isCompletionPointCollected && GameManager::isPlaying()) {
            bot.tapIfDue();
            const auto start = Clock::now();
            game.step();
            const FrameStats stats = game.host().renderer().draw(viewport);
            Renderer::finish();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            most = {std::max(most.drawCalls, stats.drawCalls), std::max(most.triangles, stats.triangles)};
        }
    }
    if (!GameManager::isPlaying()) return bench.SkipWithError("the ball fell");

    std::ranges::sort(milliseconds);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    bench.counters["medianMs"] = milliseconds[milliseconds.size() / 2];
    bench.counters["p99Ms"] = milliseconds[milliseconds.size() * 99 / 100];
    bench.counters["mostDrawCalls"] = most.drawCalls;
    bench.counters["mostTriangles"] = most.triangles;
    bench.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    bench.counters["graphicLevel"] = GameSystem::graphicLevel();
    bench.counters["pixels"] = viewport.width * viewport.height;
}
BENCHMARK(wholeSongRasterised)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// What opening a shop for the first time costs in pictures.
void loadAllBallPreviews(benchmark::State& bench) {
    TestGame game;
    game.bootWithoutScene();
    const Viewport viewport = warmUp(game);
    for ([[maybe_unused]] auto round : bench) {
        for (const BallData& ball : BallHelper::ballList()) ballPreview(ball.iconName);
        game.host().renderer().draw(viewport);
        Renderer::finish();
    }
}
BENCHMARK(loadAllBallPreviews)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vrillo
