#include "screens/summary/run_records.h"

#include <algorithm>
#include <string>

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

void logResult(const SongData& song, const RunOutcome& run) {
    if (run.fellInLaps()) OstrelAnalytics::logEventValue("endless_mode_level", "level", run.endlessLap);
    if (run.isEndless) return OstrelAnalytics::logEventValue("endless_result", "score", run.score);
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

void applyBonus(const SongData& song, const RunOutcome& run) {
    if (const int bonus = SummaryRules::calculateBonus(run).total; bonus > 0) Diamond::updateUserDiamond(bonus);
    if (run.isNewStar()) {
        User::main().setStars(User::main().stars() + run.checkpoint - run.bestStars);
        Score::saveBestStars(song.file, run.checkpoint);
    }
    if (run.isNewStar() || run.isNewScore()) ParseClient::updateNewSongRecord(song.file, run.score, run.checkpoint);
}

}  // namespace

int RunRecords::enterLeaderboards(const SongData& song, const RunOutcome& run) {
    const int rank = Score::getRankAfterReorderFriendLeaderboard(song.file, run.score);
    Score::reorderCountryLeaderboard(song.file, run.score);
    Score::reorderWorldLeaderboard(song.file, run.score);
    return std::max(rank, 1);
}

void RunRecords::doGameOverJob(const SongData& song, const RunOutcome& run) {
    if (run.checkpoint > 0) Score::setUserPropertySongCountByStar();
    ApiAds::showInterstitialsAds();
    RateUsManager::countRun(song.file, run.checkpoint);
    logResult(song, run);
    logInfo("onStartNomalMode");
    applyBonus(song, run);
    Score::checkToSaveScore(song.file, run.score);
    if (run.hasAllStars()) UserProperties::totalSongFinish.add();
    if (run.isChallenge) ChallengeHelper::recordRun(song.songId, run.score, run.isCompletionPointCollected);
}

}  // namespace vrillo
