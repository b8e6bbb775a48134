/*
 * Checks the Fourier transforms against a plain sum over all samples, then the small list helpers
 * on numbers that can be followed by hand. One transform object serves all sizes, so whatever it
 * keeps from a large one must not spoil a smaller one.
 */
#include <complex>
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "music/analysis/spectrum_util.h"
#include "support/music_files.h"

namespace vrillo::SpectrumUtil {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// The exponent is positive and the sum is divided by the root of the length. The transform has to
// follow both conventions to match.
std::complex<double> directBin(const std::vector<float>& samples, std::size_t bin) {
    std::complex<double> sum;
    const auto count = static_cast<double>(samples.size());
    for (std::size_t t = 0; t < samples.size(); ++t) {
        sum += std::polar(1.0, 2 * std::numbers::pi * static_cast<double>(bin * t) / count) * double{samples[t]};
    }
    return sum / std::sqrt(count);
}

TEST(Spectrum, TheRealTransformEqualsTheDirectSum) {
    TolvaneFFT fft;
    for (const int size : {2048, 2, 4, 16}) {
        const std::vector<float> samples = drumHits(1, 0, 1, size);
        // The packed layout starts with the real parts of bin 0 and bin size / 2, whose imaginary
        // parts are zero for real input. The other bins follow as pairs.
        std::vector<float> expected{static_cast<float>(directBin(samples, 0).real()),
                                    static_cast<float>(directBin(samples, size / 2).real())};
        for (int bin = 1; bin < size / 2; ++bin) {
            const std::complex<float> value(directBin(samples, bin));
            expected.insert(expected.end(), {value.real(), value.imag()});
        }
        std::vector<float> spectrum = samples;
        GetSpectrum(fft, spectrum);
        EXPECT_THAT(spectrum, Pointwise(FloatNear(1e-5), expected)) << size;

        fft.RealFFT(spectrum, false);
        EXPECT_THAT(spectrum, Pointwise(FloatNear(1e-5), samples)) << size;
        // Forward by one method and back by the other, so the two must agree on sign, scale and
        // order.
        fft.TableFFT(spectrum, true);
        fft.FFT(spectrum, false);
        EXPECT_THAT(spectrum, Pointwise(FloatNear(1e-5), samples)) << size;
    }
    std::vector<float> odd(12);
    EXPECT_THAT([&] { fft.RealFFT(odd, true); },
                testing::ThrowsMessage<std::invalid_argument>("data length 12 in FFT is not a power of 2"));
}

TEST(Spectrum, ListHelpers) {
    std::vector<float> four{0, 10, 0, 0};
    // Each value is averaged with the smoothed one before it: (0 + 10) / 2 = 5, then (5 + 0) / 2 =
    // 2.5.
    Smooth(four, 2);
    EXPECT_THAT(four, ElementsAre(0, 5, 2.5f, 1.25f));
    // The pairs 3, 4 and 0, -6 give 5 and 6. The first pair goes to the end as it is, signs
    // included, and the last pair is left out.
    GetSpectrumMagnitude(std::vector<float>{-1, -2, 3, 4, 0, -6, 9, 9}, four);
    EXPECT_THAT(four, ElementsAre(5, 6, -1, -2));
    // The last sample has no successor to lead to, so its slots keep what they held. In the list
    // returned below they are zero.
    UpsampleSingnal(std::vector<float>{0, 4}, four, 2);
    EXPECT_THAT(four, ElementsAre(0, 2, -1, -2));
    EXPECT_EQ(GetBestIndex(std::vector<float>{1, 3, 3}, 0, 0), 1);

    EXPECT_THAT(UpsampleSingnal(std::vector<float>{0, 4}, 4), ElementsAre(0, 1, 2, 3, 0, 0, 0, 0));
    EXPECT_THAT(GetSpectrumMagnitude(four), ElementsAre(0, 2));

    // The channels are added and scaled by 0.7, not averaged: 1 + 1 gives 1.4.
    std::vector<float> mono = GetMono(std::vector<float>{1, 1, 0.5f, -0.5f}, 2);
    EXPECT_THAT(mono, ElementsAre(1.4f, 0));
    // Each call gets an output of the wrong size: 2 where 4 are needed, 4 for 2, and 4 for 8.
    EXPECT_THROW(GetMono(four, mono, 1), std::invalid_argument);
    EXPECT_THROW(GetSpectrumMagnitude(four, four), std::invalid_argument);
    EXPECT_THROW(UpsampleSingnal(mono, four, 4), std::invalid_argument);
}

}  // namespace
}  // namespace vrillo::SpectrumUtil
