/*
 * Walks the scene objects below a canvas depth first, passing a `DrawState` down by value so that
 * changes made for one branch do not leak into its siblings. At each object the enabled UI
 * elements alter the state, then the children's behind-parent graphics are drawn, then the
 * object's own graphics, then the child branches.
 */
#include "engine/ui/canvas.h"

#include "engine/base/callback.h"
#include "engine/base/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace vrillo {
namespace {

/// In canvas units: how far a row's shadow or badge may stand out of its rectangle and still be drawn.
constexpr float CULL_MARGIN = 60;

void drawGraphics(const SceneObject& object, bool behindParent, const DrawState& state, DrawList& list) {
    for (const auto& component : object.components()) {
        if (component->uiRole() != UiRole::Graphic || !component->isRunning()) continue;
        auto& graphic = static_cast<Graphic&>(*component);
        if (graphic.behindParent() != behindParent || graphic.color.a <= 0) continue;
        list.transform = state.transform;
        list.clip = state.clip;
        list.alpha = state.alpha;
        list.additive = graphic.additive;
        runContained([&] { graphic.draw(list, state); });
    }
}

DrawState stateOfChild(const SceneObject& child, DrawState state) {
    state.transform = state.transform * Affine::of(child.localMatrix());
    state.rect = child.rect();
    return state;
}

bool isOutOfSight(const DrawState& state) {
    // An empty rectangle says nothing about where the children lie, so such an object is not
    // skipped.
    return !state.rect.empty() &&
           state.transform.bounds(state.rect).grown(CULL_MARGIN).intersection(state.clip).empty();
}

/// The children of a layout, and those of a clip's child, are rows: each is skipped whole when it is out of sight.
void drawTree(const SceneObject& object, DrawState state, bool parentClips, DrawList& list) {
    // Runs in component order, and the order counts: a clip uses the transform as the elements
    // before it have left it.
    for (const auto& component : object.components()) {
        if (const UiElement* element = enabledUiElement(component)) element->affect(state);
    }
    if (state.alpha <= 0 || state.clip.empty()) return;

    // `parentClips` says that the parent has a clip, which makes this object the content and its
    // children the rows.
    const bool holdsRows = parentClips || uiElementOf<Layout>(object) != nullptr;
    for (const Object& child : object.children()) {
        const Graphic* graphic = uiElementOf<Graphic>(*child);
        // These are drawn with the child's own state before this object's graphics. The child's
        // later visit draws only graphics that are not behind, so none appears twice.
        if (graphic != nullptr && graphic->behindParent())
            drawGraphics(*child, true, stateOfChild(*child, state), list);
    }
    drawGraphics(object, false, state, list);

    const bool clips = uiElementOf<Clip>(object) != nullptr;
    for (const Object& child : object.children()) {
        // A nested canvas is a view of its own and would otherwise be drawn twice.
        if (!child->activeSelf() || uiElementOf<Canvas>(*child) != nullptr) continue;
        const DrawState inner = stateOfChild(*child, state);
        if (!holdsRows || !isOutOfSight(inner)) drawTree(*child, inner, clips, list);
    }
}

}  // namespace

Canvas::Canvas(int drawOrder) : View(drawOrder), receivesPointer(drawOrder >= 0) {
    setUiRole(ROLE);
}

void Canvas::onAttach() {
    const Object parent = object()->parent();
    if (!parent || !parent->getInParents<Canvas>()) object()->place({.sizeDelta = Screen::canvasSize()});
}

void Canvas::draw(DrawList& list) {
    DrawState state{.rect = object()->rect(), .transform = Affine::of(object()->worldMatrix()), .clip = list.clip};
    // The walk starts at this object, so fades from groups further up have to be gathered here.
    // Clips above are left out on purpose of the nested canvas's own order. Alpha is only
    // multiplied, so going upwards gives the same result.
    for (Object above = object()->parent(); above; above = above->parent()) {
        if (const CanvasGroup* group = uiElementOf<CanvasGroup>(*above)) group->affect(state);
    }
    drawTree(*object(), state, false, list);
}

}  // namespace vrillo
