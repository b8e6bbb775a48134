/*
 * Counts plays, stores completion and rank in Prefs, and decides how the next play of a song is
 * paid for. The keys contain the season's id, so each season starts from nothing. After a run,
 * recordRun merges the result into the loaded season, sends it to the backend and updates the
 * local leaderboard and cache.
 */
#include <algorithm>
#include <array>
#include <functional>

#include <fmt/format.h>

#include "core/settings/remote_config.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "online/challenge/challenge_helper.h"
#include "online/client/parse_client.h"

namespace vrillo::ChallengeHelper {
namespace {

/// Each diamond replay costs this much more than the one before.
constexpr int REPLAY_PRICE_STEP = 5;
/// The season's code once its first, second or third song has been finished.
constexpr std::array COMPLETION_CODES{1, 12, 123};
// Sent in place of a code when the run does not raise the season's completion.
constexpr int COMPLETION_UNCHANGED = -1;

// Season 7 and song "abc" give "challenge_play_count7abc". A change of format would lose the
// stored counts.
std::string playCountKey(std::int64_t challengeId, std::string_view songId) {
    return fmt::format("challenge_play_count{}{}", challengeId, songId);
}

std::string completionKey(std::int64_t challengeId, std::string_view songId) {
    return fmt::format("challenge_completion_{}{}", challengeId, songId);
}

std::string rankKey(std::int64_t challengeId) {
    return fmt::format("challenge_rank_{}", challengeId);
}

/// Negative while free plays are left.
int replaysTaken(std::int64_t challengeId, std::string_view songId) {
    // With 3 free plays, one play gives -2 and the third gives 0, from where on replays must be
    // paid for.
    return Prefs::getInt(playCountKey(challengeId, songId)) -
           RemoteConfig::getInstance().getConfigNumberFreePlayChallengeSong();
}

void storeInt(const std::string& key, int value) {
    Prefs::setInt(key, value);
    Prefs::save();
}

}  // namespace

void increasePlayCount(std::int64_t challengeId, std::string_view songId) {
    const std::string key = playCountKey(challengeId, songId);
    storeInt(key, Prefs::getInt(key) + 1);
}

bool canPlayNow(std::int64_t challengeId, std::string_view songId) {
    return replaysTaken(challengeId, songId) < 0;
}

bool canReplayByAds(std::int64_t challengeId, std::string_view songId) {
    const int replays = replaysTaken(challengeId, songId);
    // Adverts take the even replays 0, 2, 4 and diamonds the odd ones. The lower bound is needed
    // because -2 % 2 is also 0.
    return replays >= 0 && replays % 2 == 0;
}

// Free plays and the first replay cost nothing. A configured price of 0 or more replaces the
// rising one.
int getDiamondPriceToPlay(std::int64_t challengeId, std::string_view songId) {
    const int replays = replaysTaken(challengeId, songId);
    if (replays <= 0) return 0;
    const int fixedPrice = RemoteConfig::getInstance().getConfigChallengeReplayPrice();
    // Only odd counts reach the diamond button: 1 gives 5 * 2 / 2 = 5, 3 gives 10 and 5 gives 15.
    // The product is taken before the division.
    return fixedPrice >= 0 ? fixedPrice : REPLAY_PRICE_STEP * (replays + 1) / 2;
}

void saveSongCompletion(std::int64_t challengeId, std::string_view songId, int completePercent) {
    // The stored percent only rises: after 60, a run of 45 changes nothing.
    if (completePercent > getSongCompletion(challengeId, songId))
        storeInt(completionKey(challengeId, songId), completePercent);
}

int getSongCompletion(std::int64_t challengeId, std::string_view songId) {
    return Prefs::getInt(completionKey(challengeId, songId));
}

int getCurrentRank(std::int64_t challengeId) {
    return Prefs::getInt(rankKey(challengeId));
}

void setCurrentRank(int myRank, std::int64_t challengeId) {
    storeInt(rankKey(challengeId), myRank);
}

// Does nothing without a loaded season or for a song that is not in it. Score and completion are
// judged apart, so either can improve alone.
void recordRun(std::string_view songId, int score, bool isCompletionPointCollected) {
    if (!challengeData()) return;
    Parse::ChallengeData& season = *challengeData();
    if (!season.myRecord) season.myRecord.emplace();
    const int song = season.songNumber(songId);
    if (song == 0) return;

    // A reference into myRecord, so raising it below also changes the record that is sent.
    int& best = season.myRecord->score(song);
    const bool isNewRecord = score > best;
    const int code = COMPLETION_CODES.at(song - 1);
    // The codes grow with progress, so a plain comparison works: finishing song 2 raises 1 to 12,
    // while finishing song 1 again at 12 leaves it unchanged.
    const int completion = isCompletionPointCollected && season.completion < code ? code : COMPLETION_UNCHANGED;
    logInfo("goback to challenge scene: isNewRecord = {}, completionPoint = {}", isNewRecord, completion);
    if (!isNewRecord && completion == COMPLETION_UNCHANGED) return;

    // The run may be here for its completion alone: a score of 300 must not replace a best of 500.
    best = std::max(best, score);
    if (completion != COMPLETION_UNCHANGED) season.completion = completion;
    const bool hasRanking = season.records && !season.records->empty();
    // Chosen before resyncMyRecordToLeaderboard runs, since that adds the player and the list is
    // then no longer empty.
    const auto send = hasRanking ? ParseClient::updateChallengeRecord : ParseClient::updateChallengeRecord_v2;
    send(season.challengeId, *season.myRecord, completion);
    // Both branches store the season. The first does it inside the resync, which is needed only
    // when the total has changed.
    if (isNewRecord) {
        resyncMyRecordToLeaderboard(season);
    } else {
        cacheChallengeData(season);
    }
}

// Adds the player if the list lacks them, copies the scores over and sorts by total, highest
// first. The season is changed in place and then cached.
void resyncMyRecordToLeaderboard(Parse::ChallengeData& season) {
    Parse::ChallengeRecordList& records = season.records ? *season.records : season.records.emplace();
    auto mine = std::ranges::find_if(records, [](const auto& record) { return record.user.isMainUser(); });
    if (mine == records.end()) {
        mine = records.emplace(records.end());
        mine->user = Parse::ParseUser::fromMainUser();
    }
    const Parse::MyRecord scores = season.myRecord.value_or(Parse::MyRecord{});
    mine->score1 = scores.score1;
    mine->score2 = scores.score2;
    mine->score3 = scores.score3;
    mine->totalScores = scores.total();
    // Stable, so equal totals keep their order: a player just added with 700 lands behind the
    // others with 700. After the sort `mine` may point at someone else's record.
    std::ranges::stable_sort(records, std::greater{}, &Parse::ChallengeRecord::totalScores);
    cacheChallengeData(season);
}

}  // namespace vrillo::ChallengeHelper
