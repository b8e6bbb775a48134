/*
 * Pointer input becomes a value in the range, and `setValue` snaps, clamps and stores it before it
 * moves the anchors and notifies. A press is handled as a drag, so the knob jumps to the pointer
 * at once.
 */
#include "engine/ui/slider.h"

#include <cmath>

namespace vrillo {
namespace {

void anchorBetween(Object object, float from, float to) {
    if (!object) return;
    Placement placement = object->placement();
    placement.anchorMin.x = from;
    placement.anchorMax.x = to;
    object->place(placement);
}

}  // namespace

Slider::Slider(SliderRange range) : range(range), value_(range.min) {
    pressedScale = 1;
}

void Slider::setValue(float value, Notify notify) {
    // Steps count from the minimum, and the clamp follows because rounding can pass the maximum:
    // from 0 to 10 in steps of 4, 10 rounds to 12 and returns to 10.
    if (range.step > 0) value = range.min + std::round((value - range.min) / range.step) * range.step;
    value = std::clamp(value, range.min, range.max);
    if (std::exchange(value_, value) == value) return;
    show();
    if (notify == Notify::Yes) onValueChanged(value);
}

void Slider::show() const {
    // An empty range would divide by zero.
    const float fraction = range.max > range.min ? (value_ - range.min) / (range.max - range.min) : 0;
    anchorBetween(fill, 0, fraction);
    anchorBetween(knob, fraction, fraction);
}

void Slider::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    onDrag(event);
}

void Slider::onDrag(const PointerEvent& event) {
    if (!interactable) return event.pass();
    const Rect travel = object()->rect();
    const float x = object()->toLocal(Vec3(event.worldPosition(), 0)).x;
    setValue(glm::mix(range.min, range.max, (x - travel.min.x) / travel.size().x));
}

}  // namespace vrillo
