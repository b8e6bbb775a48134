#pragma once

#include <optional>
#include <string>

#include "engine/base/handle.h"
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
    /// Once, when the sound is lost, and once when it is back. The device is looked for again when it has gone away,
    /// and then at the start of each run until one opens.
    void tellOfSound(const std::optional<std::string>& problem);
    void draw();

    AudioDevice audio_;
    bool minimised_ = false;
    bool soundLost_ = false;
    /// Ends what this host has subscribed to before its members go.
    Tracked life_;
};

}  // namespace vrillo
