/*
 * Sizes and places objects in two passes over the tree, one for each axis. On the way down, layOut
 * gives an object its fitted extent, lets its layout place the children, and then goes into them.
 * Extents come from contentSize, which for a row or column asks the children in turn, so a parent
 * can be sized before its children are laid out. updateLayout follows only stale branches, while
 * rebuildLayout visits everything and forgets the remembered places.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scenes.h"

namespace vrillo {
namespace {

// The order matters: arrange clears the slots on the first axis, and layOut marks an object as
// done on the last.
constexpr std::array AXES{Axis::Horizontal, Axis::Vertical};
/// In canvas units. Less than this is rounding, and no reason to move a child.
constexpr float SAME_PLACE = 0.01F;

void setExtent(SceneObject& object, Axis axis, float extent) {
    axis == Axis::Horizontal ? object.setWidth(extent) : object.setHeight(extent);
}

/// The extent that its fitter gives it or, in a layout, that it takes for want of its own.
std::optional<float> fittedExtent(const SceneObject& object, Axis axis, bool inLayout) {
    const SizeFitter* fitter = uiElementOf<SizeFitter>(object);
    const bool fitted = fitter != nullptr && fitter->fits(axis);
    if (!fitted && !inLayout) return std::nullopt;
    for (const auto& component : object.components()) {
        UiElement* element = enabledUiElement(component);
        // With a fitter any enabled element may give the size; without one, only those that ask
        // for their content's size. The first to return a size wins.
        if (element == nullptr || !(fitted || element->takesContentSize(axis))) continue;
        const std::optional<float> size = element->contentSize(axis);
        if (!size) continue;
        return fitted ? std::clamp(*size, along(fitter->limits.min, axis), along(fitter->limits.max, axis)) : *size;
    }
    return std::nullopt;
}

float wantedExtent(const SceneObject& child, Axis axis) {
    return fittedExtent(child, axis, true).value_or(along(child.size(), axis));
}

// With sizedByParent the object's own fitter is skipped, as it would undo the extent that the
// parent's layout has just set, such as a squeezed or stretched one.
void layOut(SceneObject& object, Axis axis, bool everything, bool sizedByParent) {
    if (!sizedByParent) {
        if (const auto extent = fittedExtent(object, axis, false)) setExtent(object, axis, *extent);
    }
    Layout* layout = uiElementOf<Layout>(object);
    // Comes after the object's own extent is set, because the children are placed within its
    // rectangle.
    if (layout != nullptr) layout->arrange(axis, everything);
    for (const Object& child : object.children()) {
        // An inactive child is passed over without being marked as done, so its stale flag is
        // still there when it becomes active.
        if (!everything && !(child->layoutStale() && child->activeSelf())) continue;
        layOut(*child, axis, everything, layout != nullptr && Layout::manages(*child));
    }
    // Marking it after the horizontal pass would make the parent skip this object in the vertical
    // one. A full rebuild leaves the flag as it is.
    if (!everything && axis == AXES.back()) object.markLayoutDone();
}

}  // namespace

void rebuildLayout(Object object) {
    for (const Axis axis : AXES) layOut(*object, axis, true, false);
}

void updateLayout(SceneObject& root) {
    if (!root.layoutStale()) return;
    for (const Axis axis : AXES) layOut(root, axis, false, false);
}

void updateLayouts() {
    for (const Object& root : Scenes::roots()) updateLayout(*root);
}

bool Layout::manages(const SceneObject& child) {
    if (!child.activeSelf()) return false;
    const LayoutElement* rule = uiElementOf<LayoutElement>(child);
    return rule == nullptr || !rule->ignore;
}

void Layout::arrange(Axis axis, bool resetPlaces) {
    // Clearing on the second axis as well would lose the horizontal places just stored.
    if (resetPlaces && axis == AXES.front()) slots_.clear();
    placeChildren(axis);
}

void Layout::place(std::size_t index, SceneObject& child, Axis axis, float start, float extent) {
    if (index >= slots_.size()) slots_.resize(index + 1);
    Slot& slot = slots_[index];
    // A slot goes by index, so after a reorder it may hold another child's place. The fresh slot's
    // NaN fails the comparison below, which makes sure that the new child is moved.
    if (slot.child != child.lifeId()) slot = {child.lifeId()};

    setExtent(child, axis, extent);
    Vec2 position = child.anchoredPosition();
    const Vec2 anchor = Vec2(child.localPosition()) - position;
    // Turns an edge into a pivot position relative to the anchor: start 10, extent 100, pivot 0.5
    // and anchor 0 give 60.
    along(position, axis) = start + along(child.placement().pivot, axis) * extent - along(anchor, axis);
    // Compares with the place last given, not with where the child is now, so a child that a tween
    // has moved is left there until its laid-out place changes.
    if (std::abs(along(slot.position, axis) - along(position, axis)) < SAME_PLACE) return;
    along(slot.position, axis) = along(position, axis);
    child.setAnchoredPosition(position);
}

// A flexible share of 0 does not exempt a child from expand; it then gets one share like the rest.
float LinearLayout::sharesOf(const SceneObject& child) const {
    const LayoutElement* rule = uiElementOf<LayoutElement>(child);
    if (rule != nullptr && rule->flexible > 0) return rule->flexible;
    return expand ? 1 : 0;
}

// A child with shares adds no length of its own. With spacing 10, a fixed child of 100, a fitted
// one of 60 and one with a single share give length 180, shrinkable 60 and shares 1.
LinearLayout::Demand LinearLayout::demand() const {
    Demand demand;
    forEachChild([&](std::size_t index, const SceneObject& child) {
        if (index > 0) demand.length += spacing;
        if (const float shares = sharesOf(child); shares > 0) {
            demand.shares += shares;
        } else if (const auto fitted = fittedExtent(child, direction_, true)) {
            demand.length += *fitted;
            demand.shrinkable += *fitted;
        } else {
            demand.length += along(child.size(), direction_);
        }
    });
    return demand;
}

std::optional<float> LinearLayout::contentSize(Axis axis) {
    float extent = 0;
    if (axis == direction_) {
        extent = demand().length;
    } else {
        forEachChild(
            [&](std::size_t, const SceneObject& child) { extent = std::max(extent, wantedExtent(child, axis)); });
    }
    return extent + along(padding.total(), axis);
}

void LinearLayout::placeChildren(Axis axis) {
    axis == direction_ ? placeAlong() : placeAcross(axis);
}

void LinearLayout::placeAlong() {
    const Rect room = padding.inside(object()->rect());
    const float length = along(room.size(), direction_);
    const bool isRow = direction_ == Axis::Horizontal;
    const Demand asked = demand();
    const float spare = std::max(length - asked.length, 0.0F);
    // Only rows squeeze, and only their fitted children. In a row of 150 that asks for 180 with 60
    // shrinkable, 30 is missing, so squeeze is 0.5 and the fitted child gets 30.
    const float missing = isRow && length > 0 ? std::clamp(asked.length - length, 0.0F, asked.shrinkable) : 0;
    // The threshold also rules out a division by a shrinkable length of zero.
    const float squeeze = missing > SAME_PLACE ? 1 - missing / asked.shrinkable : 1;
    const float used = asked.length - missing + (asked.shares > 0 ? spare : 0);

    // A row runs from its left edge and a column from its top.
    float cursor = along(room.min, direction_) + (length - used) * along(fractionOf(align), direction_);
    // Y grows upwards, so a column starts at its top edge and the cursor moves down; place still
    // wants the lower edge, hence the cursor minus the extent below.
    if (!isRow) cursor += used;
    forEachChild([&](std::size_t index, SceneObject& child) {
        float extent = along(child.size(), direction_);
        if (const float shares = sharesOf(child); shares > 0) {
            extent = spare * shares / asked.shares;
        } else if (const auto fitted = fittedExtent(child, direction_, true)) {
            extent = *fitted * squeeze;
        }
        place(index, child, direction_, isRow ? cursor : cursor - extent, extent);
        cursor += (isRow ? 1.0F : -1.0F) * (extent + spacing);
    });
}

void LinearLayout::placeAcross(Axis axis) {
    const Rect room = padding.inside(object()->rect());
    const float breadth = along(room.size(), axis);
    forEachChild([&](std::size_t index, SceneObject& child) {
        float extent = stretch ? breadth : along(child.size(), axis);
        if (const auto fitted = stretch ? std::nullopt : fittedExtent(child, axis, true)) {
            // A fitted width is cut to the room there is, but a fitted height may overflow it.
            extent = axis == Axis::Horizontal && breadth > 0 ? std::min(*fitted, breadth) : *fitted;
        }
        const float start = along(room.min, axis) + (breadth - extent) * along(fractionOf(align), axis);
        place(index, child, axis, start, extent);
    });
}

Vec2 GridLayout::cell() const {
    if (cellSize.x > 0) return cellSize;
    const float room = object()->width() - padding.total().x;
    // One spacing is added first because there is one gap fewer than columns: a room of 320 with 3
    // columns and spacing 10 gives cells of 100. The columns must not be 0.
    return {(room + spacing.x) / static_cast<float>(columns) - spacing.x, cellSize.y};
}

std::optional<float> GridLayout::contentSize(Axis axis) {
    int count = 0;
    forEachChild([&count](std::size_t, const SceneObject&) { ++count; });
    // Rows are rounded up, so 7 children in 3 columns need 3 rows. The width counts all columns,
    // even when there are fewer children.
    const Vec2 cells(columns, (count + columns - 1) / columns);
    // Without children there are no rows, and the maximum keeps the leftover spacing from making
    // the height negative.
    return along(glm::max(cells * (cell() + spacing) - spacing, Vec2(0)) + padding.total(), axis);
}

void GridLayout::placeChildren(Axis axis) {
    const Rect room = padding.inside(object()->rect());
    const float used = contentSize(axis).value_or(0) - along(padding.total(), axis);
    const float first = along(room.min, axis) + (along(room.size(), axis) - used) * along(fractionOf(align), axis);
    const float extent = along(cell(), axis);
    const float pitch = extent + along(spacing, axis);
    forEachChild([&](std::size_t index, SceneObject& child) {
        const int column = static_cast<int>(index) % columns;
        const int row = static_cast<int>(index) / columns;
        // Row 0 lies at the top: with 3 rows of 100 and spacing 10, used is 320 and the rows start
        // at 220, 110 and 0 above first.
        const float start = axis == Axis::Horizontal ? first + static_cast<float>(column) * pitch
                                                     : first + used - extent - static_cast<float>(row) * pitch;
        place(index, child, axis, start, extent);
    });
}

}  // namespace vrillo
