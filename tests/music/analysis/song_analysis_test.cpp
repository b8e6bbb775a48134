/*
 * Runs the analysis on generated samples and compares onsets, beats and level changes with known
 * figures. One helper feeds a whole sample list through a reader callback and hands back the
 * finished analysis, which the tests then query band by band. The beat tracker and the segmenter
 * are also tested alone, on small hand-made input whose results can be worked out on paper.
 */
#include "music/analysis/song_analysis.h"

#include <cmath>
#include <numeric>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vrillo {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The callback keeps a view of what is still unread and moves it on with each call. It returns
// fewer samples than asked for at the end, and 0 after that.
SongAnalysis analysed(const std::vector<float>& samples) {
    const auto read = [rest = std::span(samples)](std::span<float> buffer) mutable {
        const std::size_t count = std::min(buffer.size(), rest.size());
        std::ranges::copy(rest.first(count), buffer.begin());
        rest = rest.subspan(count);
        return count;
    };
    SongAnalysis analysis({44100, 1, std::ssize(samples), read});
    analysis.analyseUpTo(analysis.totalFrames());
    // The reader only views the caller's samples, which may be a temporary. The returned analysis
    // outlives them, so the audio is released here.
    analysis.releaseAudio();
    return analysis;
}

/// 30 s with a hit of varying strength every 7 frames, a bass note on every other one, and a loud middle.
std::vector<float> groove() {
    std::vector<float> samples;
    std::uint32_t random = 1;
    for (int i = 0; i < 1470 * 900; ++i) {
        random = random * 1664525 + 1013904223;
        // 10290 samples are 7 frames of 1470.
        const int hit = i / 10290;
        const double phase = i % 10290;
        // The first factor runs through 0.2, 0.6, 1.0, 0.4 and 0.8 and then repeats. Hits 40 to
        // 69, which are frames 280 to 489, keep that loudness and the others get 0.4 of it.
        const double loudness = (1 + hit * 7 % 5) / 5.0 * (hit >= 40 && hit < 70 ? 1 : 0.4);
        // The upper 24 bits are scaled to between -1 and 1. With at most 0.5 for the noise and 0.4
        // for the bass, the sum stays within full scale.
        const double noise = ((random >> 8) / 8388608.0 - 1) * loudness * 0.5 * std::exp(-phase / 2500);
        const double bass = hit % 2 == 0 ? 0.4 * std::sin(phase * 0.02) * std::exp(-phase / 3000) : 0;
        samples.push_back(static_cast<float>(noise + bass));
    }
    return samples;
}

// The figures come from a separate, unoptimised model of the analysis in double precision.
TEST(SongAnalysis, AgreesWithTheReferenceModel) {
    const SongAnalysis analysis = analysed(groove());
    // Sums over all onsets stand in for the full lists: one onset that is moved, missing or ranked
    // differently changes them.
    struct Expected {
        const char* band;
        int onsets, frameSum, rankSum;
        double firstStrength, envelopeSum;
    };
    for (const Expected& expected : {Expected{"low", 66, 29487, 257, 20.8737, 4769.04},
                                     {"mid", 111, 50042, 400, 16.9680, 8196.29},
                                     {"high", 103, 45904, 414, 29.7852, 13074.72},
                                     {"all", 104, 46465, 360, 17.1594, 13129.73}}) {
        SCOPED_TRACE(expected.band);
        const AnalysisData& band = *analysis.GetAnalysis(expected.band);
        int frameSum = 0;
        int rankSum = 0;
        for (const Onset& onset : band.onsets) {
            frameSum += onset.index;
            rankSum += onset.rank;
        }
        // Has to hold before the first onset is read below, as an empty list has none.
        ASSERT_EQ(band.onsets.size(), expected.onsets);
        EXPECT_EQ(frameSum, expected.frameSum);
        EXPECT_EQ(rankSum, expected.rankSum);
        EXPECT_NEAR(band.onsets.front().strength, expected.firstStrength, 1e-3);
        // The start value of 0.0 makes the sum run in double precision.
        EXPECT_NEAR(std::reduce(band.magnitudeAvg.begin(), band.magnitudeAvg.end(), 0.0), expected.envelopeSum, 0.1);
    }

    // The model's 41 beats, with one filled in before them and 21 after.
    const std::vector<Beat>& beats = analysis.beatTracker().beats();
    ASSERT_EQ(beats.size(), 63);
    // A beat every 14 frames at 30 frames a second is 1800 / 14 = 128.571 beats per minute. This
    // filled-in beat has that figure unrounded, where the two checked below have 129.
    EXPECT_THAT(beats[0], FieldsAre(14, testing::FloatNear(128.571f, 1e-3), 11));
    EXPECT_THAT(beats[2], FieldsAre(14, 129, 40));
    EXPECT_THAT(beats[62], FieldsAre(14, 129, 881));
    // The end is not included, so this adds up the frames of beats 1 to 41, the ones the model
    // found.
    EXPECT_EQ(std::transform_reduce(&beats[1], &beats[42], 0, std::plus(), std::mem_fn(&Beat::index)), 12582);
}

