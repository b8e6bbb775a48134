#pragma once

/// How many seconds the music starts ahead of the ball: half a jump, and the time that sound takes to be heard.
namespace vrillo::MusicLatency {

inline constexpr const char* PREFS_KEY = "music_latency";
inline constexpr float MIN = 0.1F;
inline constexpr float MAX = 0.5F;

/// The player's setting, or else what suits the audio output.
float current();

}  // namespace vrillo::MusicLatency
