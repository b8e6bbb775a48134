#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/audio_clock.h"
#include "host/window/audio_output.h"

struct SDL_AudioDeviceEvent;

namespace vrillo {

/// Plays the running game's mixer and keeps its time. Without a device the game is silent and keeps the wall's time;
/// SDL's dummy driver counts as none, since it takes its sound at a pace of its own. While there is none, one is
/// looked for again in the background every few seconds. Main thread only.
class AudioDevice {
public:
    /// What looking for a device gave: nothing, or what went wrong.
    struct Reopened {
        std::optional<std::string> problem;
    };

    /// Opens the default device, waiting half a second at most: a stuck sound server does not hold the start, and a
    /// device that opens later plays from then on. One that has not opened a few seconds in is reported missing.
    AudioDevice();
    /// Waits neither for a device that a stuck sound server holds nor for one being looked for.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// In seconds.
    double nextFrameLength();
    void setPaused(bool paused);

    /// Whether SDL says that the device in use has gone away. One that goes while another is being opened is not
    /// missed: it counts against the new one.
    bool lostBy(const SDL_AudioDeviceEvent& event);
    /// Lets go of the device in use, if any, and opens the default one afresh, as at the start. That can take a
    /// while, so it happens in the background, and the game is silent meanwhile.
    void reopen();
    /// Whether a device plays, or is about to.
    bool open() const { return output_ != nullptr; }
    /// Once for the start, and once each time that a device has been looked for since. It looks again when it is due.
    std::optional<Reopened> reopened();

private:
    struct Search;

    /// What the search gave, once it has ended within `patience`.
    std::optional<Reopened> searchResult(std::chrono::milliseconds patience);
    /// Starts playing what was found, unless SDL has said meanwhile that it went away, or says why there is nothing to
    /// play.
    Reopened take(std::unique_ptr<AudioOutput> output, std::optional<std::string> problem,
                  std::span<const std::uint32_t> removedMeanwhile);
    /// Tells the game and SDL what the main thread has to: the latency and whether to play.
    void apply() const;

    AudioClock clock_;
    std::unique_ptr<AudioOutput> output_;
    /// Shared with the thread that opens a device, which outlives this when it is stuck.
    std::shared_ptr<Search> search_;
    std::optional<Reopened> started_;
    /// On the wall clock, in seconds: when the first device, still being opened, is reported missing.
    std::optional<double> unansweredBy_;
    /// On the wall clock, in seconds.
    double nextSearch_ = 0;
    bool paused_ = true;
};

}  // namespace vrillo
