/*
 * Drives the reward dialogs over a bare stage scene, from opening them by scene name to the moment
 * they hand control back. The tests step simulated time with waits and then read texts, scene
 * roots and callbacks, so the delays asserted here are part of the expected behaviour. The fixture
 * opens its stage first, because a dialog that closes properly must leave that stage as the last
 * scene root. The balance checks show that the diamond and gift box dialogs credit nothing
 * themselves.
 */
#include "economy/rewards/reward_dialogs.h"

#include <set>

#include "core/ui/kit/kit.h"
#include "economy/rewards/dialog_spinner.h"
#include "economy/rewards/gift_box_button.h"
#include "economy/rewards/gift_box_detail.h"
#include "engine/storage/prefs.h"
#include "gameplay/ball/ball_helper.h"
#include "support/economy_test.h"

namespace vrillo {
namespace {

using namespace SceneHelper;
using namespace std::string_literals;

class RewardDialogsTest : public EconomyTest {
protected:
    RewardDialogsTest() {
        bootWithoutScene();
        Scenes::add("Stage", [](Object root) { Kit::diamondCounter(Kit::screen(root, "Screen")); });
        stage = open("Stage");
    }

    // The component is looked up below the new scene's root, so a caller can feed it data before
    // any time passes.
    template <class T>
    Handle<T> show(const char* scene) {
        return open(scene)->getInChildren<T>();
    }

    /// From closing a diamond dialog to its callback.
    double secondsToCallback(bool effect) {
        const auto dialog = show<DialogDiamondRewarded>(SN_DIALOG_DIAMOND_REWARDED);
        std::vector<double> calls;
        dialog->setDiamondAmount(25);
        dialog->setCallback([&calls] { calls.push_back(Time::now()); });
        if (!effect) dialog->setNoEffect();
        wait(0.6);
        EXPECT_EQ(textOf("Value"), "+25");
        click("Collect");
        const double start = Time::now();
        back();
        wait(3);
        EXPECT_FALSE(Scenes::isLoaded(SN_DIALOG_DIAMOND_REWARDED));
        EXPECT_EQ(calls.size(), 1U);
        return calls.at(0) - start;
    }

    Object stage;
};

TEST_F(RewardDialogsTest, TheDiamondCallbackRunsOnceAtItsMomentAndNothingIsLeftBehind) {
    EXPECT_NEAR(secondsToCallback(false), 0.3, 0.1);
    // Counted after a complete dialog without the effect, so what the first opening may create for
    // good is already in the figure and the flying diamonds are the difference being tested.
    const std::size_t objects = objectCount();
    EXPECT_NEAR(secondsToCallback(true), 1.0, 0.1) << "the first of five diamonds";
    EXPECT_EQ(objectCount(), objects);
    // The counter must not keep a canvas of its own once the diamonds have landed.
    EXPECT_FALSE(object("Diamonds")->get<Canvas>());

    // Hiding the stage takes its diamond counter away; the callback must still come, and at the
    // same moment.
    stage->setActive(false);
    EXPECT_NEAR(secondsToCallback(true), 1.0, 0.1) << "without a counter";
    stage->setActive(true);
    // The dialog is expected to tell the summary by the root's name: here the callback waits for
    // the last diamond, 1.8 s instead of 1.0 s.
    stage->setName(SN_SUMMARY);
    EXPECT_NEAR(secondsToCallback(true), 1.8, 0.1) << "the last one, over the summary";
    expectBalance(0);
}

TEST_F(RewardDialogsTest, TheGiftBoxDialogOpensASpinnerThatCanBeLeft) {
    show<DialogGiftboxRewarded>(SN_DIALOG_CHALLENGE_REWARDED)->setData({.diamond = 150});
    wait(0.5);
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({tr("you_got_reward"_phrase, 150), tr("claim"_phrase), "x150"s}));
    click("Collect");
    wait(1);
    EXPECT_EQ(Scenes::roots().back(), stage);
    expectBalance(0);

