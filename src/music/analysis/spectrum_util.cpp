/*
 * Holds the steps from interleaved samples to magnitudes, and small list helpers for averaging,
 * upsampling and finding a peak. The main path is `GetMono`, then `GetSpectrum` in the same
 * buffer, then `GetSpectrumMagnitude`. The overloads that return a vector size it and leave the
 * work and the length checks to their counterparts.
 */
#include "music/analysis/spectrum_util.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace vrillo::SpectrumUtil {
namespace {

constexpr float MONO_GAIN = 1.4f;

// Samples 0.2 and 0.4 of a pair average 0.3 and come out as 0.42. The result is not clamped, so it
// can exceed 1.
inline void mixDown(std::span<const float> samples, std::span<float> mono, std::size_t channels) {
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float sum = 0;
        for (std::size_t channel = 0; channel < channels; ++channel) sum += samples[i * channels + channel];
        mono[i] = sum / static_cast<float>(channels) * MONO_GAIN;
    }
}

}  // namespace

void GetMono(std::span<const float> samples, std::span<float> mono, int channels) {
    // The empty test comes first because the remainder by 0 would be undefined.
    if (mono.empty() || samples.size() % mono.size() != 0) {
        throw std::invalid_argument("Sample length is not a multiple of mono length.");
    }
    const std::size_t found = samples.size() / mono.size();
    if (channels != 0 && found != static_cast<std::size_t>(channels)) {
        throw std::invalid_argument(fmt::format("Mono length does not match samples length for {} channels", channels));
    }
    // With a constant count the compiler vectorises the usual case.
    if (found == 2) return mixDown(samples, mono, 2);
    mixDown(samples, mono, found);
}

std::vector<float> GetMono(std::span<const float> samples, int channels) {
    // A channel count of 0 or less leaves `mono` empty, which makes the call below throw; this
    // overload cannot infer the number.
    std::vector<float> mono(channels > 0 ? samples.size() / channels : 0);
    GetMono(samples, mono, channels);
    return mono;
}

void GetSpectrum(TolvaneFFT& fft, std::span<float> samples) {
    // Overwrites the samples with the packed spectrum: DC and Nyquist in the first two values,
    // then real and imaginary pairs.
    fft.RealFFT(samples, true);
}

void GetSpectrumMagnitude(std::span<const float> spectrum, std::span<float> magnitude) {
    if (magnitude.size() < 2 || magnitude.size() != spectrum.size() / 2) {
        throw std::invalid_argument("SpectrumMagnitude length has to be half of spectrum length.");
    }
    const std::size_t bins = magnitude.size() - 2;
    for (std::size_t i = 0; i < bins; ++i) {
        // Skips the first pair, which holds two separate real values and not one complex bin.
        const float real = spectrum[2 * i + 2];
        const float imaginary = spectrum[2 * i + 3];
        magnitude[i] = std::sqrt(real * real + imaginary * imaginary);
    }
    magnitude[bins] = spectrum[0];
    magnitude[bins + 1] = spectrum[1];
}

std::vector<float> GetSpectrumMagnitude(std::span<const float> spectrum) {
    std::vector<float> magnitude(spectrum.size() / 2);
    GetSpectrumMagnitude(spectrum, magnitude);
    return magnitude;
}

// An empty or reversed range gives 0. The indices are not checked, so the caller keeps them inside
// the list.
float Sum(std::span<const float> list, int start, int end) {
    float sum = 0;
    for (int i = start; i < end; ++i) sum += list[i];
    return sum;
}

float Average(std::span<const float> list, int index, int windowSize) {
    const int start = std::max(1, index - windowSize / 2);
    const int end = std::min(static_cast<int>(list.size()), index + windowSize / 2);
    // Index 10 with window 4 covers entries 8 to 11. The divisor stays the full window at the
    // edges: index 0 yields entry 1 divided by 4.
    return Sum(list, start, end) / static_cast<float>(windowSize);
}

void Smooth(std::span<float> list, int windowSize) {
    // With window 2, the list 0, 4, 4, 4 becomes 0, 2, 3, 3.5, since each step reads the result of
    // the one before.
    for (int i = 0; i < std::ssize(list); ++i) list[i] = Average(list, i, windowSize);
}

void UpsampleSingnal(std::span<const float> signal, std::span<float> upsampled, int multiplier) {
    if (std::ssize(upsampled) != multiplier * std::ssize(signal)) {
        throw std::invalid_argument("UpsampledSignal does not match signal length and multiplier");
    }
    // The last entry has no successor to head for. Signal 1, 3 with multiplier 4 writes 1, 1.5, 2,
    // 2.5 and leaves the other four.
    for (int i = 0; i + 1 < std::ssize(signal); ++i) {
        const float rise = signal[i + 1] - signal[i];
        for (int j = 0; j < multiplier; ++j) {
            upsampled[multiplier * i + j] = signal[i] + rise * static_cast<float>(j) / static_cast<float>(multiplier);
        }
    }
}

std::vector<float> UpsampleSingnal(std::span<const float> signal, int multiplier) {
    // New entries start at 0, so the unwritten tail is 0 here. A negative multiplier gives an
    // empty buffer, and the length check then throws unless the signal is empty too.
    std::vector<float> upsampled(signal.size() * std::max(multiplier, 0));
    UpsampleSingnal(signal, upsampled, multiplier);
    return upsampled;
}

int GetBestIndex(std::span<const float> list, int start, int end) {
    if (end == 0) end = static_cast<int>(list.size());
    // With an empty range `start` is returned without reading the list, so the result need not be
    // a valid index.
    int best = start;
    for (int i = start + 1; i < end; ++i) {
        if (list[i] > list[best]) best = i;
    }
    return best;
}

}  // namespace vrillo::SpectrumUtil
