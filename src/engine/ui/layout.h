#pragma once

#include <limits>
#include <vector>

#include "engine/ui/ui_element.h"

// Layouts run at the end of a frame in which a size, a text or a set of children changed, and before the `onStart` of a
// new scene. They move a child only along an axis on which its place changed, so tweens can move laid-out children.
// After changing a field of one of these components later on, call `rebuildLayout` or `markLayoutStale`.

namespace vrillo {

/// Lays out the object and all below it at once, active or not, and puts moved children back in their places.
void rebuildLayout(Object object);
/// Lays out now what has changed on or below the object.
void updateLayout(SceneObject& root);
/// The engine's: the same for all scenes.
void updateLayouts();

enum class Fit : std::uint8_t { Width, Height, Both };

struct SizeLimits {
    Vec2 min{0};
    Vec2 max{std::numeric_limits<float>::max()};
};

/// Sizes its object to its text or its layout, for as long as it is enabled.
class SizeFitter : public Copyable<SizeFitter, UiElement> {
public:
    static constexpr UiRole ROLE = UiRole::Fitter;
    explicit SizeFitter(Fit fit, SizeLimits limits = {}) : Copyable(ROLE), fit(fit), limits(limits) {}

    Fit fit;
    SizeLimits limits;

    bool fits(Axis axis) const { return fit != (axis == Axis::Horizontal ? Fit::Height : Fit::Width); }
};

struct LayoutRule {
    /// The parent's layout leaves this object alone.
    bool ignore = false;
    /// Its share of the room that the other children leave along a row or a column.
    float flexible = 0;
};

class LayoutElement : public Copyable<LayoutElement, UiElement>, public LayoutRule {
public:
    static constexpr UiRole ROLE = UiRole::LayoutElement;
    explicit LayoutElement(LayoutRule rule) : Copyable(ROLE), LayoutRule(rule) {}
};

/// Places the active children of its object.
class Layout : public UiElement {
public:
    static constexpr UiRole ROLE = UiRole::Layout;

    /// The engine's. Widths are settled before heights.
    void arrange(Axis axis, bool resetPlaces);
    /// Whether it, and not the child's own fitter, has the last word on the child's extent.
    static bool manages(const SceneObject& child);

protected:
    struct Slot {
        LifeId child;
        Vec2 position{std::numeric_limits<float>::quiet_NaN()};
    };

    Layout() : UiElement(ROLE) {}
    virtual void placeChildren(Axis axis) = 0;
    /// `start` is the child's left or bottom edge in this object's space.
    void place(std::size_t index, SceneObject& child, Axis axis, float start, float extent);

    template <class Visit>
    void forEachChild(Visit visit) const {
        std::size_t index = 0;
        for (const Object& child : object()->children()) {
            if (manages(*child)) visit(index++, *child);
        }
    }

private:
    /// Where each child was last put.
    std::vector<Slot> slots_;
};

struct LayoutStyle {
    float spacing = 0;
    Padding padding{};
    Align align = Align::Centre;
    /// Children are as wide as a column, or as high as a row.
    bool stretch = false;
    /// All children get an equal share of its length.
    bool expand = false;
};

/// A row or a column. A child keeps its size unless the style or its `LayoutElement` says otherwise; one with a
/// `SizeFitter`, or a text or a layout made without a size, gets what its content needs, and less in a row too narrow.
class LinearLayout : public Layout, public LayoutStyle {
public:
    std::optional<float> contentSize(Axis axis) override;

protected:
    LinearLayout(Axis direction, const LayoutStyle& style) : LayoutStyle(style), direction_(direction) {}
    void placeChildren(Axis axis) override;

private:
    /// What the children ask for along the direction.
    struct Demand {
        /// With the spacing.
        float length = 0;
        float shrinkable = 0;
        float shares = 0;
    };

    Demand demand() const;
    float sharesOf(const SceneObject& child) const;
    void placeAlong();
    void placeAcross(Axis axis);

    Axis direction_;
};

class HorizontalLayout : public Copyable<HorizontalLayout, LinearLayout> {
public:
    explicit HorizontalLayout(const LayoutStyle& style = {}) : Copyable(Axis::Horizontal, style) {}
};

class VerticalLayout : public Copyable<VerticalLayout, LinearLayout> {
public:
    explicit VerticalLayout(const LayoutStyle& style = {}) : Copyable(Axis::Vertical, style) {}
};

struct GridStyle {
    int columns = 2;
    /// A width of 0 shares the grid's width among the columns.
    Vec2 cellSize{0, 100};
    Vec2 spacing{0};
    Padding padding{};
    Align align = Align::Top;
};

/// Cells of one size, row by row from the top left.
class GridLayout : public Copyable<GridLayout, Layout>, public GridStyle {
public:
    explicit GridLayout(const GridStyle& style) : GridStyle(style) {}

    std::optional<float> contentSize(Axis axis) override;

protected:
    void placeChildren(Axis axis) override;

private:
    Vec2 cell() const;
};

}  // namespace vrillo
