#pragma once

#include "engine/ui/button.h"

namespace vrillo {

struct SliderRange {
    float min = 0;
    float max = 1;
    /// 0 for any value.
    float step = 0;
};

/// A horizontal slider whose travel is its object's width.
class Slider : public Control {
public:
    explicit Slider(SliderRange range = {});

    SliderRange range;
    /// Optional descendants whose parents span the travel. The slider sets their horizontal anchors.
    Object fill;
    Object knob;
    Signal<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float value, Notify notify = Notify::Yes);

    void onCreate() override { show(); }
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

private:
    void show() const;

    float value_;
};

}  // namespace vrillo
