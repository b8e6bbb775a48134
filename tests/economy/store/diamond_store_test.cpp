/*
 * Tests the diamond store as a user meets it: opened from the shop or on behalf of something that
 * costs too much, then fed by adverts. The reward grows with the number of adverts watched in a
 * day, and that count and its date outlast a restart. An opener passes the missing amount and a
 * callback, which must run once however the store closes.
 */
#include "economy/store/diamond_store.h"

#include "core/app/game_system.h"
#include "core/settings/remote_config.h"
#include "economy/store/dialog_diamond_store_script.h"
#include "engine/storage/prefs.h"
#include "support/economy_test.h"

namespace vrillo {
namespace {

using namespace std::chrono;

class DiamondStoreTest : public EconomyTest {
protected:
    // The shop provides the button that opens the store, and a balance of 0 lets the tests compare
    // with plain sums.
    void SetUp() override {
        bootWithoutScene();
        open("Scene/Shop");
        setBalance(0);
    }

    void openStore() {
        click("Shop/Diamonds");
        waitScene(STORE);
        wait(0.5);
    }

    void closeStore() {
        click("DiamondStore/Close");
        waitSceneGone(STORE);
    }

    static std::string reward() { return textOf("FreeDiamonds/Value"); }
};

TEST_F(DiamondStoreTest, TheRewardRisesToTwentyFiveWithinADayAndStartsAgain) {
    openStore();
    int total = 0;
    for (const int amount : {5, 10, 15, 20, 25, 5}) {
        EXPECT_EQ(reward(), "X" + std::to_string(amount));
        earnFreeDiamonds();
        // Adds the reward within the argument, so the expected balance is the running sum: 5, 15,
        // 30 and so on.
        expectBalance(total += amount);
    }
    restart();
    open(STORE);
    step();
    // The sixth reward was the 5 of a new round, so the next is 10, even after the restart.
    EXPECT_EQ(reward(), "X10");
}

TEST_F(DiamondStoreTest, ANewDayStartsTheCountAgainAndAClockSetBackDoesNot) {
    openStore();
    earnFreeDiamonds();
    earnFreeDiamonds();
    setCalendar(2025y / January / 16);
    // The day changes while 15 is on offer, and that is still what is paid. It counts as the first
    // of the new day, so 10 comes next.
    earnFreeDiamonds();
    expectBalance(5 + 10 + 15);
    EXPECT_EQ(reward(), "X10");
    closeStore();

    setCalendar(2025y / January / 15);
    openStore();
    // An earlier date must not reset the count; otherwise turning the clock back would bring X5
    // here.
    EXPECT_EQ(reward(), "X10");
    closeStore();

    setCalendar(2025y / February / 1);
    openStore();
    EXPECT_EQ(reward(), "X5");
    // Opening the store on a later day already stores that day, before an advert is watched.
    EXPECT_EQ(Prefs::getInt("lastWatchedAdDate", 0), 20250201);
}

TEST_F(DiamondStoreTest, TheOldPricingAlwaysPaysFiveAndStoresNothing) {
    RemoteConfig::getInstance().defaultNewPricing = false;
    openStore();
    earnFreeDiamonds();
    earnFreeDiamonds();
    expectBalance(10);
    // The default of -1 shows that the key was never written.
    EXPECT_EQ(Prefs::getInt("lastWatchedAdDate", -1), -1);
}

TEST_F(DiamondStoreTest, ItCountsDownWhatIsMissingAndClosesOnceThatIsCovered) {
    int balanceAtClosing = -1;
    DiamondStore::openFor(RequirementType::UNLOCK_SONG, 12, [&] { balanceAtClosing = User::main().diamonds(); });
    // A second request while the store is open must not stack another one on top.
    DiamondStore::open();
    wait(0.5);
    EXPECT_EQ(findComponents<DialogDiamondStoreScript>().size(), 1U);
    EXPECT_EQ(GameSystem::currentScene(), "ShopDiamond");
    EXPECT_EQ(textOf("Requirement"), "You need 12 more diamonds");

    click("FreeDiamonds/Watch");
    skipAdvert();
    // The skipped advert pays nothing, so this first reward of 5 turns 12 into 7. The next one of
    // 10 covers the rest and closes the store.
    earnFreeDiamonds();
    EXPECT_EQ(textOf("Requirement"), "You need 7 more diamonds");
    earnFreeDiamonds();
    EXPECT_FALSE(DiamondStore::isOpen());
    // The callback already sees all 15 diamonds, so an opener can retry its purchase from there.
    EXPECT_EQ(balanceAtClosing, 15);
    EXPECT_EQ(GameSystem::currentScene(), "Shop");
}

TEST_F(DiamondStoreTest, ClosingItShortStillTellsTheOpenerOnce) {
    int closings = 0;
    DiamondStore::openFor(RequirementType::CONTINUE_PLAY, 10, [&] { ++closings; });
    wait(0.5);
    click("DiamondStore/Close");
    // A second closing request straight after the click; the callback must still count one.
    back();
    waitSceneGone(STORE);
    EXPECT_EQ(closings, 1);
}

TEST_F(DiamondStoreTest, TheBackKeyCannotLoseAnEarnedReward) {
    openStore();
    click("FreeDiamonds/Watch");
    watchAdvert();
    // The keys come while the reward is still on its way to the balance, and the store must
    // neither close nor drop it.
    for (int i = 0; i < 10; ++i) back();
    wait(4);
    expectBalance(5);
    EXPECT_TRUE(isClickable("DiamondStore/Close"));
}

TEST_F(DiamondStoreTest, PacksAreListedAndTheirEffectCreditsNothing) {
    openStore();
    const auto store = findComponent<DialogDiamondStoreScript>();
    ItemDiamondData pack{.diamond = 300, .priceString = "$2.99", .productId = "large", .index = 7};
    store->initItemDiamond({{pack, pack}});
    // The second list replaces the first, so a child count of 2 leaves no room for the two packs
    // set before.
    store->initItemDiamond({{pack}});
    click("large/Buy");
    EXPECT_EQ(store->verticleGroup->childCount(), 2);
    EXPECT_EQ(textOf("large/Value"), "X300");
    // The pack's index is 7, and the icon shown for it is the one at position 2.
    EXPECT_TRUE(object("large/Icon Group")->child(2)->activeSelf());

    bool collected = false;
    store->onPurchaseSuccess("large", [&] { collected = true; });
    // Closing is blocked while the effect runs, until its callback has come. The balance stays at
    // 0, since this effect is display and not payment.
    EXPECT_FALSE(isClickable("DiamondStore/Close"));
    waitUntil([&] { return collected; });
    closeStore();
    expectBalance(0);
}

}  // namespace
}  // namespace vrillo
