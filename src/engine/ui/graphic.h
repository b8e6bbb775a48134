#pragma once

#include "engine/base/color.h"
#include "engine/ui/draw_state.h"
#include "engine/ui/ui_element.h"

namespace vrillo {

/// Something that a canvas draws in its object's rectangle. Several on one object are drawn in the order added.
class Graphic : public UiElement {
public:
    static constexpr UiRole ROLE = UiRole::Graphic;

    /// Its alpha fades all of the graphic.
    Color color;
    /// Even when it is transparent. True from the start for shapes and plain rectangles only.
    bool blocksPointer = false;
    bool additive = false;

    /// The list is set up for the object's own space. Colours should go through `state.shade`.
    virtual void draw(DrawList& list, const DrawState& state) = 0;
    bool behindParent() const { return behindParent_; }

protected:
    explicit Graphic(Color color) : UiElement(ROLE), color(color) {}

    bool behindParent_ = false;
};

/// The way in which a fill grows or a gradient runs.
enum class Towards : std::uint8_t { Right, Left, Up, Down };

/// The filled part of a rectangle.
inline Rect filledPart(const Rect& rect, Towards towards, float amount) {
    const Axis axis = towards == Towards::Right || towards == Towards::Left ? Axis::Horizontal : Axis::Vertical;
    const float missing = along(rect.size(), axis) * (1 - clamp01(amount));
    Rect part = rect;
    if (towards == Towards::Right || towards == Towards::Up) {
        along(part.max, axis) -= missing;
    } else {
        along(part.min, axis) += missing;
    }
    return part;
}

}  // namespace vrillo
