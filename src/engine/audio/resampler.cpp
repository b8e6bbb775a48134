/*
 * Reads a stretch of a clip into `input_` with enough frames to spare on both sides, then computes
 * each output frame from it. A read at the clip's own speed from a whole frame copies; otherwise a
 * precomputed table of filter weights is laid over the input around each output position. `input_`
 * is overwritten by each read, so one resampler cannot serve two threads at once.
 */
#include "engine/audio/resampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vrillo {
namespace {

/// The filter reaches this many frames to each side.
constexpr int REACH = 16;
constexpr int POINTS_PER_FRAME = 256;
/// As a share of the highest frequency that the slower of the two rates can carry.
constexpr double CUTOFF = 0.88;

using Kernel = std::array<float, REACH * POINTS_PER_FRAME + 2>;

Kernel makeKernel() {
    // Point 0 is set by hand, as sin(CUTOFF * x) / x tends to CUTOFF there and the loop would
    // divide by zero. The two points past the last stay 0: a frame exactly at the filter's edge
    // gives point 16 * 256 = 4096, and interpolation reads 4097 too.
    Kernel kernel{static_cast<float>(CUTOFF)};
    for (int point = 1; point < REACH * POINTS_PER_FRAME; ++point) {
        const double angle = std::numbers::pi * point / POINTS_PER_FRAME;
        const double blackman = 0.42 + 0.5 * std::cos(angle / REACH) + 0.08 * std::cos(2 * angle / REACH);
        kernel[point] = static_cast<float>(std::sin(CUTOFF * angle) / angle * blackman);
    }
    return kernel;
}

const Kernel KERNEL = makeKernel();

}  // namespace

void Resampler::read(const AudioClip& clip, bool looped, double position, double step, std::span<StereoFrame> output,
                     Unready unready) {
    const bool exact = step == 1 && position == std::floor(position);
    // Reading faster widens the filter, so that what would rise out of range is cut and does not fold back.
    const double stretch = std::max(1.0, step);
    // One frame beyond the filter's reach absorbs rounding. At position 100.5, step 2 and 4 output
    // frames the margin is 33, so frames 67 up to but not including 142 are read.
    const double margin = exact ? 0 : REACH * stretch + 1;
    const double first = std::floor(position - margin);
    const double end = std::ceil(position + step * static_cast<double>(output.size()) + margin);

    const int channels = clip.channels();
    input_.resize(static_cast<std::size_t>(end - first) * channels);
    clip.read(static_cast<std::int64_t>(first), input_, looped, unready);

    for (std::size_t index = 0; index < output.size(); ++index) {
        output[index] = exact ? frameAt(index, channels)
                              : filterAt(position - first + step * static_cast<double>(index), stretch, channels);
    }
}

// With one channel both indices name the same sample, so mono comes out on both sides.
StereoFrame Resampler::frameAt(std::size_t index, int channels) const {
    return {input_[index * channels], input_[(index + 1) * channels - 1]};
}

StereoFrame Resampler::filterAt(double position, double stretch, int channels) const {
    // Positions here count from the start of `input_`. Rounding up here and down below keeps each
    // distance within the filter, and so each table index in range.
    const auto first = static_cast<std::size_t>(std::ceil(position - REACH * stretch));
    const auto last = static_cast<std::size_t>(position + REACH * stretch);
    const double pointsPerFrame = POINTS_PER_FRAME / stretch;
    StereoFrame sum;
    for (std::size_t index = first; index <= last; ++index) {
        const double point = std::abs(static_cast<double>(index) - position) * pointsPerFrame;
        const auto below = static_cast<std::size_t>(point);
        const auto share = static_cast<float>(point - static_cast<double>(below));
        const float weight = KERNEL[below] + (KERNEL[below + 1] - KERNEL[below]) * share;
        const StereoFrame frame = frameAt(index, channels);
        sum.left += frame.left * weight;
        sum.right += frame.right * weight;
    }
    // A filter stretched to twice its width sums about twice as many frames, so halving the result
    // keeps the loudness.
    const auto scale = static_cast<float>(1 / stretch);
    return {sum.left * scale, sum.right * scale};
}

}  // namespace vrillo
