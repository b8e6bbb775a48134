/*
 * Turns the bytes of a RIFF file into a clip of 16-bit PCM, mono or stereo. The format and data
 * chunks are searched for separately, so their order does not matter and other chunks are skipped.
 * The samples stay in their stored form and become floats only when read.
 */
#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace vrillo {
namespace {

constexpr std::size_t RIFF_HEADER_BYTES = 12;
constexpr std::size_t CHUNK_HEADER_BYTES = 8;
constexpr std::size_t FORMAT_BYTES = 16;
constexpr std::size_t SAMPLE_BYTES = 2;
constexpr std::uint32_t PCM = 1;
constexpr std::uint32_t MAX_SAMPLE_RATE = 192000;

// Goes from the last byte to the first, the last being the highest: 44 AC 00 00 in hexadecimal
// gives 44100. More than four bytes would lose the highest ones.
std::uint32_t littleEndian(ByteView bytes) {
    std::uint32_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8U | *byte;
    return value;
}

/// Empty when there is none; cut short when the file is.
ByteView findChunk(ByteView chunks, std::string_view name) {
    while (chunks.size() >= CHUNK_HEADER_BYTES) {
        const std::size_t length = littleEndian(chunks.subspan(4, 4));
        const ByteView rest = chunks.subspan(CHUNK_HEADER_BYTES);
        if (asText(chunks).starts_with(name)) return rest.first(std::min(length, rest.size()));
        // Chunks are padded to an even length, so one of 5 bytes is followed by the next after 6.
        // The limit leaves nothing when the length runs past the end, which stops the loop.
        chunks = rest.subspan(std::min(length + length % 2, rest.size()));
    }
    return {};
}

class WavClip : public AudioClip {
public:
    // Copies the data, so the clip outlives the bytes it came from. Both divisions round down: 10
    // bytes of stereo make 2 frames, and the rest is never counted.
    WavClip(int sampleRate, int channels, ByteView data)
        : AudioClip(sampleRate, channels, static_cast<std::int64_t>(data.size() / SAMPLE_BYTES) / channels),
          data_(data.begin(), data.end()) {}

private:
    // The range must lie inside the clip, as no bounds are checked here.
    void readInside(std::int64_t first, std::span<float> samples, Unready /*unready*/) const override {
        const std::uint8_t* next = &data_[first * channels() * SAMPLE_BYTES];
        for (float& sample : samples) {
            // The cast gives the joined bytes their sign: 0xFFFF becomes -1, not 65535. Results
            // run from -1 to just below 1.
            sample = static_cast<std::int16_t>(next[0] | next[1] << 8U) / 32768.0F;
            next += SAMPLE_BYTES;
        }
    }

    Bytes data_;
};

}  // namespace

ClipRef AudioClip::fromWav(ByteView bytes) {
    if (bytes.size() < RIFF_HEADER_BYTES || !asText(bytes).starts_with("RIFF")) return nullptr;
    const ByteView format = findChunk(bytes.subspan(RIFF_HEADER_BYTES), "fmt ");
    const ByteView data = findChunk(bytes.subspan(RIFF_HEADER_BYTES), "data");
    if (format.size() < FORMAT_BYTES) return nullptr;

    const std::uint32_t encoding = littleEndian(format.subspan(0, 2));
    const std::uint32_t channels = littleEndian(format.subspan(2, 2));
    const std::uint32_t rate = littleEndian(format.subspan(4, 4));
    const std::uint32_t bits = littleEndian(format.subspan(14, 2));
    if (encoding != PCM || bits != SAMPLE_BYTES * 8 || channels < 1 || channels > 2) return nullptr;
    // A file without a data chunk also ends here, its data being empty; a clip has at least one
    // whole frame.
    if (rate == 0 || rate > MAX_SAMPLE_RATE || data.size() < channels * SAMPLE_BYTES) return nullptr;
    return std::make_shared<WavClip>(static_cast<int>(rate), static_cast<int>(channels), data);
}

}  // namespace vrillo
