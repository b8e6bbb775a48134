/*
 * Checks two questions asked of a file's bytes: whether it is an MP3 stream from its first frame
 * to its last, runWhole(), and whether it starts as music, beginsWithMusic(). sox and LAME make
 * the sound, helpers build tags byte by byte, and joined() puts the parts in order. The tables
 * state the answer for each file, which is given once in memory and once on disk. Files that the
 * tables expect to pass also go through mpg123, so the answers agree with a real decoder. Helpers
 * reuse file names in the test's directory, so a later call overwrites them.
 */
#include "engine/audio/mp3_frames.h"

#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <link.h>

#include "support/music_files.h"
#include "support/shell.h"
#include "support/temp_dir.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;

/// Some seconds of a tone at that rate and in that many channels, encoded by LAME with these options.
Bytes encoded(const TempDir& dir, int rate, int channels, const std::string& options = "", double seconds = 3) {
    // The numbers in the format pick the arguments out of order: {4} is the length that sox writes
    // and {2} the rate in kHz for LAME, 44.1 for 44100. tone.wav and tone.mp3 stay behind, and a
    // test may open them until the next call replaces them.
    const auto command = fmt::format(
        "sox -n -r {0} -c {1} tone.wav synth {4} sine 440 && lame --quiet -s {2} {3} tone.wav tone.mp3 2>&1", rate,
        channels, rate / 1000.0, options, seconds);
    if (runShell(dir.path(), command).exitCode != 0) throw std::runtime_error("sox or lame failed");
    return *readFile(dir / "tone.mp3");
}

/// Where the first frame after the middle begins: a frame header whose next frame follows at the length of one.
std::size_t aFrameStartAfterTheMiddle(const Bytes& mp3) {
    constexpr std::size_t FRAME_BYTES = 417;  // at 128 kbit/s and 44.1 kHz, one more with padding
    // The sync of a frame is eleven set bits: a whole 0xFF and the top three bits of the byte
    // after it. Sound data can hold the same by chance, so a second sync one frame further on has
    // to confirm the first.
    const auto isSync = [&mp3](std::size_t at) { return mp3[at] == 0xFF && (mp3[at + 1] & 0xE0) == 0xE0; };
    for (std::size_t at = mp3.size() / 2; at + FRAME_BYTES + 2 < mp3.size(); ++at) {
        if (isSync(at) && (isSync(at + FRAME_BYTES) || isSync(at + FRAME_BYTES + 1))) return at;
    }
    throw std::runtime_error("no frame found");
}

Bytes first(const Bytes& bytes, std::size_t count) {
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count)};
}

