/*
 * Plays through the ball shop and the free shop as a user would, by clicking named rows and
 * checking balance, stored ownership and visible buttons. Owning a ball and having it selected are
 * separate states, and the tests check both after a purchase or an advert. Try-outs and selected
 * balls are followed into a real run by a bot, where the basketball is recognised by a tag put on
 * its model. Balance and pricing are set before a shop is opened.
 */
#include "core/settings/remote_config.h"
#include "economy/shops/item_ball_single_script.h"
#include "economy/shops/shop_scenes.h"
#include "economy/songs/song_holder.h"
#include "engine/storage/prefs.h"
#include "gameplay/ball/ball_helper.h"
#include "gameplay/ball/player.h"
#include "support/economy_test.h"
#include "support/run_bot.h"

namespace vrillo {
namespace {

using testing::ElementsAre;

// "Ball 51" is the basketball, which costs 40; "Ball 52" is free.
class ShopsTest : public EconomyTest {
protected:
    void SetUp() override {
        Prefs::setInt("launched_tutorial", 1);
        bootWithoutScene();
        markBasketball();
    }

    // Sets the balance first, so the shop opens with it, then waits three seconds before any
    // button is used.
    void enter(const std::string& shop, int diamonds) {
        setBalance(diamonds);
        open(shop);
        wait(3);
    }

    // Names come back in the order of this list, not in screen order, which is why ElementsAre can
    // compare them. The row must contain all four buttons, hidden or not, because the lookup
    // result is used unchecked.
    static std::vector<std::string> buttonsOf(std::string_view row) {
        std::vector<std::string> shown;
        for (const char* name : {"Select", "Try", "Buy", "GetFree"}) {
            if (object(row)->findBelow(name)->activeInScene()) shown.emplace_back(name);
        }
        return shown;
    }

    // Keeps the rows that have a child of the given name. With "LightRotate" the result is the
    // selected ball, and with the default it is the rows that show a card.
    template <class Row>
    static std::vector<std::string> rows(std::string_view withPart = "Card") {
        std::vector<std::string> names;
        for (const auto& row : findComponents<Row>()) {
            if (row->object()->findBelow(withPart)) names.push_back(row->name());
        }
        return names;
    }

    static bool isStoredAsOwned(int id) { return Prefs::getInt("prefs_ball_isactive_" + std::to_string(id), 0) == 1; }

    /// Lets its model be told from the others.
    static void markBasketball() {
        // The present builder is captured before the new one is registered under the same name.
        // The wrapper calls it first and then tags the finished model, so the ball looks as it
        // did.
        Resources::add("balls/basketball", [build = Resources::find("balls/basketball")](Object model) {
            build(model);
            model->tag = "Marked";
        });
    }
    static bool runShowsBasketball() { return findComponent<Player>()->ball->tag == "Marked"; }

