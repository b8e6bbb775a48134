/*
 * Weights the samples with a window, runs a recursive radix-2 Fourier transform over them and
 * turns the lower half of the result into amplitudes. The transform halves its input down to
 * single values, which is why the size must be a power of two.
 */
#include "engine/audio/spectrum.h"

#include <bit>
#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace vrillo {
namespace {

using Complex = std::complex<double>;

/// `share` runs from 0 to 1 across the window.
double weightAt(SpectrumWindow window, double share) {
    const auto wave = [share](int periods) { return std::cos(2 * std::numbers::pi * periods * share); };
    switch (window) {
        case SpectrumWindow::Rectangular: return 1;
        case SpectrumWindow::Triangle: return 1 - std::abs(2 * share - 1);
        case SpectrumWindow::Hamming: return 0.54 - 0.46 * wave(1);
        case SpectrumWindow::Hanning: return 0.5 - 0.5 * wave(1);
        case SpectrumWindow::Blackman: return 0.42 - 0.5 * wave(1) + 0.08 * wave(2);
        case SpectrumWindow::BlackmanHarris: return 0.35875 - 0.48829 * wave(1) + 0.14128 * wave(2) - 0.01168 * wave(3);
    }
    // Reached only by a value outside the enum, which then counts as rectangular.
    return 1;
}

/// Transforms every `stride`-th value of `input` into `output`.
void transform(const double* input, std::size_t stride, std::span<Complex> output) {
    // Zero for a single value, whose transform is itself; this ends the recursion.
    const std::size_t half = output.size() / 2;
    if (half == 0) {
        output[0] = *input;
        return;
    }
    // Even-placed values go to the first half and odd-placed ones to the second. With 8 values at
    // stride 1, the halves take 0, 2, 4, 6 and 1, 3, 5, 7.
    transform(input, 2 * stride, output.first(half));
    transform(input + stride, 2 * stride, output.last(half));

    const Complex turn = std::polar(1.0, -std::numbers::pi / static_cast<double>(half));
    Complex twiddle = 1;
    for (std::size_t index = 0; index < half; ++index, twiddle *= turn) {
        const Complex odd = twiddle * output[half + index];
        // The upper half must be written first, as it needs the old `output[index]` that the next
        // line changes.
        output[half + index] = output[index] - odd;
        output[index] += odd;
    }
}

}  // namespace

void computeSpectrum(std::span<const float> samples, SpectrumWindow window, std::span<float> bins) {
    // Zero is not a single bit, so empty bins are refused here too.
    if (!std::has_single_bit(bins.size()) || samples.size() != 2 * bins.size()) {
        throw std::invalid_argument("a spectrum needs a power of two of bins, and twice as many samples");
    }
    const auto count = static_cast<double>(samples.size());
    std::vector<double> weighted(samples.size());
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // Dividing by the count, not by one less, makes the window periodic: four samples lie at
        // 0, 0.25, 0.5 and 0.75, where Hanning gives 0, 0.5, 1 and 0.5.
        weighted[index] = samples[index] * weightAt(window, static_cast<double>(index) / count);
    }
    std::vector<Complex> spectrum(samples.size());
    transform(weighted.data(), 1, spectrum);
    // A real tone is split evenly between its bin and a mirrored one in the unused upper half,
    // hence the factor 2. Under the rectangular window, a sine of amplitude 1 centred on a bin
    // above 0 reads 1.
    for (std::size_t bin = 0; bin < bins.size(); ++bin)
        bins[bin] = static_cast<float>(2 * std::abs(spectrum[bin]) / count);
}

}  // namespace vrillo
