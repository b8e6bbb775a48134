/*
 * Finds objects by name and works out where a tap would reach them. A search walks down the active
 * objects and compares each with the path from its last step upwards. Reaching one first tries it
 * where it is and then scrolls the list around it. When both fail, `whyUnreachable` looks for the
 * reason in the state as it is then.
 */
#include "host/script/targets.h"

#include <fmt/format.h>

#include "engine/base/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/scroll_view.h"

namespace vrillo {
namespace {

bool liesBelow(Object object, std::string_view path);

// Takes the path apart from its end. For "Row 2/Play" an object "Play" leaves "Row 2/", so "Row 2"
// is sought above it. An object "lay" leaves "Row 2/P", which has no slash at its end, and does
// not match.
bool endsPath(Object object, std::string_view path) {
    if (!path.ends_with(object->name())) return false;
    path.remove_suffix(object->name().size());
    return path.empty() || (path.ends_with('/') && liesBelow(object, path.substr(0, path.size() - 1)));
}

// Tries each ancestor in turn, which lets steps skip levels: "Row 2/Play" also finds a "Play" in a
// panel inside "Row 2". It ends in false above the root.
bool liesBelow(Object object, std::string_view path) {
    const Object parent = object->parent();
    return parent && (endsPath(parent, path) || liesBelow(parent, path));
}

void collect(Object object, std::string_view path, std::vector<Object>& found) {
    // An inactive object hides all that is below it, so its children are not visited.
    if (!object->activeSelf()) return;
    if (endsPath(object, path)) found.push_back(object);
    for (const Object child : object->children()) collect(child, path, found);
}

std::string pathOf(Object object) {
    return object->parent() ? pathOf(object->parent()) + "/" + object->name() : object->name();
}

/// Leaves the list where it was unless that helps.
std::optional<Vec2> reachByScrolling(Object object) {
    // Starts at the parent, so that a scroll view is never asked to scroll to itself.
    const auto view = object->parent() ? object->parent()->getInParents<ScrollView>() : Handle<ScrollView>();
    if (!view || !view->interactable) return std::nullopt;
    const float before = view->position();
    view->scrollTo(object);
    const auto spot = tapPointOf(object);
    if (!spot) view->setPosition(before);
    return spot;
}

}  // namespace

std::vector<Object> activeObjectsNamed(std::string_view path) {
    std::vector<Object> found;
    const auto& roots = Scenes::roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) collect(*root, path, found);
    return found;
}

bool isShown(Object object) {
    const Vec3 scale = object->worldScale();
    if (!object->activeInScene() || scale.x == 0 || scale.y == 0) return false;
    if (!object->getInParents<Canvas>()) return true;

    const Vec2 half = Screen::canvasSize() / 2.0F;
    // Centred on 0: a canvas of 800 by 600 reaches from -400 to 400 and from -300 to 300. Each
    // clip on the way up narrows it further.
    Rect view{-half, half};
    for (Object above = object; above; above = above->parent()) {
        const CanvasGroup* group = uiElementOf<CanvasGroup>(*above);
        if (group != nullptr && group->alpha <= 0) return false;
        if (uiElementOf<Clip>(*above) != nullptr) view = view.intersection(above->worldRect());
    }
    // A mere holder has no extent of its own.
    const Rect rect = object->worldRect();
    return rect.empty() ? view.contains(rect.centre()) : !view.intersection(rect).empty();
}

std::optional<Vec2> reachOneOf(const std::vector<Object>& candidates) {
    // All candidates are tried in place before any is scrolled to, so no list moves while one of
    // them is within reach.
    for (const auto reach : {tapPointOf, reachByScrolling}) {
        for (const Object object : candidates) {
            if (const auto spot = reach(object)) return spot;
        }
    }
    return std::nullopt;
}

std::string whyUnreachable(Object object) {
    if (!isShown(object)) return fmt::format("\"{}\" is not visible", pathOf(object));
    const Object cover = hitTest(Screen::toPixel(object->worldRect().centre()));
    if (!cover) return fmt::format("\"{}\" takes no taps", pathOf(object));
    return fmt::format("a tap on \"{}\" would land on \"{}\"", pathOf(object), pathOf(cover));
}

}  // namespace vrillo
