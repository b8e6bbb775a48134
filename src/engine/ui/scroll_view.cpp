/*
 * Scrolls by shifting the content object's anchored position, and reads the position back from the
 * two rectangles instead of storing it, so moves made elsewhere count too. Drag and wheel handlers
 * run between frames: a drag moves the content at once, while the wheel only adds travel to be
 * covered. The late frame then brings the layout up to date, measures the drag's speed or coasts,
 * and reports a changed position once.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/ui/layout.h"

namespace vrillo {
namespace {

// Rates are of exponential decay, per second; speeds are in canvas units a second.
constexpr float FRICTION_RATE = 2.8F;
constexpr float BRAKE_RATE = 30;
constexpr float SPRING_RATE = 13;
constexpr float WHEEL_RATE = 18;
constexpr float VELOCITY_SMOOTHING_RATE = 25;
constexpr float REST_SPEED = 15;
constexpr float MAX_SPEED = 9000;
/// A press on a list faster than this only stops it.
constexpr float CATCH_SPEED = 900;
constexpr float REST_DISTANCE = 0.25F;
constexpr float WHEEL_NOTCH = 170;
constexpr float MAX_STRETCH = 360;

/// The part of a quantity that is gone after that time.
float decayed(float rate, float seconds) {
    // Exponential, so the result does not depend on the frame rate: two half steps leave as much
    // as one whole step.
    return 1 - std::exp(-rate * seconds);
}

/// The part of a distance to cover in this frame.
float approach(float distance, float rate, float seconds) {
    // The last bit is covered whole, as a pure decay would never arrive and `wheelTravel_` would
    // never be exactly 0.
    return std::abs(distance) < REST_DISTANCE ? distance : distance * decayed(rate, seconds);
}

/// How far a pull beyond an end moves the content, and the reverse.
float stretchOf(float pull) {
    // Starts at half the pull and nears MAX_STRETCH without reaching it: a pull of 720 gives 720 *
    // 360 / 1440 = 180.
    return pull * MAX_STRETCH / (std::abs(pull) + 2 * MAX_STRETCH);
}
float pullOf(float stretch) {
    // The lower bound of 1 keeps the divisor positive when the stretch is at or past MAX_STRETCH.
    return stretch * 2 * MAX_STRETCH / std::max(MAX_STRETCH - std::abs(stretch), 1.0F);
}

}  // namespace

void ScrollView::onAttach() {
    const Placement atTop{{0, 1}, {1, 1}, {0.5F, 1}};
    const Placement atLeft{{0, 0}, {0, 1}, {0, 0.5F}};
    content_ = object()->addChild("Content", axis_ == Axis::Vertical ? atTop : atLeft);
}

float ScrollView::position() const {
    const Rect view = object()->rect();
    const Rect content = content_->rect();
    const Vec2 corners(content.min.x - view.min.x, content.max.y - view.max.y);
    return travelOf(Vec2(content_->localPosition()) + corners);
}

float ScrollView::maxPosition() const {
    return std::max(along(content_->size() - object()->size(), axis_), 0.0F);
}

float ScrollView::overshoot() const {
    const float now = position();
    const float beyond = now - std::clamp(now, 0.0F, maxPosition());
    // Rounding must not count as overshoot, or `isMoving` could stay true at an end.
    return std::abs(beyond) < REST_DISTANCE / 2 ? 0 : beyond;
}

void ScrollView::moveBy(float travel) {
    const Vec2 shift = axis_ == Axis::Vertical ? Vec2(0, travel) : Vec2(-travel, 0);
    content_->setAnchoredPosition(content_->anchoredPosition() + shift);
}

void ScrollView::setPosition(float position) {
    // The range depends on the content's size, so the layout comes first.
    updateLayout(*content_);
    stop();
    moveBy(std::clamp(position, 0.0F, maxPosition()) - this->position());
}

void ScrollView::scrollTo(Object item) {
    updateLayout(*content_);
    const Vec2 centre = object()->toLocal(item->toWorld(Vec3(item->rect().centre(), 0)));
    setPosition(position() + travelOf(object()->rect().centre() - centre));
}

void ScrollView::stop() {
    velocity_ = 0;
    wheelTravel_ = 0;
}

void ScrollView::onDisable() {
    dragging_ = false;
    stop();
}

void ScrollView::onLateFrame() {
    const float seconds = Time::unscaledDelta();
    // The speed below is divided by this time.
    if (seconds <= 0) return;
    // Rows that came or went in this frame already count.
    updateLayout(*content_);
    if (dragging_) {
        const float speed = std::clamp((position() - lastPosition_) / seconds, -MAX_SPEED, MAX_SPEED);
        // Smoothed, so one uneven frame does not decide the fling, and a pause before release lets
        // the speed die away.
        velocity_ = glm::mix(velocity_, speed, decayed(VELOCITY_SMOOTHING_RATE, seconds));
    } else {
        coast(seconds);
    }
    const float now = position();
    if (std::exchange(lastPosition_, now) != now) onScrolled(now);
}

void ScrollView::coast(float seconds) {
    const float beyond = overshoot();
    velocity_ -= velocity_ * decayed(beyond == 0 ? FRICTION_RATE : BRAKE_RATE, seconds);
    if (std::abs(velocity_) < REST_SPEED) velocity_ = 0;
    const float wheeled = approach(wheelTravel_, WHEEL_RATE, seconds);
    wheelTravel_ -= wheeled;
    // The spring's share is subtracted, which leads back from either end because `beyond` is
    // signed.
    moveBy(velocity_ * seconds + wheeled - approach(beyond, SPRING_RATE, seconds));
}

bool ScrollView::interceptsPress() {
    // Must be read before `stop` clears the velocity.
    const bool flying = std::abs(velocity_) > CATCH_SPEED;
    stop();
    return flying;
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    const Vec2 moved = glm::abs(event.delta);
    const bool alongAxis = along(moved, axis_) * 2 >= moved.x + moved.y;
    // Only a view within another has to leave the other way free.
    const bool nested = object()->parent() && object()->parent()->getInParents<ScrollView>();
    dragging_ = interactable && (alongAxis || !nested);
    if (!dragging_) return event.pass();
    const float beyond = overshoot();
    // Starts from the pull that matches the present stretch, so catching a view on its way back
    // does not make it jump.
    pulledTo_ = position() - beyond + pullOf(beyond);
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (!dragging_) return event.pass();
    pulledTo_ += travelOf(event.delta / Screen::pixelsPerUnit()) / along(Vec2(object()->worldScale()), axis_);
    const float within = std::clamp(pulledTo_, 0.0F, maxPosition());
    moveBy(within + stretchOf(pulledTo_ - within) - position());
}

void ScrollView::onEndDrag(const PointerEvent& /*event*/) {
    // The velocity stays, and `coast` carries it on from the next frame.
    dragging_ = false;
}

void ScrollView::onWheel(const PointerEvent& event) {
    if (!interactable) return event.pass();
    velocity_ = 0;
    const float now = position();
    // The target is clamped, not the travel, so notches cannot pile up past an end. The overshoot
    // is added since the spring takes it away separately: at -100, a wheel of -1 aims at 70 and
    // stores 70, while the spring returns the 100.
    wheelTravel_ = std::clamp(now + wheelTravel_ - event.wheel * WHEEL_NOTCH, 0.0F, maxPosition()) - now + overshoot();
}

}  // namespace vrillo
