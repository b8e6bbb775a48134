#pragma once

#include <array>
#include <span>
#include <vector>

namespace vrillo {

/// Finds the period and the phase of the beat in snapshots of a signal. Each snapshot votes for a period, so the
/// answer settles over time. Periods and offsets are in quarter frames.
class BeatSearch {
public:
    static constexpr int SNAPSHOT_FRAMES = 310;
    static constexpr int STEPS_PER_FRAME = 4;

    /// Takes the frames oldest first, and overwrites them.
    void FindBeat(std::span<float, SNAPSHOT_FRAMES> snapshot);

    /// 0 before the first search.
    int currentBeatLength() const { return currentBeatLength_; }
    /// Where the strongest pulse train of that period begins in the last snapshot.
    int bestOffset() const { return bestOffset_; }

private:
    static constexpr int STEPS = SNAPSHOT_FRAMES * STEPS_PER_FRAME;
    static constexpr int LAGS = 600;
    static constexpr int MIN_PERIOD = 45;
    static constexpr int MAX_PERIOD = 90;
    static constexpr int GAPS = 180;
    /// The lags that are scored side by side.
    static constexpr int LAG_BLOCK = 40;

    void scoreRepetitions();
    void scoreGaps();
    void findPeaks();
    void votePeriod();
    void findOffset();

    /// Followed by zeros, so that all the lags of a block can run over the same range.
    std::array<float, STEPS + LAG_BLOCK> upsampledSignal_{};
    std::array<float, LAGS> repetitionScore_{};
    std::array<float, GAPS> gapScore_{};
    std::array<float, MAX_PERIOD + MAX_PERIOD / 2> offsetScore_{};
    std::array<float, MAX_PERIOD + 1> beatHistogram_{};
    std::vector<int> peaks_;
    int bestRepetition_ = 0;
    int bestGap_ = 0;
    int currentBeatLength_ = 0;
    int bestOffset_ = 0;
};

}  // namespace vrillo
