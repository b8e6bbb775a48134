/*
 * Drives the pointer by queued touches in canvas coordinates and checks which object answers.
 * Buttons made through the fixture append their names to one shared string, and a tap returns and
 * empties it, so a test that presses and releases by hand leaves its clicks to be seen by the next
 * read. Later tests use the same touches on toggles, sliders and dropdowns.
 */
#include "engine/ui/pointer.h"

#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/ui_test.h"

namespace vrillo {
namespace {

class PointerTest : public UiTest {
protected:
    /// It appends its name to `clicks`.
    Handle<Button> button(Object parent, const std::string& name, Vec2 position = Vec2(0), Vec2 size = {200, 100}) {
        // The name is captured by value, since the click comes after this call has returned.
        return box(parent, size, position, name)->add<Button>(parent, [this, name] { clicks += name; });
    }
    std::string clicksOfTap(Vec2 point) {
        tap(point);
        // The exchange leaves an empty string behind, so the next tap starts from nothing.
        return std::exchange(clicks, {});
    }

    std::string clicks;
};

TEST_F(PointerTest, AClickGoesToTheNearestHandlerAndOnlyIfItEndsThere) {
    const auto row = button(canvas, "row", {0, 0}, {800, 200});
    const auto play = button(row->object(), "play", {200, 0});
    // The shape has no handler of its own, so the tap on it climbs to the button around it.
    box(play->object(), {50, 50})->add<Shape>(WHITE);
    EXPECT_EQ(clicksOfTap({200, 0}), "play");
    EXPECT_EQ(clicksOfTap({-200, 0}), "row");

    press({200, 0});
    EXPECT_TRUE(play->isPressed());
    slide({-200, 0}, 3);
    release();
    EXPECT_FALSE(play->isPressed());
    press({200, 0});
    InputQueue::cancelTouches();
    step();
    play->interactable = false;
    // This also covers the two presses above, whose clicks would still be in the string. A
    // disabled button swallows the tap and does not pass it to the row behind.
    EXPECT_EQ(clicksOfTap({200, 0}), "");
}

TEST_F(PointerTest, WhatLiesOnTopBlocks) {
    button(canvas, "below");
    const Object dialog = makeCanvas(100);
    dialog->add<Image>(CLEAR);
    const auto group = dialog->add<CanvasGroup>();
    button(dialog, "ok", {0, -300});
    EXPECT_EQ(clicksOfTap({0, 0}), "");
    EXPECT_EQ(clicksOfTap({0, -300}), "ok");
    EXPECT_FALSE(tapPointOf(canvas->find("below")));

    group->interactable = false;
    // A group that is not interactable still blocks, so neither its own button nor the one below
    // answers.
    EXPECT_EQ(clicksOfTap({0, -300}) + clicksOfTap({0, 0}), "");
    group->blocksPointer = false;
    EXPECT_EQ(clicksOfTap({0, 0}), "below");
    group->blocksPointer = true;
    // With blocking on again, the lower order alone puts the dialog behind the test's canvas.
    dialog->get<Canvas>()->order = 99;
    EXPECT_EQ(clicksOfTap({0, 0}), "below");
}

TEST_F(PointerTest, HitsFollowTransformsAndClipsAndSkipTheSky) {
    makeCanvas(-100)->add<Shape>(BLACK);
    const Object frame = box(canvas, {400, 300})->add<Clip>()->object();
    const Object turned = button(frame, "turned")->object();
    turned->setLocalEuler({0, 0, 90});
    // Turned by 90 degrees, the doubled width of 400 runs along y, from -200 to 200, and the
    // height of 100 spans x from -50 to 50. The clip cuts y at 150, so 140 hits, 160 is clipped
    // and x = 60 lies beside the button. The zero z scale makes the transform singular, which hit
    // testing has to bear.
    turned->setLocalScale({2, 1, 0});
    EXPECT_EQ(hitTest(Screen::toPixel({0, 140})), turned);
    EXPECT_FALSE(isOverUi(Screen::toPixel({0, 160})));
    EXPECT_FALSE(isOverUi(Screen::toPixel({60, 0})));
}

TEST_F(PointerTest, ASecondFingerAndADestroyedButtonClickNothing) {
    const auto first = button(canvas, "first", {-300, 0});
    button(canvas, "second", {300, 0});
    press({-300, 0});
    press({300, 0}, 1);
    release(1);
    first->object()->destroy();
    step();
    release();
    EXPECT_EQ(clicks, "");
    // The pointer must work again after its pressed object was destroyed under it.
    EXPECT_EQ(clicksOfTap({300, 0}), "second");
}

TEST_F(PointerTest, FindsAPointThatReallyReachesAnObject) {
    const Object row = button(canvas, "row", {0, 0}, {800, 200})->object();
    const Object play = button(row, "play")->object();
    const Object label = box(play, {100, 50})->add<Text>("Go")->object();
    // The row needs a point that its button does not cover, while the label has no handler and so
    // clicks the button around it.
    for (const auto& [object, clicked] : {std::pair{row, "row"}, {play, "play"}, {label, "play"}}) {
        EXPECT_EQ(clicksOfTap(Screen::toCanvas(tapPointOf(object).value())), clicked);
    }
    EXPECT_FALSE(tapPointOf(button(canvas, "off the screen", {0, 2000})->object()));
    row->add<CanvasGroup>(0.0F);
    EXPECT_FALSE(tapPointOf(play));
}

TEST_F(PointerTest, ACloneOfAButtonHasNoSubscribers) {
    const Object original = button(canvas, "original")->object();
    box(original, {100, 50})->add<Text>("Go");
    const Object clone = original->clone(canvas);
    EXPECT_EQ(clone->getInChildren<Text>()->text(), "Go");
    // The clone lies exactly over the original and takes the tap, but the original's callback did
    // not come with it.
    EXPECT_EQ(clicksOfTap({0, 0}), "");
}

TEST_F(PointerTest, ControlsReportTheirValues) {
    const auto toggle = box(canvas, {100, 100}, {0, 600})->add<Toggle>();
    toggle->shownWhenOn = toggle->object()->addChild("Tick");
    tap({0, 600});
    tap({0, 600});
    EXPECT_FALSE(toggle->shownWhenOn->activeSelf());
    // No target is given: the submit reaches the toggle that was tapped last.
    Pointer::submit();
    EXPECT_TRUE(toggle->isOn());

    const auto slider = box(canvas, {400, 80}, {0, 400})->add<Slider>(SliderRange{.min = 2, .max = 10, .step = 2});
    slider->knob = box(slider->object(), {40, 40});
    std::vector<float> values;
    slider->onValueChanged.connect(canvas, [&](float value) { values.push_back(value); });
    drag({10, 400}, {500, 0});
    // The slider spans x from -200 to 200, so x = 10 gives 2 + 210 / 400 * 8 = 6.2, which snaps to
    // 6. The drag ends far outside and is held at 10, and a value is reported once, not once per
    // frame.
    EXPECT_EQ(values, (std::vector<float>{6, 8, 10}));
    EXPECT_EQ(centreOf(slider->knob), Vec2(200, 400));
}

TEST_F(PointerTest, ADropdownOpensOutOfItsClipAndClosesOnAChoiceOrATapElsewhere) {
    button(canvas, "behind", {0, 600});
    const Object field = box(box(canvas, {400, 100})->add<Clip>()->object(), {400, 100});
    const auto label = field->add<Text>();
    const auto dropdown = field->add<Dropdown>(std::vector<std::string>{"Low", "Medium", "High"});
    tap({0, 0});
    // Options count from 0, so this one is "High". A tap point exists although the list lies
    // outside the clip, which is no larger than the field.
    tap(Screen::toCanvas(tapPointOf(field->findBelow("Option 2")).value()));
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(label->text(), "High");

    tap({0, 0});
    // The tap that closes the list is used up and does not reach the button behind.
    EXPECT_EQ(clicksOfTap({0, 600}), "");
    EXPECT_FALSE(dropdown->isOpen());
}

}  // namespace
}  // namespace vrillo
