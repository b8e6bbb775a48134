#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace vrillo {

/// A horizontal slider from 0 to 1, worked anywhere in its object's rectangle. The knob and the two markers are laid
/// out around the background's centre; the fill has its pivot on the left and reaches 50 past the knob's centre.
class SettingSlider : public Component, public PointerHandler {
public:
    /// The pointer only reports values, and the owner snaps the knob with `setValue`.
    bool slideByStep = false;
    Object handle;
    Object minPosition;
    Object maxPosition;
    Object fill;
    Object bg;
    std::function<void(float)> onValueChanged;
    /// In the world.
    float handlePosX = 0;

    /// Does not call `onValueChanged`.
    void setValue(float value) const;
    /// Moves the leftmost position to the end of the first of that many steps.
    void splitSteps(int numStep) const;
    /// `point` is in the world.
    void onSlide(Vec2 point);

    void onPointerDown(const PointerEvent& event) override { onDrag(event); }
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override { onDrag(event); }

private:
    void moveKnob(float worldX) const;
};

/// Reports where its knob is dragged, as a point in the world.
class SettingSliderHandle : public Component, public PointerHandler {
public:
    std::function<void(Vec2)> onDragged;

    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override { onDrag(event); }
};

}  // namespace vrillo
