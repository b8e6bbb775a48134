/*
 * Tests the path of an advert from the game's request to the answer of the phone side. A rewarded
 * video is asked for with an owner and a callback, and the answer comes back as a text message to
 * the receiver. At most one request waits at a time, and it is answered once. The later tests
 * cover the calls made by the two loading screens, which the fixture records in order.
 */
#include "economy/adverts/advert_warm_up.h"
#include "economy/adverts/android_java.h"
#include "economy/adverts/api_ads.h"
#include "economy/adverts/java_receiver_ads.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace vrillo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdvertsTest : public GameTest {
protected:
    AdvertsTest() { bootWithoutScene(); }

    // Answers gather in the order they arrive, so a test can tell a missing answer from a false
    // one.
    void request(Owner owner = Owner::game()) {
        watchRewardedVideo(owner, [this](bool earned) { answers.push_back(earned); });
    }

    std::vector<bool> answers;
};

TEST_F(AdvertsTest, AVideoEarnsOnlyWhenWatchedToTheEnd) {
    EXPECT_TRUE(ApiAds::getRewardReady());
    request();
    step();
    EXPECT_EQ(textOf("Count"), "5");
    wait(4.8);
    EXPECT_EQ(textOf("Count"), "1");
    // Closed 0.2 seconds before the five are over, so nothing is earned.
    skipAdvert();
    EXPECT_THAT(answers, ElementsAre(false));

    // The video must count down on real time, or it would never end in a paused game.
    Time::setScale(0);
    request();
    watchAdvert();
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_FALSE(isVisible("Rewarded Video"));
}

TEST_F(AdvertsTest, AVideoBlocksButtonsTouchesAndTheBackKeyBeneathIt) {
    const Object page = Scenes::mainRoot()->addChild("Page");
    page->add<Canvas>();
    page->addChild("Beneath", {.sizeDelta = {200, 200}})->add<Button>();
    request();
    step();
    EXPECT_FALSE(isClickable("Beneath"));
    InputQueue::jumpKey(0, true);
    back();
    EXPECT_FALSE(Input::backPressed());
    EXPECT_TRUE(Input::touches().empty());

    skipAdvert();
    EXPECT_TRUE(isClickable("Beneath"));
    // The same key works again once the advert has gone, so the advert was what held it back.
    back();
    EXPECT_TRUE(Input::backPressed());
}

TEST_F(AdvertsTest, OnlyTheLatestLivingCallerHearsAndOnlyOnce) {
    watchRewardedVideo(Owner::game(), [](bool) { FAIL() << "a replaced request was answered"; });
    request();
    watchAdvert();
    // The request was already answered, so a second message finds nobody waiting.
    JavaReceiverAds::instance()->receiveOnRewardClosed("sukses");
    EXPECT_THAT(answers, ElementsAre(true));

    const Object caller = Scenes::mainRoot()->addChild("Caller");
    request(caller);
    // The owner goes before the video ends, so its answer is dropped and the count stays at one.
    caller->destroy();
    watchAdvert();
    EXPECT_EQ(answers.size(), 1U);
}

TEST_F(AdvertsTest, OnlyTheExactAnswerEarns) {
    // The comparison minds capitals and takes no similar word. Each answer is stepped through
    // before the next request, because a new request would replace one still waiting.
    for (const char* result : {"Sukses", "success", "", "sukses"}) {
        request();
        Platform::sendMessage(JavaReceiverAds::ADDRESS, "receiveOnRewardClosed", result);
        step();
    }
    EXPECT_THAT(answers, ElementsAre(false, false, false, true));
}

