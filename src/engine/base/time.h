#pragma once

#include <chrono>
#include <cstdint>

namespace vrillo {

/// The game clock, in seconds. It stands still within a frame and while the game is paused.
namespace Time {

inline constexpr float FIXED_STEP = 0.02F;

/// This frame's length, multiplied by the time scale.
float delta();
float unscaledDelta();
/// Scaled time since the start.
double now();
/// Time since the start, whatever the time scale.
double unscaledNow();
std::int64_t frame();

float scale();
void setScale(float scale);

/// The engine's: begins a frame of this length.
void advance(double seconds);

}  // namespace Time

/// The date and the time of day.
namespace Calendar {

using Moment = std::chrono::sys_time<std::chrono::milliseconds>;

Moment now();
/// `now` on the player's wall clock.
std::chrono::local_seconds localNow();
std::chrono::year_month_day today();

/// From here on the calendar runs from this moment with the game clock, and local time is UTC.
void set(Moment moment);
/// From here on the calendar runs with the game clock, in the player's time zone.
void followGameClock();

}  // namespace Calendar

}  // namespace vrillo
