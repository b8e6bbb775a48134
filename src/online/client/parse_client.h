#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/signal.h"
#include "online/client/challenge_records.h"
#include "online/client/records.h"

/// The backend client. Calls are sent one at a time in the order made, except those marked direct. A callback comes in
/// a later frame or never, so wrap it in `guarded`; a failed call and an unreadable reply both give it nothing.
namespace vrillo::ParseClient {

// The account

inline constexpr int CODE_DENIED_LOGIN = 140;
inline constexpr int CODE_PARSE_CLOUD_ERROR = 141;
inline constexpr int CODE_PARSE_CLOUD_SUCCESS = 200;
inline constexpr int CODE_PARSE_FIRST_LOGIN = 201;
/// The player is being asked whether the account may replace the local data; denied or accepted follows.
inline constexpr int CODE_USER_EXISTED = 202;
inline constexpr int CODE_ACCEPTED_LOGIN = 250;

using Callback = std::function<void(int code)>;
using UserParams = std::map<std::string, std::string>;

/// Direct. Creates the account or signs in to it. Needs "providerId", "providerUid" and "displayName"; throws
/// `std::invalid_argument` for a key that it adds itself.
void signup(UserParams userParams, Callback callback);
void updateUserInfo(UserParams userParams);
void checkToUpdateCountryCode();
void checkToUpdateFacebookId();
void updateUserFacebookId(const std::string& facebookId, const Action& callback);
bool hasLocalData();

// The player's progress. The calls for a single change do nothing while signed out.

void updateNewSongRecord(std::string songId, int score, int stars);
void updateUserRecordsFromLocalToServer();
void updateUserRecordsFromServerToLocal();
/// Direct. The local balance already holds the change.
void updateUserDiamond(int amount);
void addPurchasedBall(int ballId);
void updatePurchasedBallsFromLocalToServer();
void addUnlockedSong(std::string songId);
void updateUnlockedSongsFromLocalToServer();
void updateUserAchievement(std::string id, int progress, bool isClaimed);
void updateUserAchievements(const std::map<std::string, int>& sendingAchievements);
void updateAchievementsFromLocalToServer();

// Content

/// Direct.
void getSongListFromServer();
/// Raised when the server's list has changed the catalogue.
Signal<>& onSongListChanged();
void getIAPProducts();
/// Calls back only on success.
void getLanguageRevision(std::function<void(const Parse::LanguageResponse&)> onSuccess);

// Leaderboards. `songId` is the song's file name; a reply is cached before the callback has it.

using RecordsCallback = std::function<void(std::optional<Parse::RecordList>)>;

void getWorldLeaderboard(const std::string& songId, const RecordsCallback& callback);
void getCountryLeaderboard(const std::string& songId, const RecordsCallback& callback);
/// Direct.
void getFriendLeaderboard(const std::string& songId, std::vector<std::string> facebookIds,
                          const RecordsCallback& callback);
/// Fills the song's friend cache when it is empty.
void checkToFetchFriendLeaderboard(const std::string& songId);

// Challenge seasons. A reply is cached before the callback has it.

using SeasonCallback = std::function<void(std::optional<Parse::ChallengeData>)>;
using SeasonRecordsCallback = std::function<void(std::optional<Parse::ChallengeRecordList>)>;

/// Direct. Gives milliseconds, -1 when there is no season, or 0 on failure.
void getChallengeRemainingTime(const std::function<void(std::int64_t)>& callback);
void getChallengeData(const SeasonCallback& callback);
/// The finished season while its reward is unclaimed, else the live one.
void getChallengeDataOldBeforeNew(const SeasonCallback& callback);
void getChallengeRecords(std::int64_t challengeId, const SeasonRecordsCallback& callback);
/// `completion` is the season's new code, or -1 when it has not changed.
void updateChallengeRecord(std::int64_t challengeId, Parse::MyRecord newRecord, int completion);
/// The same, and fetches the season's leaderboard.
void updateChallengeRecord_v2(std::int64_t challengeId, Parse::MyRecord newRecord, int completion);
/// Direct. Claims a finished season's reward, and gives the live season.
void setClaimedToRecord(std::int64_t challengeId, const SeasonCallback& callback);

}  // namespace vrillo::ParseClient
