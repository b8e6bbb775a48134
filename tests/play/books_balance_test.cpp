/*
 * Plays through the rewards, shops, song purchases and runs as an impatient player, and keeps a
 * second account of the diamonds in books. Each step that may pay or cost something is followed by
 * settle(), which enters the expected change and compares the game's balance with it. Every button
 * is tapped twice and every advert is first cut short, so a double payment or a reward for an
 * unwatched advert breaks the balance. The tests run with several gaps between the two taps.
 */
#include "core/localisation/phrase.h"
#include "economy/rewards/daily_reward.h"
#include "engine/storage/prefs.h"
#include "support/economy_test.h"
#include "support/run_bot.h"

namespace vrillo {
namespace {

constexpr const char* SONGBOOK = "Scene/Songbook";
constexpr int START = 50;

/// A player who taps everything twice, this many frames apart, and closes every advert early before sitting through it.
class BooksBalance : public EconomyTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The preferences and the balance must be in place before boot(), which starts the game
        // from them.
        Prefs::setInt("IS_FIRST_TIME", 0);
        Prefs::setInt("introduce_free_shop", 1);
        Prefs::setInt("launched_tutorial", 1);
        User::main().setDiamonds(START);
        boot();
    }

    void tapTwice(std::string_view name) {
        click(name);
        step(GetParam());
        // The first tap may have closed or covered the button. With a parameter of 0, no step lies
        // between the two taps.
        if (isClickable(name)) click(name);
    }

    void watchAtSecondTry(std::string_view button) {
        tapTwice(button);
        skipAdvert();
        // A skipped advert must pay nothing. Since the books are checked here, earlier changes
        // have to be settled before this method is called.
        settle(0);
        tapTwice(button);
        watchAdvert();
    }

    /// Lets every effect end, and checks the books after this change.
    void settle(int change) {
        wait(3.5);
        expectBalance(books += change);
    }

    // Leaves the payment unsettled, as the amount differs from call to call: 5 first, then 10.
    void takeFreeDiamonds() {
        wait(0.5);
        watchAtSecondTry("FreeDiamonds/Watch");
        tapTwice("Collect");
    }

    void claimDailyReward(int paid = 10) {
        tapTwice("DailyReward/Claim");
        settle(paid);
    }

    /// The song book's first appearance of that day.
    void comeBackOn(std::chrono::year_month_day day) {
        setCalendar(day, std::chrono::hours(9));
        restart();
    }

    void waitForRun() {
        waitForNetwork([] { return static_cast<bool>(findComponent<GameManager>()); });
    }

    void TearDown() override {
        quit();
        // Compared once more after quitting, which catches a change that came after the last
        // settle().
        EXPECT_EQ(User::main().diamonds(), books);
    }

    int books = START;
    RunBot bot{*this};
};

TEST_P(BooksBalance, ThroughTheDailyRewardAndTheShops) {
    claimDailyReward();
    tapTwice("Footer/Daily");
    watchAtSecondTry("DailyReward/Watch");
    settle(10);

    tapTwice("Footer/Shop");
    settle(0);
    tapTwice("Ball 51/Buy");
    settle(-40);
    watchAtSecondTry("Ball 52/GetFree");
    tapTwice("Collect");
    settle(0);

    // 50 + 10 + 10 - 40 leaves 30, too little for a ball of 40, so the store opens. Two adverts
    // bring 45, and it closes by itself without buying.
    tapTwice("Ball 35/Buy");
    takeFreeDiamonds();
    settle(5);
    takeFreeDiamonds();
    settle(10);
    EXPECT_FALSE(Scenes::isLoaded(STORE));

    tapTwice("Ball 35/Try");
    wait(1);
    bot.start();
    bot.playJumps(20);
    bot.fall();
    tapTwice("ConfirmBuy/Buy");
    settle(-40);

    tapTwice("Header/Back");
    settle(0);
    tapTwice("Footer/FreeShop");
    settle(0);
    watchAtSecondTry("Scene/FreeShop/Habanera/Watch");
    settle(0);
    tapTwice("SongRewarded/Close");
    tapTwice("Header/Back");
    settle(0);
    EXPECT_TRUE(object("Songbook/Habanera/Play"));
    EXPECT_TRUE(isClickable("Footer/Shop"));
}

