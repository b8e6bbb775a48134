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
    /// The store's last save comes first: nothing after it waits on the system.
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    /// While the window is minimised it only waits a moment for events.
    void frame() override;
    void lookForSound() override;

private:
    void handle(const SDL_Event& event);
    void setMinimised(bool minimised);
    /// What looking for a sound device gave.
    void followSound(const std::optional<std::string>& problem);
    /// Once, when the sound is missing, and once when it is back, in the player's language.
    void tellOfSound();
    void draw();

    AudioDevice audio_;
    bool minimised_ = false;
    bool soundLost_ = false;
    bool hadSound_ = false;
    bool toldSoundLost_ = false;
    /// Ends what this host has subscribed to before its members go.
    Tracked life_;
};

}  // namespace vrillo
