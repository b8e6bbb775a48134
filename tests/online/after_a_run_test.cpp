/*
 * Plays short runs with a bot up to the results and checks what follows: the leaderboard opened
 * from the summary, and the season record stored and sent after a challenge run. Both tests share
 * playToTheResults(), which needs a run that is already open.
 */
#include "music/catalogue/score.h"
#include "online/challenge/challenge_helper.h"
#include "online/online_test.h"
#include "support/run_bot.h"

namespace vrillo {
namespace {

class AfterARunTest : public GameTest {
protected:
    /// Plays a little, falls, and declines to go on.
    void playToTheResults() {
        bot.start();
        bot.playJumps(20);
        bot.fall();
        // A fall may lead to an offer to go on or straight to the results. In the second case the
        // wait further down is over at once.
        waitUntil([] { return isClickable("btnNoThanks") || isClickable("btnLeaderboard"); });
        if (isClickable("btnNoThanks")) click("btnNoThanks");
        waitUntil([] { return isClickable("btnLeaderboard"); });
    }

    RunBot bot{*this};
};

TEST_F(AfterARunTest, AsShippedTheSummaryOpensTheLeaderboardWithTheOwnScoreAndComesBack) {
    Prefs::setInt("launched_tutorial", 1);
    bootWithoutScene();
    bot.openRun(SONG);
    playToTheResults();

    click("btnLeaderboard");
    waitScene("Scene/Leaderboard");
    wait(0.6);
    // Guards the comparison below, which would prove little with a score of 0.
    ASSERT_GT(Score::loadBestScore(SONG), 0);
    EXPECT_EQ(textOf("Top1/Step/Name"), "Me");
    EXPECT_EQ(textOf("Top1/Step/Score"), std::to_string(Score::loadBestScore(SONG)));

    click("Back");
    waitSceneGone("Scene/Leaderboard");
    waitUntil([] { return isClickable("btnLeaderboard"); });
}

TEST_F(AfterARunTest, AChallengeRunThatReachesTheResultsUpdatesTheSeason) {
    // The profile has to be in storage before the boot.
    loadOnlineProfile();
    bootWithoutScene();
    const auto backend = AnsweringBackend::install();
    backend->result("updateNewSongRecord", "{}");
    // Fills the current season from the cache and binds `season` to that shared object, not to a
    // copy.
    const auto& season = ChallengeHelper::challengeData() = ChallengeHelper::getCachedChallengeData();
    bot.openRun(std::make_shared<SongData>(SongData::fromCloud(season->song3)), GameManager::MODE_CHALLENGE);
    playToTheResults();

    // Read again from the cache, so it proves that the run was stored. The score differs from run
    // to run and is therefore put into the expected request.
    const int score = ChallengeHelper::getCachedChallengeData().value().myRecord.value().score3;
    EXPECT_GT(score, 0);
    EXPECT_GT(ChallengeHelper::getSongCompletion(108, "Neon Drive"), 2);
    EXPECT_THAT(
        backend->calls("updateChallengeRecord"),
        ElementsAre(fmt::format(
            "updateChallengeRecord uid=me challengeId=108 score1=900 score2=600 score3={} completion=-1", score)));
}

}  // namespace
}  // namespace vrillo
