/*
 * Plays real runs up to the results and compares three views of each: the texts on the screen, the
 * live profile and, in the first test, what a restart finds stored. Tests reach the screen with
 * `fallWithStars`, which brings an offer to be declined, or with `fallEarly`, which brings none.
 * They wait for PRESENTATION before reading rewards and banners, while the test of the home button
 * leaves before the counting is over.
 */
#include <algorithm>
#include <fstream>
#include <string>

#include <gmock/gmock.h>

#include "core/app/game_system.h"
#include "core/profile/user.h"
#include "engine/base/files.h"
#include "music/catalogue/score.h"
#include "screens/rate_us/rate_us_manager.h"
#include "summary_test.h"

namespace vrillo {
namespace {

class ResultsTest : public SummaryTest {
protected:
    // Five jumps end the run short of the first star, so no continue is offered and callers must
    // not go through `declineOffer`.
    void fallEarly() {
        bot.openRun(SONG);
        bot.start();
        bot.playJumps(5);
        waitScene(SUMMARY);
    }
};

TEST_F(ResultsTest, WhatIsShownIsWhatIsThereAfterTheNextStart) {
    fallWithStars(3);
    declineOffer();
    wait(PRESENTATION);
    // Taken from the run itself before the restart, so that the screen and the stored record are
    // held to the same number.
    const int points = score();
    // Three stars, the top combo and both records.
    const int bonus = bot.run().numCollectedDiamonds + 6 + 6 + 2;
    EXPECT_EQ(textOf("songTitle"), SONG);
    EXPECT_EQ(textOf("score"), std::to_string(points));
    EXPECT_EQ(textOf("textCompletion"), "100%");
    EXPECT_EQ(textOf("diamondReward"), "+" + std::to_string(bonus));
    EXPECT_EQ(textOf("Summary/Diamonds"), std::to_string(bonus));
    EXPECT_EQ(textOf("Summary/Stars"), "3");
    EXPECT_TRUE(isVisible("bannerNewStar") && isVisible("bannerNewScore"));
    EXPECT_EQ(countPhoneCalls("showInterstitialsAD"), 1);

    // From here on a value passes only if it was stored, as the run that earned it is gone.
    restart();
    const std::string file = SongData::find(SONG)->file;
    EXPECT_EQ(Score::loadBestScore(file), points);
    EXPECT_EQ(Score::loadBestStars(file), 3);
    EXPECT_EQ(User::main().stars(), 3);
    EXPECT_EQ(User::main().diamonds(), bonus);
    EXPECT_EQ(Prefs::getInt("total_song_finish", 0), 1);
    EXPECT_EQ(RateUsManager::counter2(), 1);
}

TEST_F(ResultsTest, AWorseRunKeepsTheRecordsAndItsBonusIsDoubledOnceForAWholeVideo) {
    // The records are planted before the run: its one star is fewer than 2 and its score stays
    // below 99999, so neither banner may show.
    const std::string file = RunBot::readySong(SONG)->file;
    Score::checkToSaveScore(file, 99999);
    Score::saveBestStars(file, 2);
    fallWithStars(1);
    declineOffer();
    wait(PRESENTATION);
    EXPECT_FALSE(isVisible("bannerNewStar") || isVisible("bannerNewScore"));
    EXPECT_EQ(Score::loadBestScore(file), 99999);
    EXPECT_EQ(Score::loadBestStars(file), 2);
    const int bonus = User::main().diamonds();

    // A skipped advert pays nothing and must leave the button usable, since the next step presses
    // it again.
    click("btnDoubleBonus");
    skipAdvert();
    EXPECT_EQ(User::main().diamonds(), bonus);
    // Two taps with one advert may pay once: a bonus of 4 has to end as a balance of 8, not 12.
    clickTwice("btnDoubleBonus");
    watchAdvert();
    click("Collect");
    waitSceneGone("Scene/DialogDiamondRewarded");
    wait(1);
    EXPECT_EQ(User::main().diamonds(), 2 * bonus);
    EXPECT_EQ(textOf("Summary/Diamonds"), std::to_string(2 * bonus));
    EXPECT_FALSE(isVisible("btnDoubleBonus"));
}

TEST_F(ResultsTest, AFallBeforeTheFirstStarHasNoOfferAndNoRewardAndCanBePlayedAgain) {
    fallEarly();
    wait(PRESENTATION);
    // Nothing was stored before, so even this short run sets a score record, yet a record without
    // a star earns no diamonds.
    EXPECT_TRUE(isVisible("bannerNewScore"));
    EXPECT_FALSE(isVisible("diamondReward"));
    click("btnRestart");
    waitSceneGone(SUMMARY);
    wait(2);
    bot.playForStars(1);
}

TEST_F(ResultsTest, HomeInTheMiddleOfTheCountLoadsOneSongBookAndChangesTheTheme) {
    fallWithStars(2);
    const Themes theme = GameSystem::currentTheme();
    declineOffer();
    // `declineOffer` returns once the restart button can be clicked, without waiting for the
    // presentation, so this interrupts the counting. The stars must still be stored in full, and
    // the second tap must not load the scene again.
    clickTwice("buttonHome");
    waitScene("Scene/Songbook");
    wait(3);
    EXPECT_EQ(std::ranges::count(trace, std::string("Scene/Songbook"), &TraceEvent::name), 1);
    EXPECT_FALSE(findComponent<GameManager>());
    EXPECT_NE(GameSystem::currentTheme(), theme);
    EXPECT_EQ(User::main().stars(), 2);
}

TEST_F(ResultsTest, ShareLeaderboardAndStoreAllComeBackToTheResults) {
    fallEarly();
    const auto picture = dataDir() / "screenshot.png";
    // With an old file in place, the PNG signature found later proves that sharing has written a
    // new picture over it.
    std::ofstream(picture) << "old";
    click("buttonShare");
    waitUntil([this] { return countPhoneCalls("share") == 1; });
    EXPECT_THAT(phoneCalls.back().arguments.at(0),
                testing::StartsWith("I scored " + std::to_string(score()) + " on \"Ode to Joy\""));
    EXPECT_THAT(readTextFile(picture).value(), testing::StartsWith("\x89PNG"));

    clickTwice("btnLeaderboard");
    waitScene("Scene/Leaderboard");
    wait(2);
    EXPECT_THAT(visibleTexts(), testing::Contains(std::to_string(score())));
    back();
    waitSceneGone("Scene/Leaderboard");

    click("Summary/BuyMore");
    waitScene("Scene/DiamondStore");
    wait(1);
    back();
    click("btnRestart");
    waitSceneGone(SUMMARY);
}

}  // namespace
}  // namespace vrillo
