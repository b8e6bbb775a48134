/*
 * Keeps the first and latest points of a drag and judges them at its end, before `DLG_OnDrop` is
 * called.
 */
#include "core/ui/widgets/swipe_detector.h"

#include <cmath>

namespace vrillo {

void SwipeDetector::onBeginDrag(const PointerEvent& event) {
    fingerUp = fingerDown = event.position;
    callIfSet(DLG_OnBeginDrag, event);
}

void SwipeDetector::onDrag(const PointerEvent& event) {
    fingerDown = event.position;
    callIfSet(DLG_OnDrag, event);
}

void SwipeDetector::onDrop(const PointerEvent& event) {
    fingerDown = event.position;
    checkSwipe();
    callIfSet(DLG_OnDrop, event);
}

float SwipeDetector::verticalMove() const {
    return std::abs(fingerDown.y - fingerUp.y);
}

void SwipeDetector::checkSwipe() {
    // Only the vertical distance counts, and exactly 20 pixels still cancels. Screen y grows
    // upwards, so a larger y is a swipe up.
    if (verticalMove() <= SWIPE_THRESHOLD) return callIfSet(DLG_OnCancelSwipe);
    callIfSet(fingerDown.y > fingerUp.y ? DLG_OnSwipeUp : DLG_OnSwipeDown);
    fingerUp = fingerDown;
}

}  // namespace vrillo
