#pragma once

#include <cmath>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/resampler.h"

namespace vrillo {

/// Mixes voices into 16-bit stereo. Its output lies on the game's time line: frame n belongs to the unscaled game
/// time n / `SAMPLE_RATE`, and every voice is placed on that line. Any thread may use it.
class Mixer {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    using VoiceId = std::uint64_t;

    /// A clip played with fixed settings. To change one, stop the voice and start another: the two are cross-faded.
    struct Playback {
        ClipRef clip;
        /// In the clip's frames.
        double position = 0;
        float pitch = 1;
        float volume = 1;
        bool loop = false;
    };

    static std::int64_t frameAt(double seconds) { return std::llround(seconds * SAMPLE_RATE); }

    /// If that frame has already been mixed, a long clip joins in where it would be by now, so that music keeps its
    /// place in time; a short one is played whole.
    VoiceId start(Playback playback, std::int64_t frame);
    void stop(VoiceId voice, std::int64_t frame);

    /// The next frames of output, interleaved. It lets go of no clip, since the last one may take time to close.
    void mix(std::span<std::int16_t> samples, Unready unready = Unready::Wait);
    /// Passes over all frames before this one, at no cost, and lets go of the clips that have ended.
    void skipTo(std::int64_t frame);
    /// Goes on from this frame, also an earlier one: what was mixed after it is mixed again.
    void seek(std::int64_t frame);
    /// The number of frames mixed or passed over.
    std::int64_t position() const;

private:
    struct Voice {
        VoiceId id = 0;
        Playback playback;
        /// The playback's position is that at `start`.
        std::int64_t start = 0;
        std::optional<std::int64_t> stop;

        double step() const;
        double positionAt(std::int64_t frame) const;
        float gainAt(std::int64_t frame) const;
        bool isOverAt(std::int64_t frame) const;
    };

    void add(const Voice& voice, Unready unready);
    void limitInto(std::span<std::int16_t> samples);
    void moveTo(std::int64_t frame);
    void letGoOfEnded(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    /// Of voices that have ended, until a thread other than the sound device's lets go of them.
    std::vector<ClipRef> ended_;
    VoiceId lastId_ = 0;
    std::int64_t position_ = 0;
    Resampler resampler_;
    std::vector<StereoFrame> sum_;
    std::vector<StereoFrame> voiceFrames_;
    /// The limiter's memory of the latest peak.
    float envelope_ = 0;
};

}  // namespace vrillo
