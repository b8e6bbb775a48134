/*
 * Feeds one second of known sound through the converter and measures the result instead of
 * comparing samples. The sound goes in as blocks, and a last empty block fetches what the
 * converter still holds back. The first channel then shows whether the click kept its time and the
 * tone its pitch.
 */
#include "engine/audio/rate_converter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace vrillo {
namespace {

constexpr double TONE_HZ = 1000;

/// One second: a click at a quarter, and a tone from the half on.
std::vector<float> clickAndTone(int rate, int channels) {
    std::vector<float> samples(static_cast<std::size_t>(rate) * channels);
    for (int frame = rate / 2; frame < rate; ++frame) {
        const double tone = 0.5 * std::sin(2 * std::numbers::pi * TONE_HZ * frame / rate);
        for (int channel = 0; channel < channels; ++channel)
            samples[frame * channels + channel] = static_cast<float>(tone);
    }
    // At 22050 Hz the click is frame 5512. It lies in the silent half, so that it and the tone can
    // be measured apart.
    for (int channel = 0; channel < channels; ++channel) samples[rate / 4 * channels + channel] = 1;
    return samples;
}

// The block is counted in samples, so it must be a multiple of the channels to keep frames whole.
// The last one may be shorter.
std::vector<float> convertInBlocks(RateConverter& converter, std::span<const float> input, std::size_t block) {
    std::vector<float> output;
    for (std::size_t start = 0; start < input.size(); start += block) {
        const auto part = converter.convert(input.subspan(start, std::min(block, input.size() - start)));
        output.insert(output.end(), part.begin(), part.end());
    }
    const auto rest = converter.convert({});
    output.insert(output.end(), rest.begin(), rest.end());
    return output;
}

TEST(RateConverter, KeepsTheTimeOfAClickAndThePitchOfATone) {
    for (const auto& [from, to, channels] :
         {std::tuple{22050, 44100, 2}, {16000, 44100, 1}, {11025, 44100, 2}, {48000, 44100, 1}}) {
        const auto converter = RateConverter::open(channels, from, to);
        ASSERT_TRUE(converter) << from;
        const std::vector<float> input = clickAndTone(from, channels);
        const std::vector<float> output = convertInBlocks(*converter, input, 1000 * channels);
        ASSERT_NEAR(output.size() / channels, to, 2) << from;

        std::vector<float> left(output.size() / channels);
        for (std::size_t frame = 0; frame < left.size(); ++frame) left[frame] = output[frame * channels];
        const auto firstHalf = std::span(left).first(to / 2);
        EXPECT_NEAR(std::ranges::max_element(firstHalf) - firstHalf.begin(), to / 4, 1) << from;
        // From 0.6 s to 0.9 s, the tone crosses zero twice in each of its periods.
        int crossings = 0;
        // Both ends lie well inside the tone. At 44100 Hz this starts at frame 26460 and looks no
        // further than 39690, so that frame + 1 stays within the output; 0.3 s of 1000 Hz gives
        // 600 crossings.
        for (int frame = to * 6 / 10; frame < to * 9 / 10; ++frame)
            crossings += (left[frame] < 0) != (left[frame + 1] < 0);
        EXPECT_NEAR(crossings, 2 * TONE_HZ * 0.3, 2) << from;
    }
}

TEST(RateConverter, RefusesWhatIsNoAudio) {
    EXPECT_FALSE(RateConverter::open(0, 22050, 44100));
    EXPECT_FALSE(RateConverter::open(2, 0, 44100));
}

}  // namespace
}  // namespace vrillo
