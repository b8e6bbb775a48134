/*
 * Turns a pointer's position into a value between two markers, and a value back into a knob
 * position. Both ways place the knob through `moveKnob`, which also keeps the fill in line.
 */
#include "core/ui/widgets/setting_slider.h"

#include <algorithm>

#include "engine/base/screen.h"

namespace vrillo {
namespace {

constexpr float FILL_PAST_KNOB = 50;

Vec2 atWholePixel(const PointerEvent& event) {
    return Screen::toCanvas(glm::round(event.position));
}

}  // namespace

void SettingSlider::onDrag(const PointerEvent& event) {
    onSlide(atWholePixel(event));
}

void SettingSlider::onSlide(Vec2 point) {
    const float left = minPosition->worldPosition().x;
    const float right = maxPosition->worldPosition().x;
    handlePosX = std::min(std::max(point.x, left), right);
    if (!slideByStep) moveKnob(handlePosX);
    // Markers at 100 and 300 and a point at 150 give 0.25. Markers without a distance between them
    // give 0.
    callIfSet(onValueChanged, right > left ? (handlePosX - left) / (right - left) : 0.0F);
}

void SettingSlider::setValue(float value) const {
    moveKnob(glm::mix(minPosition->worldPosition().x, maxPosition->worldPosition().x, clamp01(value)));
}

void SettingSlider::splitSteps(int numStep) const {
    // `numStep` must be above 0. A background of 500 in 5 steps puts the marker at 100 - 250 =
    // -150.
    minPosition->setLocalX(bg->width() / static_cast<float>(numStep) - bg->width() / 2);
}

void SettingSlider::moveKnob(float worldX) const {
    handle->setWorldPosition({worldX, handle->worldPosition().y, 0});
    // Read after the knob has moved, as the width follows its new place.
    fill->setWidth(handle->localPosition().x + bg->width() / 2 + FILL_PAST_KNOB);
}

void SettingSliderHandle::onDrag(const PointerEvent& event) {
    callIfSet(onDragged, atWholePixel(event));
}

}  // namespace vrillo
