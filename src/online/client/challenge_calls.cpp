/*
 * Fetches challenge seasons, their leaderboards and the time left, and sends the player's scores.
 * Replies pass through a reader that rejects a missing season, then into the ChallengeHelper
 * caches, and last to the caller's callback, so the caches are already current when the callback
 * runs. The remaining time and the claim are requested directly; the other calls go through the
 * sending queue. Live seasons get a grace period on their remaining time before it is cached or
 * handed on.
 */
#include <algorithm>
#include <limits>
#include <utility>

#include "core/events/event_manager.h"
#include "core/profile/user.h"
#include "engine/base/log.h"
#include "online/challenge/challenge_helper.h"
#include "online/client/parse_client.h"
#include "online/client/record_json.h"
#include "online/client/sending_queue.h"

namespace vrillo::ParseClient {
namespace {

using Parse::ChallengeData;
using ParseConnection::sendRequest;

/// The client's countdown ends this much after the backend's, so that the next season is there when it asks.
constexpr std::int64_t GRACE_MS = 30'000;
constexpr std::int64_t MS_PER_SECOND = 1000;

// The limit is applied before the addition, so that a huge time cannot overflow: 60'000 becomes
// 90'000, and the largest value stays as it is.
std::int64_t withGrace(std::int64_t remainingMs) {
    return std::min(remainingMs, std::numeric_limits<std::int64_t>::max() - GRACE_MS) + GRACE_MS;
}

/// The failure line tells a reply without a season.
std::optional<ChallengeData> readSeason(const char* failureLine, const std::string& reply) {
    auto season = Parse::readResult<ChallengeData>(reply);
    if (season && season->challengeId != 0) return season;
    logInfo("{}", failureLine);
    return std::nullopt;
}

// The season is changed in place, so the caller's callback sees the extended time too. A remainder
// of 60'000 ms is cached as 90 seconds, whereas the reply is handed to the cache as it came,
// without the grace.
void cacheLiveSeason(ChallengeData& season, const std::string& reply) {
    season.remainingTime = withGrace(season.remainingTime);
    ChallengeHelper::syncChallengeCaches(season.challengeId, season.oldChallengeId);
    ChallengeHelper::cacheRemainingTimeSeconds(season.remainingTime / MS_PER_SECOND);
    ChallengeHelper::cacheChallengeData(reply);
}

// Builds a reply handler that calls back in either case, with nothing if the reply holds no
// season. The two log lines are kept as bare pointers, so they must be string literals or live as
// long as the handler.
OnSuccess onLiveSeason(const char* failureLine, const char* successLine, const SeasonCallback& callback) {
    return [failureLine, successLine, callback](const std::string& reply) {
        auto season = readSeason(failureLine, reply);
        if (season) {
            logInfo("{}", successLine);
            cacheLiveSeason(*season, reply);
        }
        callback(std::move(season));
    };
}

// The reply may hold the live season or a finished one, and isCurrent tells which. A live one goes
// through the usual caching; a finished one clears the live cache and is stored as the old season.
std::optional<ChallengeData> cacheEitherSeason(const std::string& reply) {
    auto season = readSeason("Server error: getChallengeDataOldBeforeNew: challengeId = 0", reply);
    if (!season) return season;
    logInfo("getChallengeDataOldBeforeNew success: ");
    if (season->isCurrent) {
        cacheLiveSeason(*season, reply);
        ChallengeHelper::setOldChallengeDataToFinal(true);
    } else {
        // Marked before it is cached, so that the stored copy carries the mark as well.
        season->isFinal = true;
        ChallengeHelper::clearCurrentChallengeDataCache();
        ChallengeHelper::cacheOldChallengeData(*season);
    }
    return season;
}

// Gives 0 for an unreadable reply, NO_SEASON unchanged, and otherwise the time with the grace
// added.
std::int64_t readRemainingTime(const std::string& reply) {
    const auto time = Parse::readResult<Parse::ChallengeRemainingTime>(reply);
    if (!time) return 0;
    const bool noSeason = time->remainingTime == Parse::ChallengeRemainingTime::NO_SEASON;
    // A reply that names no season at all would otherwise read as a skipped one, and empty the caches.
    if (noSeason || time->challengeId != 0 || time->oldChallengeId != 0) {
        ChallengeHelper::syncChallengeCaches(time->challengeId, time->oldChallengeId);
    }
    // Returned before the grace is added: -1 would turn into 29'999 and look like a season about
    // to end.
    if (noSeason) return time->remainingTime;
    logInfo("getChallengeRemainingTime: {} - {}", reply, withGrace(time->remainingTime));
    return withGrace(time->remainingTime);
}

RequestBody sendScores(const char* cloudFunction, std::int64_t challengeId, Parse::MyRecord record, int completion) {
    // Captures by value, so the queued request sends the scores as they were at the time of the
    // call.
    return [=] {
        return sendRequest(cloudFunction, {uidField(),
                                           {"challengeId", std::to_string(challengeId)},
                                           {"score1", std::to_string(record.score1)},
                                           {"score2", std::to_string(record.score2)},
                                           {"score3", std::to_string(record.score3)},
                                           {"completion", std::to_string(completion)}});
    };
}

}  // namespace

// Failure is reported as 0, the same value that an unreadable reply gives.
void getChallengeRemainingTime(const std::function<void(std::int64_t)>& callback) {
    sendRequest("getChallengeRemainingTime")
        .OnSuccess([callback](const std::string& reply) { callback(readRemainingTime(reply)); })
        .OnError([callback] { callback(0); });
}

void getChallengeData(const SeasonCallback& callback) {
    // The sign-in is checked when the request is built, so a player who signs in while it waits in
    // the queue is included.
    const auto send = [] {
        std::vector<CloudField> fields;
        if (User::isSignedIn()) fields.push_back(uidField());
        return sendRequest("getCurrentChallengeDataWithRecord", std::move(fields));
    };
    enqueue(send,
            onLiveSeason("Server error: getChallengeData: challengeId = 0", "get challenge data success: ", callback),
            answerNothing(callback));
}

void getChallengeDataOldBeforeNew(const SeasonCallback& callback) {
    // Without an account there is no user id to send, so the plain season request takes over.
    if (!User::isSignedIn()) return getChallengeData(callback);
    enqueue([] { return sendRequest("getChallengeDataOldBeforeNew", {uidField()}); },
            [callback](const std::string& reply) { callback(cacheEitherSeason(reply)); }, answerNothing(callback));
}

void getChallengeRecords(std::int64_t challengeId, const SeasonRecordsCallback& callback) {
    const auto onReply = [callback](const std::string& reply) {
        auto records = Parse::readResult<Parse::ChallengeRecordList>(reply);
        if (records) logInfo("getChallengeRecords: record count = {}", records->size());
        // An empty list does not overwrite the cached leaderboard, though the callback still
        // receives it. Caching has to come before the move below, which empties the local copy.
        if (records && !records->empty()) ChallengeHelper::cacheChallengeRecords(*records);
        callback(std::move(records));
    };
    enqueue(
        [challengeId] {
            return sendRequest("getChallengeRecords", {{"challengeId", challengeId}});
        },
        onReply, answerNothing(callback));
}

void updateChallengeRecord(std::int64_t challengeId, Parse::MyRecord newRecord, int completion) {
    enqueue(sendScores("updateChallengeRecord", challengeId, newRecord, completion));
}

// Unlike the first form, this one uses the reply: the leaderboard in it is cached before the event
// fires, so listeners that read the cache find the new lines. An unreadable or empty reply changes
// nothing and fires nothing.
void updateChallengeRecord_v2(std::int64_t challengeId, Parse::MyRecord newRecord, int completion) {
    enqueue(sendScores("updateChallengeRecord_v2", challengeId, newRecord, completion), [](const std::string& reply) {
        auto result = Parse::readResult<Parse::UpdateChallengeRecordResponse>(reply);
        if (!result || result->records.empty()) return;
        ChallengeHelper::cacheChallengeRecords(std::move(result->records));
        EventManager::TriggerEvent(GameEvent{GameEvent::EVENT_CHALLENGE_LB_UPDATED});
    });
}

// The reply carries a season, which is cached as live just as in getChallengeData().
void setClaimedToRecord(std::int64_t challengeId, const SeasonCallback& callback) {
    sendRequest("setClaimedToRecord", {uidField(), {"challengeId", challengeId}})
        .OnSuccess(
            onLiveSeason("Server error: setClaimedToRecord: challengeId = 0", "setClaimedToRecord success: ", callback))
        .OnError(answerNothing(callback));
}

}  // namespace vrillo::ParseClient
