#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "support/engine_test.h"

namespace vrillo {
namespace {

using testing::ElementsAre;

struct TweenTest : EngineTest {
    float x() const { return target->localPosition().x; }

    Object owner = makeObject();
    Object target = makeObject();
    Tweener tween{owner};
};

TEST(Ease, CurvesPassThroughTheirKnownPoints) {
    struct Point {
        Ease ease;
        float progress;
        float value;
    };
    for (const Point point : {Point{Ease::InQuad, 0.5F, 0.25F},
                              {Ease::OutQuad, 0.5F, 0.75F},
                              {Ease::InOutQuad, 0.75F, 0.875F},
                              {Ease::OutSine, 0.5F, 0.70711F},
                              {Ease::OutBack, 0.5F, 1.0877F},
                              {Ease::OutBounce, 0.5F, 0.76563F},
                              {Ease::OutElastic, 0.5F, 1.01563F},
                              {Ease::InExpo, 0, 0}}) {
        EXPECT_NEAR(eased(point.ease, point.progress), point.value, 1e-4) << static_cast<int>(point.ease);
    }
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheTargetStandsThen) {
    bool started = false;
    tween.moveX(target, 10, 1).relative().ease(Ease::Linear).delay(0.5F).onStart([&] { started = true; });
    wait(0.25);
    EXPECT_FALSE(started);
    target->setLocalX(100);
    wait(0.75);
    EXPECT_TRUE(started);
    EXPECT_NEAR(x(), 105, 1e-3);
    wait(0.5);
    EXPECT_EQ(x(), 110);
}

TEST_F(TweenTest, FromJumpsAtOnceAndYoyoComesBack) {
    target->setLocalX(5);
    tween.moveX(target, 100, 0.5F).relative().from().delay(0.5F);
    EXPECT_EQ(x(), 105);
    wait(1);
    EXPECT_EQ(x(), 5);

    const Tween bounce = tween.moveX(target, 25, 40).speedBased().loops(2, Loop::Yoyo);
    wait(0.5);
    EXPECT_NEAR(x(), 25, 1e-3);
    wait(0.5);
    EXPECT_EQ(x(), 5);
    EXPECT_FALSE(bounce.running());
}

TEST_F(TweenTest, JumpsPathsAndTurnsTakeTheirWay) {
    const Object flier = makeObject();
    const Object turner = makeObject();
    tween.jump(target, {4, 0, 0}, 1.5F, 1, 1);
    tween.path(flier, {{5, 8, 0}, {10, 0, 0}}, 1).ease(Ease::Linear);
    turner->setLocalEuler({0, 0, 10});
    tween.rotate(turner, {0, 0, 330}, 1).ease(Ease::Linear);
    wait(0.5);
    EXPECT_LT(glm::distance(target->localPosition(), Vec3(2, 1.5F, 0)), 1e-3);
    EXPECT_LT(glm::distance(flier->localPosition(), Vec3(5, 8, 0)), 1e-3);
    EXPECT_NEAR(turner->localEuler().z, 350, 1e-2);
    wait(0.5);
    EXPECT_EQ(target->localPosition(), Vec3(4, 0, 0));
    EXPECT_EQ(flier->localPosition(), Vec3(10, 0, 0));
}

TEST_F(TweenTest, CompletionOrderIsStartOrder) {
    std::vector<int> order;
    for (int i = 0; i < 3; ++i)
        tween.moveX(target, 1, 0.2F - 0.001F * i).onComplete([&order, i] { order.push_back(i); });
    wait(0.2);
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
}

TEST_F(TweenTest, KillingAGroupCompletesItOnlyWhenAsked) {
    int completions = 0;
    tween.moveX(target, 1, 1).id(911).onComplete([&] { ++completions; });
    tween.moveY(target, 1, 1).id("other").onComplete([&] { completions += 10; });
    Tweens::kill("other");
    Tweens::kill(911, Kill::Completing);
    wait(2);
    EXPECT_EQ(target->localPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ATweenEndsUnheardWithItsOwnerOrItsTarget) {
    const auto mustNotRun = [] { ADD_FAILURE(); };
    tween.delay(0.5F, mustNotRun);
    Tweener(Owner::game()).moveX(target, 1, 0.5F).onComplete(mustNotRun);
    owner->destroy();
    target->destroy();
    wait(1);
    EXPECT_EQ(Tweens::count(), 0U);
}

TEST_F(TweenTest, DelayedCallsRunWhileTimeStandsStill) {
    Time::setScale(0);
    bool called = false;
    tween.delay(0.5F, [&] { called = true; });
    tween.moveX(target, 1, 0.1F);
    wait(0.5);
    EXPECT_TRUE(called);
    EXPECT_EQ(x(), 0);
}

}  // namespace
}  // namespace vrillo
