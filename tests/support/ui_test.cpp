/*
 * Turns gestures in canvas units into touch events and calls step after each one. The point of the
 * last press or slide is kept between calls, and a release happens there.
 */
#include "support/ui_test.h"

#include "engine/base/screen.h"
#include "engine/input/input.h"

namespace vrillo {

Object UiTest::makeCanvas(int order) {
    return makeObject("Canvas")->add<Canvas>(order)->object();
}

Object UiTest::box(Object parent, Vec2 size, Vec2 position, std::string name) {
    return parent->addChild(std::move(name), {.position = position, .sizeDelta = size});
}

void UiTest::press(Vec2 point, int finger) {
    pointer_ = point;
    InputQueue::touchDown(finger, Screen::toPixel(point));
    step();
}

void UiTest::slide(Vec2 to, int frames) {
    for (int left = frames; left > 0; --left) {
        // Dividing by the steps left makes them equal and ends on the target: 0 to 10 in two
        // frames adds 10/2, then 5/1.
        pointer_ += (to - pointer_) / static_cast<float>(left);
        InputQueue::touchMove(0, Screen::toPixel(pointer_));
        step();
    }
}

void UiTest::release(int finger) {
    InputQueue::touchUp(finger, Screen::toPixel(pointer_));
    step();
}

void UiTest::tap(Vec2 point) {
    press(point);
    release();
}

void UiTest::drag(Vec2 from, Vec2 to) {
    press(from);
    slide(to, 10);
    wait(0.5);
    release();
}

}  // namespace vrillo
