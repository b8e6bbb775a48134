/*
 * Applies a group's fade and a clip's bounds to the draw state, and answers whether the groups
 * from an object up to the root let it react.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/draw_state.h"

namespace vrillo {

void CanvasGroup::affect(DrawState& state) const {
    state.alpha *= clamp01(alpha);
}

bool isInteractable(Object object) {
    if (!object) return true;
    const CanvasGroup* group = uiElementOf<CanvasGroup>(*object);
    return (group == nullptr || group->interactable) && isInteractable(object->parent());
}

void Clip::affect(DrawState& state) const {
    // Intersecting means a nested clip can only narrow the area.
    state.clip = state.clip.intersection(state.transform.bounds(state.rect));
}

}  // namespace vrillo
