/*
 * Fills a size-limited WAV file past its limit and has outside programs check the result.
 */
#include "host/wav_file.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/shell.h"
#include "support/temp_dir.h"

namespace vrillo {
namespace {

constexpr std::uint32_t SAMPLE_RATE = 44100;
// Two channels of two bytes.
constexpr std::uint64_t FRAME_BYTES = 4;

TEST(WavFileTest, AFullFileKeepsWhatFitsAndAHeaderThatStatesIt) {
    const TempDir dir;
    WavFile file(dir / "out.wav", SAMPLE_RATE, 3 * FRAME_BYTES);
    const std::vector<std::int16_t> twoFrames{1, 2, 3, 4};
    file.append(twoFrames);
    // The limit is 12 bytes: 8 are used, so one frame of the next two fits. That leaves 3 frames
    // and 44 + 12 = 56 bytes.
    EXPECT_THAT([&] { file.append(twoFrames); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("out.wav is full")));
    file.close();
    EXPECT_EQ(runShell(dir.path(), "soxi -s out.wav && stat -c %s out.wav").output, "3\n56\n");
}

}  // namespace
}  // namespace vrillo
