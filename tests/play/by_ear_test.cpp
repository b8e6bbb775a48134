/*
 * Tests whether taps, marks and music fit together by listening to the sound the game puts out,
 * not by trusting its own clock. The output is recorded, and heardSongTime() looks for its newest
 * stretch in the song's audio file. playNotes() turns that into the moments to tap, and markLag()
 * into the distance in time between a note and its mark. Recording has to begin before the run
 * opens.
 */
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "core/sound/music_latency.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clock.h"
#include "engine/storage/prefs.h"
#include "support/run_test.h"

namespace vrillo {
namespace {

constexpr int SAMPLE_RATE = 44100;

/// A player who knows the song and goes only by what the game's output sounds like.
class ByEar : public RunTest {
protected:
    void openSong() {
        const SongRef song = RunBot::readySong("Neon Drive");
        music_ = AudioClip::fromMp3(song->audioPath().value());
        recordAudio();
        bot.openRun(song);
    }

    /// The moment of the song that has just sounded: where, near a guess, its audio file best matches the recording.
    double heardSongTime() {
        // Samples of both channels, interleaved: 4096 frames, or about 93 ms.
        constexpr int WINDOW = 2 * 4096;
        constexpr int REACH = SAMPLE_RATE / 3;
        // The game's own time serves only as a guess. The search covers a third of a second on
        // either side of it.
        const std::int64_t first = std::lround(SoundManager::instance()->currentMp3Time() * SAMPLE_RATE) - REACH;
        std::vector<float> song(4 * REACH + WINDOW);
        // Reading starts one window earlier, so that the stretch compared at shift 0 ends at
        // first. The result is thus the end of what was heard, not its start.
        music_->read(first - WINDOW / 2, song);
        // With less than a window recorded, the subtraction wraps round and at() throws.
        const std::int16_t* heard = &audio.at(audio.size() - WINDOW);
        int best = 0;
        double bestMatch = 0;
        for (int shift = 0; shift < 2 * REACH; ++shift) {
            double product = 0;
            // Keeps the division below from dividing by zero where the song is silent.
            double energy = 1e-9;
            // Steps of 16 samples look at every eighth frame of one channel, which is enough for a
            // match and much faster.
            for (int i = 0; i < WINDOW; i += 16) {
                const double sample = song[2 * shift + i];
                product += sample * heard[i];
                energy += sample * sample;
            }
            // Without dividing by the song's own loudness, a loud passage would beat the right
            // one. The recording's loudness is the same for every shift and can be left out.
            if (product / std::sqrt(energy) <= bestMatch) continue;
            bestMatch = product / std::sqrt(energy);
            best = shift;
        }
        return static_cast<double>(first + best) / SAMPLE_RATE;
    }

    /// Listens for a moment, and then taps as each of these notes sounds.
    void playNotes(int from, int to) {
        waitUntil([] { return SoundManager::instance()->isPlaying(); });
        // Fills the window with music before it is compared.
        wait(0.8);
        // Measured once for all the notes, so a drift between game and sound would show up as taps
        // that miss.
        const double songStart = Time::now() - heardSongTime();
        for (int note = from; note < to; ++note) {
            const double sounds = songStart + run().mainTrack->notes.at(note).time;
            // Stops a frame early, because the queued tap counts only in the step that follows.
            waitUntil([sounds] { return Time::now() + Time::delta() >= sounds; });
            RunBot::queueTap();
            step();
        }
    }

