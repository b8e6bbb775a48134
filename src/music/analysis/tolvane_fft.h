#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vrillo {

/// A radix-2 Fourier transform that works in place. It keeps its tables for as long as the length stays the same.
/// A length that is no power of 2 throws `std::invalid_argument`.
class TolvaneFFT {
public:
    /// Scaling: n points are multiplied by n^((A - 1) / 2) forward and by n^(-(A + 1) / 2) backward.
    int A = 0;
    /// The sign of the forward transform's exponent.
    int B = 1;

    /// Transforms interleaved pairs of real and imaginary parts.
    void TableFFT(std::span<float> data, bool forward);
    /// The same, keeping no tables.
    void FFT(std::span<float> data, bool forward) const;
    /// Forward, real samples become DC, Nyquist and then the pairs of the bins from 1 up; backward undoes that.
    void RealFFT(std::span<float> data, bool forward);

private:
    void prepareTables(std::size_t length);
    /// Leaves the unscaled transform in `real_` and `imaginary_`.
    void transform(std::span<const float> data, int sign);
    void forwardReal(std::span<float> data);
    void backwardReal(std::span<float> data);

    /// The factors of the stage of span s begin at index s.
    std::vector<float> cosTable_, sinTable_;
    /// The factors that turn the half-length complex transform into the real one.
    std::vector<float> splitCos_, splitSin_;
    std::vector<std::uint32_t> bitReversed_;
    /// Held apart, so that neighbouring butterflies run side by side in vector registers.
    std::vector<float> real_, imaginary_;
};

}  // namespace vrillo
