#pragma once

#include <cstdint>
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
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// In seconds.
    double nextFrameLength();
    void setPaused(bool paused);

    /// Whether SDL says that the device in use has gone away.
    bool lostBy(const SDL_AudioDeviceEvent& event) const;
    /// Lets go of the device in use and opens the default one afresh, as at the start. Says what went wrong, if it did.
    std::optional<std::string> reopen();

private:
    std::optional<std::string> open();
    /// Throws `std::runtime_error` when there is no device to be had.
    void start();
    void close();

    AudioClock clock_;
    std::optional<Subsystem> audio_;
    std::uint32_t device_ = 0;
    bool paused_ = true;
};

}  // namespace vrillo