    /// In seconds, by how much the ball reaches that note's mark after the note sounds.
    double markLag(int note) {
        // If the ball needs 0.3 s to the mark and the note sounds in 0.1 s, the lag is 0.2.
        const double toMark = (run().course.comboPositionMapping.at(note) - ball().z()) / GameManager::gameSpeed();
        return toMark - (run().mainTrack->notes.at(note).time - heardSongTime());
    }

private:
    ClipRef music_;
};

class ByEarAtFps : public ByEar, public testing::WithParamInterface<int> {};

TEST_P(ByEarAtFps, TapsOnTheNotesAreAllPerfectAlsoAfterAContinue) {
    setFps(GetParam());
    openSong();
    bot.start();
    const int notes = static_cast<int>(run().mainTrack->notes.size());
    playNotes(0, notes);
    EXPECT_NEAR(markLag(notes - 1), 0, 0.005);
    EXPECT_EQ(countJumps(true), notes);

    waitUntil([this] { return run().checkpoint == 3; });
    bot.fall();
    bot.restartRun();
    bot.start();
    playNotes(0, 20);
    bot.fall();
    bot.continueRun();
    bot.start();
    playNotes(20, notes);
    EXPECT_NEAR(markLag(notes - 1), 0, 0.005);
    // The count goes on across the restart: all the notes, then 20, then the rest.
    EXPECT_EQ(countJumps(true), 2 * notes);
}

INSTANTIATE_TEST_SUITE_P(, ByEarAtFps, testing::Values(30, 60, 144));

TEST_F(ByEar, OnADeviceAHitchOrAPauseLeavesMarkAndSoundTogether) {
    constexpr int BUFFER_FRAMES = 512;
    openSong();
    bot.start();
    bot.playJumps(1);

    AudioClock clock(Audio::mixer());
    double wall = 0;
    // The clock has missed the game so far, and catches up on the wall clock alone.
    for (double kept = 0; kept < Time::now(); kept += clock.nextFrame(wall)) wall += 0.001;
    double nextPull = wall;
    const auto frame = [&](double seconds) {
        // A buffer lasts 11.6 ms and a frame 16.7 ms, so one or two buffers are pulled per frame.
        for (wall += seconds; nextPull <= wall; nextPull += static_cast<double>(BUFFER_FRAMES) / SAMPLE_RATE) {
            audio.resize(audio.size() + 2 * BUFFER_FRAMES);
            clock.pull(std::span(audio).last(2 * BUFFER_FRAMES), nextPull);
        }
        host().engine().step(clock.nextFrame(wall));
    };
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            bot.tapIfDue();
            frame(1.0 / 60);
        }
    };
    // If the next pull is 8 ms away, the recording already holds 8 ms that have not sounded, and
    // the lag is reduced by as much.
    const auto lagAfter = [&](int frames) {
        play(frames);
        // The end of the last buffer has yet to sound.
        return markLag(0) - (nextPull - wall);
    };
    const double settled = lagAfter(120);

    while (!ball().isJumping && GameManager::isPlaying()) play(1);
    // A hitch: the device goes on pulling, about 17 buffers in one frame.
    frame(0.2);
    EXPECT_NEAR(lagAfter(1), settled, 0.01);

    play(60);
    wall += 5;
    // A pause: both times move together, so no buffer is pulled for the five seconds.
    nextPull += 5;
    EXPECT_NEAR(lagAfter(30), settled, 0.02);
    play(120);
    EXPECT_EQ(countJumps(true), bot.taps);
    EXPECT_TRUE(GameManager::isPlaying());
}

TEST_F(ByEar, AFallBeforeTheMusicHasBegunContinuesInTimeWithTheFirstNote) {
    openSong();
    bot.start();
    wait(1.1);
    tap();
    bot.fall();
    bot.continueRun();
    wait(3);
    EXPECT_FALSE(SoundManager::instance()->isPlaying());
    bot.start();
    playNotes(0, 5);
    EXPECT_EQ(countJumps(true), 5);
}

TEST_F(ByEar, InAFastLapTheNotesStillSoundOnTheirMarks) {
    bot.openRun("Neon Drive");
    bot.start();
    const auto& notes = run().mainTrack->notes;
    bot.playJumps(3 * static_cast<int>(notes.size()) + 4);
    // Divided by 5 and not by gameSpeed(), because the result is added to a time in the song,
    // which passes faster in this lap.
    const float toMark = (bot.nextMark().value() - ball().z()) / 5;
    EXPECT_NEAR(SoundManager::instance()->currentMp3Time() + toMark, notes[4].time, 0.005);
}

TEST_F(ByEar, TheDefaultLatencyFollowsTheOutputUntilThePlayerSetsOne) {
    // The output's latency plus 0.1, at most 0.5, and 0.4 if the output does not tell.
    const struct {
        std::optional<float> output;
        float latency;
    } cases[] = {{0.0F, 0.1F}, {0.03F, 0.13F}, {0.9F, 0.5F}, {std::nullopt, 0.4F}};
    for (const auto& each : cases) {
        Audio::setOutputLatency(each.output);
        EXPECT_FLOAT_EQ(MusicLatency::current(), each.latency);
    }

    Prefs::setFloat("music_latency", 0.3F);
    openSong();
    bot.start();
    bot.playJumps(1);
    // The chosen 0.3 is 0.2 more than the 0.1 that belongs to an output without latency.
    EXPECT_NEAR(markLag(1), 0.2, 0.005);
}

}  // namespace
}  // namespace vrillo
