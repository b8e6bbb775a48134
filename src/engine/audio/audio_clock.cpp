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
/// For this long after a device comes back, a gap is closed by moving the device and not the game: a device that was
/// stopped may first be behind, and then take in a burst what it missed.
constexpr double SETTLING = 1;
/// The longest frame while no device keeps the time.
constexpr double MAX_UNTIMED_FRAME = 0.1;
/// Even a frame that waits for the device has a length, so that nothing divides by zero.
constexpr double MIN_FRAME = 0.0001;

}  // namespace

void AudioClock::pull(std::span<std::int16_t> samples, double wallTime) {
    // Under the lock, so that the device is not moved in the middle.
    const std::lock_guard lock(mutex_);
    mixer_.mix(samples, Unready::Silence);
    lastPull_ = Pull{static_cast<double>(mixer_.position()) / Mixer::SAMPLE_RATE, wallTime};
}

std::optional<double> AudioClock::target(double wallTime) const {
    const std::lock_guard lock(mutex_);
    if (!lastPull_ || wallTime - lastPull_->wallTime > STALL) return std::nullopt;
    return lastPull_->mixedSeconds + (wallTime - lastPull_->wallTime) + LEAD;
}

double AudioClock::shiftDevice(double seconds) {
    const std::lock_guard lock(mutex_);
    const double before = lastPull_->mixedSeconds;
    const std::int64_t frame = std::max<std::int64_t>(0, Mixer::frameAt(before + seconds));
    mixer_.seek(frame);
    lastPull_->mixedSeconds = static_cast<double>(frame) / Mixer::SAMPLE_RATE;
    return lastPull_->mixedSeconds - before;
}

double AudioClock::follow(double due, double elapsed, double wallTime) {
    const double steady = elapsed * rate_;
    const double error = due - (gameTime_ + steady);
    const bool joining = std::exchange(joining_, false);
    if (joining) joinedAt_ = wallTime;
    if (joining || (wallTime - joinedAt_ < SETTLING && std::abs(error) > GAP)) {
        catchingUp_ = false;
        // The game takes what the device cannot be moved back, which happens only at the very start.
        return steady + error + shiftDevice(-error);
    }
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
    if (!due) joining_ = true;
    const double length =
        std::max(MIN_FRAME, due ? follow(*due, elapsed, wallTime) : std::min(elapsed, MAX_UNTIMED_FRAME));
    gameTime_ += length;
    return length;
}

void AudioClock::resume(double wallTime) {
    lastWallTime_ = wallTime;
    const std::lock_guard lock(mutex_);
    lastPull_.reset();
}

float AudioClock::outputLatency(int bufferFrames, float deviceSeconds) {
    return static_cast<float>(LEAD) + static_cast<float>(bufferFrames) / Mixer::SAMPLE_RATE + deviceSeconds;
}

}  // namespace vrillo
