/*
 * Derives the time left in a season from the seconds last stored and the age of their stamp.
 * Nothing ticks here: each call computes the value anew, so it stays right across restarts.
 */
#include <algorithm>

#include <fmt/format.h>

#include "core/util/stored_values.h"
#include "engine/storage/prefs.h"
#include "online/challenge/challenge_helper.h"

namespace vrillo::ChallengeHelper {
namespace {

constexpr const char* KEY_REMAINING = "challenge_remaining_time_cloud";
constexpr const char* KEY_REMAINING_STAMP = "caching_time_of_challenge_remaining";

constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t DAY = 24 * HOUR;
/// Keeps the sums with an absurd stored value from overflowing.
constexpr std::int64_t LONGEST_SEASON = 1'000'000 * DAY;

}  // namespace

// With 7200 stored 500 seconds ago it gives 6700. The result never goes below 0, and a missing
// value or stamp also gives 0, which isChallengeExpired reads as over.
std::int64_t getRemainingTimeSeconds() {
    const std::int64_t stored = std::min(StoredValues::getLong(KEY_REMAINING), LONGEST_SEASON);
    const auto elapsed = StoredValues::ageOf(KEY_REMAINING_STAMP);
    return stored > 0 && elapsed ? std::max<std::int64_t>(stored - elapsed->count(), 0) : 0;
}

void cacheRemainingTimeSeconds(std::int64_t seconds) {
    StoredValues::setLong(KEY_REMAINING, seconds);
    StoredValues::stamp(KEY_REMAINING_STAMP);
    Prefs::save();
}

// Looks at the raw stored value, since the marker is lost once the time left is computed.
bool isChallengeDisabled() {
    return StoredValues::getLong(KEY_REMAINING) == Parse::ChallengeRemainingTime::NO_SEASON;
}

void forgetRemainingTime() {
    // The stamp may stay, because without a stored value the time left is 0 anyway.
    Prefs::remove(KEY_REMAINING);
}

bool isChallengeExpired() {
    return getRemainingTimeSeconds() == 0;
}

// Shows the two largest units and drops the rest: 90061 gives "1d : 1h", 3725 gives "1h : 2m", and
// a negative value gives "0m : 0s".
std::string exchangeRemainingTime(std::int64_t seconds) {
    const std::int64_t left = std::max<std::int64_t>(seconds, 0);
    if (left >= DAY) return fmt::format("{}d : {}h", left / DAY, left % DAY / HOUR);
    if (left >= HOUR) return fmt::format("{}h : {}m", left / HOUR, left % HOUR / MINUTE);
    return fmt::format("{}m : {}s", left / MINUTE, left % MINUTE);
}

}  // namespace vrillo::ChallengeHelper
