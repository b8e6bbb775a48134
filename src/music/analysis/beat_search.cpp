/*
 * Autocorrelates a smoothed and upsampled snapshot, lets the spacing of the correlation peaks vote
 * for a beat period, then slides a pulse train of that period over the signal to find its phase.
 * `FindBeat` runs the stages in a fixed order, as each reads members that an earlier one has
 * filled. The scores and peaks are made anew for a snapshot, while the histogram and the chosen
 * period live on and steer the next search.
 */
#include "music/analysis/beat_search.h"

#include <algorithm>

#include "music/analysis/spectrum_util.h"

namespace vrillo {
namespace {

using SpectrumUtil::GetBestIndex;

constexpr int SMOOTHING_WINDOW = 4;
/// Frames at either end of a snapshot, and lags at the far end, that are left out.
constexpr int MARGIN = 5;
constexpr int MIN_REPETITION_LAG = 40;
constexpr int MIN_PEAK_DISTANCE = 4;

constexpr float SETTLED_VOTES = 7;
constexpr float MAX_VOTES = 15;
constexpr float OPEN_PEAK_THRESHOLD = 0.25f;
constexpr float SETTLED_PEAK_THRESHOLD = 0.425f;
constexpr float STRONG_REPETITION = 0.75f;

/// Moves a period by octaves into a range.
int fold(int period, int lowest, int highest) {
    while (period < lowest) period *= 2;
    while (period > highest) period /= 2;
    // The period must be positive, as 0 would double forever, and the range must span an octave.
    // From 45 to 90, 30 becomes 60 and 200 becomes 50.
    return period;
}

/// Every `stride`th entry from `first` on, over the number of whole strides that fit behind `origin`.
float combScore(std::span<const float> list, int first, int stride, int origin) {
    float sum = 0;
    for (int i = first; i < std::ssize(list); i += stride) sum += list[i];
    const auto strides = (std::ssize(list) - origin) / stride;
    return sum / static_cast<float>(strides);
}

}  // namespace

void BeatSearch::FindBeat(std::span<float, SNAPSHOT_FRAMES> snapshot) {
    SpectrumUtil::Smooth(snapshot, SMOOTHING_WINDOW);
    SpectrumUtil::Smooth(snapshot, SMOOTHING_WINDOW);
    // Cleared after the smoothing, which could otherwise carry neighbouring values back into the
    // margins.
    std::ranges::fill(snapshot.first(MARGIN), 0.0f);
    std::ranges::fill(snapshot.last(MARGIN), 0.0f);
    SpectrumUtil::UpsampleSingnal(snapshot, std::span(upsampledSignal_).first(STEPS), STEPS_PER_FRAME);

    scoreRepetitions();
    scoreGaps();
    findPeaks();
    votePeriod();
    findOffset();
}

void BeatSearch::scoreRepetitions() {
    static_assert(LAGS % LAG_BLOCK == 0);
    const float* signal = upsampledSignal_.data();
    for (int first = 0; first < LAGS; first += LAG_BLOCK) {
        std::array<float, LAG_BLOCK> sums{};
        for (int i = 0; i + first < STEPS; ++i) {
#pragma GCC unroll 40
            for (int k = 0; k < LAG_BLOCK; ++k) sums[k] += signal[i] * signal[i + first + k];
        }
        // A longer lag overlaps less of the signal, so each sum is divided by its number of real
        // pairs: 641 at lag 599.
        for (int k = 0; k < LAG_BLOCK; ++k)
            repetitionScore_[first + k] = sums[k] / static_cast<float>(STEPS - first - k);
    }

    bestRepetition_ = GetBestIndex(repetitionScore_, MIN_REPETITION_LAG, LAGS - MARGIN);
    const float best = repetitionScore_[bestRepetition_];
    for (float& score : repetitionScore_) score = best != 0 ? score / best : 0;
}

void BeatSearch::scoreGaps() {
    // Starts one gap in, because lag 0 compares the signal with itself. Gap 45 averages the 13
    // lags from 45 to 585.
    for (int gap = MIN_PERIOD; gap < GAPS; ++gap) gapScore_[gap] = combScore(repetitionScore_, gap, gap, 0);
    bestGap_ = GetBestIndex(gapScore_, MIN_PERIOD, GAPS);
}

void BeatSearch::findPeaks() {
    const float threshold =
        beatHistogram_[currentBeatLength_] < SETTLED_VOTES ? OPEN_PEAK_THRESHOLD : SETTLED_PEAK_THRESHOLD;
    peaks_.clear();
    for (int lag = 1; lag < LAGS - MARGIN; ++lag) {
        const int gap = fold(lag, MIN_PERIOD, GAPS - 1);
        // Half a gap can be below `MIN_PERIOD`, where the scores are never written and stay 0.
        const float support = std::max({0.0f, gapScore_[gap], gapScore_[gap / 2]});
        const float score = repetitionScore_[lag];
        if (score * support > threshold && score > repetitionScore_[lag - 1] && score > repetitionScore_[lag + 1]) {
            peaks_.push_back(lag);
        }
    }

    const auto isStrong = [this](int lag) { return lag < LAGS && repetitionScore_[lag] > STRONG_REPETITION; };
    if (peaks_.empty() && (isStrong(bestRepetition_ / 2) || isStrong(bestRepetition_ * 2)))
        peaks_.push_back(bestRepetition_);
    if (peaks_.empty() && currentBeatLength_ == 0) peaks_.push_back(bestGap_);
}

void BeatSearch::votePeriod() {
    int previous = 0;
    for (const int peak : peaks_) {
        // The first peak is measured from lag 0, so peaks at 60, 120 and 180 give three votes for
        // 60.
        if (peak - previous >= MIN_PEAK_DISTANCE) ++beatHistogram_[fold(peak - previous, MIN_PERIOD, MAX_PERIOD)];
        previous = peak;
    }
    currentBeatLength_ = GetBestIndex(beatHistogram_, 1, MAX_PERIOD + 1);

    // Old votes fade, so that a new tempo can win.
    if (beatHistogram_[currentBeatLength_] > MAX_VOTES) {
        // A leader at 16 drops to 7, which still counts as settled; a rival at 12 drops to 5, and
        // one at 7 to 0.
        for (float& votes : beatHistogram_) votes = std::clamp(votes - SETTLED_VOTES, 0.0f, SETTLED_VOTES);
    }
}

void BeatSearch::findOffset() {
    const int offsets = currentBeatLength_ + currentBeatLength_ / 2;
    for (int offset = 0; offset < offsets; ++offset) {
        offsetScore_[offset] = combScore(std::span(upsampledSignal_).first(STEPS), offset, currentBeatLength_, offset);
    }
    bestOffset_ = GetBestIndex(offsetScore_, 0, offsets);
}

}  // namespace vrillo
