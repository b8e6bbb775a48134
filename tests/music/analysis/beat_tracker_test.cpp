#include "music/analysis/beat_tracker.h"

#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vrillo {
namespace {

constexpr float FRAME_LENGTH = 1470 / 44100.0f;
constexpr int FRAMES = 3000;

/// A pulse every 12 frames that slows to every 15 halfway, in noise.
std::vector<float> pulses() {
    std::vector<float> frames;
    std::uint32_t random = 7;
    for (int frame = 0; frame < FRAMES; ++frame) {
        random = random * 1664525 + 1013904223;
        const int period = frame < FRAMES / 2 ? 12 : 15;
        frames.push_back((frame % period == 0 ? 1.0f : 0.0f) + static_cast<float>(random >> 8) / 83886080.0f);
    }
    return frames;
}

/// Feeds the frames from `from` up to `to`, then ends the feed as an analysis does.
void feed(BeatTracker& tracker, const std::vector<float>& frames, int from, int to) {
    for (int frame = from; frame < to; ++frame) tracker.TrackBeat(frames[frame], frame);
    if (to == FRAMES) {
        tracker.FillStart();
        tracker.FillEnd(FRAMES);
    }
}

std::vector<Beat> fedOnAWorker(const std::vector<float>& frames) {
    BeatTracker tracker;
    tracker.Init(FRAME_LENGTH);
    std::thread([&] { feed(tracker, frames, 0, FRAMES); }).join();
    return tracker.beats();
}

MATCHER_P(IsTheSameBeatAs, expected, "") {
    return arg.index == expected.index && arg.length == expected.length && arg.bpm == expected.bpm;
}

void expectTheSameBeats(const std::vector<Beat>& beats, const std::vector<Beat>& expected) {
    ASSERT_EQ(beats.size(), expected.size());
    for (std::size_t i = 0; i < beats.size(); ++i) EXPECT_THAT(beats[i], IsTheSameBeatAs(expected[i])) << i;
}

class BeatTrackerThreads : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(BeatTracker::main(), std::this_thread::get_id()); }

    const std::vector<float> frames = pulses();
    const std::vector<Beat> expected = fedOnAWorker(frames);
};

TEST_F(BeatTrackerThreads, SearchesOfTheMainThreadFindWhatAWorkersFind) {
    // Both periods, at their tempo.
    ASSERT_GT(expected.size(), 150);
    EXPECT_NEAR(expected[50].bpm, 150, 2);
    EXPECT_NEAR(expected.back().bpm, 120, 2);

    BeatTracker tracker;
    tracker.Init(FRAME_LENGTH);
    feed(tracker, frames, 0, FRAMES);
    expectTheSameBeats(tracker.beats(), expected);

    // Once more after a fresh start, and with a pause in the feed that lets a search end on its own.
    tracker.Init(FRAME_LENGTH);
    feed(tracker, frames, 0, FRAMES / 2 + 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    feed(tracker, frames, FRAMES / 2 + 1, FRAMES);
    expectTheSameBeats(tracker.beats(), expected);
}

TEST_F(BeatTrackerThreads, ADisposedTrackerSearchesInlineAndOneDestroyedInASearchEndsCleanly) {
    BeatTracker tracker;
    tracker.Init(FRAME_LENGTH);
    feed(tracker, frames, 0, FRAMES / 3 + 1);
    tracker.Dispose();
    feed(tracker, frames, FRAMES / 3 + 1, FRAMES);
    expectTheSameBeats(tracker.beats(), expected);

    // The frame after 320 asks for the first search, so each of these goes while one runs, or just after.
    for (int round = 0; round < 20; ++round) {
        BeatTracker doomed;
        doomed.Init(FRAME_LENGTH);
        feed(doomed, frames, 0, 321 + round * 20);
    }
}

}  // namespace
}  // namespace vrillo
