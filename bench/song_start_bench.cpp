#include <algorithm>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "music/catalogue/song_data.h"
#include "music/files/song_helper.h"
#include "support/songbook_test.h"

namespace vrillo {
namespace {

/// Aim: 2 ms, a small part of a frame, to make ready a downloaded song whose files are stored. The check that both can
/// be played is made once, at the first start: the files are the same at the others.
void startingAStoredSong(benchmark::State& bench) {
    TestGame game;
    prepareReturningPlayer();
    game.bootWithoutScene();
    const SongRef song = *std::ranges::find_if(SongData::songList(), [](const SongRef& each) {
        return each->songId != SongData::END_LESS && !each->isLocalSong();
    });
    bool ready = false;
    SongHelper::loadSong(song, [&ready] { ready = true; });
    game.waitUntil([&ready] { return ready; });
    for ([[maybe_unused]] auto round : bench) {
        ready = false;
        SongHelper::loadSong(song, [&ready] { ready = true; });
        if (!ready) throw std::runtime_error("the stored song was fetched again");
    }
}
BENCHMARK(startingAStoredSong)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrillo
