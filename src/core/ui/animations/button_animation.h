#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace vrillo {

/// Swells its object under the pointer and squeezes it on a press, at most once a second.
class ButtonAnimation : public Component, public PointerHandler {
public:
    bool isClicked() const { return isClicked_; }
    void setClicked(bool clicked);

    void onPointerDown(const PointerEvent& /*event*/) override { onSubmit(); }
    void onPointerClick(const PointerEvent& /*event*/) override { onSubmit(); }
    void onPointerEnter(const PointerEvent& /*event*/) override { onSelect(); }
    void onPointerExit(const PointerEvent& /*event*/) override { onDeselect(); }
    void onSubmit() override;
    void onSelect() override;
    void onDeselect() override;

    void DoScale(float target, float duration, Action onComplete = {});

private:
    void TurnIsClickedFalse() { isClicked_ = false; }
    Routine scaleTo(float target, float duration, Action onComplete);

    bool isClicked_ = false;
};

}  // namespace vrillo
