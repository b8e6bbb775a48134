#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "online/client/challenge_records.h"

/// What the client remembers of the challenge seasons, all of it in the preference store but `challengeData`.
namespace vrillo::ChallengeHelper {

/// The season on screen or being played. It outlives the challenge screen.
std::optional<Parse::ChallengeData>& challengeData();

// The live season's remaining time

/// Never below 0.
std::int64_t getRemainingTimeSeconds();
/// -1 stands for "the server has no season".
void cacheRemainingTimeSeconds(std::int64_t seconds);
/// The stored time is -1.
bool isChallengeDisabled();
/// Makes the next countdown ask the backend.
void forgetRemainingTime();
bool isChallengeExpired();
/// The countdown's label, such as "2d : 5h".
std::string exchangeRemainingTime(std::int64_t seconds);

// Plays and their prices: the free plays, then an advert and diamonds in turn

void increasePlayCount(std::int64_t challengeId, std::string_view songId);
bool canPlayNow(std::int64_t challengeId, std::string_view songId);
bool canReplayByAds(std::int64_t challengeId, std::string_view songId);
int getDiamondPriceToPlay(std::int64_t challengeId, std::string_view songId);

// The player's progress

/// Never lowers it.
void saveSongCompletion(std::int64_t challengeId, std::string_view songId, int completePercent);
int getSongCompletion(std::int64_t challengeId, std::string_view songId);
int getCurrentRank(std::int64_t challengeId);
void setCurrentRank(int myRank, std::int64_t challengeId);
/// Takes a finished run into `challengeData`: raises the song's score and the completion code, sends them and caches
/// the season. Does nothing when neither rises, so a run may be reported twice.
void recordRun(std::string_view songId, int score, bool isCompletionPointCollected);
/// Writes `myRecord` into the season's leaderboard, and caches the season.
void resyncMyRecordToLeaderboard(Parse::ChallengeData& season);

// The cached seasons

std::string serializeChallengeData(const Parse::ChallengeData& season);
/// A reply as received, which makes the cache fresh.
void cacheChallengeData(const std::string& reply);
void cacheChallengeData(const Parse::ChallengeData& season);
std::optional<Parse::ChallengeData> getCachedChallengeData();
bool isChallengeCacheValid();
void clearCurrentChallengeDataCache();

/// Puts the list into `challengeData`, or without one into the cached live season, and caches that season.
void cacheChallengeRecords(Parse::ChallengeRecordList records);
bool isChallengeRecordCacheValid();

void cacheOldChallengeData(const Parse::ChallengeData& season);
std::optional<Parse::ChallengeData> getCachedOldChallengeData();
void setOldChallengeDataToFinal(bool isClaimed);

/// Rolls the caches over when the backend's season ids have moved on.
void syncChallengeCaches(std::int64_t cloudChallengeId, std::int64_t cloudOldChallengeId);
std::int64_t getClientChallengeId();
std::int64_t getClientOldChallengeId();

}  // namespace vrillo::ChallengeHelper
