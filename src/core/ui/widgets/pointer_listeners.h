/*
 * Connects the engine's pointer events to other code: drags go to a handler object, clicks to a
 * function, or the object itself is moved.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace vrillo {

using PointerAction = std::function<void(const PointerEvent&)>;

// Gets a drag in order: its beginning, its moves, its end. `SwipeDetector` implements it and
// enters itself as a listener's handler at its start.
class UIDragNDropHandler {
public:
    virtual ~UIDragNDropHandler() = default;
    virtual void onBeginDrag(const PointerEvent& event) = 0;
    virtual void onDrag(const PointerEvent& event) = 0;
    virtual void onDrop(const PointerEvent& event) = 0;
};

/// Hands the drags on its object to a handler that may live elsewhere.
class UIDragNDropListener : public Component, public PointerHandler {
public:
    // May be empty; drags are then ignored.
    Handle<UIDragNDropHandler> handler;

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
};

/// Its object follows the pointer that drags it.
class UIDragNDrop : public Component, public PointerHandler {
public:
    enum class RenderMode : std::uint8_t { Overlay, Camera };

    RenderMode renderMode = RenderMode::Overlay;

    void onDrag(const PointerEvent& event) override;
    // The end counts as one more move, so the object finishes at the release point.
    void onEndDrag(const PointerEvent& event) override { onDrag(event); }
};

// Clicks without an action set are dropped.
class TouchListener : public Component, public PointerHandler {
public:
    PointerAction onClick;

    void onPointerClick(const PointerEvent& event) override;
};

}  // namespace vrillo
