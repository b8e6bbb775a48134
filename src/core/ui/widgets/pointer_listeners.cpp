/*
 * Passes pointer events on to a handler or an action, or moves the dragged object to the pointer.
 * Nothing is kept between events.
 */
#include "core/ui/widgets/pointer_listeners.h"

#include "core/util/device.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace vrillo {

void UIDragNDropListener::onBeginDrag(const PointerEvent& event) {
    if (handler) handler->onBeginDrag(event);
}

void UIDragNDropListener::onDrag(const PointerEvent& event) {
    if (handler) handler->onDrag(event);
}

void UIDragNDropListener::onEndDrag(const PointerEvent& event) {
    if (handler) handler->onDrop(event);
}

void UIDragNDrop::onDrag(const PointerEvent& event) {
    if (renderMode == RenderMode::Camera) {
        const Vec2 point = findComponent<Camera>()->screenToWorld(Vec3(event.position, 0));
        // The object keeps its own z, so dragging does not change its depth.
        object()->setWorldPosition(Vec3(point, object()->worldPosition().z));
    } else {
        const Object canvas = object()->getInParents<Canvas>()->object();
        // The point is counted from the canvas's centre, so the object's parent should have its
        // origin there.
        object()->setLocalPosition(Vec3(Device::screenPointToLocalPointInCanvasOverlay(event.position, canvas), 0));
    }
}

void TouchListener::onPointerClick(const PointerEvent& event) {
    callIfSet(onClick, event);
}

}  // namespace vrillo
