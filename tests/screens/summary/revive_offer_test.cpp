/*
 * Covers the offer of a continue: paid for by an advert or by diamonds, declined, left to run out,
 * or made in a challenge. Which payment is asked for depends on a turn kept in the preferences, so
 * a test that needs diamonds sets that turn before it falls. Paths that end in a continue meet in
 * `expectOneContinue`, and the others end at the results, where the restart button becomes
 * clickable.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/profile/diamond.h"
#include "core/profile/user.h"
#include "engine/platform/platform.h"
#include "music/catalogue/score.h"
#include "online/challenge/challenge_helper.h"
#include "summary_test.h"
#include "support/stored_prefs.h"

namespace vrillo {
namespace {

class ReviveOfferTest : public SummaryTest {
protected:
    // A stored turn of 1 makes the next offer ask for diamonds. Turn and balance have to be set
    // before the fall, because the summary builds its offer from them.
    void fallIntoDiamondOffer(int balance) {
        Prefs::setInt("revive_sequence_normal", 1);
        User::main().setDiamonds(balance);
        fallWithStars(1);
    }

    /// The run's star was stored when the offer came.
    void expectOneContinue() {
        waitSceneGone(SUMMARY);
        EXPECT_EQ(countGameEvents("GameContinue"), 1);
        EXPECT_EQ(bot.run().timeContinue, 1);
        EXPECT_EQ(Prefs::getInt("num_continue", 0), 1);
        // Looks into the file on disk, which the `getInt` above does not prove to be up to date.
        EXPECT_EQ(storedInt(dataDir() / Prefs::FILE_NAME, "num_continue"), 1) << "a stop now would lose the continue";
        EXPECT_EQ(bestStars(), 1);
    }

    /// What the run's counter shows.
    static std::string diamondsShown() { return textOf("Diamonds"); }

    static int bestStars() { return Score::loadBestStars(GameManager::songData()->file); }
};

TEST_F(ReviveOfferTest, TheRingWaitsForAVideoAndTheNextOfferIsForDiamonds) {
    fallWithStars(1);
    clickTwice("btnContinueAds");
    // Twice the ring's ten seconds. If the ring ran on under the video, the offer would be over
    // before the advert is watched.
    wait(20);
    watchAdvert();
    expectOneContinue();
    EXPECT_EQ(countPhoneCalls("showRewardVideo"), 1);

    wait(2);
    bot.playForStars(2);
    waitUntil([] { return isClickable("btnContinueDiamond"); });
    EXPECT_FALSE(isVisible("btnContinueAds"));
}

TEST_F(ReviveOfferTest, ASkippedVideoLeadsToTheResults) {
    fallWithStars(1);
    click("btnContinueAds");
    skipAdvert();
    waitUntil([] { return isClickable("btnRestart"); }, 3);
    EXPECT_EQ(bestStars(), 1);
}

TEST_F(ReviveOfferTest, WithNoVideoReadyTheOfferCanStillBeLeft) {
    fallWithStars(1);
    waitUntil([] { return isVisible("btnContinueAds"); });
    // The platform goes away only after the advert button is on the screen, so the offer was made
    // while a video could still be had.
    Platform::connect(nullptr);
    click("btnContinueAds");
    declineOffer();
}

TEST_F(ReviveOfferTest, DiamondsAreTakenOnceAndThePriceDoublesUntilARestart) {
    fallIntoDiamondOffer(10);
    clickTwice("btnContinueDiamond");
    EXPECT_EQ(textOf("Price"), "-10");
    expectOneContinue();
    EXPECT_EQ(diamondsShown(), "0");
    // The continue cost 10 and the next would cost 20. The restart below brings the price down to
    // 5.
    EXPECT_EQ(Diamond::diamondNeedToContinue(), 20);

    wait(2);
    bot.playForStars(1);
    waitScene(SUMMARY);
    EXPECT_EQ(textOf("Summary/Diamonds"), "0");
    declineOffer();
    wait(PRESENTATION);
    // The run's bonus, paid once over both ends.
    const std::string bonus = textOf("diamondReward").substr(1);
    // `substr(1)` has cut off the plus sign. The balance was 0 after the continue, so counter and
    // profile must equal the bonus exactly; paying it at both falls would give more.
    EXPECT_EQ(textOf("Summary/Diamonds"), bonus);
    EXPECT_EQ(std::to_string(User::main().diamonds()), bonus);
    clickTwice("btnRestart");
    waitSceneGone(SUMMARY);
    EXPECT_EQ(countGameEvents("GameRestart"), 1);
    EXPECT_EQ(Diamond::diamondNeedToContinue(), 5);
}

TEST_F(ReviveOfferTest, AShortBalanceOpensTheStoreWhileTheRingWaits) {
    // The price is 10, so a balance of 7 leaves the 3 that the store asks for.
    fallIntoDiamondOffer(7);
    click("btnContinueDiamond");
    waitScene("Scene/DiamondStore");
    wait(20);
    // The run's diamonds are stored, but do not pay for its continue before its results have shown them.
    EXPECT_EQ(textOf("Requirement"), "You need 3 more diamonds");
    back();
    waitSceneGone("Scene/DiamondStore");
    wait(2.5);
    // Only the 2.5 s since the store closed have been taken from the ring's ten. The 20 s spent in
    // the store would have emptied it.
    EXPECT_EQ(textOf("Seconds"), "8");

    click("btnContinueDiamond");
    waitScene("Scene/DiamondStore");
    wait(1);
    // Adds to the present balance instead of setting 12, which would wipe out the run's own stored
    // diamonds. The counter ends at 7 + 5 - 10 = 2.
    User::main().setDiamonds(User::main().diamonds() + 5);
    // Closing the store with enough diamonds continues the run without another press of the
    // button.
    back();
    expectOneContinue();
    EXPECT_EQ(diamondsShown(), "2");
}

TEST_F(ReviveOfferTest, TheWayOutComesAfterThreeSecondsAndTheRingRunsOutAfterTen) {
    // The ring starts 0.8 s into the screen.
    fallWithStars(1);
    // The way out is due at 0.8 + 3 = 3.8 s, so at 3.6 s going back must do nothing. Seven seconds
    // later, at 10.6 s, the ring has 0.2 s left and the button can still be used.
    wait(3.6);
    back();
    EXPECT_FALSE(isVisible("btnNoThanks"));
    wait(7);
    EXPECT_TRUE(isClickable("btnNoThanks"));
    waitUntil([] { return isClickable("btnRestart"); }, 2);
}

TEST_F(ReviveOfferTest, AChallengeWaitsForTheChoiceCountsForTheSeasonAndRestartsFromItsScreen) {
    // An empty scene is enough here, as the test only checks that the restart leads to it.
    Scenes::add("Scene/ChallengeScene", [](Object) {});
    auto& season = ChallengeHelper::challengeData().emplace();
    season.challengeId = 7;
    season.song1.songId = SONG;
    bot.openRun(RunBot::readySong(SONG), GameManager::MODE_CHALLENGE);
    bot.start();
    bot.playJumps(20);
    waitScene(SUMMARY);
    ASSERT_TRUE(season.myRecord);
    EXPECT_EQ(season.myRecord->score1, score());
    // Longer than the ring lasts in a normal run. The offer must still be there to be declined.
    wait(20);

    declineOffer();
    EXPECT_EQ(season.myRecord->score1, score());
    click("btnRestart");
    waitScene("Scene/ChallengeScene");
    EXPECT_EQ(countGameEvents("GameRestart"), 0);
}

}  // namespace
}  // namespace vrillo
