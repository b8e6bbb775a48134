/*
 * Holds the season on screen in memory and two seasons in Prefs, the current one and the old one,
 * each with its data and id. Two stamps tell how long ago the season and its leaderboard were
 * stored. syncChallengeCaches compares the stored ids with the backend's to move a finished season
 * to the old place or drop outdated data.
 */
#include <chrono>
#include <utility>

#include "core/util/stored_values.h"
#include "engine/base/state.h"
#include "engine/storage/prefs.h"
#include "online/challenge/challenge_helper.h"
#include "online/client/record_json.h"

namespace vrillo::ChallengeHelper {
namespace {

using Parse::ChallengeData;

constexpr const char* KEY_CURRENT_DATA = "current_challenge_data";
constexpr const char* KEY_CURRENT_ID = "current_challenge_id";
constexpr const char* KEY_OLD_DATA = "old_challenge_data";
constexpr const char* KEY_OLD_ID = "old_challenge_id";
constexpr const char* KEY_DATA_STAMP = "challenge_cache_updated_at";
constexpr const char* KEY_RECORDS_STAMP = "challenge_record_cache_updated_at";
constexpr std::chrono::minutes CACHE_VALIDITY{120};

// Gives the optional a type of its own, as state<>() is asked for by type.
struct ShownSeason {
    std::optional<ChallengeData> data;
};

// A missing stamp counts as stale, and so does an age of exactly 120 minutes.
bool isFresh(const char* stampKey) {
    const auto age = StoredValues::ageOf(stampKey);
    return age && *age < CACHE_VALIDITY;
}

// Both stamps go with the data, so neither validity check can pass for an emptied cache. The
// current id stays, and syncChallengeCaches relies on it.
void dropLiveSeason() {
    for (const char* key : {KEY_CURRENT_DATA, KEY_DATA_STAMP, KEY_RECORDS_STAMP}) Prefs::remove(key);
}

}  // namespace

std::optional<ChallengeData>& challengeData() {
    return state<ShownSeason>().data;
}

std::string serializeChallengeData(const ChallengeData& season) {
    return Parse::writeResult(season);
}

void cacheChallengeData(const std::string& reply) {
    Prefs::setString(KEY_CURRENT_DATA, reply);
    StoredValues::stamp(KEY_DATA_STAMP);
    Prefs::save();
}

// Sets no stamp, unlike the overload for a backend reply: storing a local change such as a new
// score must not make old backend data look fresh.
void cacheChallengeData(const ChallengeData& season) {
    Prefs::setString(KEY_CURRENT_DATA, serializeChallengeData(season));
    Prefs::save();
}

std::optional<ChallengeData> getCachedChallengeData() {
    return Parse::readResult<ChallengeData>(Prefs::getString(KEY_CURRENT_DATA));
}

bool isChallengeCacheValid() {
    return isFresh(KEY_DATA_STAMP);
}

void clearCurrentChallengeDataCache() {
    Prefs::remove(KEY_CURRENT_ID);
    dropLiveSeason();
}

void cacheChallengeRecords(Parse::ChallengeRecordList records) {
    std::optional<ChallengeData> cached;
    // Prefers the season on screen, so the new records show there too. `cached` is declared
    // outside the expression because the reference may bind to it.
    std::optional<ChallengeData>& season = challengeData() ? challengeData() : (cached = getCachedChallengeData());
    if (!season) return;
    season->records = std::move(records);
    // A finished season must not take the live one's place.
    if (season->isFinal) return cacheOldChallengeData(*season);
    // Stamped first, so that the save inside cacheChallengeData covers it.
    StoredValues::stamp(KEY_RECORDS_STAMP);
    cacheChallengeData(*season);
}

bool isChallengeRecordCacheValid() {
    return isFresh(KEY_RECORDS_STAMP);
}

void cacheOldChallengeData(const ChallengeData& season) {
    Prefs::setString(KEY_OLD_DATA, serializeChallengeData(season));
    StoredValues::setLong(KEY_OLD_ID, season.challengeId);
    Prefs::save();
}

std::optional<ChallengeData> getCachedOldChallengeData() {
    return Parse::readResult<ChallengeData>(Prefs::getString(KEY_OLD_DATA));
}

// With no stored old season, a default one is stored as final, and it stays unclaimed even if
// isClaimed is true.
void setOldChallengeDataToFinal(bool isClaimed) {
    const auto cached = getCachedOldChallengeData();
    ChallengeData season = cached.value_or(ChallengeData{});
    season.isClaimed = cached && isClaimed;
    season.isFinal = true;
    cacheOldChallengeData(season);
}

void syncChallengeCaches(std::int64_t cloudChallengeId, std::int64_t cloudOldChallengeId) {
    const std::int64_t clientId = getClientChallengeId();
    const std::int64_t clientOldId = getClientOldChallengeId();
    // The season known here as current has become the backend's old one. With stored ids 7 and 6
    // and a reply of 8 and 7, the data of 7 moves to the old place and the ids become 8 and 7.
    if (clientId != 0 && cloudOldChallengeId == clientId) {
        // Between two seasons every reply comes this way, and only the first has a season to move.
        const bool alreadyMoved = clientOldId == clientId && !Prefs::has(KEY_CURRENT_DATA);
        // A reply of 0 and 7 leaves 7 as both stored ids, so the next such reply matches again. By
        // then the current data is gone, and copying it would wipe the old season.
        if (!alreadyMoved) Prefs::setString(KEY_OLD_DATA, Prefs::getString(KEY_CURRENT_DATA));
        // The backend names a different old season, so neither stored season can be relied on.
        // Stored ids 7 and 6 against a reply of 9 and 8 end up here.
        dropLiveSeason();
    } else if (clientOldId != 0 && cloudOldChallengeId != clientOldId) {
        Prefs::remove(KEY_OLD_DATA);
        dropLiveSeason();
    }
    // An id of 0 means there is none, and the stored one is kept.
    if (cloudChallengeId != 0) StoredValues::setLong(KEY_CURRENT_ID, cloudChallengeId);
    if (cloudOldChallengeId != 0) StoredValues::setLong(KEY_OLD_ID, cloudOldChallengeId);
    Prefs::save();
}

std::int64_t getClientChallengeId() {
    return StoredValues::getLong(KEY_CURRENT_ID);
}

std::int64_t getClientOldChallengeId() {
    return StoredValues::getLong(KEY_OLD_ID);
}

}  // namespace vrillo::ChallengeHelper
