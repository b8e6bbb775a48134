#pragma once

#include <optional>

#include "engine/ui/graphic.h"

namespace vrillo {

/// A corner radius that makes a pill or a circle.
inline constexpr float ROUND = DrawList::ROUND;

/// From the graphic's `color` to this one.
struct Gradient {
    Color to;
    Towards towards = Towards::Right;
};

/// Along the inside of the edge.
struct Outline {
    float width = 0;
    Color color = WHITE;
};

/// Without an offset and in a bright colour it is a halo.
struct Shadow {
    Color color = CLEAR;
    float blur = 0;
    Vec2 offset{0};
};

struct ShapeStyle {
    Color color = WHITE;
    std::optional<Gradient> gradient{};
    float radius = 0;
    Outline outline{};
    Shadow shadow{};
    /// Only the outline and the shadow are drawn.
    bool hollow = false;
};

/// A rectangle with round corners, sharp at any size.
class Shape : public Copyable<Shape, Graphic> {
public:
    explicit Shape(const ShapeStyle& style);
    explicit Shape(Color fill, float cornerRadius = 0) : Shape(ShapeStyle{.color = fill, .radius = cornerRadius}) {}

    std::optional<Gradient> gradient;
    float radius = 0;
    Outline outline;
    Shadow shadow;
    bool hollow = false;
    /// The shape gets shorter and keeps its round ends: a progress bar.
    float fillAmount = 1;
    Towards fillTowards = Towards::Right;

    void setStyle(const ShapeStyle& style);
    void draw(DrawList& list, const DrawState& state) override;
};

/// An arc along the inside of the largest circle in its rectangle, clockwise from the top.
class Ring : public Copyable<Ring, Graphic> {
public:
    Ring(Color color, float thickness, float fillAmount = 1)
        : Copyable(color), thickness(thickness), fillAmount(fillAmount) {}

    float thickness;
    float fillAmount;
    /// In degrees clockwise; a negative sweep runs the other way.
    float start = 0;
    float sweep = 360;
    bool roundCaps = true;
    std::optional<Gradient> gradient;
    /// The whole sweep, drawn below the filled part.
    Color track = CLEAR;

    void draw(DrawList& list, const DrawState& state) override;
};

/// A soft light that fills its rectangle and fades to nothing at the edge.
class Glow : public Copyable<Glow, Graphic> {
public:
    explicit Glow(Color color) : Copyable(color) {}

    void draw(DrawList& list, const DrawState& state) override { list.glow(state.rect, state.shade(color)); }
};

}  // namespace vrillo
