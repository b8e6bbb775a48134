#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/audio_clock.h"
#include "host/window/subsystem.h"

namespace vrillo {

/// Plays the running game's mixer and keeps its time. Without a device the game is silent and keeps the wall's time.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// In seconds.
    double nextFrameLength();
    void setPaused(bool paused) const;

private:
    void open();

    AudioClock clock_;
    std::optional<Subsystem> audio_;
    std::uint32_t device_ = 0;
};

}  // namespace vrillo
