#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/base/files.h"

namespace vrillo {

class AudioClip;
using ClipRef = std::shared_ptr<const AudioClip>;

/// What a read gives for frames that a clip decoding in the background has not made yet.
enum class Unready : std::uint8_t {
    /// Waits for them, so that a game without a sound device is repeatable.
    Wait,
    /// Silence, for the sound device's thread, which must not wait for a disk.
    Silence,
};

/// A sound at its own sample rate. A frame is one sample of each channel. Any thread may use a clip.
class AudioClip {
public:
    /// 16-bit PCM with one or two channels. Empty when the bytes are anything else.
    static ClipRef fromWav(ByteView bytes);
    /// Decodes the file as it is played, a few seconds ahead, and holds no copy of it; the file stays open while the
    /// clip lives. Empty when it holds no MPEG audio. It reads through the whole file, so call it from a `Job`.
    static ClipRef fromMp3(const std::filesystem::path& path);

    virtual ~AudioClip() = default;

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    std::int64_t frames() const { return frames_; }
    double seconds() const { return static_cast<double>(frames_) / sampleRate_; }

    /// Fills `samples` with interleaved frames from `first` on, full scale being 1. Outside the clip lies silence,
    /// or the clip again when it is `looped`.
    void read(std::int64_t first, std::span<float> samples, bool looped = false, Unready unready = Unready::Wait) const;
    /// Reading is about to begin at this frame, so a clip that decodes in the background makes it ready. It never
    /// waits.
    virtual void cue(std::int64_t /*first*/) const {}

protected:
    AudioClip(int sampleRate, int channels, std::int64_t frames)
        : sampleRate_(sampleRate), channels_(channels), frames_(frames) {}

private:
    virtual void readInside(std::int64_t first, std::span<float> samples, Unready unready) const = 0;

    int sampleRate_;
    int channels_;
    std::int64_t frames_;
};

}  // namespace vrillo