// The head is taken by value and grows as a copy of its own, so the same bytes may be given on
// both sides, as in joined(tagged, tagged).
Bytes joined(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

Bytes joined(const std::vector<Bytes>& parts) {
    Bytes all;
    // The buffer is moved in and out, so that it is not copied for each part; an empty part adds
    // nothing, which id3v2Tag() uses when there is no footer.
    for (const Bytes& part : parts) all = joined(std::move(all), part);
    return all;
}

Bytes text(std::string_view characters) {
    const ByteView bytes = asBytes(characters);
    return {bytes.begin(), bytes.end()};
}

/// Seven bits to a byte.
Bytes syncSafe(std::size_t size) {
    // For example, 300000 becomes 00 12 27 60, which is 18 * 16384 + 39 * 128 + 96. Sizes from
    // 2^28 on do not fit in the 28 bits.
    return {static_cast<std::uint8_t>(size >> 21 & 0x7F), static_cast<std::uint8_t>(size >> 14 & 0x7F),
            static_cast<std::uint8_t>(size >> 7 & 0x7F), static_cast<std::uint8_t>(size & 0x7F)};
}

// Bits of the flags byte in a tag's header. id3v2Tag() acts on the footer bit alone; for the other
// two the caller has to pass a body that is already in that form.
constexpr std::uint8_t ID3V2_UNSYNCHRONISED = 0x80;
constexpr std::uint8_t ID3V2_EXTENDED_HEADER = 0x40;
constexpr std::uint8_t ID3V2_FOOTER = 0x10;

/// An ID3v2 tag of that version around its body, with a footer when its flags say so.
Bytes id3v2Tag(std::uint8_t version, std::uint8_t flags, const Bytes& body) {
    // The size counts the body without the ten bytes of the header and the ten of the footer,
    // which repeats the header's version, flags and size.
    const Bytes sizeAndFlags = joined(Bytes{version, 0, flags}, syncSafe(body.size()));
    return joined(
        {text("ID3"), sizeAndFlags, body, (flags & ID3V2_FOOTER) != 0 ? joined(text("3DI"), sizeAndFlags) : Bytes{}});
}

/// A frame of an ID3v2.3 or 2.4 tag: in 2.4 its size has seven bits to a byte. Two bytes of flags follow the size.
Bytes id3v2Frame(std::uint8_t version, std::string_view id, const Bytes& content) {
    const std::uint32_t size = content.size();
    // The two forms part at 128 bytes: a size of 200 ends in 01 48 with seven bits to a byte, and
    // in 00 C8 with eight.
    const Bytes sizeBytes = version == 4
                                ? syncSafe(size)
                                : Bytes{static_cast<std::uint8_t>(size >> 24), static_cast<std::uint8_t>(size >> 16),
                                        static_cast<std::uint8_t>(size >> 8), static_cast<std::uint8_t>(size)};
    return joined({text(id), sizeBytes, Bytes{0, 0}, content});
}

/// A title in UTF-8, or in Latin-1 before version 2.4.
Bytes id3v2Title(std::uint8_t version) {
    return id3v2Frame(version, "TIT2", joined(Bytes{static_cast<std::uint8_t>(version == 4 ? 3 : 0)}, text("Title")));
}

/// An ID3v2 tag with a title, in version 2.3 at the start, or in version 2.4 with a footer for the end of a file.
Bytes id3v2(bool withFooter) {
    return withFooter ? id3v2Tag(4, ID3V2_FOOTER, id3v2Title(4)) : id3v2Tag(3, 0, id3v2Title(3));
}

/// Each 0xFF that could be taken for the start of a frame sync is followed by a zero, as the tag's flag says.
Bytes unsynchronised(const Bytes& bytes) {
    Bytes out;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        out.push_back(bytes[at]);
        // FF FB becomes FF 00 FB. An FF 00 that was there already becomes FF 00 00, or a reader
        // that drops the added zeros would lose a real one. An FF at the end also gets a zero,
        // since the byte after it lies outside and is unknown here.
        if (bytes[at] == 0xFF && (at + 1 == bytes.size() || bytes[at + 1] >= 0xE0 || bytes[at + 1] == 0))
            out.push_back(0);
    }
    return out;
}

/// A cover picture of that size that is full of frame headers.
Bytes id3v2Picture(std::uint8_t version, std::size_t bytes) {
    Bytes picture = joined(Bytes{0}, text(std::string("image/png") + '\0' + '\3' + '\0'));
    while (picture.size() < bytes) picture.insert(picture.end(), {0xFF, 0xFB, 0x90, 0x64});
    return id3v2Frame(version, "APIC", picture);
}

Bytes id3v1() {
    Bytes tag = text("TAGTitle");
    // An ID3v1 tag is always 128 bytes long and is found by that distance from the end, so zeros
    // fill the fields that are not set.
    tag.resize(128);
    return tag;
}

/// Lyrics3 v2, which lies before an ID3v1 tag: its fields, the size of all from "LYRICSBEGIN" in six digits.
Bytes lyrics3(std::size_t statedSize = 0) {
    const std::string lyrics = "[00:01]La la la";
    const std::string tag = fmt::format("LYRICSBEGININD0000210LYR{:05}{}", lyrics.size(), lyrics);
    // Here tag has 44 characters, so 000044 is written; the six digits and the closing word are
    // not counted. A stated 100 points 56 bytes too far back, into the music.
    return text(fmt::format("{}{:06}LYRICS200", tag, statedSize > 0 ? statedSize : tag.size()));
}

/// APE tag footers, each of which states its own size alone, as many as fill that many bytes.
Bytes apeFooters(std::size_t bytes) {
    // Eight bytes of name, eight of version and size and sixteen zeros make 32, the size that each
    // footer states. Filling 1 << 20 bytes takes 32768 of them, and a reader that goes by the
    // stated sizes steps over them one by one.
    const Bytes footer = joined({text("APETAGEX"), Bytes{0xD0, 0x07, 0, 0, 32, 0, 0, 0}, Bytes(16, 0)});
    Bytes all;
    while (all.size() + footer.size() <= bytes) all = joined(std::move(all), footer);
    return all;
}

