#pragma once

#include "core/ui/widgets/pointer_listeners.h"

namespace vrillo {

/// Tells, at the end of a drag, whether it was a swipe up or down. Every action is optional.
class SwipeDetector : public Component, public UIDragNDropHandler {
public:
    /// In screen pixels.
    static constexpr float SWIPE_THRESHOLD = 20;

    explicit SwipeDetector(Handle<UIDragNDropListener> listener = {}) : dragListener(listener) {}

    Handle<UIDragNDropListener> dragListener;
    PointerAction DLG_OnBeginDrag;
    PointerAction DLG_OnDrag;
    PointerAction DLG_OnDrop;
    Action DLG_OnSwipeUp;
    Action DLG_OnSwipeDown;
    Action DLG_OnCancelSwipe;
    /// The pointer's latest position.
    Vec2 fingerDown{0};
    /// Where the swipe began.
    Vec2 fingerUp{0};

    void onStart() override { dragListener->handler = this; }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDrop(const PointerEvent& event) override;

    float verticalMove() const;

private:
    void checkSwipe();
};

}  // namespace vrillo