TEST_P(BooksBalance, ThroughASongBoughtFromItsRowAfterTheStore) {
    // 40 and the daily 10 make 50, against a price of 60. The first visit to the store is closed
    // and must cost nothing.
    setBalance(books = 40);
    claimDailyReward();
    tapTwice("Turkish Sprint/Unlock");
    tapTwice("DiamondStore/Close");
    settle(0);

    tapTwice("Turkish Sprint/Unlock");
    takeFreeDiamonds();
    settle(5);
    takeFreeDiamonds();
    waitForRun();
    // 55 + 10 reaches the price, so the song is paid and its run opens without another tap. Both
    // changes are therefore settled together, leaving 5.
    settle(10 - 60);
    EXPECT_EQ(GameManager::songData()->songId, "Turkish Sprint");
}

TEST_P(BooksBalance, ThroughTheUnlockDialogAContinueAndTheRunsBonus) {
    Prefs::setInt("revive_sequence_normal", 1);
    claimDailyReward();
    tapTwice("Canon Groove/Unlock");
    tapTwice("UnlockSong/Pay");
    waitForRun();
    settle(-50);

    bot.playForStars(1);
    tapTwice("btnContinueDiamond");
    // The bonus of the first end is stored already, but the counters show it only with the results.
    wait(3.5);
    // Shown and stored diamonds differ at this point, so settle() does not fit: books follows the
    // counter, and the store only has to hold more.
    expectShown(books -= 5);
    EXPECT_GT(User::main().diamonds(), books);

    bot.start();
    bot.fall();
    const int pickedUp = bot.run().numCollectedDiamonds;
    tapTwice("btnNoThanks");
    waitUntil([] { return isClickable("btnDoubleBonus"); });
    // The highest combo, one star, and two records.
    const int bonus = pickedUp + 6 + 2 + 2;
    settle(bonus);
    // The advert pays the same bonus a second time.
    watchAtSecondTry("btnDoubleBonus");
    tapTwice("Collect");
    settle(bonus);

    tapTwice("buttonHome");
    waitScene(SONGBOOK);
    settle(0);
}

TEST_P(BooksBalance, ThroughAWeekOfDailyRewardsWithAClockSetBackAndAMissedDay) {
    using namespace std::chrono;
    claimDailyReward();
    comeBackOn(2025y / January / 16);
    watchAtSecondTry("DailyReward/Watch");
    // Watching at once pays the day's 20 doubled. The next day claims 30 first and watches later,
    // for the same double sum.
    settle(2 * 20);
    comeBackOn(2025y / January / 17);
    claimDailyReward(30);
    tapTwice("Footer/Daily");
    watchAtSecondTry("DailyReward/Watch");
    settle(30);

    // Back to a day already rewarded: nothing is offered, and the visit must not break the series,
    // which goes on with 40 on the 18th.
    comeBackOn(2025y / January / 16);
    EXPECT_FALSE(Scenes::isLoaded(DailyRewardScene::SCENE));
    tapTwice("Footer/Daily");
    wait(0.5);
    EXPECT_FALSE(isVisible("DailyReward/Watch"));
    EXPECT_EQ(textOf("DailyReward/Claim"), tr("close"_phrase));
    tapTwice("DailyReward/Claim");
    settle(0);

    comeBackOn(2025y / January / 18);
    watchAtSecondTry("DailyReward/Watch");
    settle(2 * 40);
    comeBackOn(2025y / January / 19);
    claimDailyReward(50);
    comeBackOn(2025y / January / 20);
    claimDailyReward(100);
    // The series has ended with 100 and begins again at 10.
    comeBackOn(2025y / January / 21);
    claimDailyReward(10);
    // The 22nd was missed, so the reward is 10 again and not 20.
    comeBackOn(2025y / January / 23);
    claimDailyReward(10);
    EXPECT_EQ(Prefs::getInt(DailyRewardScene::PREFS_LAST_DAILY_REWARD), 1);
}

INSTANTIATE_TEST_SUITE_P(FramesBetweenTaps, BooksBalance, testing::Values(0, 9, 25));

}  // namespace
}  // namespace vrillo
