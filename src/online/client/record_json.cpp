/*
 * Maps the backend's records to and from JSON and defines the templates that the header only
 * declares. The macro lines name the members of each record, the templates pass the work to
 * JsonRecord, and the instantiations at the end make them available to other sources. A new record
 * therefore needs both a macro line and an instantiation for each direction in which it travels.
 */
#include "online/client/record_json.h"

#include "core/util/json_record.h"
#include "music/catalogue/cloud_song_json.h"
#include "online/client/call_records.h"
#include "online/client/challenge_records.h"
#include "online/client/records.h"
#include "online/net/region_helper.h"

namespace vrillo {

// A member takes part in the JSON only if it is named in its record's line, so a member added to a
// struct has to be added here as well.
VRILLO_JSON_RECORD(Parse::AchievementStatus, p, s);
VRILLO_JSON_RECORD(Parse::ParseUser, objectId, displayName, providerId, providerUid, email, isAdmin, purchasedBalls,
                   unlockedSongs, country, diamonds, facebookId, achievements);
VRILLO_JSON_RECORD(Parse::Record, user, songId, score, stars);
VRILLO_JSON_RECORD(Parse::LanguageResponse::LanguageFile, name, url);
// LanguageResponse has no line of its own, because the reply's "result" is read directly as a list
// of these.
VRILLO_JSON_RECORD(Parse::LanguageResponse::Language, revision, languageCode, languageName, file);

VRILLO_JSON_RECORD(Parse::ChallengeReward, diamond, giftbox, range);
VRILLO_JSON_RECORD(Parse::MyRecord, score1, score2, score3);
VRILLO_JSON_RECORD(Parse::ChallengeRecord, user, challengeId, score1, score2, score3, totalScores);
VRILLO_JSON_RECORD(Parse::ChallengeData, song1, song2, song3, challengeId, oldChallengeId, remainingTime, rewards,
                   records, myRecord, isCurrent, endTimeString, isClaimedOldRecord, index, completion, isFinal,
                   isClaimed);
VRILLO_JSON_RECORD(Parse::ChallengeRemainingTime, remainingTime, challengeId, oldChallengeId);
VRILLO_JSON_RECORD(Parse::UpdateChallengeRecordResponse, myRecord, records);

VRILLO_JSON_RECORD(ParseClient::Signup, code, user);
VRILLO_JSON_RECORD(ParseClient::Balance, diamonds);
// The nested type has its own line, ahead of the record that holds it.
VRILLO_JSON_RECORD(ParseClient::DiamondResponseError::Error, current, amount, message);
VRILLO_JSON_RECORD(ParseClient::DiamondResponseError, code, error);
VRILLO_JSON_RECORD(ParseClient::PurchasedBallRequest, ballIds, uid);
VRILLO_JSON_RECORD(ParseClient::UnlockedSongRequest, songIds, uid);
VRILLO_JSON_RECORD(ParseClient::UserInfoRequest, uid, data);
VRILLO_JSON_RECORD(ParseClient::FriendLeaderboardRequest, facebookIds, songId);
VRILLO_JSON_RECORD(ParseClient::AchievementRequest2::Achievement, id, progress);
VRILLO_JSON_RECORD(ParseClient::AchievementRequest2, uid, achievements);

VRILLO_JSON_RECORD(RegionHelper::RegionAddress, country, country_code);
VRILLO_JSON_RECORD(RegionHelper::RegionInformation, address);

namespace Parse {

// The bodies live in this source, so other sources see only the declarations. Using a template
// with a type that is not instantiated below still compiles there, but fails at link time.
template <class T>
std::optional<T> read(std::string_view text) {
    return JsonRecord::read<T>(text);
}

template <class T>
std::optional<T> readResult(std::string_view reply) {
    return JsonRecord::readResult<T>(reply);
}

template <class T>
std::string write(const T& record) {
    return JsonRecord::write(record);
}

// Wraps the record in the same "result" member that readResult looks for, so an empty list is
// written as an object whose "result" is an empty array.
template <class T>
std::string writeResult(const T& record) {
    return JsonRecord::write(JsonRecord::Result<T>{record});
}

// These two are read from the whole text, not from a "result" member.
template std::optional<ParseClient::DiamondResponseError> read(std::string_view);
template std::optional<RegionHelper::RegionInformation> read(std::string_view);

// The type argument is deduced from the return type: std::optional<ParseUser> selects T =
// ParseUser.
template std::optional<ParseUser> readResult(std::string_view);
template std::optional<Record> readResult(std::string_view);
template std::optional<RecordList> readResult(std::string_view);
// A plain vector, which the caller has to put into a LanguageResponse itself if it needs one.
template std::optional<std::vector<LanguageResponse::Language>> readResult(std::string_view);
template std::optional<ChallengeData> readResult(std::string_view);
template std::optional<ChallengeRecordList> readResult(std::string_view);
template std::optional<ChallengeRemainingTime> readResult(std::string_view);
template std::optional<UpdateChallengeRecordResponse> readResult(std::string_view);
template std::optional<ParseClient::Signup> readResult(std::string_view);
template std::optional<ParseClient::Balance> readResult(std::string_view);

// Requests are only written, so they have no reading counterpart above.
template std::string write(const ParseClient::PurchasedBallRequest&);
template std::string write(const ParseClient::UnlockedSongRequest&);
template std::string write(const ParseClient::UserInfoRequest&);
template std::string write(const ParseClient::FriendLeaderboardRequest&);
template std::string write(const ParseClient::AchievementRequest2&);

// These three can also be read with readResult, so a text written here can take the same path as a
// reply from the server.
template std::string writeResult(const RecordList&);
template std::string writeResult(const ChallengeData&);
template std::string writeResult(const ChallengeRecordList&);

}  // namespace Parse

}  // namespace vrillo