TEST_F(AdvertsTest, APayerIsPaidOnceWhenTheVideoIsEarnedAndNotWhenItIsNot) {
    std::vector<std::string> heard;
    const auto requestPaying = [&heard] {
        // The first callback pays and the second hears of the close. They are separate because the
        // reward is known before the player closes the video.
        watchRewardedVideo(
            Owner::game(), [&heard] { heard.emplace_back("paid"); },
            [&heard](bool earned) { heard.emplace_back(earned ? "closed earned" : "closed"); });
    };
    requestPaying();
    step();
    wait(4.8);
    EXPECT_THAT(heard, IsEmpty());
    // 4.8 and 0.4 seconds pass the end of the five-second count. The payment comes then, with the
    // video still open.
    wait(0.4);
    EXPECT_THAT(heard, ElementsAre("paid")) << "on \"Reward earned!\"";
    skipAdvert();
    EXPECT_THAT(heard, ElementsAre("paid", "closed earned"));

    heard.clear();
    requestPaying();
    wait(1);
    skipAdvert();
    EXPECT_THAT(heard, ElementsAre("closed"));

    // A phone side that tells of the reward only with the close.
    heard.clear();
    for (const char* result : {"Sukses", "sukses"}) {
        requestPaying();
        Platform::sendMessage(JavaReceiverAds::ADDRESS, "receiveOnRewardClosed", result);
        step();
    }
    // A late word of success after the close must not pay a second time, so the list below has a
    // single "paid" for the earned video.
    Platform::sendMessage(JavaReceiverAds::ADDRESS, "receiveOnRewardSuccess", "");
    step();
    EXPECT_THAT(heard, ElementsAre("closed", "paid", "closed earned"));
}

TEST_F(AdvertsTest, WithoutAPhoneSideQueriesGiveTheirDefaults) {
    TraceLog::isEditor() = true;
    EXPECT_TRUE(ApiAds::getIsMiniCPReady());
    ApiAds::showRewardVideo();
    EXPECT_THAT(phoneCalls, IsEmpty());

    TraceLog::isEditor() = false;
    // With neither an editor nor a phone side, a query gives false or an empty text.
    Platform::connect(nullptr);
    EXPECT_FALSE(ApiAds::getRewardReady());
    EXPECT_EQ(ApiAds::getDataMiniCP(), "");
}

TEST_F(AdvertsTest, ALoadingScreenWarmsUpAndShowsTheHouseAdvertOnEvenLaunches) {
    Scenes::add("Home", [](Object) {});
    Scenes::add("Start", [](Object root) {
        root->add<Image>();
        root->add<G_StartLoading>()->LoadingBar = root;
    });
    // The launch counter goes up with each round, so the second round is the even launch.
    for (const int launchNumber : {1, 2}) {
        phoneCalls.clear();
        ApiAds::BannerShowadBottom("3");
        open("Start");
        waitSceneGone("Start");

        std::vector<PhoneCall> expected{{"showBannersADBottom", {"0"}},
                                        {"hideBannersAD"},
                                        {"createRewardVideo"},
                                        {"createHouseAdsInterstitial"},
                                        {"showRateUsDialog"}};
        // The house advert belongs just before the rating dialog, which stays the last call.
        if (launchNumber == 2) expected.insert(expected.end() - 1, {"showHouseAdsInterstitial"});
        EXPECT_EQ(phoneCalls, expected);
        EXPECT_EQ(Prefs::getInt("AppShowGameOpen"), launchNumber);
    }
}

TEST_F(AdvertsTest, TheLoaderCountsUpAndOpensTheStoredLevelASecondLater) {
    Scenes::add("Home", [](Object) {});
    Scenes::add("Start", [](Object root) {
        const auto loader = root->add<Loader>();
        loader->percentText = root->add<Text>();
        loader->loadingBar = root->add<Image>();
        loader->levels = {"Start", "Home"};
    });
    open("Start");
    // Slightly over a second, so that the count has surely reached the half.
    wait(1.01);
    EXPECT_EQ(textOf("Start"), "Loading 50% ...");
    waitScene("Home");
    // Half in one second makes two for the whole count, and one more passes before the level
    // opens.
    EXPECT_NEAR(Time::now(), 3, 0.1);
    EXPECT_EQ(phoneCalls.back().method, "showBannersAD");
}

}  // namespace
}  // namespace vrillo
