#include "engine/audio/audio_clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/mixer.h"

namespace vrillo {
namespace {

/// Real devices are off by far less; a virtual one that sleeps between its pulls can be off by several percent.
constexpr double MAX_RATE_ERROR = 0.2;

// The rest are in seconds.

/// How far game time runs ahead of the mixer: the time that a frame has to place its sounds.
constexpr double LEAD = 0.012;
/// The time constant with which small errors are worked off.
constexpr double SMOOTHING = 0.6;
/// An error above this is no jitter but a gap, and is closed at once.
constexpr double GAP = 0.04;
/// A device that has pulled nothing for this long has stopped.
constexpr double STALL = 0.2;
/// The longest frame while no device keeps the time.
constexpr double MAX_UNTIMED_FRAME = 0.1;
/// Even a frame that waits for the device has a length, so that nothing divides by zero.
constexpr double MIN_FRAME = 0.0001;

}  // namespace

void AudioClock::pull(std::span<std::int16_t> samples, double wallTime) {
    mixer_.mix(samples);
    const double mixedSeconds = static_cast<double>(mixer_.position()) / Mixer::SAMPLE_RATE;
    const std::lock_guard lock(mutex_);
    lastPull_ = Pull{mixedSeconds, wallTime};
}

std::optional<double> AudioClock::target(double wallTime) const {
    const std::lock_guard lock(mutex_);
    if (!lastPull_ || wallTime - lastPull_->wallTime > STALL) return std::nullopt;
    return lastPull_->mixedSeconds + (wallTime - lastPull_->wallTime) + LEAD;
}

double AudioClock::follow(double due, double elapsed) {
    const double steady = elapsed * rate_;
    const double error = due - (gameTime_ + steady);
    if (catchingUp_ || std::abs(error) > GAP) {
        catchingUp_ = steady + error < MIN_FRAME;
        return steady + error;
    }
    // A critically damped loop: it learns the device's rate, so that no lasting error remains.
    const double correction = error * std::min(1.0, elapsed / SMOOTHING);
    rate_ = std::clamp(rate_ + correction / (4 * SMOOTHING), 1 - MAX_RATE_ERROR, 1 + MAX_RATE_ERROR);
    return steady + correction;
}

double AudioClock::nextFrame(double wallTime) {
    const double elapsed = wallTime - std::exchange(lastWallTime_, wallTime).value_or(wallTime);
    const auto due = target(wallTime);
    if (!due) catchingUp_ = true;
    const double length = std::max(MIN_FRAME, due ? follow(*due, elapsed) : std::min(elapsed, MAX_UNTIMED_FRAME));
    gameTime_ += length;
    return length;
}

float AudioClock::outputLatency(int bufferFrames, float deviceSeconds) {
    return static_cast<float>(LEAD) + static_cast<float>(bufferFrames) / Mixer::SAMPLE_RATE + deviceSeconds;
}

}  // namespace vrillo