/// An APE tag with one item, with its header and its footer.
Bytes ape() {
    const Bytes item = joined({Bytes{5, 0, 0, 0, 0, 0, 0, 0}, text("Title"), Bytes{0}, text("Hello")});
    const auto part = [&item](std::uint8_t flags) {
        // The size covers the 19 bytes of the item and the 32 of the footer but not the header,
        // here 51. It is written in one byte, so the item may have at most 223.
        return joined({text("APETAGEX"), Bytes{0xD0, 0x07, 0, 0, static_cast<std::uint8_t>(item.size() + 32), 0, 0, 0},
                       Bytes{1, 0, 0, 0, 0, 0, 0, flags}, Bytes(8, 0)});
    };
    // 0x80 says that the tag has a header, and 0x20 on top of it that this part is the header.
    return joined({part(0xA0), item, part(0x80)});
}

Bytes noise(std::size_t bytes, unsigned seed) {
    std::mt19937 random(seed);
    Bytes noise(bytes);
    for (std::uint8_t& byte : noise) byte = static_cast<std::uint8_t>(random());
    return noise;
}

/// What mpg123 decodes, in a form that can be compared.
std::string decodedBy(const TempDir& dir, const Bytes& mp3) {
    if (!writeFile(dir / "decoded.mp3", mp3)) throw std::runtime_error("cannot write the file to decode");
    // cksum prints a check sum and the byte count, and as it reads standard input no file name
    // comes with them, so the same sound gives the same text.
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
        // The last frame lacks one byte here, and the 300 bytes of the next check are neither a
        // frame nor a tag.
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
    // Some cases mark borders: 3000 stray bytes after a leading tag pass and 64 KiB do not, and
    // 700 bytes pass after a tag but not without one. Correct closing tags do not make up for a
    // stream cut before them.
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
        // The cut leaves whole frames, so nothing in them is broken and the missing ones show by
        // the tag's count.
        EXPECT_FALSE(Mp3Frames::runWhole(first(tagged, aFrameStartAfterTheMiddle(tagged))));
        EXPECT_FALSE(Mp3Frames::runWhole(joined(tagged, tagged))) << "twice the frames that the first tag counts";
    }

    // The option -t leaves out the encoder's tag, so a cut between frames cannot be noticed, while
    // 100 bytes more leave a broken frame at the end.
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
    for (const auto& path : {dir / "missing.mp3", dir.path()}) {
        EXPECT_FALSE(Mp3Frames::runWhole(path));
        EXPECT_FALSE(Mp3Frames::beginsWithMusic(path));
    }
    // A sparse file of zeros, which is not read beyond its start.
    ASSERT_EQ(runShell(dir.path(), "truncate -s 40G zeros.mp3").exitCode, 0);
    EXPECT_FALSE(Mp3Frames::runWhole(dir / "zeros.mp3"));
    EXPECT_FALSE(Mp3Frames::beginsWithMusic(dir / "zeros.mp3"));
}

/// The number of samples that mpg123 decodes, in all channels.
std::size_t samplesDecodedBy(const TempDir& dir, const Bytes& file) {
    if (!writeFile(dir / "decoded.mp3", file)) throw std::runtime_error("cannot write the file to decode");
    const auto decoded = runShell(dir.path(), "mpg123 -q -s decoded.mp3 | wc -c");
    if (decoded.exitCode != 0) throw std::runtime_error("mpg123 failed");
    return std::stoul(decoded.output) / 2;
}

struct Kind {
    std::string what;
    Bytes file;
};

/// In memory and in a file.
void expectMusic(const TempDir& dir, const std::vector<Kind>& kinds, bool music) {
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        EXPECT_EQ(Mp3Frames::beginsWithMusic(kind.file), music);
        ASSERT_TRUE(writeFile(dir / "picked.mp3", kind.file));
        EXPECT_EQ(Mp3Frames::beginsWithMusic(dir / "picked.mp3"), music);
        if (music) {
            EXPECT_GT(samplesDecodedBy(dir, kind.file), 0) << "what the decoder plays";
        }
    }
}

