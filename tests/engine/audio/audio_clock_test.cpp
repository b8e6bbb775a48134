#include "engine/audio/audio_clock.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "support/listening_test.h"

namespace vrillo {
namespace {

/// A window's main loop and its audio device, played out on a made-up wall clock.
class AudioClockTest : public ListeningTest {
protected:
    static constexpr int BUFFER_FRAMES = 512;
    static constexpr float CALLBACK_JITTER = 0.003F;

    /// Wall time goes by without a frame.
    void pass(double seconds) {
        wall += seconds;
        if (!deviceRuns) nextPull = wall;
        for (; deviceRuns && nextPull + lateness <= wall; nextPull += BUFFER_FRAMES / deviceRate) {
            pullBuffer(nextPull + lateness);
            lateness = random.range(0.0F, CALLBACK_JITTER);
        }
    }

    /// As a sound server that was stopped does when it goes on: it takes in at once what it missed.
    void takeInBurst(double seconds) {
        for (; seconds > 0; seconds -= BUFFER_FRAMES / deviceRate) pullBuffer(wall);
    }

    void pullBuffer(double at) {
        constexpr std::size_t SAMPLES = std::size_t{BUFFER_FRAMES} * Mixer::CHANNELS;
        recording.resize(Audio::mixer().position() * Mixer::CHANNELS + SAMPLES);
        clock.pull(std::span(recording).last(SAMPLES), at);
    }

    /// Returns how far the most uneven frame was from the display's.
    double run(double seconds) {
        double unevenness = 0;
        for (auto frames = std::llround(seconds / FRAME); frames > 0; --frames) {
            pass(FRAME);
            engine->step(clock.nextFrame(wall));
            unevenness = std::max(unevenness, std::abs(Time::unscaledDelta() - FRAME));
        }
        return unevenness;
    }

    /// Game time less the time of the sample that is sounding, less the latency that the game is told.
    double drift() const {
        const double mixed = static_cast<double>(Audio::mixer().position()) / Mixer::SAMPLE_RATE;
        return Time::unscaledNow() - (mixed - (nextPull - wall)) - AudioClock::outputLatency(BUFFER_FRAMES, 0);
    }

    static void play(const std::vector<float>& samples) {
        const auto source = makeObject()->add<AudioSource>();
        source->setClip(clipFrom(samples));
        source->play();
    }

    AudioClock clock{Audio::mixer()};
    RandomStream random{1};
    double wall = 1000;
    double nextPull = wall;
    double lateness = 0;
    /// Its crystal is 0.05 % fast: 30 ms a minute.
    double deviceRate = Mixer::SAMPLE_RATE * 1.0005;
    bool deviceRuns = true;
};

TEST_F(AudioClockTest, FollowsTheDeviceWithEvenFramesAndThroughHitches) {
    run(1);
    for (const double hitch : {0.0, 0.2, 0.03, 3.0}) {
        pass(hitch);
        run(FRAME);
        EXPECT_NEAR(drift(), 0, 0.004) << hitch;
        EXPECT_LT(run(20), 0.0001);
        EXPECT_NEAR(drift(), 0, 0.003);
    }
}

TEST_F(AudioClockTest, LearnsTheRateOfADeviceThatIsFarOff) {
    deviceRate = Mixer::SAMPLE_RATE * 1.05;
    run(0.1);
    EXPECT_LT(run(10), 0.002);
    EXPECT_NEAR(drift(), 0, 0.004);
}

TEST_F(AudioClockTest, EverySoundStartsAtTheSampleOfItsFrame) {
    run(1);
    for (int count = 0; count < 20; ++count) {
        const double start = Time::unscaledNow();
        pass(0.008);  // The frame's own work.
        play(tone(0, 0.01));
        run(0.05);
        EXPECT_EQ(peak(start - 0.001, start), 0);
        EXPECT_EQ(heard(start, start + 0.001).front(), 0.5F);
    }
}

TEST_F(AudioClockTest, MusicStartedByAFrameThatHangsKeepsItsPlaceWhileAnEffectIsPlayedWhole) {
    run(1);
    const double start = Time::unscaledNow();
    pass(0.2);
    std::vector<float> music(std::size_t{10} * Mixer::SAMPLE_RATE);
    music[Mixer::SAMPLE_RATE] = 0.25F;
    play(music);
    play(tone(0, 0.01));
    run(1.5);
    EXPECT_EQ(heard(start + 1, start + 1.001).front(), 0.25F);
    EXPECT_EQ(peak(start, start + 0.5), 0.5F);
}

TEST_F(AudioClockTest, APauseOfGameAndDeviceCostsNoGameTime) {
    run(1);
    for (const double pause : {0.1, 60.0}) {
        const double before = Time::unscaledNow();
        deviceRuns = false;
        pass(pause);
        deviceRuns = true;
        run(0.5);
        EXPECT_NEAR(Time::unscaledNow() - before, 0.5, 0.02);
        EXPECT_NEAR(drift(), 0, 0.004);
    }
}

TEST_F(AudioClockTest, AfterAStalledDeviceGoesOnTheGameNeverLeapsAndTheDeviceIsBroughtBackInStep) {
    run(1);
    for (const double stall : {2.0, 6.0, 20.0}) {
        // It goes on where it stopped, takes in a burst at once, or does so a little later.
        for (const auto& [burst, after] : {std::pair{0.0, 0.0}, {0.5, 0.0}, {stall / 10, 0.3}}) {
            const double before = Time::unscaledNow();
            deviceRuns = false;
            EXPECT_LT(run(stall), 0.0001);
            deviceRuns = true;
            double unevenness = run(after);
            takeInBurst(burst);
            unevenness = std::max(unevenness, run(2 - after));
            EXPECT_LT(unevenness, 0.002) << stall << " s, a burst of " << burst << " s after " << after << " s";
            EXPECT_NEAR(Time::unscaledNow() - before, stall + 2, 0.02);
            EXPECT_NEAR(drift(), 0, 0.004);
            EXPECT_LT(run(10), 0.0001);
        }
    }
}

TEST_F(AudioClockTest, TheGameRunsOnWithoutADeviceAndJoinsItAgain) {
    for (int round = 0; round < 2; ++round) {
        const double before = Time::unscaledNow();
        deviceRuns = false;
        run(5);
        EXPECT_NEAR(Time::unscaledNow() - before, 5, 0.02);
        deviceRuns = true;
        run(0.5);
        EXPECT_NEAR(drift(), 0, 0.004);
    }
}

}  // namespace
}  // namespace vrillo
