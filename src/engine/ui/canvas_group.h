#pragma once

#include "engine/ui/ui_element.h"

namespace vrillo {

/// Fades its object and all below it, or takes them out of the pointer's reach.
class CanvasGroup : public Copyable<CanvasGroup, UiElement> {
public:
    static constexpr UiRole ROLE = UiRole::Group;
    explicit CanvasGroup(float alpha = 1) : Copyable(ROLE), alpha(alpha) {}

    /// At 0 the pointer goes through as well.
    float alpha;
    /// When false it looks the same and still blocks, but nothing in it hears the pointer.
    bool interactable = true;
    bool blocksPointer = true;

    void affect(DrawState& state) const override;
};

/// No group on or above the object keeps the pointer from it.
bool isInteractable(Object object);

/// Nothing on or below its object is drawn or hit outside that object's upright rectangle.
class Clip : public UiElement {
public:
    static constexpr UiRole ROLE = UiRole::Clip;
    Clip() : UiElement(ROLE) {}

    void affect(DrawState& state) const override;
    std::unique_ptr<Component> copy() const override { return std::make_unique<Clip>(*this); }
};

}  // namespace vrillo