TEST(Mp3Frames, MusicOfEveryKindBeginsAsMusic) {
    const TempDir dir;
    const Bytes bare = encoded(dir, 44100, 2);
    const Bytes title3 = id3v2Title(3);
    const Bytes title4 = id3v2Title(4);
    // Two seconds of zeros come before the drums, so the first frames hold no sound.
    std::vector<float> silenceFirst(2 * 44100);
    std::ranges::copy(drumHits(3, 0, 0.5), std::back_inserter(silenceFirst));
    writeMp3(dir / "silence first.mp3", silenceFirst);

    // Where a tag is written by hand, its sizes follow the version: the extended header's 6 leaves
    // out its own four bytes in 2.3, making ten bytes, and counts all six in 2.4. Frames of 2.2
    // have three letters, three bytes of size and no flags. Cutting 1000 bytes off the front
    // starts the file inside a frame, and the junk begins with a header that has noise behind it,
    // so both need a search for the first real frame.
    const std::vector<Kind> kinds = {
        {"MPEG 1 at 48 kHz in one channel", encoded(dir, 48000, 1)},
        {"MPEG 1 at 32 kHz", encoded(dir, 32000, 2)},
        {"MPEG 2 at 22.05 kHz", encoded(dir, 22050, 2)},
        {"MPEG 2 at 16 kHz in one channel", encoded(dir, 16000, 1)},
        {"MPEG 2.5 at 11.025 kHz", encoded(dir, 11025, 2)},
        {"MPEG 2.5 at 8 kHz", encoded(dir, 8000, 1)},
        {"0.3 s at 8 kHz", encoded(dir, 8000, 1, "", 0.3)},
        {"0.5 s at 8 kHz with closing tags", joined({encoded(dir, 8000, 1, "", 0.5), ape(), id3v1()})},
        {"an average bit rate", encoded(dir, 44100, 2, "--abr 160")},
        {"a variable bit rate", encoded(dir, 44100, 2, "-V 2")},
        {"the lowest variable bit rate", encoded(dir, 44100, 2, "-V 9")},
        {"no Info tag", encoded(dir, 44100, 2, "-t")},
        {"check sums", encoded(dir, 44100, 2, "-p")},
        {"the free bit rate", encoded(dir, 44100, 2, "--freeformat -b 320")},
        {"the free bit rate in MPEG 2", encoded(dir, 24000, 1, "--freeformat -b 96")},
        {"plain stereo", encoded(dir, 44100, 2, "-m s")},
        {"two channels apart", encoded(dir, 44100, 2, "-m d")},
        {"digital silence first", *readFile(dir / "silence first.mp3")},
        {"ID3v2.2", joined(id3v2Tag(2, 0, joined({text("TT2"), Bytes{0, 0, 6, 0}, text("Title")})), bare)},
        {"ID3v2.3 with an extended header",
         joined(id3v2Tag(3, ID3V2_EXTENDED_HEADER, joined(Bytes{0, 0, 0, 6, 0, 0, 0, 0, 0, 0}, title3)), bare)},
        {"ID3v2.4 with an extended header and a footer",
         joined(id3v2Tag(4, ID3V2_EXTENDED_HEADER | ID3V2_FOOTER, joined(Bytes{0, 0, 0, 6, 1, 0}, title4)), bare)},
        {"an unsynchronised ID3v2.3 tag",
         joined(id3v2Tag(3, ID3V2_UNSYNCHRONISED, unsynchronised(joined(id3v2Picture(3, 4000), title3))), bare)},
        {"two ID3v2 tags", joined({id3v2(false), id3v2Tag(4, 0, title4), bare})},
        {"10 MB of album art", joined(id3v2Tag(4, 0, id3v2Picture(4, 10'000'000)), bare)},
        {"padding in the tag", joined(id3v2Tag(3, 0, joined(title3, Bytes(2048, 0))), bare)},
        {"padding after the tag", joined({id3v2(false), Bytes(700, 0), bare})},
        {"every closing tag", joined({bare, ape(), id3v2(true), lyrics3(), id3v1()})},
        {"junk with a frame header before the first frame",
         joined({Bytes{0xFF, 0xFB, 0x90, 0x64}, noise(3000, 1), bare})},
        {"a frame cut by the start of the file", Bytes(bare.begin() + 1000, bare.end())},
        {"two files joined", joined({id3v2(false), bare, id3v1(), encoded(dir, 22050, 2)})},
    };
    expectMusic(dir, kinds, true);
}