    RunBot bot{*this};
};

TEST_F(ShopsTest, ABoughtBallCanBeSelectedAndIsKept) {
    enter("Scene/Shop", 40);
    EXPECT_THAT(buttonsOf("Ball 51"), ElementsAre("Try", "Buy"));
    click("Ball 51/Buy");
    expectBalance(0);
    EXPECT_THAT(buttonsOf("Ball 51"), ElementsAre("Select"));
    EXPECT_EQ(Prefs::getInt("num_ball_purchased", 0), 1);
    // Buying does not select: the light stays on the starting ball until Select is clicked.
    EXPECT_THAT(rows<ItemBallSingleScript>("LightRotate"), ElementsAre("Ball 0"));

    click("Ball 51/Select");
    step();
    EXPECT_THAT(rows<ItemBallSingleScript>("LightRotate"), ElementsAre("Ball 51"));
    EXPECT_EQ(textOf("Ball 51/Select"), "Current");
    EXPECT_EQ(textOf("Ball 0/Select"), "Select");

    restart();
    // The mark is put on again before the run loads the ball, as the check below depends on it.
    markBasketball();
    bot.openRun("Ode to Joy");
    EXPECT_TRUE(runShowsBasketball());
}

TEST_F(ShopsTest, AShortBalanceOpensTheStoreAndNothingIsBoughtByItself) {
    // The ball costs 40, so 37 leaves 3 missing. One free reward of 5 covers that, which closes
    // the store by itself with 42.
    enter("Scene/Shop", 37);
    click("Ball 51/Buy");
    waitScene(STORE);
    step();
    EXPECT_EQ(textOf("Requirement"), "You need 3 more diamonds");
    earnFreeDiamonds();
    EXPECT_FALSE(Scenes::isLoaded(STORE));
    // Still 42, so the earlier click on Buy was not carried out when the store closed. The second
    // click pays and leaves 2.
    expectBalance(42);
    click("Ball 51/Buy");
    expectBalance(2);
}

TEST_F(ShopsTest, AFreeBallTakesAWholeAdvertInEitherShop) {
    for (const auto& [shop, id] : {std::pair("Scene/Shop", 52), std::pair("Scene/FreeShop", 36)}) {
        const std::string row = "Ball " + std::to_string(id);
        enter(shop, 7);
        EXPECT_THAT(buttonsOf(row), ElementsAre("GetFree"));
        click(row + "/GetFree");
        // An advert broken off must leave the ball unowned and the button usable for another try.
        skipAdvert();
        EXPECT_FALSE(isStoredAsOwned(id));

        click(row + "/GetFree");
        watchAdvert();
        wait(1);
        EXPECT_TRUE(isStoredAsOwned(id));
        EXPECT_EQ(Scenes::roots().back()->name(), "Scene/DialogBallRewarded");
        EXPECT_THAT(buttonsOf(row), ElementsAre("Select"));
        // The ball is now owned but not selected, and the 7 diamonds are untouched.
        EXPECT_EQ(BallHelper::getCurrentBallId(), 0);
        expectBalance(7);

        // The reward dialog lies on top, so the first back closes that and the second one the
        // shop.
        back();
        waitSceneGone("Scene/DialogBallRewarded");
        back();
        waitSceneGone(shop);
    }
}

TEST_F(ShopsTest, ATryOutComesBackToTheShopAndItsOffer) {
    enter("Scene/Shop", 36);
    click("Ball 51/Try");
    wait(1.2);
    EXPECT_TRUE(runShowsBasketball());
    EXPECT_FALSE(isVisible("Shop/Title"));
    bot.start();
    bot.playJumps(60);
    bot.fall();

    waitScene(ShopScenes::CONFIRM_BUY);
    // A try-out ends in the offer to buy, with the run unloaded and no summary.
    EXPECT_FALSE(findComponent<GameManager>());
    EXPECT_FALSE(Scenes::isLoaded("Scene/Summary"));
    // With 36 diamonds this click opens the store instead of buying. After 5 more the offer is
    // still there, and the second click pays 40 out of 41.
    click("ConfirmBuy/Buy");
    earnFreeDiamonds();
    EXPECT_EQ(textOf("ConfirmBuy/Name"), "Basketball");
    click("ConfirmBuy/Buy");
    waitSceneGone(ShopScenes::CONFIRM_BUY);
    expectBalance(1);
    // A purchase from this offer leaves the purchase counter at 0, unlike one made in the shop's
    // row.
    EXPECT_EQ(Prefs::getInt("num_ball_purchased", 0), 0);
    EXPECT_EQ(BallHelper::getCurrentBallId(), 0);
    EXPECT_TRUE(isClickable("Ball 51/Select"));
}

TEST_F(ShopsTest, TheBackKeyDoesNotTakeTheShopFromUnderATryOut) {
    enter("Scene/Shop", 0);
    click("Ball 51/Try");
    // Pressed while the run is still loading, and once more below when it has loaded. The shop
    // must survive both, as the last clicks return to it.
    back();
    wait(1.2);
    back();
    bot.start();
    bot.fall();
    click("ConfirmBuy/NotNow");
    waitSceneGone(ShopScenes::CONFIRM_BUY);
    // The tried ball has to be cleared, or later runs would still count as try-outs.
    EXPECT_FALSE(GameManager::testBall());
    click("Shop/Back");
    waitSceneGone("Scene/Shop");
}

TEST_F(ShopsTest, TheOldPricingAddsTheEggsAndSellsEachOnlyOnce) {
    // Set before the shop is entered, so that its rows are built under the old pricing.
    RemoteConfig::getInstance().defaultNewPricing = false;
    enter("Scene/Shop", 100);
    EXPECT_EQ(object("Eggs")->childCount(), 10);
    // Ball 104 is listed under both Balls and Eggs. Buying it in one list for 30 must turn the
    // other row to Select too, so it cannot be paid for twice.
    click("Balls/Ball 104/Buy");
    expectBalance(70);
    EXPECT_THAT(buttonsOf("Eggs/Ball 104"), ElementsAre("Select"));
    back();
    waitSceneGone("Scene/Shop");

    enter("Scene/FreeShop", 0);
    // The old pricing adds Ball 109 to the four balls that the free shop lists otherwise.
    EXPECT_THAT(rows<ItemBallSingleScript>(), ElementsAre("Ball 52", "Ball 113", "Ball 36", "Ball 40", "Ball 109"));
}

TEST_F(ShopsTest, ASongOfTheFreeShopIsUnlockedByAnAdvertAndPlayed) {
    enter("Scene/FreeShop", 0);
    EXPECT_THAT(rows<ItemBallSingleScript>(), ElementsAre("Ball 52", "Ball 113", "Ball 36", "Ball 40"));
    EXPECT_THAT(rows<SongHolder>(), ElementsAre("Marching Saints", "Habanera"));
    click("Habanera/Watch");
    watchAdvert();
    waitScene("Scene/DialogSongRewarded");
    wait(0.5);
    back();
    click("FreeShop/Habanera/Play");
    // The run may have to fetch its song first, so this waits for the network and not for a fixed
    // time.
    waitForNetwork([] { return static_cast<bool>(findComponent<GameManager>()); });
    EXPECT_EQ(GameManager::songData()->songId, "Habanera");
    EXPECT_FALSE(Scenes::isLoaded("Scene/FreeShop"));
}

}  // namespace
}  // namespace vrillo
