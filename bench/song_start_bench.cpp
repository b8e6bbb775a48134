#include <algorithm>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "engine/audio/mp3_frames.h"
#include "engine/base/files.h"
#include "music/catalogue/song_data.h"
#include "music/files/song_helper.h"
#include "support/songbook_test.h"
#include "support/temp_dir.h"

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

/// An APE tag footer of version 2.0 that states its own size alone.
Bytes apeFooter() {
    constexpr std::string_view KEY = "APETAGEX";
    Bytes footer(32);
    std::ranges::copy(KEY, footer.begin());
    footer[8] = 0xD0;  // 2000
    footer[9] = 0x07;
    footer[12] = 32;
    return footer;
}

/// Aim: 500 ms, for the check at the first start of a stored song whose file ends in 20 MB of APE tag footers. The
/// check walks back through them on disk.
void walkingBackThroughClosingTags(benchmark::State& bench) {
    constexpr std::size_t TAG_BYTES = 20'000'000;
    const TempDir dir;
    Bytes song = readFile(builtinDir() / "Neon Drive.mp3").value();
    const Bytes footer = apeFooter();
    for (std::size_t written = 0; written < TAG_BYTES; written += footer.size()) {
        song.insert(song.end(), footer.begin(), footer.end());
    }
    if (!writeFile(dir / "tagged.mp3", song)) return bench.SkipWithError("cannot write the song");
    for ([[maybe_unused]] auto round : bench) {
        if (!Mp3Frames::runWhole(dir / "tagged.mp3")) throw std::runtime_error("the tagged song is not whole");
    }
}
BENCHMARK(walkingBackThroughClosingTags)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrillo
