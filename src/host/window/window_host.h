#pragma once

#include "host/host.h"
#include "host/window/audio_device.h"

union SDL_Event;

namespace vrillo {

/// The game as players have it: in a window, with sound, in real time.
class WindowHost : public Host {
public:
    explicit WindowHost(const HostOptions& options);

    /// While the window is minimised it only waits a moment for events.
    void frame() override;

private:
    void handle(const SDL_Event& event);
    void setMinimised(bool minimised);
    /// After the sound device has gone away: opens another, at once and then at the start of each run until one opens.
    void lookForSound();
    void draw();

    AudioDevice audio_;
    bool minimised_ = false;
    bool soundLost_ = false;
};

}  // namespace vrillo
