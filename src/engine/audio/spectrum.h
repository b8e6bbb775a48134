#pragma once

#include <span>

namespace vrillo {

enum class SpectrumWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

/// The amplitudes from 0 Hz up to half the sample rate. There are half as many bins as samples, a power of two.
void computeSpectrum(std::span<const float> samples, SpectrumWindow window, std::span<float> bins);

}  // namespace vrillo
