/*
 * A radix-2 fast Fourier transform over interleaved data whose length is a power of 2. `transform`
 * works in `real_` and `imaginary_`, and its callers scale the result back into the data. Real
 * signals of n values are treated as n/2 complex points, which `forwardReal` separates afterwards
 * and `backwardReal` packs beforehand. Tables and work arrays are kept between calls and rebuilt
 * when the length changes, so one object must not serve two threads at once.
 */
#include "music/analysis/tolvane_fft.h"

#include <bit>
#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace vrillo {
namespace {

// `__restrict` promises that the four ranges do not overlap. It holds because the halves lie
// `span` apart and each is `span` long.
struct Halves {
    float* __restrict lowReal;
    float* __restrict lowImaginary;
    float* __restrict highReal;
    float* __restrict highImaginary;
};

// Turns each high point by its angle, then replaces the pair by sum and difference. The high half
// is written first, as it needs the low values unchanged.
void butterflies(Halves h, const float* cos, const float* sin, float sign, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        const float real = cos[k] * h.highReal[k] - sign * sin[k] * h.highImaginary[k];
        const float imaginary = cos[k] * h.highImaginary[k] + sign * sin[k] * h.highReal[k];
        h.highReal[k] = h.lowReal[k] - real;
        h.highImaginary[k] = h.lowImaginary[k] - imaginary;
        h.lowReal[k] += real;
        h.lowImaginary[k] += imaginary;
    }
}

float power(std::size_t base, double exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), exponent));
}

}  // namespace

void TolvaneFFT::prepareTables(std::size_t length) {
    // Throws before any table is touched, so those of the previous length stay usable.
    if (length < 2 || !std::has_single_bit(length)) {
        throw std::invalid_argument(fmt::format("data length {} in FFT is not a power of 2", length));
    }
    const std::size_t points = length / 2;
    if (bitReversed_.size() == points) return;

    // Entry 0 of the cosine and sine tables stays 0 and is not used: stages read from `span`, at
    // least 1, and the split loops start at 1.
    for (auto* table : {&cosTable_, &sinTable_, &splitCos_, &splitSin_, &real_, &imaginary_}) table->assign(points, 0);
    bitReversed_.assign(points, 0);
    for (std::size_t i = 1; i < points; ++i) {
        // Builds on the reversal of i / 2. For 8 points, entry 1 is 4, entry 3 is 4 / 2 + 4 = 6,
        // and entry 6 is 6 / 2 = 3, that is 110 turned into 011.
        bitReversed_[i] = bitReversed_[i / 2] / 2 + i % 2 * (points / 2);
        // One table serves every stage: entries `span` to 2 * `span` - 1 belong to the stage of
        // that span. Entry 6 lies in span 4 and holds the angle pi * 2 / 4.
        const std::size_t span = std::bit_floor(i);
        const double angle = std::numbers::pi * static_cast<double>(i - span) / static_cast<double>(span);
        cosTable_[i] = static_cast<float>(std::cos(angle));
        sinTable_[i] = static_cast<float>(std::sin(angle));
        const double splitAngle = std::numbers::pi * static_cast<double>(i) / static_cast<double>(points);
        splitCos_[i] = static_cast<float>(std::cos(splitAngle));
        splitSin_[i] = static_cast<float>(std::sin(splitAngle));
    }
}

void TolvaneFFT::transform(std::span<const float> data, int sign) {
    prepareTables(data.size());
    const std::size_t points = data.size() / 2;
    for (std::size_t i = 0; i < points; ++i) {
        // Even values become real parts and odd ones imaginary parts. The reversed order lets the
        // stages below finish in natural order.
        real_[i] = data[2 * bitReversed_[i]];
        imaginary_[i] = data[2 * bitReversed_[i] + 1];
    }
    // Merges ever larger blocks: for 8 points the spans are 1, 2 and 4.
    for (std::size_t span = 1; span < points; span *= 2) {
        for (std::size_t low = 0; low < points; low += 2 * span) {
            butterflies({&real_[low], &imaginary_[low], &real_[low + span], &imaginary_[low + span]}, &cosTable_[span],
                        &sinTable_[span], static_cast<float>(sign), span);
        }
    }
}

