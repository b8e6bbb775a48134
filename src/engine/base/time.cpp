/*
 * Keeps the frame clock and the calendar in one Clock per game. The clock moves only in
 * Time::advance, so every reading within a frame agrees. The calendar reads the system clock until
 * set or followGameClock gives it an origin; from then on it is that origin plus the unscaled game
 * time, so the time scale does not affect it.
 */
#include "engine/base/time.h"

#include <ctime>
#include <optional>

#include "engine/base/state.h"

namespace vrillo {
namespace {

namespace chrono = std::chrono;

struct Clock {
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    /// The moment at which the game clock showed 0, once the calendar has been set.
    std::optional<Calendar::Moment> calendarOrigin;
    bool localTimeIsUtc = false;
};

chrono::milliseconds sinceStart() {
    return chrono::round<chrono::milliseconds>(chrono::duration<double>(Time::unscaledNow()));
}

chrono::seconds utcOffset(Calendar::Moment moment) {
    const std::time_t time = chrono::system_clock::to_time_t(moment);
    std::tm local{};
    // The offset is in seconds east of UTC and is looked up for this very moment, so daylight
    // saving is counted. If the conversion fails, it is 0.
    return chrono::seconds(localtime_r(&time, &local) != nullptr ? local.tm_gmtoff : 0);
}

}  // namespace

float Time::delta() {
    return state<Clock>().delta;
}

float Time::unscaledDelta() {
    return state<Clock>().unscaledDelta;
}

double Time::now() {
    return state<Clock>().now;
}

double Time::unscaledNow() {
    return state<Clock>().unscaledNow;
}

std::int64_t Time::frame() {
    return state<Clock>().frame;
}

float Time::scale() {
    return state<Clock>().scale;
}

void Time::setScale(float scale) {
    state<Clock>().scale = scale;
}

void Time::advance(double seconds) {
    Clock& clock = state<Clock>();
    clock.unscaledDelta = static_cast<float>(seconds);
    // Uses the scale as it is now: a later setScale leaves this frame's delta alone and counts
    // from the next advance.
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += seconds;
    clock.now += seconds * clock.scale;
    ++clock.frame;
}

Calendar::Moment Calendar::now() {
    const auto& origin = state<Clock>().calendarOrigin;
    return origin ? *origin + sinceStart() : chrono::floor<chrono::milliseconds>(chrono::system_clock::now());
}

chrono::local_seconds Calendar::localNow() {
    const Moment moment = now();
    const chrono::seconds offset = state<Clock>().localTimeIsUtc ? chrono::seconds(0) : utcOffset(moment);
    // The offset is added to the count of seconds itself, as local_seconds carries no time zone.
    return chrono::local_seconds(chrono::floor<chrono::seconds>(moment).time_since_epoch() + offset);
}

chrono::year_month_day Calendar::today() {
    return chrono::year_month_day(chrono::floor<chrono::days>(localNow()));
}

void Calendar::set(Moment moment) {
    // Dating the origin back makes now() return this moment at once. Set 5 seconds into the game,
    // the origin lies 5 seconds earlier, and at 7 seconds now() gives the moment plus 2 seconds.
    state<Clock>().calendarOrigin = moment - sinceStart();
    state<Clock>().localTimeIsUtc = true;
}

void Calendar::followGameClock() {
    // now() still reads the old origin or the system clock here, so the calendar goes on without a
    // jump.
    state<Clock>().calendarOrigin = now() - sinceStart();
}

}  // namespace vrillo
