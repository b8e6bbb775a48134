/*
 * Times opening and scrolling the song book with a catalogue filled up to two hundred songs. Both
 * benchmarks prepare the same catalogue first, then step the game and prepare its drawing without
 * rasterising.
 */
#include <cmath>

#include <benchmark/benchmark.h>

#include "core/settings/scene_helper.h"
#include "engine/ui/scroll_view.h"
#include "music/catalogue/song_data.h"
#include "support/allocations.h"
#include "support/songbook_test.h"

namespace vrillo {
namespace {

void bootWithTwoHundredSongs(TestGame& game) {
    prepareReturningPlayer();
    game.bootWithoutScene();
    auto& catalogue = SongData::songList();
    // The index walks the list while it grows. With 30 songs to begin with, rounds 30 to 169 copy
    // earlier copies. The list must not start empty.
    for (std::size_t i = 0; catalogue.size() < 200; ++i) {
        const auto song = std::make_shared<SongData>(*catalogue[i]);
        // Each copy gets an id of its own, so that no two of them pass for the same song.
        song->title = song->file = song->songId = fmt::format("Song number {}", i);
        catalogue.push_back(song);
    }
}

/// Aim: 100 ms from the request to the first frame.
void openingTheSongBook(benchmark::State& bench) {
    TestGame game;
    bootWithTwoHundredSongs(game);
    for ([[maybe_unused]] auto round : bench) {
        const SceneLoad load = Scenes::load(SceneHelper::SN_SONGBOOK);
        while (!load.done()) game.step();
        game.host().renderer().prepare();
    }
}
BENCHMARK(openingTheSongBook)->Unit(benchmark::kMillisecond);

/// Aim: a small part of a frame, and few draw calls.
void scrollingTheSongBook(benchmark::State& bench) {
    constexpr float UNITS_A_FRAME = 50;
    TestGame game;
    bootWithTwoHundredSongs(game);
    const auto list = game.open(SceneHelper::SN_SONGBOOK)->getInChildren<ScrollView>();
    waitForSongbook(game);
    FrameStats stats;
    const std::size_t before = allocationCount();
    for ([[maybe_unused]] auto round : bench) {
        // Wraps round at the end: with a maximum of 1000, position 980 goes to 30. A maximum of 0
        // would give NaN, so the list must be longer than its view.
        list->setPosition(std::fmod(list->position() + UNITS_A_FRAME, list->maxPosition()));
        game.step();
        stats = game.host().renderer().prepare();
    }
    bench.counters["allocations"] = {static_cast<double>(allocationCount() - before),
                                     benchmark::Counter::kAvgIterations};
    bench.counters["drawCalls"] = stats.drawCalls;
}
BENCHMARK(scrollingTheSongBook)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrillo
