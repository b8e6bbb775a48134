#include <cstring>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "support/shell.h"
#include "support/temp_dir.h"

namespace vrillo {
namespace {

/// What mpg123 makes of the file: interleaved frames at its own rate, full scale being 1.
std::vector<float> decodedByMpg123(const std::filesystem::path& file) {
    const TempDir dir;
    if (runShell(dir.path(), fmt::format("mpg123 -q -e f32 -s '{}' > decoded.raw", file.string())).exitCode != 0) {
        throw std::runtime_error("mpg123 failed");
    }
    const Bytes bytes = readFile(dir / "decoded.raw").value();
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

/// The most that the samples read differ from mpg123's from the frame `first` on, going round at the end.
float largestDifference(std::span<const float> read, std::span<const float> expected, std::int64_t first,
                        int channels) {
    const auto frames = std::ssize(expected) / channels;
    float largest = 0;
    for (std::size_t index = 0; index < read.size(); ++index) {
        const std::int64_t frame = (first + static_cast<std::int64_t>(index) / channels) % frames;
        const float wanted = expected[frame * channels + static_cast<std::int64_t>(index) % channels];
        largest = std::max(largest, std::abs(read[index] - wanted));
    }
    return largest;
}

TEST(Mp3Clip, SoundsAsMpg123DecodesASongWhereverAndHoweverItIsRead) {
    for (const char* song : {"Ode to Joy.mp3", "library/Habanera.mp3"}) {
        SCOPED_TRACE(song);
        const auto file = builtinDir() / song;
        const std::vector<float> expected = decodedByMpg123(file);
        const ClipRef clip = AudioClip::fromMp3(file);
        ASSERT_TRUE(clip);
        const int channels = clip->channels();
        ASSERT_EQ(clip->frames() * channels, std::ssize(expected));

        const std::int64_t end = clip->frames();
        std::vector<float> samples(std::size_t{6000} * channels);
        // On from the start, far on, back to where the start was passed, across the end into the start again, and in
        // small steps as the sound device reads.
        for (const std::int64_t first : {0L, 3000L, 44100L, end / 2, 50000L, end - 2500, end / 3}) {
            clip->read(first, samples, true);
            EXPECT_EQ(largestDifference(samples, expected, first, channels), 0) << first;
        }
        std::vector<float> buffer(std::size_t{512} * channels);
        for (std::int64_t first = end / 4; first < end / 4 + 100'000; first += 512) {
            clip->read(first, buffer, false, Unready::Silence);
            // What is not ready yet is silent; anything else is what mpg123 gives.
            for (std::size_t index = 0; index < buffer.size(); ++index) {
                const float wanted = expected[first * channels + static_cast<std::int64_t>(index)];
                ASSERT_TRUE(buffer[index] == 0 || buffer[index] == wanted) << first;
            }
            clip->read(first, buffer);
            ASSERT_EQ(largestDifference(buffer, expected, first, channels), 0) << first;
        }
    }
}

}  // namespace
}  // namespace vrillo
