/*
 * Scrolls a list of buttons by drag, fling, wheel and call, and checks both the position and
 * whether a button was clicked. The view is centred on the canvas and covers y from 500 down to
 * -500, so at position p the point y shows the content at p + 500 - y. With 5000 of content,
 * positions run from 0 to 4000.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "support/ui_test.h"

namespace vrillo {
namespace {

/// Fifty buttons of 100 in a view of 1000.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        view->content()->add<VerticalLayout>(LayoutStyle{.stretch = true});
        view->content()->add<SizeFitter>(Fit::Height);
        // The width of 0 is filled in by the stretching layout. The step after the loop runs that
        // layout, so that rows have their places before a test touches them.
        for (int i = 0; i < 50; ++i) box(view->content(), {0, 100})->add<Button>(view, [this, i] { clicked = i; });
        step();
    }

    Handle<ScrollView> view = box(canvas, {800, 1000})->add<ScrollView>();
    int clicked = -1;
};

TEST_F(ScrollViewTest, ADragFromAButtonScrollsAndIsNoClick) {
    // The finger starts in the middle of row 7, as 500 + 250 = 750, and moves 300 up.
    drag({0, -250}, {0, 50});
    EXPECT_NEAR(view->position(), 300, 0.5);
    EXPECT_EQ(clicked, -1);
    EXPECT_FALSE(view->content()->child(7)->get<Button>()->isPressed());

    press({0, 450});
    // Six units are too little for a drag, so the click stays. At position 300 the press lies at
    // 350 in the content, which is row 3.
    slide({0, 456});
    release();
    EXPECT_EQ(clicked, 3);
}

TEST_F(ScrollViewTest, AFlingCoastsAndAPressOnlyCatchesIt) {
    press({0, -400});
    slide({0, 0}, 8);
    release();
    wait(0.2);
    // The finger itself moved 400, so the rest is coasting.
    EXPECT_GT(view->position(), 650);
    tap({0, 0});
    EXPECT_FALSE(view->isMoving());
    EXPECT_EQ(clicked, -1);
}

TEST_F(ScrollViewTest, TheEndsGiveALittleAndSpringBack) {
    press({0, 400});
    slide({0, -400}, 5);
    EXPECT_LT(view->position(), -50);
    // The finger went 800 past the start, but the content follows by less than half of that.
    EXPECT_GT(view->position(), -400);
    release();
    wait(1.5);
    EXPECT_NEAR(view->position(), 0, 0.2);

    view->setPosition(1e6F);
    EXPECT_EQ(view->position(), 4000);
    // Five rows of 100 are less than the view, so the range shrinks to nothing and the position
    // must return to 0.
    for (int i = 0; i < 45; ++i) view->content()->child(i)->setActive(false);
    wait(1.5);
    EXPECT_NEAR(view->position(), 0, 0.2);
    EXPECT_FALSE(view->isMoving());
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEnds) {
    // The wheel needs a pointer over the view to know what to scroll.
    InputQueue::hover(Screen::toPixel({0, 0}));
    InputQueue::wheel(-2);
    wait(1);
    EXPECT_GT(view->position(), 200);
    InputQueue::wheel(10);
    for (int i = 0; i < 60; ++i) {
        step();
        // Checked in each frame, because a wheel turn must not overshoot the end even briefly, as
        // a drag may.
        ASSERT_GT(view->position(), -0.2);
    }
    EXPECT_NEAR(view->position(), 0, 0.2);
}

TEST_F(ScrollViewTest, ScrollsToARowAndLeavesSidewaysDragsToAViewWithin) {
    const Object row = view->content()->child(30);
    view->scrollTo(row);
    EXPECT_NEAR(centreOf(row).y, 0, 0.01);

    const auto strip = row->add<ScrollView>(Axis::Horizontal);
    strip->content()->setWidth(2000);
    drag({200, 0}, {-100, 20});
    EXPECT_NEAR(strip->position(), 300, 0.5);
    drag({0, 0}, {20, 200});
    // Exactly the 200 of this drag: the 20 units of height in the sideways drag before it did not
    // move the outer view.
    EXPECT_NEAR(centreOf(row).y, 200, 0.5);
    EXPECT_NEAR(strip->position(), 300, 0.5);
}

}  // namespace
}  // namespace vrillo
