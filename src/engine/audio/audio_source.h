#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/spectrum.h"
#include "engine/scene/component.h"

namespace vrillo {

/// Plays one clip at a time. Whatever a frame does to it takes effect at exactly that frame's unscaled game time, and
/// its position follows from that clock; both are heard `Audio::outputLatency` later. It stops when it is disabled.
class AudioSource : public Component {
public:
    static constexpr float MAX_PITCH = 4;

    const ClipRef& clip() const { return clip_; }
    /// Stops what is playing.
    void setClip(ClipRef clip);

    /// From the current position, which is the start after a stop and after the clip has ended.
    void play();
    void stop();
    void pause();
    /// Only after a `pause`.
    void unPause();
    bool isPlaying() const;

    /// Seconds into the clip.
    float time() const;
    /// Frames into the clip.
    std::int64_t timeSamples() const { return static_cast<std::int64_t>(position()); }
    void seek(double seconds);

    float volume() const { return volume_; }
    /// From 0 to 1.
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    /// Changes speed and pitch together.
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);

    /// The latest samples of one channel at the clip's rate and the source's volume; silence while it is not playing.
    void outputSamples(std::span<float> samples, int channel) const;
    /// Of the latest samples. The number of bins is a power of two.
    void spectrum(std::span<float> bins, int channel, SpectrumWindow window) const;

    void onDisable() override { stop(); }

private:
    enum class Mode : std::uint8_t { Stopped, Playing, Paused };

    /// In the clip's frames, counting on past its end.
    double unboundedPosition() const;
    double position() const;
    /// Ends the current voice and notes where it stood, so that the settings can change.
    void interrupt();
    void carryOn();
    template <class T>
    void change(T& setting, T value);

    ClipRef clip_;
    Mode mode_ = Mode::Stopped;
    /// The position in the clip at the mixer's frame `anchorFrame_`.
    double anchor_ = 0;
    std::int64_t anchorFrame_ = 0;
    std::uint64_t voice_ = 0;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
};

}  // namespace vrillo
