/*
 * Drives swipes, drags, taps and sliders through simulated pointer input and checks what the
 * widgets report. Positions are canvas units measured from the centre, while the swipe threshold
 * is in screen pixels.
 */
#include "core/ui/widgets/setting_slider.h"
#include "core/ui/widgets/swipe_detector.h"
#include "engine/base/screen.h"
#include "support/ui_test.h"

namespace vrillo {
namespace {

using PointerWidgetsTest = UiTest;

TEST_F(PointerWidgetsTest, ASwipeIsMoreThanTwentyPixelsUpOrDown) {
    const auto detector = canvas->add<SwipeDetector>(canvas->add<UIDragNDropListener>());
    std::string heard;
    detector->DLG_OnSwipeUp = [&] { heard += "up"; };
    detector->DLG_OnSwipeDown = [&] { heard += "down"; };
    detector->DLG_OnCancelSwipe = [&] { heard += "cancel"; };
    detector->DLG_OnDrop = [&](const PointerEvent&) { heard += "."; };
    step();
    // Exactly 20 pixels is still a cancel and 21 is a swipe. A long sideways move with 5 pixels of
    // height cancels too.
    for (const Vec2 pixels : {Vec2(0, 20), Vec2(0, 21), Vec2(0, -21), Vec2(200, 5)}) {
        press({0, -100});
        // This slide gets the drag going and must not count towards the swipe: the -21 case is a
        // swipe down although the pointer ends above where it was pressed.
        slide({0, 0});
        slide(pixels / Screen::pixelsPerUnit());
        release();
    }
    // The verdict on the swipe comes before the drop, and each release gives one of each.
    EXPECT_EQ(heard, "cancel.up.down.cancel.");
}

TEST_F(PointerWidgetsTest, AnElementFollowsADragAndHearsOnlyTapsAsClicks) {
    const Object element = box(canvas, {100, 100});
    element->add<UIDragNDrop>();
    int clicks = 0;
    element->add<TouchListener>()->onClick = [&](const PointerEvent&) { ++clicks; };
    // The release that ends this drag must not count as a click; the tap at the new place does.
    drag({0, 0}, {300, -400});
    EXPECT_NEAR(glm::distance(centreOf(element), Vec2(300, -400)), 0, 0.01);
    tap({300, -400});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerWidgetsTest, TheSettingSliderMovesFreelyOrByItsOwner) {
    const Object track = box(canvas, {600, 90}, {100, 0});
    const auto slider = track->add<SettingSlider>();
    slider->bg = track;
    slider->fill = box(track, {0, 20});
    slider->handle = box(track, {60, 60});
    // The ends are relative to the track, whose centre is at 100, so on the canvas they lie at
    // -200 and 400. A tap at -50 gives (-50 + 200) / 600 = 0.25.
    slider->minPosition = box(track, {0, 0}, {-300, 0});
    slider->maxPosition = box(track, {0, 0}, {300, 0});
    float value = -1;
    slider->onValueChanged = [&](float reported) { value = reported; };

    tap({-50, 0});
    EXPECT_FLOAT_EQ(value, 0.25F);
    EXPECT_EQ(slider->fill->width(), 200);
    // The drag goes beyond the right end and far above the track. The handle stops at 400 and
    // keeps its height.
    drag({0, 0}, {530, 300});
    EXPECT_EQ(value, 1);
    EXPECT_EQ(centreOf(slider->handle), Vec2(400, 0));

    // In step mode the tap leaves the handle where it was, and setValue moves it. With three
    // steps, step 0 puts it a third of the way along: -200 + 600 / 3 = 0.
    slider->slideByStep = true;
    slider->splitSteps(3);
    tap({200, 0});
    EXPECT_EQ(centreOf(slider->handle).x, 400);
    slider->setValue(0);
    EXPECT_EQ(centreOf(slider->handle).x, 0);
    EXPECT_FLOAT_EQ(value, 0.5F);
}

TEST_F(PointerWidgetsTest, AKnobReportsWhereItIsDragged) {
    Vec2 reported{0};
    box(canvas, {60, 60})->add<SettingSliderHandle>()->onDragged = [&](Vec2 point) { reported = point; };
    // The drag aims at 200.4 but the reported point is 200, so callers get whole positions here.
    drag({0, 0}, {200.4F, 40});
    EXPECT_NEAR(glm::distance(reported, Vec2(200, 40)), 0, 0.01);
}

}  // namespace
}  // namespace vrillo
