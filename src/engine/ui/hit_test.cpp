/*
 * Finds the object under a screen point and, in reverse, a screen point at which a given object
 * can be tapped. hitTest goes through the views from last to first and descends into each canvas,
 * asking later children first and a parent only after its children. tapPointOf tries spots on the
 * visible part of its object through that same search, so both agree on what covers what.
 */
#include "engine/ui/hit_test.h"

#include "engine/base/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace vrillo {
namespace {

/// Fractions of an object's visible part at which a tap is tried, the middle first.
constexpr std::array TAP_SPOTS{0.5F, 0.25F, 0.75F, 0.08F, 0.92F};

bool takesPointer(const SceneObject& object) {
    for (const auto& component : object.components()) {
        if (!component->isRunning()) continue;
        const bool isGraphic = component->uiRole() == UiRole::Graphic;
        // The role is what makes the static cast valid. PointerHandler is no UI role, so it takes
        // the dynamic cast below.
        if (isGraphic && static_cast<const Graphic&>(*component).blocksPointer) return true;
        if (dynamic_cast<const PointerHandler*>(component.get()) != nullptr) return true;
    }
    return false;
}

// Shuts out everything below the object too, since hitWithin does not descend into it. The scale
// test also keeps hitWithin from dividing by zero.
bool letsPointerThrough(const SceneObject& object) {
    const CanvasGroup* group = uiElementOf<CanvasGroup>(object);
    const Vec3 scale = object.localScale();
    return !object.activeSelf() || scale.x == 0 || scale.y == 0 ||
           (group != nullptr && (!group->blocksPointer || group->alpha <= 0));
}

/// `point` is in the object's own space.
Object hitWithin(SceneObject& object, Vec2 point) {
    const Rect rect = object.rect();
    const bool inside = !rect.empty() && rect.contains(point);
    // Only a Clip cuts off what sticks out of the rectangle; without one, children outside it can
    // still be hit.
    if (!inside && uiElementOf<Clip>(object) != nullptr) return {};

    const auto& children = object.children();
    for (auto next = children.rbegin(); next != children.rend(); ++next) {
        SceneObject& child = **next;
        if (letsPointerThrough(child) || uiElementOf<Canvas>(child) != nullptr) continue;
        const Vec3 offset(point - Vec2(child.localPosition()), 0);
        // Undoes position, rotation and scale in that order: for an unrotated child at (10, 0)
        // with scale 2, the point (30, 10) becomes (10, 5).
        const Vec2 inChild = Vec2(glm::conjugate(child.localRotation()) * offset) / Vec2(child.localScale());
        if (const Object hit = hitWithin(child, inChild)) return hit;
    }
    return inside && takesPointer(object) ? Object(&object) : Object();
}

bool isReachable(Object object) {
    return !object || (!letsPointerThrough(*object) && isReachable(object->parent()));
}

/// In the world.
Rect visiblePart(Object object) {
    const Vec2 half = Screen::canvasSize() * 0.5F;
    Rect visible = object->worldRect().intersection({-half, half});
    for (Object above = object; above && uiElementOf<Canvas>(*above) == nullptr; above = above->parent()) {
        if (uiElementOf<Clip>(*above) != nullptr) visible = visible.intersection(above->worldRect());
    }
    return visible;
}

/// 2 when the tap goes to the object itself, 1 when only to a control within it or to something that holds it.
int reach(Object object, Object hit) {
    if (!hit) return 0;
    // An object that takes no pointer itself still counts when the tap lands on something that
    // holds it.
    if (!hit->isWithin(object)) return !takesPointer(*object) && object->isWithin(hit) ? 1 : 0;
    for (; hit != object; hit = hit->parent()) {
        if (hit->get<PointerHandler>()) return 1;
    }
    return 2;
}

}  // namespace

Object hitTest(Vec2 point) {
    const Vec3 inWorld(Screen::toCanvas(point), 0);
    const auto views = View::inOrder();
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        const Object root = (*view)->object();
        const Canvas* canvas = uiElementOf<Canvas>(*root);
        // hitWithin tests children only, so the root and its parents have to be tested here.
        if (canvas == nullptr || !canvas->receivesPointer || !isReachable(root)) continue;
        if (const Object hit = hitWithin(*root, root->toLocal(inWorld))) return hit;
    }
    return {};
}

std::optional<Vec2> tapPointOf(Object object) {
    const Rect visible = visiblePart(object);
    if (visible.empty() || !isReachable(object)) return std::nullopt;
    std::optional<Vec2> best;
    int bestReach = 0;
    for (const float y : TAP_SPOTS) {
        for (const float x : TAP_SPOTS) {
            const Vec2 point = Screen::toPixel(visible.min + visible.size() * Vec2(x, y));
            const int reached = reach(object, hitTest(point));
            // Of equally good spots the first one tried stays, so the middle wins unless another
            // spot reaches further.
            if (reached <= bestReach) continue;
            best = point;
            bestReach = reached;
            // A mere container is tapped in its middle, whichever of its parts lies there.
            if (!object->get<PointerHandler>()) return best;
        }
    }
    return best;
}

}  // namespace vrillo
