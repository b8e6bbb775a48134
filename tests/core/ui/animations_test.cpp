/*
 * Checks screen entrances and exits, button feedback and endless motions by stepping frames of a
 * sixtieth of a second and reading position, scale and opacity. A StartupAnimController plays two
 * groups in turn and reverses their order on the way out. Most checks fall at a moment between two
 * phases, so a changed duration or delay moves the expected numbers.
 */
#include "core/ui/animations/button_animation.h"
#include "core/ui/animations/motions.h"
#include "core/ui/animations/startup_anim_controller.h"
#include "engine/base/time.h"
#include "engine/ui/canvas_group.h"
#include "support/ui_test.h"

namespace vrillo {
namespace {

using AnimationsTest = UiTest;

TEST_F(AnimationsTest, AScreenComesInByGroupsAndReturnsToWhatItCaptured) {
    const auto controller = canvas->add<StartupAnimController>();
    int done = 0;
    // With no animations to wait for, the callback must still run, and at once.
    controller->doAppear([&] { ++done; });
    EXPECT_EQ(done, 1);

    const Object faded = box(canvas, {10, 10});
    const Object slid = box(canvas, {10, 10}, {100, 50});
    const Object zoomed = box(canvas, {10, 10});
    // A starting scale other than 1 shows that the zoom returns to the object's own scale.
    zoomed->setLocalScale(2);
    controller->firstStartupAnim = {faded->add<StartupFadeAnim>(), slid->add<StartupMoveAnim>(MoveDirection::Left)};
    controller->secondStartupAnim = {zoomed->add<StartupZoomAnim>()};
    controller->doAppear([&] { ++done; });
    step();
    // The slide starts one screen width to the left: 100 - 1080 = -980.
    EXPECT_EQ(centreOf(slid), Vec2(-980, 50));
    wait(0.35);
    EXPECT_EQ(faded->get<CanvasGroup>()->alpha, 1);
    EXPECT_FLOAT_EQ(zoomed->localScale().x, 0.01F) << "the slide was 0.1 s late";
    wait(0.4);
    EXPECT_EQ(done, 2);

    controller->doDisappear([&] { ++done; });
    wait(0.25);
    EXPECT_EQ(centreOf(slid), Vec2(100, 50)) << "the second group leaves first";
    wait(0.4);
    EXPECT_EQ(done, 3);
    EXPECT_EQ(faded->get<CanvasGroup>()->alpha, 0);
    // The second entrance must aim at the place and scale captured before the first one, not at
    // the state the exit left behind.
    controller->doAppear();
    wait(0.7);
    EXPECT_EQ(centreOf(slid), Vec2(100, 50));
    EXPECT_EQ(zoomed->localScale(), Vec3(2));
}

TEST_F(AnimationsTest, AButtonSqueezesAtMostOnceASecondAndSwellsUnderThePointer) {
    const Object button = box(canvas, {200, 100});
    const auto animation = button->add<ButtonAnimation>();
    // Submits once and returns the smallest scale seen in the next 33 frames, about 0.55 s. Three
    // calls in a row therefore submit at about 0, 0.55 and 1.1 s. The second falls within the
    // blocked second, and as it does not restart that second, the third squeezes again.
    const auto smallestScaleAfterSubmit = [&] {
        animation->onSubmit();
        float smallest = 1;
        for (int frame = 0; frame < 33; ++frame, step()) smallest = std::min(smallest, button->localScale().x);
        return smallest;
    };
    step();
    EXPECT_EQ(smallestScaleAfterSubmit(), 0.5F);
    EXPECT_EQ(smallestScaleAfterSubmit(), 1);
    EXPECT_EQ(smallestScaleAfterSubmit(), 0.5F);

    press({0, 0});
    wait(0.3);
    EXPECT_EQ(button->localScale(), Vec3(1.3F, 1.3F, 0));
    release();
    wait(0.3);
    EXPECT_EQ(button->localScale().x, 1);
}

TEST_F(AnimationsTest, EndlessMotionsKeepTheirPace) {
    const Object pulsing = makeObject()->add<TessorZoom>()->object();
    const Object perFrame = makeObject()->add<RotateOverTime>()->object();
    const Object own = makeObject()->add<AutoRotate>(Vec3(0, 0, 150))->object();
    const auto aboutWorld = makeObject()->add<AutoRotate>(Vec3(0, 0, 150));
    aboutWorld->rotateSpace = AutoRotate::spaceEnum::World;
    // After a quarter turn about y the objects face along x. Turning about their own z axis leaves
    // that direction alone, while 150 * 0.6 = 90 degrees about the world's z axis brings it round
    // to y.
    for (const Object turned : {own, aboutWorld->object()}) turned->setLocalEuler({0, 90, 0});
    wait(0.6);
    EXPECT_NEAR(pulsing->localScale().x, 1.1, 0.02);
    // This motion counts frames and not seconds: 36 frames of 0.3 degrees each.
    EXPECT_NEAR(perFrame->localEuler().z, 36 * 0.3, 0.01);
    EXPECT_NEAR(own->forward().x, 1, 0.001);
    EXPECT_NEAR(aboutWorld->object()->forward().y, 1, 0.001);
    wait(0.3);
    EXPECT_EQ(pulsing->localScale().x, 1);
}

TEST_F(AnimationsTest, AScaleThatALongFrameTookPastItsBoundComesBack) {
    const Object object = makeObject()->add<AutoScale>()->object();
    wait(0.9);
    // One long frame carries the scale past its bound. It must then shrink steadily, by 0.5 in 0.5
    // s, from 1.21 to 0.71; reversing again on each frame outside the bound would hold it there.
    engine->step(0.3);
    EXPECT_NEAR(object->localScale().x, 1.21, 0.001);
    wait(0.5);
    EXPECT_NEAR(object->localScale().x, 0.71, 0.001);
}

}  // namespace
}  // namespace vrillo
