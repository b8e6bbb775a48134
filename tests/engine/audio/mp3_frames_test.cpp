#include "engine/audio/mp3_frames.h"

#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/shell.h"
#include "support/temp_dir.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;

/// Three seconds of a tone at that rate and in that many channels, encoded by LAME with these options.
Bytes encoded(const TempDir& dir, int rate, int channels, const std::string& options = "") {
    const auto command =
        fmt::format("sox -n -r {0} -c {1} tone.wav synth 3 sine 440 && lame --quiet -s {2} {3} tone.wav tone.mp3 2>&1",
                    rate, channels, rate / 1000.0, options);
    if (runShell(dir.path(), command).exitCode != 0) throw std::runtime_error("sox or lame failed");
    return *readFile(dir / "tone.mp3");
}

/// Where the first frame after the middle begins: a frame header whose next frame follows at the length of one.
std::size_t aFrameStartAfterTheMiddle(const Bytes& mp3) {
    constexpr std::size_t FRAME_BYTES = 417;  // at 128 kbit/s and 44.1 kHz, one more with padding
    const auto isSync = [&mp3](std::size_t at) { return mp3[at] == 0xFF && (mp3[at + 1] & 0xE0) == 0xE0; };
    for (std::size_t at = mp3.size() / 2; at + FRAME_BYTES + 2 < mp3.size(); ++at) {
        if (isSync(at) && (isSync(at + FRAME_BYTES) || isSync(at + FRAME_BYTES + 1))) return at;
    }
    throw std::runtime_error("no frame found");
}

Bytes first(const Bytes& bytes, std::size_t count) {
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count)};
}

Bytes joined(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(Mp3Frames, AStreamPassesWholeAtEveryRateAndWithItsTagsButNotCutOrWithBytesAfterIt) {
    const TempDir dir;
    // MPEG 1, 2 and 2.5, stereo and mono. At the lowest rates the frames are too short for the encoder's tag, and a
    // cut in the middle may fall between two frames.
    for (const auto& [rate, channels] : {std::pair{44100, 2}, {48000, 1}, {22050, 2}, {16000, 1}, {8000, 1}}) {
        SCOPED_TRACE(fmt::format("{} Hz, {} channels", rate, channels));
        const Bytes whole = encoded(dir, rate, channels);
        EXPECT_TRUE(Mp3Frames::runWhole(whole));
        EXPECT_TRUE(Mp3Frames::runWhole(dir / "tone.mp3"));
        if (rate >= 22050) {
            EXPECT_FALSE(Mp3Frames::runWhole(first(whole, whole.size() / 2)));
        }
        EXPECT_FALSE(Mp3Frames::runWhole(first(whole, whole.size() - 1)));
        EXPECT_FALSE(Mp3Frames::runWhole(joined(whole, Bytes(300, 0x55))));
    }
    for (const char* tags : {"--id3v1-only --tt Title", "--id3v2-only --tt Title", "--add-id3v2 --tt Title"}) {
        SCOPED_TRACE(tags);
        const Bytes whole = encoded(dir, 44100, 2, tags);
        EXPECT_TRUE(Mp3Frames::runWhole(whole));
        EXPECT_FALSE(Mp3Frames::runWhole(first(whole, whole.size() / 2)));
    }
}

TEST(Mp3Frames, AStreamCutWhereAFrameBeginsFailsOnlyAgainstTheCountOfItsTag) {
    const TempDir dir;
    const Bytes tagged = encoded(dir, 44100, 2);
    EXPECT_FALSE(Mp3Frames::runWhole(first(tagged, aFrameStartAfterTheMiddle(tagged))));
    EXPECT_FALSE(Mp3Frames::runWhole(joined(tagged, tagged))) << "twice the frames that the first tag counts";

    const Bytes untagged = encoded(dir, 44100, 2, "-t");
    EXPECT_TRUE(Mp3Frames::runWhole(untagged));
    EXPECT_TRUE(Mp3Frames::runWhole(first(untagged, aFrameStartAfterTheMiddle(untagged))));
    EXPECT_FALSE(Mp3Frames::runWhole(first(untagged, aFrameStartAfterTheMiddle(untagged) + 100)));
}

TEST(Mp3Frames, WhatIsNoMp3Fails) {
    const TempDir dir;
    std::mt19937 random(3);
    Bytes noise(std::size_t{64} * 1024);
    for (std::uint8_t& byte : noise) byte = static_cast<std::uint8_t>(random());
    EXPECT_FALSE(Mp3Frames::runWhole(noise));
    EXPECT_FALSE(Mp3Frames::runWhole(asBytes("<!DOCTYPE html><html><body>Not found</body></html>")));
    EXPECT_FALSE(Mp3Frames::runWhole(ByteView()));
    EXPECT_FALSE(Mp3Frames::runWhole(asBytes("ID3\x04\x00\x00\x7F\x7F\x7F\x7F"))) << "a tag that claims 256 MB";
    EXPECT_FALSE(Mp3Frames::runWhole(dir / "missing.mp3"));
    EXPECT_FALSE(Mp3Frames::runWhole(dir.path()));
    // A sparse file of zeros, which is not read beyond its start.
    ASSERT_EQ(runShell(dir.path(), "truncate -s 40G zeros.mp3").exitCode, 0);
    EXPECT_FALSE(Mp3Frames::runWhole(dir / "zeros.mp3"));
}

}  // namespace
}  // namespace vrillo
