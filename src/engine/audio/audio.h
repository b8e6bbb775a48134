#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vrillo {

class Mixer;

namespace Audio {

/// The running game's mixer. A device that pulls from it must be closed before the game ends.
Mixer& mixer();

/// Seconds of game time from the frame that plays a sound until the sound is heard, when the host knows.
std::optional<float> outputLatency();
void setOutputLatency(std::optional<float> seconds);

/// For a game without a device, after every step: appends the output up to the game's time, as interleaved stereo.
void mixUpToNow(std::vector<std::int16_t>& samples);

/// The engine's, before each frame: lets go of output that nobody has pulled in time.
void dropUnheard();

}  // namespace Audio

}  // namespace vrillo
