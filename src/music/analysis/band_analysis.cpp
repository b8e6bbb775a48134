/*
 * Follows one band of the spectrum through a song and derives its loudness, a smoothed curve, an
 * envelope and ranked onsets. `Init` sizes the curves, then `Analyze` takes the frames in order
 * from 0. Each stage needs frames that come after the one it works on, so it trails the newest by
 * a fixed delay, long enough for the stage before it to have settled.
 */
#include "music/analysis/band_analysis.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "music/analysis/spectrum_util.h"

namespace vrillo {
namespace {

// Windows and delays are in frames.
constexpr int SMOOTHING_WINDOW = 10;
constexpr int SMOOTHING_PASSES = 5;
constexpr int ENVELOPE_DELAY = 30;

constexpr int PEAK_WINDOW = 12;
// One more than half the window, so the latest flux read is that of the frame before the newest.
constexpr int PEAK_DELAY = PEAK_WINDOW / 2 + 1;
constexpr float PEAK_MULTIPLIER = 1.9f;
constexpr float MIN_PEAK_THRESHOLD = 3;
constexpr float MAX_PEAK_THRESHOLD = 70;

constexpr int RANK_WINDOW = 50;
constexpr int RANK_DELAY = PEAK_WINDOW + RANK_WINDOW;
constexpr int RANKS = 5;

/// The value at `at` of the straight line from (`from`, `first`) to (`to`, `last`).
float along(int from, float first, int to, float last, int at) {
    return first + (last - first) * (static_cast<float>(at - from) / static_cast<float>(to - from));
}

}  // namespace

Analysis::Analysis(int start, int end, std::string name) : end_(std::clamp(end, 0, SPECTRUM_SIZE)) {
    // Clamped against the corrected end: 30 to 20 becomes 20 to 20.
    start_ = std::clamp(start, 0, end_);
    if (start_ != start || end_ != end) {
        logWarning("Invalid range for analysis {}. Range must be within {} and start cannot come after end.", name,
                   SPECTRUM_SIZE);
    }
    data_.name = std::move(name);
}

void Analysis::Init(int totalFrames) {
    const std::vector<float> zeros(totalFrames);
    data_ = {data_.name, zeros, zeros, zeros, zeros, {}};
    points_ = {};
}

// At frame 100 the envelope looks at frame 70, the peaks at 93 and the ranks at 38.
void Analysis::Analyze(std::span<const float> spectrum, int frame, const OnsetLocator& locator) {
    data_.magnitude[frame] = SpectrumUtil::Sum(spectrum, start_, end_);
    smooth(frame);
    followEnvelope(std::max(1, frame - ENVELOPE_DELAY));
    if (frame == totalFrames() - 1) fadeEnvelope();
    // The first two frames keep a flux of zero, so a song that starts loud does not begin with a
    // false jump.
    if (frame >= 2) data_.flux[frame] = data_.magnitude[frame] - data_.magnitude[frame - 1];
    if (frame > PEAK_DELAY) pickPeak(frame - PEAK_DELAY, locator);
    rankOnset(frame - RANK_DELAY);
}

void Analysis::smooth(int frame) {
    std::vector<float>& smoothed = data_.magnitudeSmooth;
    smoothed[frame] = data_.magnitude[frame];
    for (int pass = 1; pass <= SMOOTHING_PASSES; ++pass) {
        // Passes reach back 5, 10, 15, 20 and 25 frames, each averaging values already smoothed by
        // earlier ones. The envelope, 30 frames behind, reads values that no longer change.
        const int position = std::max(0, frame - pass * (SMOOTHING_WINDOW / 2));
        smoothed[position] = SpectrumUtil::Average(smoothed, position, SMOOTHING_WINDOW);
    }
}

void Analysis::followEnvelope(int frame) {
    const std::vector<float>& s = data_.magnitudeSmooth;
    const auto [lower, higher] = std::minmax(s[frame - 1], s[frame + 1]);
    // Only turning points, above or below both neighbours, shape the envelope.
    if (s[frame] >= lower && s[frame] <= higher) return;

    const auto [p0, p1, p2, p3] = points_;
    points_ = {p1, p2, p3, frame};
    // Repeated points occur at the start. The points never decrease, so once these two differ
    // neither line below has zero length.
    if (p1 == p2) return;
    // Each end is halfway between the curve and the line joining the turning points around it.
    // Points 10, 20, 30, 40 with values 0, 8, 0, 8 give 4 at both ends, so frames 20 to 29 get 4.
    const float first = (along(p0, s[p0], p2, s[p2], p1) + s[p1]) / 2;
    const float last = (along(p1, s[p1], p3, s[p3], p2) + s[p2]) / 2;
    for (int i = p1; i < p2; ++i) data_.magnitudeAvg[i] = along(p1, first, p2, last, i);
}

void Analysis::fadeEnvelope() {
    // No later turning points will come, so the envelope runs straight down from here, reaching
    // zero just past the last frame. From level 4 at frame 20 of 100, frame 60 gets 2.
    const int from = points_.front();
    const float level = data_.magnitudeAvg[from];
    for (int i = from; i < totalFrames(); ++i) data_.magnitudeAvg[i] = along(from, level, totalFrames(), 0, i);
}

void Analysis::pickPeak(int frame, const OnsetLocator& locator) {
    const std::vector<float>& flux = data_.flux;
    const int lower = std::max(0, frame - PEAK_WINDOW / 2);
    const int upper = std::min(totalFrames() - 1, frame + PEAK_WINDOW / 2);
    float sum = 0;
    for (int i = lower; i <= upper; ++i) sum += std::abs(flux[i]);
    const float threshold =
        std::clamp(PEAK_MULTIPLIER * sum / static_cast<float>(upper - lower), MIN_PEAK_THRESHOLD, MAX_PEAK_THRESHOLD);
    // The threshold is at least 3, so a fall in loudness is never an onset. Frames arrive in
    // order, which keeps the onsets sorted by index, as the search in `rankOnset` requires.
    if (flux[frame] > std::max({threshold, flux[frame - 1], flux[frame + 1]}))
        data_.onsets.push_back({.index = frame, .strength = flux[frame], .time = locator.startOf(frame)});
}

void Analysis::rankOnset(int frame) {
    std::vector<Onset>& onsets = data_.onsets;
    const auto onset = std::ranges::lower_bound(onsets, frame, {}, &Onset::index);
    // Most frames hold no onset, and early calls pass a negative frame; both stop here.
    if (onset == onsets.end() || onset->index != frame) return;

    const int position = static_cast<int>(onset - onsets.begin());
    const int count = static_cast<int>(onsets.size());
    // Stands if no comparison below succeeds: position 10 of 14 known onsets gives 4.
    onset->rank = count - position;
    for (int rank = 1; rank <= RANKS; ++rank) {
        // Rank 1 compares with the fifth onset on either side, rank 5 with the nearest. Later
        // rounds overwrite earlier ones, so the closest pair that passes decides.
        const int distance = RANKS + 1 - rank;
        if (position - distance < 1 || position + distance >= count) continue;
        const Onset& before = onsets[position - distance];
        const Onset& after = onsets[position + distance];
        const bool standsOut = onset->strength > std::max(before.strength, after.strength);
        const bool standsAlone = before.index < frame - RANK_WINDOW / 2 && after.index > frame + RANK_WINDOW / 2;
        if (standsOut || standsAlone) onset->rank = rank;
    }
}

}  // namespace vrillo
