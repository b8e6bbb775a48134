/*
 * Tests the daily reward popup, its payments and its badge. Two preferences hold the state: the
 * date of the last claim and how many days of the streak have been paid. A day offers two
 * payments, the claim itself and one for watching an advert, and only the claim moves the streak
 * on. The tests set the calendar, open the popup over a small stage scene and wait until it has
 * dismissed itself before they check the balance.
 */
#include "economy/rewards/daily_reward.h"

#include "core/app/game_system.h"
#include "core/ui/kit/kit.h"
#include "economy/rewards/daily_reward_notification.h"
#include "engine/storage/prefs.h"
#include "support/economy_test.h"

namespace vrillo {
namespace {

using namespace std::chrono_literals;
using std::chrono::January;

constexpr const char* DATE_KEY = "prefs_claim_daily";
constexpr const char* INDEX_KEY = "prefs_last_daily_reward";

class DailyRewardTest : public EconomyTest {
protected:
    DailyRewardTest() {
        bootWithoutScene();
        // The stage has just what the popup acts upon from outside, a diamond counter and the
        // badge.
        Scenes::add("Stage", [](Object root) {
            const Object screen = Kit::screen(root, "Screen");
            Kit::diamondCounter(screen);
            Kit::badge(screen, "Badge", "", Palette::PINK, Place::centre(Vec2(48)))->add<DailyRewardNotification>();
        });
        open("Stage");
        setBalance(0);
    }

    /// Counted from 29 January, so that a streak crosses the end of a month.
    static void setDay(int day, std::chrono::seconds time = 12h) {
        setCalendar(std::chrono::sys_days(2025y / January / 29) + std::chrono::days(day), time);
    }

    void openPopup() {
        popup = open(DailyRewardScene::SCENE)->getInChildren<DailyRewardScene>();
        popup->onDismiss = [this] { ++dismissals; };
        wait(0.5);
    }

    void waitForDismissal() {
        waitUntil([this] { return dismissals > 0; }, 5);
        // The extra second would let a second dismissal show up in the count, which must be
        // exactly 1. The count is then reset for the next popup.
        wait(1);
        EXPECT_EQ(std::exchange(dismissals, 0), 1);
        EXPECT_FALSE(Scenes::isLoaded(DailyRewardScene::SCENE));
        EXPECT_FALSE(findObject("Diamond Holder"));
        EXPECT_EQ(GameSystem::currentScene(), "Songbook");
    }

    /// With a second tap on the same spot.
    void claim() {
        openPopup();
        // Taken before the click, while the button is sure to be there. The height is turned round
        // for tap, which counts from the top.
        const Vec2 spot = Screen::toPixel(object("Claim")->worldRect().centre()) / Screen::size();
        click("Claim");
        tap(spot.x, 1 - spot.y);
        waitForDismissal();
    }

    void claimByAdvert() {
        openPopup();
        click("Watch");
        watchAdvert();
        waitForDismissal();
    }

    Handle<DailyRewardScene> popup;
    int dismissals = 0;
};

TEST_F(DailyRewardTest, SixDaysPayMoreAndMoreAndTheSeventhStartsAgain) {
    int day = 0;
    // The days pay 10, 20, 30, 40, 50 and 100. The seventh pays 10 again.
    for (const int balance : {10, 30, 60, 100, 150, 250, 260}) {
        setDay(day++);
        EXPECT_EQ(DailyRewardScene::countUnclaimedReward(), 2);
        claim();
        expectBalance(balance);
        // The day is already paid, so this only closes the popup.
        claim();
        expectBalance(balance);
    }
    restart();
    EXPECT_EQ(User::main().diamonds(), 260);
    EXPECT_EQ(Prefs::getInt(DATE_KEY), 20250204);
    EXPECT_EQ(Prefs::getInt(INDEX_KEY), 1);
}

TEST_F(DailyRewardTest, AnAdvertDoublesEachDayOnce) {
    int day = 0;
    // Twice each day's reward: 20, 40, 60, 80, 100 and 200, added up.
    for (const int balance : {20, 60, 120, 200, 300, 500}) {
        setDay(day++);
        claimByAdvert();
        expectBalance(balance);
    }
    openPopup();
    EXPECT_FALSE(isVisible("Watch"));
    EXPECT_EQ(textOf("Claim"), tr("close"_phrase));
    EXPECT_EQ(textOf("Description"), tr("next_reward_available_in_tomorrow"_phrase));
    EXPECT_TRUE(isVisible("Day 6/Tick"));
}

TEST_F(DailyRewardTest, AfterTheClaimAWholeAdvertPaysOnceMoreWithoutAdvancing) {
    openPopup();
    click("Day 1/Main");
    EXPECT_EQ(User::main().diamonds(), 10);
    // The balance is paid at once, but the counter moves only when the flying diamonds reach it.
    EXPECT_EQ(textOf("Diamonds"), "0") << "the counter waits for the diamonds";
    waitForDismissal();
    EXPECT_EQ(textOf("Badge"), "1");

    openPopup();
    EXPECT_EQ(textOf("Watch"), tr("claim_again"_phrase));
    click("Watch");
    // A skipped advert pays nothing and leaves the button there for another try.
    skipAdvert();
    expectBalance(10);
    click("Watch");
    watchAdvert();
    waitForDismissal();
    expectBalance(20);
    // The repeat adds the first day's 10 again, and the streak stays at one day.
    EXPECT_EQ(Prefs::getInt(INDEX_KEY), 1);
    EXPECT_FALSE(isVisible("Badge"));
}

TEST_F(DailyRewardTest, WhatIsStoredDecidesTheDayThatIsPaid) {
    const struct {
        // An index of 3 means three days paid, so the day after pays the fourth, 40. A gap, an
        // impossible date or an index out of range starts again at 10. A claim date slightly ahead
        // of the clock pays nothing.
        const char* what;
        int date;
        int index;
        int paid;
    } cases[] = {{"yesterday", 20250114, 3, 40},         {"a missed day", 20250113, 3, 10},
                 {"a clock set back", 20250120, 3, 0},   {"no such date", 20250231, 3, 10},
                 {"a negative date", -5, 3, 10},         {"a huge date", 2000000101, 3, 10},
                 {"an index too high", 20250114, 6, 10}, {"a negative index", 20250115, -1, 10}};
    for (const auto& stored : cases) {
        SCOPED_TRACE(stored.what);
        Prefs::setInt(DATE_KEY, stored.date);
        Prefs::setInt(INDEX_KEY, stored.index);
        setBalance(0);
        claim();
        expectBalance(stored.paid);
        // The date is written only with a payment, so a clock set back leaves the later date in
        // place.
        EXPECT_EQ(Prefs::getInt(DATE_KEY), stored.paid > 0 ? 20250115 : stored.date);
    }
}

TEST_F(DailyRewardTest, EveryWayOutWithoutAClaimDismissesItAndPaysNothing) {
    openPopup();
    back();
    waitForDismissal();
    openPopup();
    click("Close");
    waitForDismissal();
    expectBalance(0);
    EXPECT_TRUE(DailyRewardScene::hasDailyReward());
}

TEST_F(DailyRewardTest, MidnightUnderTheOpenPopupPaysTheNewDay) {
    setDay(0);
    claim();
    openPopup();
    // The popup was opened when the day was already paid, yet the click must go by the date at
    // that moment. The second day adds 20 to the first 10.
    setDay(1, 1s);
    click("Claim");
    waitForDismissal();
    expectBalance(30);
    EXPECT_EQ(Prefs::getInt(INDEX_KEY), 2);
}

}  // namespace
}  // namespace vrillo
