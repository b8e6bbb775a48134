#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "engine/base/files.h"

namespace vrillo {

/// Decodes an MP3 block by block, at the file's own sample rate and without the encoder's delay and padding.
/// A frame is one sample of each channel. A decoder is used by one thread at a time.
class Mp3Decoder {
public:
    /// Nothing when the file cannot be read or holds no MPEG audio. Opening walks the stream once to measure it.
    static std::optional<Mp3Decoder> open(const std::filesystem::path& path);
    /// Shares the bytes, so that several decoders can play one file.
    static std::optional<Mp3Decoder> open(std::shared_ptr<const Bytes> bytes);
    /// Whether the stream begins with MPEG audio that decodes. Far cheaper than `open`: it reads the first frames only.
    static bool beginsWithAudio(const std::filesystem::path& path);
    static bool beginsWithAudio(ByteView bytes);
    /// That of the first frame; nothing without MPEG audio. Reads only the start of the file.
    static std::optional<int> sampleRateOf(const std::filesystem::path& path);

    Mp3Decoder(Mp3Decoder&&) noexcept;
    Mp3Decoder& operator=(Mp3Decoder&&) noexcept;
    ~Mp3Decoder();

    int sampleRate() const { return sampleRate_; }
    /// 1 or 2.
    int channels() const { return channels_; }
    /// Counted in the stream, not taken from its header. Damaged data may still end the reading earlier.
    std::int64_t frames() const { return frames_; }

    /// Fills `samples` with interleaved frames, full scale being 1, and returns the number of frames.
    /// Fewer than asked for means that the stream has ended.
    std::size_t read(std::span<float> samples);
    /// Exact to the frame.
    bool seek(std::int64_t frame);

private:
    struct Stream;

    Mp3Decoder();
    static std::unique_ptr<Stream> fromFile(const std::filesystem::path& path);
    static std::unique_ptr<Stream> fromMemory(ByteView bytes);
    /// Up to the format of the first frame. `resyncLimit` is in bytes.
    bool connect(std::unique_ptr<Stream> stream, long resyncLimit);
    static std::optional<Mp3Decoder> start(std::unique_ptr<Stream> stream);
    static bool decodes(std::unique_ptr<Stream> stream);

    std::unique_ptr<Stream> stream_;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace vrillo