void TolvaneFFT::TableFFT(std::span<float> data, bool forward) {
    transform(data, forward ? B : -B);
    const float scale = power(real_.size(), forward ? (A - 1) / 2.0 : -(A + 1) / 2.0);
    for (std::size_t i = 0; i < real_.size(); ++i) {
        data[2 * i] = real_[i] * scale;
        data[2 * i + 1] = imaginary_[i] * scale;
    }
}

void TolvaneFFT::FFT(std::span<float> data, bool forward) const {
    // A temporary object does the work, so this one stays unchanged, but the tables are built anew
    // on each call. `TableFFT` keeps them.
    TolvaneFFT once;
    once.A = A;
    once.B = B;
    once.TableFFT(data, forward);
}

void TolvaneFFT::RealFFT(std::span<float> data, bool forward) {
    forward ? forwardReal(data) : backwardReal(data);
}

void TolvaneFFT::forwardReal(std::span<float> data) {
    transform(data, B);
    const std::size_t points = real_.size();
    const float scale = power(data.size(), (A - 1) / 2.0);
    const float half = scale / 2;
    const auto sign = static_cast<float>(B);

    // Outputs j and `points` - j need the same two inputs and are made together. With 4 points, 1
    // pairs with 3, and 2 with itself, where both writes give the same value.
    for (std::size_t j = 1; j <= points / 2; ++j) {
        const std::size_t k = points - j;
        const float realSum = real_[j] + real_[k];
        const float realDifference = real_[j] - real_[k];
        const float imaginarySum = imaginary_[j] + imaginary_[k];
        const float imaginaryDifference = imaginary_[j] - imaginary_[k];
        const float realTurn = realDifference * sign * splitSin_[j] + imaginarySum * splitCos_[j];
        const float imaginaryTurn = imaginarySum * sign * splitSin_[j] - realDifference * splitCos_[j];
        data[2 * j] = (realSum + realTurn) * half;
        data[2 * j + 1] = (imaginaryTurn + imaginaryDifference) * half;
        data[2 * k] = (realSum - realTurn) * half;
        data[2 * k + 1] = (imaginaryTurn - imaginaryDifference) * half;
    }
    // DC and Nyquist are both real and share the first pair. For 1, 2, 3, 4 the even values sum to
    // 4 and the odd to 6, which gives 10 and -2 before scaling.
    data[0] = (real_[0] + imaginary_[0]) * scale;
    data[1] = (real_[0] - imaginary_[0]) * scale;
}

void TolvaneFFT::backwardReal(std::span<float> data) {
    // Needed here already, since the loop reads the split tables before `TableFFT` runs.
    prepareTables(data.size());
    const std::size_t points = data.size() / 2;
    for (std::size_t j = 1; j <= points / 2; ++j) {
        const std::size_t k = points - j;
        // Both bins are copied before the writes below, because this direction works in the
        // caller's buffer.
        const std::complex<float> low(data[2 * j], data[2 * j + 1]);
        const std::complex<float> high(data[2 * k], -data[2 * k + 1]);
        const std::complex<float> turn(static_cast<float>(B) * splitSin_[j], splitCos_[j]);
        const std::complex<float> even = low + high;
        const std::complex<float> odd = (low - high) * turn;
        data[2 * j] = (even + odd).real();
        data[2 * j + 1] = (even + odd).imag();
        data[2 * k] = (even - odd).real();
        data[2 * k + 1] = -(even - odd).imag();
    }
    // `data[1]` gets the difference while its old value is kept for the sum: 10 and -2 become 8
    // and 12, twice the 4 and 6 that `forwardReal` started from.
    const float nyquist = std::exchange(data[1], data[0] - data[1]);
    data[0] += nyquist;

    TableFFT(data, false);
    // `TableFFT` scaled by a power of half the length; the same power of 2 completes it to one of
    // the full length.
    const float scale = power(2, -(A + 1) / 2.0);
    for (float& sample : data) sample *= scale;
}

}  // namespace vrillo