/// The program that runs this test, and the libraries that it has loaded.
std::vector<std::filesystem::path> programAndLibraries() {
    std::vector<std::filesystem::path> files{std::filesystem::canonical("/proc/self/exe")};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            const std::string_view name = info->dlpi_name;
            // The program itself comes with an empty name and the kernel's vDSO without a path, so
            // the names that begin with a slash are files on disk. The vector comes through the
            // void pointer, since a lambda with captures cannot be passed to this C function.
            if (name.starts_with('/')) static_cast<std::vector<std::filesystem::path>*>(found)->emplace_back(name);
            return 0;
        },
        &files);
    return files;
}

TEST(Mp3Frames, ProgramsLibrariesPicturesAndOtherSoundDoNotBeginAsMusic) {
    const TempDir dir;
    std::vector<Kind> kinds;
    for (const auto& file : programAndLibraries()) kinds.push_back({file.string(), *readFile(file)});
    ASSERT_GT(kinds.size(), 5);
    for (const char* file : {"bgs1.png", "fonts/Inter-Bold.otf"})
        kinds.push_back({file, *readFile(builtinDir() / file)});
    for (const char* format : {"wav", "flac", "ogg"}) {
        const auto command = fmt::format("sox -n -r 44100 -c 2 tone.{} synth 3 sine 440 2>&1", format);
        ASSERT_EQ(runShell(dir.path(), command).exitCode, 0) << command;
        kinds.push_back({format, *readFile(dir / fmt::format("tone.{}", format))});
    }
    Bytes freeHeaders;
    for (int i = 0; i < 1000; ++i) freeHeaders.insert(freeHeaders.end(), {0xFF, 0xFB, 0x00, 0x00});
    kinds.push_back({"a page", text("<!DOCTYPE html><html><body>" + std::string(5000, 'x') + "</body></html>")});
    kinds.push_back({"noise", noise(256 * 1024, 2)});
    kinds.push_back({"zeros", Bytes(64 * 1024, 0)});
    kinds.push_back({"nothing", {}});
    kinds.push_back({"headers at the free bit rate too close for a frame", freeHeaders});
    // Real frames follow, but the bytes before them are the start of a PCM file, so they are not
    // to count as music.
    kinds.push_back({"a PCM WAVE file that holds MP3 frames",
                     joined(first(*readFile(dir / "tone.wav"), 44), encoded(dir, 44100, 2))});
    expectMusic(dir, kinds, false);
}

TEST(Mp3Frames, AnMp3InAWaveFileBeginsAsMusicAndTheFormatsOfOtherEncodersDoNot) {
    const TempDir dir;
    if (runShell(dir.path(), "command -v ffmpeg").exitCode != 0) {
        GTEST_SKIP() << "ffmpeg, which makes the files of other formats, is not installed";
    }
    ASSERT_EQ(runShell(dir.path(), "sox -n -r 44100 -c 2 tone.wav synth 3 sine 440 2>&1").exitCode, 0);
    const auto made = [&dir](const std::string& what, const std::string& options) {
        // The output file has no extension, so the options must name the format with -f; -y lets
        // each call overwrite the file of the one before, whose bytes its Kind already holds.
        const auto command = fmt::format("ffmpeg -v error -y -i tone.wav {} made 2>&1", options);
        if (runShell(dir.path(), command).exitCode != 0) throw std::runtime_error("ffmpeg failed: " + command);
        return Kind{what, *readFile(dir / "made")};
    };
    expectMusic(dir, {made("MP3 in a WAVE file", "-c:a libmp3lame -f wav"), made("MPEG 1 layer 2", "-c:a mp2 -f mp2")},
                true);
    // The test picture has no end of its own, so -t 3 stops the output after three seconds.
    const std::string video = "-f lavfi -i testsrc=size=320x240:rate=25 -t 3 -c:v mpeg4";
    expectMusic(dir,
                {made("AAC in M4A", "-c:a aac -f ipod"), made("AAC in ADTS", "-c:a aac -f adts"),
                 made("Opus in WebM", "-c:a libopus -f webm"), made("WMA", "-c:a wmav2 -f asf"),
                 made("AC-3", "-c:a ac3 -f ac3"), made("MPEG-4 video with AAC sound", video + " -c:a aac -f mp4")},
                false);
}

}  // namespace
}  // namespace vrillo
