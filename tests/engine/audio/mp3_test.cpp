/*
 * Encodes known sounds, damages or tags the files, and checks what Mp3Decoder makes of them. A
 * decoder keeps its place: read() goes on from where the last read() or seek() left it and returns
 * a number of frames, each with one sample for every channel, so that number has to be multiplied
 * by channels() to give samples.
 */
#include "engine/audio/mp3.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "support/music_files.h"
#include "support/temp_dir.h"

namespace vrillo {
namespace {

std::vector<float> readRest(Mp3Decoder& decoder) {
    // Room for one frame more than the decoder states, so that one which gives too many shows by
    // the size.
    std::vector<float> samples((decoder.frames() + 1) * decoder.channels());
    samples.resize(decoder.read(samples) * decoder.channels());
    return samples;
}

std::optional<Mp3Decoder> openBytes(Bytes bytes) {
    return Mp3Decoder::open(std::make_shared<const Bytes>(std::move(bytes)));
}

TEST(Mp3Decoder, GivesTheEncodedSamplesAtTheirOwnRateAndPlace) {
    const TempDir dir;
    for (const auto& [rate, channels] : {std::pair{44100, 2}, {48000, 1}, {22050, 2}}) {
        // Seven frames more than a second do not fill the last MP3 frame, so the encoder's padding
        // has to be left out for the length to match.
        std::vector<float> click(rate + 7);
        click[10000] = 0.9f;
        writeMp3(dir / "click.mp3", click, rate, channels);

        auto decoder = Mp3Decoder::open(dir / "click.mp3");
        ASSERT_TRUE(decoder);
        EXPECT_EQ(decoder->sampleRate(), rate);
        EXPECT_EQ(decoder->channels(), channels);
        EXPECT_EQ(decoder->frames(), rate + 7);
        auto samples = readRest(*decoder);
        EXPECT_EQ(samples.size(), click.size() * channels);
        EXPECT_EQ((std::ranges::max_element(samples) - samples.begin()) / channels, 10000);

        ASSERT_TRUE(decoder->seek(9000));
        samples = readRest(*decoder);
        EXPECT_EQ((std::ranges::max_element(samples) - samples.begin()) / channels, 1000);
    }
}

TEST(Mp3Decoder, TakesWhatADamagedFileHoldsAndNothingElse) {
    const TempDir dir;
    writeMp3(dir / "a.mp3", drumHits(2, 0, 0.5));
    Bytes cut = *readFile(dir / "a.mp3");
    cut.resize(cut.size() / 2);
    auto decoder = openBytes(cut);
    ASSERT_TRUE(decoder);
    // Half the bytes hold about one of the two seconds. The length stated for them may differ from
    // what can be read by one MP3 frame, 1152 samples per channel.
    EXPECT_NEAR(decoder->frames(), 44100, 4000);
    EXPECT_NEAR(readRest(*decoder).size() / 2.0, decoder->frames(), 1152);

    EXPECT_FALSE(openBytes({}));
    EXPECT_FALSE(openBytes(Bytes(200000, 0xFF)));
    EXPECT_FALSE(openBytes(fromHex("494433 0400 00 7F7F7F7F 00"))) << "a tag that claims 256 MB";
    EXPECT_FALSE(Mp3Decoder::open(dir / "missing.mp3"));
    EXPECT_FALSE(Mp3Decoder::open(dir.path()));
}

TEST(Mp3Decoder, KeepsItsFormatWhenTheStreamChanges) {
    const TempDir dir;
    writeMp3(dir / "a.mp3", drumHits(1, 0, 0.5), 44100, 2);
    writeMp3(dir / "b.mp3", drumHits(1, 0, 0.5, 32000), 32000, 1);
    const std::string joined = *readTextFile(dir / "a.mp3") + *readTextFile(dir / "b.mp3");
    auto decoder = openBytes(Bytes(joined.begin(), joined.end()));
    ASSERT_TRUE(decoder);
    // Room for 4 s, so the buffer does not limit the result. The second song is mono at 32 kHz; if
    // its 32000 frames came unconverted, the sum would be 1.73 s and fail.
    std::vector<float> samples(4 * 44100 * 2);
    EXPECT_NEAR(decoder->read(samples) / 44100.0, 2.0, 0.2);
}

TEST(Mp3Decoder, TellsAudioFromOtherBytesByItsFirstFrames) {
    const TempDir dir;
    writeMp3(dir / "a.mp3", drumHits(1, 0, 0.5));
    const Bytes whole = *readFile(dir / "a.mp3");
    EXPECT_TRUE(Mp3Decoder::beginsWithAudio(dir / "a.mp3"));
    EXPECT_TRUE(Mp3Decoder::beginsWithAudio(ByteView(whole).first(whole.size() / 2)));

    // A tag of 300 kB before the audio, as a cover picture makes it.
    Bytes tagged = fromHex("494433 0400 00 00122760");
    tagged.resize(tagged.size() + 300'000);
    tagged.insert(tagged.end(), whole.begin(), whole.end());
    EXPECT_TRUE(Mp3Decoder::beginsWithAudio(tagged));

    EXPECT_FALSE(Mp3Decoder::beginsWithAudio(ByteView(whole).first(1000)));
    EXPECT_FALSE(Mp3Decoder::beginsWithAudio(asBytes("<!DOCTYPE html><html><body>Not found</body></html>")));
    EXPECT_FALSE(Mp3Decoder::beginsWithAudio(ByteView()));
    EXPECT_FALSE(Mp3Decoder::beginsWithAudio(dir / "missing.mp3"));
    EXPECT_FALSE(Mp3Decoder::beginsWithAudio(dir.path()));
    std::mt19937 random(7);
    for (int trial = 0; trial < 200; ++trial) {
        // Frame syncs turn up by chance about 128 times in 256 KiB of noise, once in 2048
        // positions, so a sync alone must not pass.
        Bytes noise(std::size_t{256} * 1024);
        for (std::uint8_t& byte : noise) byte = static_cast<std::uint8_t>(random());
        EXPECT_FALSE(Mp3Decoder::beginsWithAudio(noise)) << "trial " << trial;
    }
}

TEST(Mp3Decoder, PlaysAFileToTheEndOfItsFramesAndNotIntoTheTagsAfterThem) {
    // An APE tag that holds a copy of the music as an item, and after it two footers, each giving its own size.
    const TempDir dir;
    writeMp3(dir / "bare.mp3", drumHits(1, 0, 0.25));
    const Bytes bare = *readFile(dir / "bare.mp3");
    const auto footer = [](std::uint32_t size) {
        const ByteView name = asBytes("APETAGEX");
        Bytes bytes(name.begin(), name.end());
        for (const std::uint32_t field : {2000U, size, 1U, 0U}) {
            for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(field >> shift));
        }
        // Eight bytes of name, four fields of four and these eight make the 32 that a footer
        // counts for itself.
        bytes.resize(bytes.size() + 8);
        return bytes;
    };
    Bytes tagged = bare;
    tagged.insert(tagged.end(), bare.begin(), bare.end());
    // Read from the end, the two footers of 32 step back over themselves, and the one before them
    // reaches over the copy of the music to the end of the real one. Otherwise the copy would play
    // as a second pass.
    for (const Bytes& part : {footer(bare.size() + 32), footer(32), footer(32)}) {
        tagged.insert(tagged.end(), part.begin(), part.end());
    }
    ASSERT_TRUE(writeFile(dir / "tagged.mp3", tagged));

    auto plain = Mp3Decoder::open(dir / "bare.mp3");
    auto decoder = Mp3Decoder::open(dir / "tagged.mp3");
    ASSERT_TRUE(plain && decoder);
    EXPECT_EQ(decoder->frames(), plain->frames());
    EXPECT_EQ(readRest(*decoder), readRest(*plain));
}

}  // namespace
}  // namespace vrillo
