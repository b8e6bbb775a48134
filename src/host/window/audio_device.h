#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>

#include "engine/audio/audio_clock.h"
#include "host/window/subsystem.h"

struct SDL_AudioDeviceEvent;

namespace vrillo {

/// Plays the running game's mixer and keeps its time. Without a device the game is silent and keeps the wall's time;
/// SDL's dummy driver counts as none, since it takes its sound at a pace of its own.
class AudioDevice {
public:
    /// What a device that was opened afresh gave: nothing, or what went wrong.
    struct Reopened {
        std::optional<std::string> problem;
    };

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// In seconds.
    double nextFrameLength();
    void setPaused(bool paused);

    /// Whether SDL says that the device in use has gone away.
    bool lostBy(const SDL_AudioDeviceEvent& event) const;
    /// Lets go of the device in use and opens the default one afresh, as at the start. That can take a while, so it
    /// happens in the background, and the game is silent meanwhile.
    void reopen();
    /// Once, when the device has been opened afresh.
    std::optional<Reopened> reopened();

private:
    /// What went wrong, if it did.
    std::optional<std::string> open();
    /// Throws `std::runtime_error` when there is no device to be had.
    void start();
    void close();
    /// Tells the game and SDL what the main thread has to: the latency and whether to play.
    void apply() const;

    AudioClock clock_;
    std::optional<Subsystem> audio_;
    std::uint32_t device_ = 0;
    /// Seconds, as the game is told.
    float latency_ = 0;
    bool paused_ = true;
    std::future<std::optional<std::string>> reopening_;
};

}  // namespace vrillo
