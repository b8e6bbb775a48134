/*
 * Keeps running totals and the list of played songs in the preference store, and reports the
 * totals to analytics as they change. A counter's add reads the stored value and hands the sum to
 * set, which stores, saves, mirrors the user property and, for whole numbers, sends the
 * attribution events. The song list is held in shared state and written back when a new song joins
 * it.
 */
#include "economy/analytics/user_properties.h"

#include <algorithm>
#include <concepts>
#include <limits>

#include <fmt/format.h>

#include "core/app/game_system.h"
#include "core/util/json_record.h"
#include "economy/analytics/ostrel_analytics.h"
#include "engine/base/state.h"
#include "engine/base/time.h"
#include "engine/storage/prefs.h"

namespace vrillo {

VRILLO_JSON_RECORD(ListPlayedSongs, songIds);

namespace {

constexpr const char* PLAYED_SONGS_KEY = "playedSongs";
constexpr int MILESTONE_STEP = 5;
constexpr double QUIET_SECONDS = 1;

struct PlayedSongs {
    // The stored text is parsed when this state is created; if that yields no record, the list
    // starts empty.
    ListPlayedSongs list =
        JsonRecord::read<ListPlayedSongs>(Prefs::getString(PLAYED_SONGS_KEY)).value_or(ListPlayedSongs());
};

// Counters without an attribution name send nothing. At 5, "video_ad" sends "video_ad_5" and then
// "video_ad", while "interstitial_ad", with milestoneFirst off, sends the plain name first.
void attribute(const Attribution& attribution, int value) {
    if (attribution.name.empty()) return;
    if (!attribution.milestoneFirst) OstrelAnalytics::logAppFlyerEvent(attribution.name);
    OstrelAnalytics::logAppFlyerEvent(attribution.milestone(value));
    if (attribution.milestoneFirst) OstrelAnalytics::logAppFlyerEvent(attribution.name);
}

}  // namespace

std::string Attribution::milestone(int value) const {
    if (value >= cap) return fmt::format("{}_N", name);
    // With a cap of 16, the values 3 and 12 give "_1", 5 gives "_5", 15 gives "_15" and 16 gives
    // "_N". The lower bound keeps 0, which also divides by five, at "_1".
    return fmt::format("{}_{}", name, value >= MILESTONE_STEP && value % MILESTONE_STEP == 0 ? value : 1);
}

template <class Number>
Number UsageCounter<Number>::get() const {
    if constexpr (std::integral<Number>) {
        return Prefs::getInt(key);
    } else {
        return Prefs::getFloat(key);
    }
}

template <class Number>
void UsageCounter<Number>::set(Number value) const {
    if constexpr (std::integral<Number>) {
        Prefs::setInt(key, value);
    } else {
        Prefs::setFloat(key, value);
    }
    Prefs::save();

    // Quiet holds back only the user property; the total has already been stored and saved by now.
    const bool quiet = quietAfterResume && Time::unscaledNow() - GameSystem::resumeTime() <= QUIET_SECONDS;
    if (!userProperty.empty() && !quiet) OstrelAnalytics::setUserProperty(userProperty, fmt::to_string(get()));
    if constexpr (std::integral<Number>) attribute(attribution, value);
}

// The sum is formed in double, which holds any int sum exactly, and is clamped before the cast
// back: INT_MAX plus 1 stays INT_MAX where int arithmetic would overflow.
template <class Number>
void UsageCounter<Number>::add(Number amount) const {
    using Limits = std::numeric_limits<Number>;
    set(static_cast<Number>(std::clamp<double>(static_cast<double>(get()) + amount, Limits::lowest(), Limits::max())));
}

// The member bodies live in this source file, so a counter of another number type needs its own
// line here to link.
template struct UsageCounter<int>;
template struct UsageCounter<float>;

const ListPlayedSongs& UserProperties::listPlayedSongs() {
    return state<PlayedSongs>().list;
}

int UserProperties::checkTotalSongPlayed(const std::string& songId) {
    std::vector<std::string>& songIds = state<PlayedSongs>().list.songIds;
    // A repeated song changes neither the list nor the store: with "a" and "b" noted, "a" again
    // gives 2 and "c" gives 3.
    if (std::ranges::find(songIds, songId) == songIds.end()) {
        songIds.push_back(songId);
        Prefs::setString(PLAYED_SONGS_KEY, JsonRecord::write(listPlayedSongs()));
    }
    return static_cast<int>(songIds.size());
}

}  // namespace vrillo
