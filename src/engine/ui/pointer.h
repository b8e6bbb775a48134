#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace vrillo {

struct PointerEvent {
    /// In screen pixels, as are the two below.
    Vec2 position{0};
    /// Since the last event.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// In notches, positive away from the player.
    float wheel = 0;
    /// What was hit: the handler's object or something below it.
    Object target{};

    /// In canvas units from the screen's centre, which is the world of the UI.
    Vec2 worldPosition() const;
    /// Leaves the event to the handlers further up.
    void pass() const { passed = true; }
    mutable bool passed = false;
};

/// A component that also derives from this hears the pointer over its object's rectangle and over everything below it.
/// An event goes to the nearest object, from the one hit upwards, with a handler that overrides its call.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void onPointerDown(const PointerEvent& event) { event.pass(); }
    /// Goes to whoever took the press, when it ends or turns into someone else's drag.
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    /// A press and a release over the same object, with no drag between.
    virtual void onPointerClick(const PointerEvent& event) { event.pass(); }
    virtual void onPointerEnter(const PointerEvent& /*event*/) {}
    virtual void onPointerExit(const PointerEvent& /*event*/) {}

    /// Overriding either of the first two takes the drag.
    virtual void onBeginDrag(const PointerEvent& event) { event.pass(); }
    virtual void onDrag(const PointerEvent& event) { event.pass(); }
    virtual void onEndDrag(const PointerEvent& /*event*/) {}
    virtual void onWheel(const PointerEvent& event) { event.pass(); }

    /// Asked at every press on or below its object. True keeps the press from everyone; it can still become a drag.
    virtual bool interceptsPress() { return false; }

    /// The object that takes a press is the selected one until the next press.
    virtual void onSelect() {}
    virtual void onDeselect() {}
    virtual void onSubmit() {}
};

namespace Pointer {

/// The engine's: hands this frame's input to the handlers.
void step();

/// Sends `onSubmit` to the selected object.
void submit();

}  // namespace Pointer

}  // namespace vrillo
