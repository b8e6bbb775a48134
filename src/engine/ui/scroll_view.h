#pragma once

#include "engine/base/signal.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer.h"

namespace vrillo {

/// Clips its object and scrolls a child of it, "Content", by drag and wheel. The content starts at the top or the left
/// and spans the view the other way; give it a layout and a `SizeFitter`, or a length. Tweens may move it directly.
class ScrollView : public Clip, public PointerHandler {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : axis_(axis) {}

    /// When false the player cannot move it.
    bool interactable = true;
    /// With the new position, in each frame in which that changed.
    Signal<float> onScrolled;

    Object content() const { return content_; }

    /// How far it is scrolled from the start, in canvas units.
    float position() const;
    float maxPosition() const;
    /// Jumps there, or as near as the content allows, and stops.
    void setPosition(float position);
    /// Jumps so that this part of the content is as near the middle as can be.
    void scrollTo(Object item);
    void stop();
    bool isMoving() const { return dragging_ || velocity_ != 0 || wheelTravel_ != 0 || overshoot() != 0; }

    void onAttach() override;
    void onDisable() override;
    void onLateFrame() override;
    std::unique_ptr<Component> copy() const override { return nullptr; }

    bool interceptsPress() override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onWheel(const PointerEvent& event) override;

private:
    /// How far a shift in this object's space scrolls.
    float travelOf(Vec2 shift) const { return axis_ == Axis::Vertical ? shift.y : -shift.x; }
    /// How far it is beyond an end; negative before the start.
    float overshoot() const;
    void moveBy(float travel);
    void coast(float seconds);

    Axis axis_;
    Object content_;
    bool dragging_ = false;
    /// Where the drag would have taken it if the ends did not resist.
    float pulledTo_ = 0;
    float velocity_ = 0;
    /// What the wheel has asked for and is still to be covered.
    float wheelTravel_ = 0;
    float lastPosition_ = 0;
};

}  // namespace vrillo
