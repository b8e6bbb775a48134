#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>

namespace vrillo {

class Mixer;

/// Ties game time to an audio device. The device takes its frames in bursts and by its own crystal; this clock follows
/// their count smoothly and stays a little ahead of it, so that whatever a frame plays can still be placed exactly.
/// Wall times are seconds on any steady clock. Without a device, or when it stalls, the wall clock stands in; when the
/// device comes back, it is brought to where the game stands, so that game time never leaps.
class AudioClock {
public:
    explicit AudioClock(Mixer& mixer) : mixer_(mixer) {}

    /// The device's callback: fills its buffer with interleaved stereo.
    void pull(std::span<std::int16_t> samples, double wallTime);

    /// The length to give to the engine's next step.
    double nextFrame(double wallTime);
    /// After a pause of both game and device, before the next frame: the pause costs no game time.
    void resume(double wallTime);

    /// The output latency with a device that pulls `bufferFrames` at a time and takes `deviceSeconds` more to sound
    /// the first of them.
    static float outputLatency(int bufferFrames, float deviceSeconds);

private:
    struct Pull {
        double mixedSeconds;
        double wallTime;
    };

    /// Where game time should stand; nothing when the device is not running.
    std::optional<double> target(double wallTime) const;

    /// The length of a frame that brings game time towards `due`.
    double follow(double due, double elapsed, double wallTime);
    /// Moves the device's place in the mixer by about this many seconds, and returns by how many.
    double shiftDevice(double seconds);

    Mixer& mixer_;
    mutable std::mutex mutex_;
    std::optional<Pull> lastPull_;
    std::optional<double> lastWallTime_;
    double gameTime_ = 0;
    /// Seconds of the device to a second of the wall clock.
    double rate_ = 1;
    bool catchingUp_ = false;
    /// The device has not been followed since it was last away.
    bool joining_ = true;
    double joinedAt_ = 0;
};

}  // namespace vrillo
