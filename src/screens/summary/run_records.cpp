/*
 * Settles an ended run against what the player already has on record. `store` runs as soon as the
 * summary opens and can meet the same run again after a continue, so it pays and counts only what
 * `run.stored` does not hold yet and notes the rest there. `report` comes later, when no continue
 * can follow, so the run is logged at its final state.
 */
#include "screens/summary/run_records.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/profile/diamond.h"
#include "core/profile/user.h"
#include "economy/adverts/api_ads.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/analytics/user_properties.h"
#include "engine/base/log.h"
#include "music/catalogue/score.h"
#include "music/catalogue/song_data.h"
#include "music/files/song_helper.h"
#include "online/challenge/challenge_helper.h"
#include "online/client/parse_client.h"
#include "online/leaderboard/leaderboard_cache.h"
#include "screens/rate_us/rate_us_manager.h"
#include "screens/summary/summary_rules.h"

namespace vrillo {
namespace {

// An endless run leaves after its score, so the two song events are for the other modes. A fall in
// the laps is logged in addition to what follows.
void logResult(const SongData& song, const RunOutcome& run) {
    if (run.fellInLaps()) OstrelAnalytics::logEventValue("endless_mode_level", "level", run.endlessLap);
    if (run.isEndless) return OstrelAnalytics::logEventValue("endless_result", "score", run.score);
    // The level is the percentage in whole tens: 87 percent gives "8".
    OstrelAnalytics::logEvent("song_complete", "song_title", song.title, "complete_level",
                              std::to_string(run.percent / 10), "complete_percent", run.percent);
    FirebaseEventBuilder("song_result")
        .addStringValue("song_id", song.songId)
        .addStringValue("song_name", song.title)
        .addLongValue("score", run.score)
        .addLongValue("song_star", run.checkpoint)
        .addLongValue("level", song.sortIndex)
        .addStringValue("unlock", SongHelper::currentUnlockedType());
}

/// The bonus is the whole run's, as the results show it; a continue has paid a part of it before.
void payBonus(const RunOutcome& run, StoredRun& stored) {
    const int bonus = SummaryRules::calculateBonus(run).total;
    // If the first end paid 9 and the total is 14 after a continue, 5 more are paid. A total that
    // has not grown changes nothing.
    if (bonus <= stored.diamonds) return;
    Diamond::updateUserDiamond(bonus - stored.diamonds);
    stored.diamonds = bonus;
}

/// Against the records that are stored now, which an earlier end of the same run may have raised.
void storeStars(const SongData& song, const RunOutcome& run, StoredRun& stored) {
    const int bestStars = Score::loadBestStars(song.file);
    const bool isNewStar = run.checkpoint > bestStars;
    if (isNewStar) {
        // With 1 star on record and 3 reached, the total grows by 2. Once 3 is saved, a second end
        // at 3 stars adds nothing.
        User::main().setStars(User::main().stars() + run.checkpoint - bestStars);
        stored.stars += run.checkpoint - bestStars;
        Score::saveBestStars(song.file, run.checkpoint);
    }
    if (isNewStar || run.score > Score::loadBestScore(song.file)) {
        ParseClient::updateNewSongRecord(song.file, run.score, run.checkpoint);
    }
}

int enterLeaderboards(const SongData& song, const RunOutcome& run) {
    const int rank = Score::getRankAfterReorderFriendLeaderboard(song.file, run.score);
    Score::reorderCountryLeaderboard(song.file, run.score);
    Score::reorderWorldLeaderboard(song.file, run.score);
    return std::max(rank, 1);
}

}  // namespace

int RunRecords::store(const SongData& song, RunOutcome& run) {
    StoredRun& stored = run.stored;
    const int rank = enterLeaderboards(song, run);
    // Counts the best stars as they were before this end.
    if (run.checkpoint > 0) Score::setUserPropertySongCountByStar();
    RateUsManager::countRun(song.file, run.checkpoint, stored.ratedStars);
    stored.ratedStars = std::max(stored.ratedStars, run.checkpoint);
    payBonus(run, stored);
    // Has to come before the best score is saved, because it compares the run with the score on
    // record to decide whether the server hears of it.
    storeStars(song, run, stored);
    Score::checkToSaveScore(song.file, run.score);
    // The flag is touched only when all stars are reached, so a finished song counts once however
    // often the run ends.
    if (run.hasAllStars() && !std::exchange(stored.finishCounted, true)) UserProperties::totalSongFinish.add();
    if (run.isChallenge) ChallengeHelper::recordRun(song.songId, run.score, run.isCompletionPointCollected);
    return rank;
}

void RunRecords::report(const SongData& song, const RunOutcome& run) {
    ApiAds::showInterstitialsAds();
    logResult(song, run);
    logInfo("onStartNomalMode");
}

}  // namespace vrillo