TEST(SongAnalysis, SilenceAndScrapsGiveNoOnsets) {
    // Sizes around the limits: nothing, one sample short of a frame, a few frames, 320 frames with
    // an unfinished one after them, and 500 frames.
    for (const int samples : {0, 1469, 2 * 1470, 3 * 1470, 320 * 1470 + 1469, 500 * 1470}) {
        const SongAnalysis analysis = analysed(std::vector<float>(samples));
        EXPECT_TRUE(analysis.done());
        EXPECT_EQ(analysis.totalFrames(), samples / 1470);
        EXPECT_TRUE(analysis.all().onsets.empty());
        // The unfinished frame does not count, so only the longest input goes beyond 320 frames
        // and gets a beat length. The others answer 0.
        EXPECT_EQ(analysis.beatTracker().NextBeat(100).length, analysis.totalFrames() > 320 ? 11.25f : 0) << samples;
    }
}

TEST(BeatTracker, FillsTheStartAtTheCommonestPeriodAndAnswersQueries) {
    BeatTracker tracker;
    EXPECT_EQ(tracker.BeatTime(5), 0);
    tracker.Init(1 / 30.0f);
    // Each entry is length, tempo and frame, and they are not in order of frame. 12.5 occurs twice
    // and 20 once, so 12.5 is the period to fill with.
    tracker.Init({{12.5f, 0, 52}, {20, 0, 31}, {12.5f, 0, 40}});
    tracker.FillStart();
    std::vector<int> frames;
    for (const Beat& beat : tracker.beats()) frames.push_back(beat.index);
    // Going back from 40 in steps of 12.5 gives 27.5, 15 and 2.5, listed as 28, 15 and 2. The
    // steps are taken before rounding: from a rounded 28 the next would not be 15.
    EXPECT_THAT(frames, ElementsAre(2, 15, 28, 40, 52));

    // The next beat may be the frame asked for, the previous one may not. Beyond either end the
    // nearest beat is the answer.
    EXPECT_EQ(tracker.NextBeatIndex(40), 40);
    EXPECT_EQ(tracker.PrevBeatIndex(40), 28);
    EXPECT_EQ(tracker.NextBeatIndex(99), 52);
    EXPECT_EQ(tracker.PrevBeatIndex(0), 2);
    // Frame 43 is 3 of the 12 frames from beat 40 to beat 52. The distance between the beats
    // counts here, not the period of 12.5.
    EXPECT_FLOAT_EQ(tracker.BeatTime(43), 0.25f);
}

TEST(Segmenter, MarksLargeChangesAtTheirSteepestFrame) {
    // A rise of 20, a fall of 24 that ends where the level climbs again, and a rise too small to count.
    AnalysisData band;
    float level = 5;
    // Each pair is a number of frames and the change per frame. The level goes from 5 to 25 over
    // frames 10 to 30, down to 1 by frame 52, and up again to 6.
    for (const auto& [frames, slope] : {std::pair{10, 0}, {20, 1}, {10, 0}, {12, -2}, {5, 1}, {10, 0}}) {
        for (int i = 0; i < frames; ++i)
            band.magnitudeAvg.push_back(std::exchange(level, level + static_cast<float>(slope)));
    }
    band.magnitudeSmooth = band.magnitudeAvg;
    // Makes the step from frame 13 to 14 the steepest of an otherwise even rise, which fixes where
    // the change must be marked.
    band.magnitudeSmooth[14] += 0.5f;
    Segmenter segmenter;
    // Starts before the first frame, so negative frames must be accepted.
    for (int frame = -3; frame < 60; ++frame) segmenter.DetectChanges(band, frame);
    // The rise is marked at the frame before its steepest step, with the level 25 it reaches. The
    // fall is equally steep all along and is marked halfway, at 46.
    EXPECT_THAT(segmenter.changes(), ElementsAre(FieldsAre(13, 25), FieldsAre(46, -1)));
}

}  // namespace
}  // namespace vrillo