    EXPECT_FALSE(DialogGiftboxRewarded::offerStoredBoxes());
    Prefs::setInt("user_giftboxes", 2);
    // Leaves the spinner once by key and once by button. The second round still reads x2, so
    // leaving uses up no stored box.
    for (const bool byKey : {true, false}) {
        EXPECT_TRUE(DialogGiftboxRewarded::offerStoredBoxes());
        wait(0.5);
        EXPECT_EQ(textOf("Value"), "x2");
        click("Collect");
        waitScene(SN_DIALOG_REWARD_SPINNER);
        wait(0.5);
        byKey ? back() : click("Close");
        waitSceneGone(SN_DIALOG_REWARD_SPINNER, 1);
    }
}

TEST_F(RewardDialogsTest, TheSpinnerCannotBeLeftAndGivesTheBallUnderTheGlow) {
    std::set<int> stops;
    // Fifteen draws for each of the three box classes; box class 0 offers balls of class 1, and so
    // on up to 2 and 3.
    for (int draw = 0; draw < 45; ++draw) {
        const auto spinner = show<DialogSpinner>(SN_DIALOG_REWARD_SPINNER);
        spinner->setData(draw % 3);
        std::set<BallData*> offered;
        for (const auto& cell : spinner->spinnerItems) {
            BallData* ball = std::get<BallData*>(cell->data);
            EXPECT_EQ(ball->ballClass, draw % 3 + 1);
            offered.insert(ball);
        }
        // A set drops duplicates, so a size of six means that no ball is offered twice.
        EXPECT_EQ(offered.size(), 6U);

        // The back key is pressed while the spinner runs and must not shorten it: the ball dialog
        // is still absent 4.9 s later.
        back();
        EXPECT_FALSE(isVisible("Close"));
        wait(4.9);
        EXPECT_FALSE(Scenes::isLoaded(SN_DIALOG_BALL_REWARDED_2));
        waitScene(SN_DIALOG_BALL_REWARDED_2, 1.6);
        // The range 36 to 47 holds twelve counts, so each remainder of six occurs twice and no
        // stop is favoured by the range itself.
        ASSERT_THAT(spinner->count, testing::AllOf(testing::Ge(36), testing::Le(47)));
        // The glow runs 0, 1, 2 and then back through 5, 4, 3. A count of 40 leaves 4 and stops at
        // item 4, while 39 leaves 3 and stops at item 5.
        const int stop = std::array{0, 1, 2, 5, 4, 3}.at(spinner->count % 6);
        stops.insert(stop);
        EXPECT_EQ(spinner->spinnerItems[stop]->imageGlow->get<CanvasGroup>()->alpha, 1);
        // Fetched while the spinner is still loaded, as the name is compared after its scene has
        // gone.
        const BallData* won = std::get<BallData*>(spinner->spinnerItems[stop]->data);
        EXPECT_TRUE(won->isActive);

        waitSceneGone(SN_DIALOG_REWARD_SPINNER, 1.5);
        EXPECT_EQ(textOf("Value"), won->ballName);
        click("Collect");
        wait(0.5);
        // Stops the test at once if a dialog stayed open, since the next draw would start on top
        // of it.
        ASSERT_EQ(Scenes::roots().back(), stage);
    }
    EXPECT_EQ(stops.size(), 6U);
}

TEST_F(RewardDialogsTest, TheDetailScreenShowsItsTierAndHandsTheStageBackOnce) {
    const auto detail = show<GiftBoxDetailScene>(SN_GIFTBOX_DETAIL);
    int closings = 0;
    detail->onClosed = [&closings] { ++closings; };
    // Data is set three times in a row, ending with -1. The golden tier must be on show
    // afterwards, and the exact child count below proves that the lists of earlier calls do not
    // pile up.
    for (const int boxClass : {1, 3, -1}) detail->setData(boxClass);
    wait(1);
    EXPECT_EQ(textOf("Title"), "GOLDEN BOX");
    EXPECT_EQ(textOf("Range"), "200 - 300");
    const auto isGolden = [](const BallData* ball) { return ball->ballClass == 2; };
    EXPECT_EQ(detail->listBalls->childCount(), std::ranges::count_if(BallHelper::getListBallData(), isGolden));

    click("Back");
    back();
    waitSceneGone(SN_GIFTBOX_DETAIL, 1);
    // Gives a second closing time to report itself before the calls are counted.
    wait(1);
    EXPECT_EQ(closings, 1);
}

TEST_F(RewardDialogsTest, TheGiftBoxButtonFollowsTheCount) {
    const auto label = Kit::label(stage->child(0), "Boxes", "", Type::ROW, Place::centre(Vec2(100)));
    label->object()->add<GiftBoxButton>(label);
    EventManager::TriggerEvent(GiftBoxChangingEvent{3});
    EXPECT_EQ(label->text(), "x3");
    // At zero the label does not vanish at once: it is still visible after 0.4 s and gone by 0.6
    // s.
    EventManager::TriggerEvent(GiftBoxChangingEvent{0});
    wait(0.4);
    EXPECT_TRUE(isVisible("Boxes"));
    wait(0.2);
    EXPECT_FALSE(isVisible("Boxes"));
}

}  // namespace
}  // namespace vrillo
