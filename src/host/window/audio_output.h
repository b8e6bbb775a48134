#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vrillo {

class AudioClock;

/// SDL's audio started afresh with the default device open on it. A sound server that went away is only found again
/// that way. Any thread may open or close one, and they take turns; none of it touches SDL's subsystems or hints,
/// which belong to the main thread.
class AudioOutput {
public:
    /// `driver` as SDL's hint names it, read on the main thread. Throws `std::runtime_error` when there is no device
    /// to be had. It is paused and plays silence until it is given a clock.
    explicit AudioOutput(const std::optional<std::string>& driver);
    /// Waits for SDL's thread of the device, which a stuck sound server holds.
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    std::uint32_t id() const { return device_; }
    /// In seconds.
    float latency() const { return latency_; }
    /// Once SDL has found that the device went away, it plays no more.
    bool gone() const;
    void setPaused(bool paused) const;
    /// What fills the device's buffers from now on; without one, silence.
    void play(AudioClock* clock);

private:
    static void fill(void* output, std::uint8_t* bytes, int count);
    void open();

    std::uint32_t device_ = 0;
    float latency_ = 0;
    /// Changed only while SDL keeps the device from filling its buffers.
    AudioClock* clock_ = nullptr;
};

/// In seconds, as an `AudioClock` is given the wall's time.
double steadyWallTime();

/// Lets go of it, and closes it on a thread of its own: the caller waits no longer than `patience` for that.
void closeAside(std::unique_ptr<AudioOutput> output, std::chrono::milliseconds patience);

}  // namespace vrillo
