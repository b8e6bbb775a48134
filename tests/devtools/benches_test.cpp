/*
 * Opens the developers' bench scenes one at a time and drives them as a player would, by clicks,
 * taps and waiting. Each test boots without a first scene and loads the bench it needs. The
 * expected times are tied to the fixture's clock, so the order and length of the waits are part of
 * what is tested.
 */
#include "devtools/benches/advert_overlays.h"
#include "economy/adverts/android_java.h"
#include "economy/adverts/api_ads.h"
#include "engine/scene/scenes.h"
#include "gameplay/course/animation_cube.h"
#include "support/game_test.h"

namespace vrillo {
namespace {

class BenchTest : public GameTest {
protected:
    BenchTest() { bootWithoutScene(); }
};

TEST_F(BenchTest, LaysOutNinePlatformsAndFliesOneInWithItsMark) {
    open("Scene/PlatformTest");
    click("LayOut");
    const Object layout = object("Layout");
    ASSERT_EQ(layout->childCount(), 9);
    // Taken as centres, the three touch end to end: -1 to 2, 2 to 6 and 6 to 10.
    const struct { float z, angle, length; } expected[] = {{0.5F, 0, 3}, {4, 45, 4}, {8, 0, 4}};
    for (int index = 0; const auto& platform : expected) {
        const Object laid = layout->child(index++);
        EXPECT_FLOAT_EQ(laid->worldPosition().z, platform.z);
        EXPECT_NEAR(laid->localEuler().z, platform.angle, 0.01F);
        EXPECT_FLOAT_EQ(laid->get<AnimationCube>()->length(), platform.length);
    }

    click("PerfectPoint");
    EXPECT_FALSE(findObject("ComboHolder"));
    wait(1);
    EXPECT_TRUE(findObject("ComboHolder"));
    click("Back");
    waitSceneGone("Scene/PlatformTest");
}

TEST_F(BenchTest, AThrownBallEndsAtTheOriginAndGoesASecondLater) {
    open("Scene/TweenTest");
    tap(0.2F, 0.8F);
    const Object ball = object("Thrown");
    EXPECT_LT(ball->worldPosition().y, -3);
    waitUntil([&] { return glm::length(ball->worldPosition()) < 0.001F; }, 4.1);
    wait(0.9);
    EXPECT_TRUE(ball);
    wait(0.2);
    EXPECT_FALSE(ball);
}

TEST_F(BenchTest, TheFakeVideoSucceedsAfterSixSecondsUnlessCancelled) {
    const auto video = open("Scene/VideoTest")->getInChildren<VideoTestController>();
    wait(0.5);
    std::string shown;
    // Readings fall at 0.5, 1.5 and so on to 5.5 seconds. The wait after the last one passes the
    // sixth second, when the video succeeds.
    for (int second = 0; second < 6; ++second, wait(1)) shown += textOf("Count");
    EXPECT_EQ(shown, "554321");
    EXPECT_TRUE(video->isSukses);
    EXPECT_FALSE(isVisible("TestVideo"));

    video->Show();
    wait(3);
    click("Cancel");
    // Seven seconds in all, past the point of success. The flag was true from the first video, so
    // showing another must also reset it.
    wait(4);
    EXPECT_FALSE(video->isSukses);
}

TEST_F(BenchTest, TheOverlayStopsTimeAndADevelopmentHostsAdvertsShowIt) {
    open("Scene/InterTest");
    EXPECT_EQ(Time::scale(), 0);
    click("Resume");
    EXPECT_EQ(Time::scale(), 1);

    TraceLog::isEditor() = true;
    ApiAds::showBannersAD();
    EXPECT_TRUE(isVisible("TestBanner"));
    ApiAds::showInterstitialsAds();
    EXPECT_EQ(Time::scale(), 0);
}

}  // namespace
}  // namespace vrillo
