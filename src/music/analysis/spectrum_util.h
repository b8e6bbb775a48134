#pragma once

#include <span>
#include <vector>

#include "music/analysis/tolvane_fft.h"

/// Numeric helpers that fill the caller's buffer, or else a new one. Lengths that do not fit each other throw
/// `std::invalid_argument`.
namespace vrillo::SpectrumUtil {

/// The mean of the interleaved channels, times 1.4. With `channels` 0 their number follows from the lengths.
void GetMono(std::span<const float> samples, std::span<float> mono, int channels);
std::vector<float> GetMono(std::span<const float> samples, int channels);
void GetSpectrum(TolvaneFFT& fft, std::span<float> samples);
/// Entry i stands for bin i + 1; the last two entries are DC and Nyquist, with their signs.
void GetSpectrumMagnitude(std::span<const float> spectrum, std::span<float> magnitude);
std::vector<float> GetSpectrumMagnitude(std::span<const float> spectrum);

/// Of the entries from `start` up to but not including `end`.
float Sum(std::span<const float> list, int start, int end);
/// Entry 0 and positions outside the list count as 0.
float Average(std::span<const float> list, int index, int windowSize);
/// In place, so that each average sees the entries already smoothed.
void Smooth(std::span<float> list, int windowSize);
/// Linear steps; the last `multiplier` entries are left as they are.
void UpsampleSingnal(std::span<const float> signal, std::span<float> upsampled, int multiplier);
std::vector<float> UpsampleSingnal(std::span<const float> signal, int multiplier);
/// The first maximum from `start` up to but not including `end`, which is the list's length when 0.
int GetBestIndex(std::span<const float> list, int start, int end);

}  // namespace vrillo::SpectrumUtil
