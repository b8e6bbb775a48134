#pragma once

#include "engine/base/callback.h"
#include "engine/base/signal.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_element.h"

namespace vrillo {

/// What answers the pointer and shows it: its object and all below are drawn pressed, hovered or disabled.
/// It is hit anywhere in its object's rectangle.
class Control : public UiElement, public PointerHandler {
public:
    static constexpr UiRole ROLE = UiRole::Control;

    bool interactable = true;
    /// How large it is drawn while pressed. Its transform is never touched.
    float pressedScale = 0.95F;
    /// Off for a backdrop or a whole panel that takes taps.
    bool showsStates = true;

    bool isPressed() const { return pressed_; }

    void affect(DrawState& state) const override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;

protected:
    Control() : UiElement(ROLE) {}

private:
    /// From 0 at rest to 1 when held down.
    float depth() const;
    void setPointerState(bool pressed, bool hovered);

    bool pressed_ = false;
    bool hovered_ = false;
    float depthAtChange_ = 0;
    double changedAt_ = 0;
};

class Button : public Control {
public:
    Button() = default;
    Button(Owner owner, Action action) { onClick.connect(owner, std::move(action)); }

    /// A copy starts without subscribers.
    Signal<> onClick;

    /// As a tap would: nothing happens while it is not interactable.
    void click();

    void onPointerClick(const PointerEvent& /*event*/) override { click(); }
    void onSubmit() override { click(); }
    std::unique_ptr<Component> copy() const override;

protected:
    virtual void onClicked() {}
};

/// Whether setting a control's value raises its signal.
enum class Notify : std::uint8_t { Yes, No };

}  // namespace vrillo
