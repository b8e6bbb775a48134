/*
 * Plays the same short round fifty times in one process and compares resident memory after the
 * fifth round with that after the last. Each round starts from the song book and ends by returning
 * there, so the next can follow at once. The game's trace is counted at the end to show how many
 * summaries were really opened.
 */
#include <algorithm>
#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "core/settings/scene_helper.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "support/run_bot.h"
#include "support/songbook_test.h"

namespace vrillo {
namespace {

constexpr int ROUNDS = 50;
/// Rounds before the first reading, so that caches and pools have filled.
constexpr int SETTLING_ROUNDS = 5;

// The second field of `statm` is the resident size in pages: 51,200 pages of 4096 bytes give 200.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// From the song book's play button through a short run and its summary, and home again.
void playARound(TestGame& game, RunBot& bot) {
    game.click("Emotional EDM/Play");
    game.waitUntil([] { return !Scenes::isLoaded(SceneHelper::SN_SONGBOOK); });
    bot.start();
    bot.playJumps(4);
    bot.fall();
    game.waitScene(SceneHelper::SN_SUMMARY);
    // The summary may put an offer before its home button or not. Waiting for either keeps a round
    // without the offer from hanging.
    game.waitUntil([] { return TestGame::isClickable("btnNoThanks") || TestGame::isClickable("buttonHome"); });
    if (TestGame::isClickable("btnNoThanks")) game.click("btnNoThanks");
    game.waitUntil([] { return TestGame::isClickable("buttonHome"); });
    game.click("buttonHome");
    waitForSongbook(game);
    // Whatever still covers the song book is closed one step at a time until its Import button can
    // be reached.
    while (!TestGame::isClickable("Import")) {
        game.back();
        game.wait(1);
    }
}

/// Aim: memory stays flat from round to round.
void roundsOfSongbookRunAndSummary(benchmark::State& bench) {
    TestGame game;
    prepareReturningPlayer();
    game.boot();
    waitForSongbook(game);
    RunBot bot(game);
    double settled = 0;
    double last = 0;
    for ([[maybe_unused]] auto run : bench) {
        for (int round = 1; round <= ROUNDS; ++round) {
            playARound(game, bot);
            if (round == SETTLING_ROUNDS) settled = residentMegabytes();
        }
        last = residentMegabytes();
    }
    bench.counters["residentMBAfter5"] = settled;
    bench.counters["residentMBAfter50"] = last;
    // The readings lie 45 rounds apart, so 300 MB growing to 309 MB gives 0.2 a round.
    bench.counters["growthMBPerRound"] = (last - settled) / (ROUNDS - SETTLING_ROUNDS);
    bench.counters["summaries"] = static_cast<double>(std::ranges::count_if(game.trace, [](const TraceEvent& event) {
        return event.kind == TraceEvent::Kind::Scene && event.name == SceneHelper::SN_SUMMARY;
    }));
    bench.counters["gameHours"] = Time::unscaledNow() / 3600;
}
BENCHMARK(roundsOfSongbookRunAndSummary)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vrillo
