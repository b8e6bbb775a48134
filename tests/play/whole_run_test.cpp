/*
 * Checks whole runs, played by the bot or by autoplay, over the shipped songs, endless runs, very
 * short songs and ten minutes of steady play. Most tests set the frame rate, open a run, start it,
 * let it play to a number of jumps or to a condition, and then compare score, checkpoint or jump
 * counts. The bot, the run and the trace of jumps come from the shared fixture.
 */
#include <algorithm>
#include <array>
#include <string>

#include "core/app/game_system.h"
#include "support/run_test.h"

namespace vrillo {
namespace {

using WholeRun = RunTest;

constexpr std::array FRAME_RATES{30, 60, 144};

/// The nth perfect jump of a streak scores n + 1.
int scoreOfStreak(int jumps) {
    // The sum of 2 to n + 1. Three jumps give 2 + 3 + 4 = 9, and 3 * 6 / 2 = 9. One of the two
    // factors is even, so the division is exact.
    return jumps * (jumps + 3) / 2;
}

TEST_F(WholeRun, TappingOnEveryMarkCarriesEverySongThroughThreeLaps) {
    RunBot::readySong("Emotional EDM");
    const auto songs = SongData::songList();
    ASSERT_GE(songs.size(), 15U);
    int seed = 0;
    for (const SongRef& song : songs) {
        if (song->songId == SongData::END_LESS) continue;
        for (const int fps : FRAME_RATES) {
            SCOPED_TRACE(song->songId + " at " + std::to_string(fps));
            // The seed goes up with each song and rate, so no two runs share one.
            setSeed(++seed);
            setFps(fps);
            bot.openRun(song->songId);
            bot.start();
            const int notes = static_cast<int>(run().mainTrack->notes.size());
            bot.playJumps(notes);
            EXPECT_EQ(score(), scoreOfStreak(notes));
            // The streak goes on from the first lap, so the total is then 4 * notes jumps.
            bot.playJumps(3 * notes);
            EXPECT_EQ(run().checkpoint, 3);
            EXPECT_FLOAT_EQ(GameManager::gameSpeed(), 8);
            // At 30 frames a second the fastest lap lands some jumps beyond the next mark.
            if (fps > 30) {
                EXPECT_EQ(score(), scoreOfStreak(4 * notes));
            }
        }
    }
    EXPECT_EQ(countPhoneCalls("showToast"), 0) << "every shipped song has all its music";
}

TEST_F(WholeRun, TappingOnEveryMarkCarriesAnEndlessRunThroughFourTracks) {
    for (int seed = 0; seed < 24; ++seed) {
        SCOPED_TRACE(seed);
        setSeed(seed);
        // The rates take turns: seeds 0, 1 and 2 give 30, 60 and 144, and the 24 seeds use each
        // rate eight times.
        setFps(FRAME_RATES.at(seed % FRAME_RATES.size()));
        bot.openRun(SongRef());
        bot.start();
        bot.taps = 0;
        bot.playUntil([] { return GameManager::gameSpeed() == 6; });
        bot.playJumps(3);
        EXPECT_EQ(score(), scoreOfStreak(bot.taps));
    }
}

TEST_F(WholeRun, SongsOfOneOrTwoNotesCanBePlayed) {
    for (const int notes : {1, 2}) {
        bot.openRun(steadySong(notes));
        bot.start();
        bot.playJumps(3 * notes);
        bot.fall();
        bot.continueRun();
        bot.start();
        bot.playJumps(notes);
    }
}

TEST_F(WholeRun, AutoplayFinishesASongWithPerfectJumps) {
    GameSystem::instance()->isAutoplay = true;
    for (const int fps : FRAME_RATES) {
        setFps(fps);
        // Without this, the jumps of the previous rate would be counted again below.
        trace.clear();
        bot.openRun("Hyperdrive");
        bot.start();
        waitUntil([this] { return run().isCompletionPointCollected; }, RunBot::PATIENCE);
        EXPECT_EQ(run().checkpoint, 3);
        EXPECT_EQ(countJumps(true), std::ssize(run().mainTrack->notes));
    }
}

TEST_F(WholeRun, AutoplayCarriesAnEndlessRunThroughFourTracksWithPerfectJumps) {
    GameSystem::instance()->isAutoplay = true;
    for (const int fps : FRAME_RATES) {
        setFps(fps);
        trace.clear();
        bot.openRun(SongRef());
        bot.start();
        // A lost ball ends the wait too, so a failure shows at once and not after the bot's whole
        // patience.
        waitUntil([this] { return GameManager::gameSpeed() == 6 || ball().isGameOver; }, RunBot::PATIENCE);
        EXPECT_FALSE(ball().isGameOver) << fps;
        EXPECT_EQ(countJumps(false), 0) << fps;
        EXPECT_GT(countJumps(true), 100) << fps;
    }
}

TEST_F(WholeRun, ObjectCountsStayFlatOverTenMinutes) {
    bot.openRun(steadySong(1300, 50));
    bot.start();
    const auto peakOver = [this](double seconds) {
        std::size_t peak = 0;
        const double end = Time::now() + seconds;
        bot.playUntil([&] {
            peak = std::max(peak, objectCount() + Tweens::count());
            return Time::now() > end;
        });
        return peak;
    };
    const std::size_t early = peakOver(120);
    // Only plays time away; its peak is dropped. 120 + 360 + 120 seconds make the ten minutes, and
    // the last two minutes are held against the first two.
    peakOver(360);
    EXPECT_LE(peakOver(120), early + 30);
    EXPECT_LE(run().course.listPlatform.size(), 14);
}

}  // namespace
}  // namespace vrillo
