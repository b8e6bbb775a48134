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

Bytes joined(const std::vector<Bytes>& parts) {
    Bytes all;
    for (const Bytes& part : parts) all = joined(std::move(all), part);
    return all;
}

Bytes text(std::string_view characters) {
    const ByteView bytes = asBytes(characters);
    return {bytes.begin(), bytes.end()};
}

/// Seven bits to a byte.
Bytes syncSafe(std::size_t size) {
    return {static_cast<std::uint8_t>(size >> 21 & 0x7F), static_cast<std::uint8_t>(size >> 14 & 0x7F),
            static_cast<std::uint8_t>(size >> 7 & 0x7F), static_cast<std::uint8_t>(size & 0x7F)};
}

/// An ID3v2 tag with a title, in version 2.3 at the start, or in version 2.4 with a footer for the end of a file.
Bytes id3v2(bool withFooter) {
    const Bytes title = text("Title");
    // Two bytes of flags, and the text's encoding, UTF-8.
    const Bytes frame = joined({text("TIT2"), syncSafe(title.size() + 1), Bytes{0, 0, 3}, title});
    const std::uint8_t version = withFooter ? 4 : 3;
    const std::uint8_t flags = withFooter ? 0x10 : 0;
    const Bytes sizeAndFlags = joined(Bytes{version, 0, flags}, syncSafe(frame.size()));
    return joined({text("ID3"), sizeAndFlags, frame, withFooter ? joined(text("3DI"), sizeAndFlags) : Bytes{}});
}

Bytes id3v1() {
    Bytes tag = text("TAGTitle");
    tag.resize(128);
    return tag;
}

/// Lyrics3 v2, which lies before an ID3v1 tag: its fields, the size of all from "LYRICSBEGIN" in six digits.
Bytes lyrics3(std::size_t statedSize = 0) {
    const std::string lyrics = "[00:01]La la la";
    const std::string tag = fmt::format("LYRICSBEGININD0000210LYR{:05}{}", lyrics.size(), lyrics);
    return text(fmt::format("{}{:06}LYRICS200", tag, statedSize > 0 ? statedSize : tag.size()));
}

/// APE tag footers, each of which states its own size alone, as many as fill that many bytes.
Bytes apeFooters(std::size_t bytes) {
    const Bytes footer = joined({text("APETAGEX"), Bytes{0xD0, 0x07, 0, 0, 32, 0, 0, 0}, Bytes(16, 0)});
    Bytes all;
    while (all.size() + footer.size() <= bytes) all = joined(std::move(all), footer);
    return all;
}

/// What mpg123 decodes, in a form that can be compared.
std::string decodedBy(const TempDir& dir, const Bytes& mp3) {
    if (!writeFile(dir / "decoded.mp3", mp3)) throw std::runtime_error("cannot write the file to decode");
    const auto decoded = runShell(dir.path(), "mpg123 -q -s decoded.mp3 > decoded.raw && cksum < decoded.raw");
    if (decoded.exitCode != 0) throw std::runtime_error("mpg123 failed");
    return decoded.output;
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

TEST(Mp3Frames, TheTagsThatDecodersReadPastAreReadPastAndADamagedFileStillFails) {
    const TempDir dir;
    const Bytes bare = encoded(dir, 44100, 2);
    const std::string sound = decodedBy(dir, bare);
    struct Case {
        const char* what;
        Bytes file;
        bool whole;
    };
    const Case cases[] = {
        {"Lyrics3 v2 before an ID3v1 tag", joined({bare, lyrics3(), id3v1()}), true},
        {"an ID3v2.4 tag appended with its footer", joined(bare, id3v2(true)), true},
        {"an appended ID3v2.4 tag before an ID3v1 tag", joined({bare, id3v2(true), id3v1()}), true},
        {"every closing tag", joined({bare, id3v2(true), lyrics3(), id3v1()}), true},
        {"APE footers over several windows of the file", joined({bare, apeFooters(1 << 20), id3v1()}), true},
        {"padding after an ID3v2 tag", joined({id3v2(false), Bytes(700, 0), bare}), true},
        {"text after an ID3v2 tag", joined({id3v2(false), text(std::string(3000, 'x')), bare}), true},
        {"64 KiB after an ID3v2 tag", joined({id3v2(false), Bytes(64 * 1024, 0), bare}), false},
        {"bytes before the first frame without a tag", joined(Bytes(700, 0), bare), false},
        {"Lyrics3 v2 that states too large a size", joined({bare, lyrics3(100), id3v1()}), false},
        {"the footer of an ID3v2 tag alone", joined(bare, first(id3v2(true), 10)), false},
        {"a cut stream before its closing tags", joined({first(bare, bare.size() / 2), lyrics3(), id3v1()}), false},
        {"a cut stream before APE footers", joined(first(bare, bare.size() / 2), apeFooters(1 << 20)), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(Mp3Frames::runWhole(test.file), test.whole);
        ASSERT_TRUE(writeFile(dir / "tagged.mp3", test.file));
        EXPECT_EQ(Mp3Frames::runWhole(dir / "tagged.mp3"), test.whole);
        if (test.whole) {
            EXPECT_EQ(decodedBy(dir, test.file), sound) << "what the decoder reads";
        }
    }
}

TEST(Mp3Frames, AStreamCutWhereAFrameBeginsFailsOnlyAgainstTheCountOfItsTag) {
    const TempDir dir;
    // Also with check sums, before which the encoder writes its tag.
    for (const char* options : {"", "-p"}) {
        SCOPED_TRACE(options);
        const Bytes tagged = encoded(dir, 44100, 2, options);
        EXPECT_TRUE(Mp3Frames::runWhole(tagged));
        EXPECT_FALSE(Mp3Frames::runWhole(first(tagged, aFrameStartAfterTheMiddle(tagged))));
        EXPECT_FALSE(Mp3Frames::runWhole(joined(tagged, tagged))) << "twice the frames that the first tag counts";
    }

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
