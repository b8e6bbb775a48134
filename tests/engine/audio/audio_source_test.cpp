/*
 * Plays generated clips through audio sources, records the output and compares it with the samples
 * that should be heard. A test starts a source with playing(), lets time pass with listen(), and
 * looks at the recording through heard() and peak(), whose arguments are seconds since the
 * recording began. The calls to listen() add up to the times in the expectations, so a changed
 * duration shifts those after it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/audio/mp3.h"
#include "support/listening_test.h"
#include "support/music_files.h"
#include "support/shell.h"

namespace vrillo {
namespace {

constexpr float ONE_BIT = 1.0F / 32768;

// Only the length that both have is compared, so a recording of 0.2 s can be held against a clip
// of 1 s, and an empty side gives 0.
float largestDifference(std::span<const float> left, std::span<const float> right) {
    float largest = 0;
    for (std::size_t index = 0; index < std::min(left.size(), right.size()); ++index) {
        largest = std::max(largest, std::abs(left[index] - right[index]));
    }
    return largest;
}

class AudioSourceTest : public ListeningTest {
protected:
    static Handle<AudioSource> playing(ClipRef clip) {
        const auto source = makeObject()->add<AudioSource>();
        source->setClip(std::move(clip));
        source->play();
        return source;
    }
};

TEST_F(AudioSourceTest, SoundsUnchangedFromTheVerySampleOfItsFrameAndThroughAHitch) {
    const auto samples = tone(440, 1);
    listen(0.5);
    const auto source = playing(clipFrom(samples));
    listen(0.3);
    listen(0.2, 0.2);
    EXPECT_EQ(source->time(), 0.5F);
    listen(0.6);

    EXPECT_EQ(peak(0, 0.5), 0);
    EXPECT_LE(largestDifference(heard(0.5, 1.5), samples), ONE_BIT);
    EXPECT_EQ(peak(1.5, 1.6), 0);
    EXPECT_FALSE(source->isPlaying());

    source->setVolume(0.5F);
    EXPECT_FALSE(source->isPlaying());
    source->play();
    listen(0.1);
    EXPECT_NEAR(peak(1.6, 1.7), 0.25, ONE_BIT);
}

TEST_F(AudioSourceTest, PausesSeeksAndLoops) {
    const auto samples = tone(441, 1);
    const auto source = playing(clipFrom(samples));
    listen(0.2);
    source->pause();
    listen(0.2);
    EXPECT_FLOAT_EQ(source->time(), 0.2F);
    // The first 10 ms after the pause are left out, as the sound need not break off at once.
    EXPECT_EQ(peak(0.21, 0.4), 0);

    source->seek(0.9);
    source->setLoop(true);
    source->unPause();
    // From 0.9 s the clip has 0.1 s left, then come 0.2 s from its start, which lie at 0.5 to 0.7
    // s of the recording.
    listen(0.3);
    EXPECT_FLOAT_EQ(source->time(), 0.2F);
    EXPECT_LE(largestDifference(heard(0.5, 0.7), samples), ONE_BIT);

    source->stop();
    source->unPause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, NoChangeClicks) {
    const auto source = playing(clipFrom(tone(60, 5)));
    const std::vector<Action> changes{[&] { source->seek(1 + 1 / 120.0); }, [&] { source->setVolume(0.1F); },
                                      [&] { source->setVolume(1); },        [&] { source->pause(); },
                                      [&] { source->unPause(); },           [&] { source->setPitch(1.2F); },
                                      [&] { source->object()->destroy(); }};
    // The recording lasts 0.8 s, 0.1 s here and 0.1 s after each of the seven changes. Held
    // against itself one sample later, it gives the largest step between neighbouring samples.
    listen(0.1);
    for (const Action& change : changes) {
        change();
        listen(0.1);
    }
    // The tone itself moves by up to 0.005 a sample; a cut would move by 0.4 or more.
    EXPECT_LT(largestDifference(heard(0, 0.79), heard(1 / 44100.0, 0.8)), 0.012F);
    EXPECT_EQ(peak(0.75, 0.8), 0);
}

TEST_F(AudioSourceTest, ResamplesCleanly) {
    struct Case {
        int rate;
        // The output carries hertz times pitch: 8000 Hz at 1.25 is heard as 10000 Hz, while 18000
        // Hz at 1.5 would be 27000 Hz, above the limit of 22050 Hz, and would fold back to 17100
        // Hz.
        float pitch;
        double hertz;
        float level;
    };
    // The last tone rises beyond what the output can carry, and must not fold back into it.
    for (const Case& item : {Case{48000, 1, 10000, 0.5F}, Case{22050, 1, 5000, 0.5F}, Case{44100, 1.25F, 8000, 0.5F},
                             Case{44100, 0.5F, 12000, 0.5F}, Case{44100, 1.5F, 18000, 0}}) {
        restart();
        recording.clear();
        playing(clipFrom(tone(item.hertz, 1, 0.5F, item.rate), item.rate))->setPitch(item.pitch);
        listen(0.3);
        // Each tone has a whole number of periods in the first 0.1 s, which hold the clip's abrupt start.
        EXPECT_LT(largestDifference(heard(0.1, 0.3), tone(item.hertz * item.pitch, 0.2, item.level)), 0.0005F)
            << item.rate << " Hz at " << item.pitch;
    }
}

TEST_F(AudioSourceTest, LoudSourcesTogetherAreTurnedDownNotClipped) {
    for (int count = 0; count < 3; ++count) playing(clipFrom(tone(440, 1, 0.9F)));
    listen(0.5);
    EXPECT_LT(peak(0, 0.5), 0.995F);
    // Clipping would flatten the tops, so the sum has to match a sine of its own peak.
    EXPECT_LT(largestDifference(heard(0.1, 0.5), tone(440, 0.4, peak(0.1, 0.5))), 0.02F);
}

TEST_F(AudioSourceTest, TheSpectrumShowsWhatIsPlaying) {
    constexpr int BIN = 100;
    // The 1024 bins share 22050 Hz, so this tone of about 2153 Hz falls on the centre of bin 100.
    const auto source = playing(clipFrom(tone(BIN * 22050.0 / 1024, 1)));
    listen(0.2);
    std::vector<float> bins(1024);
    source->spectrum(bins, 0, SpectrumWindow::Blackman);
    // The Blackman window averages 0.42, which scales the tone's 0.5 to 0.21; its main lobe
    // reaches three bins to each side.
    EXPECT_NEAR(bins[BIN], 0.5 * 0.42, 0.001);
    EXPECT_LT(*std::max_element(bins.begin() + BIN + 3, bins.end()), 0.001F);

    source->pause();
    source->spectrum(bins, 0, SpectrumWindow::Blackman);
    EXPECT_EQ(bins[BIN], 0);
}

TEST_F(AudioSourceTest, AnMp3SoundsTheSameAfterASeekAsWhenDecodedStraightThrough) {
    writeMp3(dir / "song.mp3", drumHits(4, 0.1, 0.15), 44100, 1);
    std::vector<float> whole(std::size_t{4} * 44100);
    Mp3Decoder::open(dir / "song.mp3")->read(whole);

    const auto source = playing(AudioClip::fromMp3(dir / "song.mp3"));
    source->setVolume(0.5F);
    for (float& sample : whole) sample *= 0.5F;
    double now = 0;
    for (const double start : {0.0, 3.0, 1.5}) {
        source->seek(start);
        listen(0.5);
        // After the seek to 3 s the comparison begins at sample 132741, which is 0.01 s on and
        // leaves room for a smoothed change of position.
        const auto expected = std::span(whole).subspan(std::llround((start + 0.01) * 44100));
        EXPECT_LT(largestDifference(heard(now + 0.01, now + 0.5), expected), 0.001F) << start;
        now += 0.5;
    }
    EXPECT_GT(peak(0, now), 0.05F);
}

TEST_F(AudioSourceTest, ReadsWavFilesAndSurvivesTheirTruncation) {
    ASSERT_EQ(runShell(dir.path(), "sox -D -n -r 22050 -b 16 -c 2 a.wav synth 0.01 square 50 square 50 0 50 vol 0.5")
                  .exitCode,
              0);
    const Bytes file = readFile(dir / "a.wav").value();
    const ClipRef clip = AudioClip::fromWav(file);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->seconds(), 0.01, 0.0001);
    std::array<float, 2> frame{};
    clip->read(100, frame);
    EXPECT_THAT(frame, testing::Pointwise(testing::FloatNear(0.01F), {0.5F, -0.5F}));

    // A 44-byte header and one frame of two 16-bit samples make 48 bytes, the least that opens.
    for (std::size_t size = 0; size < 60; ++size) {
        EXPECT_EQ(AudioClip::fromWav(Bytes(file.begin(), file.begin() + size)) != nullptr, size >= 48) << size;
    }
    EXPECT_FALSE(AudioClip::fromMp3(dir / "missing.mp3"));
}

}  // namespace
}  // namespace vrillo
