#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/rewards/challenge_reward.h"
#include "music/catalogue/cloud_song.h"
#include "online/client/records.h"

namespace vrillo::Parse {

/// The player's best score on each song of a season.
struct MyRecord {
    int score1 = 0;
    int score2 = 0;
    int score3 = 0;

    /// `songNumber` is 1, 2 or 3.
    int& score(int songNumber);
    int total() const;
};

/// One line of a season's leaderboard.
struct ChallengeRecord {
    ParseUser user;
    std::string challengeId;
    int score1 = 0;
    int score2 = 0;
    int score3 = 0;
    int totalScores = 0;
};

using ChallengeRecordList = std::vector<ChallengeRecord>;

/// A season.
struct ChallengeData {
    Song song1;
    Song song2;
    Song song3;
    /// 0 means that there is no season.
    std::int64_t challengeId = 0;
    std::int64_t oldChallengeId = 0;
    /// Milliseconds.
    std::int64_t remainingTime = 0;
    /// The best tier first.
    std::vector<ChallengeReward> rewards;
    /// The best total first.
    std::optional<ChallengeRecordList> records;
    /// None until the player has played in this season.
    std::optional<MyRecord> myRecord;
    /// The live season, not a finished one.
    bool isCurrent = false;
    std::string endTimeString;
    /// In the reply to a claim: the reward had been claimed before.
    bool isClaimedOldRecord = false;
    /// The season's number, as shown.
    int index = 0;
    /// The songs that the player has finished: 0, 1, 12 or 123.
    int completion = 0;
    /// The client's mark: it has ended.
    bool isFinal = false;
    /// The client's mark: its reward was claimed.
    bool isClaimed = false;

    /// 1, 2 or 3; 0 for a song that is not of this season.
    int songNumber(std::string_view songId) const;
};

struct ChallengeRemainingTime {
    static constexpr std::int64_t NO_SEASON = -1;

    /// Milliseconds, or `NO_SEASON`.
    std::int64_t remainingTime = 0;
    std::int64_t challengeId = 0;
    std::int64_t oldChallengeId = 0;
};

struct UpdateChallengeRecordResponse {
    ChallengeRecord myRecord;
    ChallengeRecordList records;
};

}  // namespace vrillo::Parse
