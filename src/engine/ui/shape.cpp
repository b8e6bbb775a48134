/*
 * Turns the style fields and the rectangle from the draw state into draw list calls, from back to
 * front. Both classes multiply the list's alpha by the colour's own alpha once, before their first
 * call, and `paintOf` therefore supplies an opaque start colour so that this alpha is not applied
 * twice.
 */
#include "engine/ui/shape.h"

namespace vrillo {
namespace {

/// Leaves out the alpha of `color`, which goes to the list so that it fades the whole graphic.
Paint paintOf(Color color, const std::optional<Gradient>& gradient, const DrawState& state) {
    const Color from = state.shade(color.withAlpha(1));
    if (!gradient) return from;
    const Color to = state.shade(gradient->to);
    switch (gradient->towards) {
        case Towards::Right: return Paint::horizontal(from, to);
        // The paints run one way only, so the opposite direction swaps the colours.
        case Towards::Left: return Paint::horizontal(to, from);
        case Towards::Down: return Paint::vertical(from, to);
        case Towards::Up: return Paint::vertical(to, from);
    }
    return from;
}

}  // namespace

Shape::Shape(const ShapeStyle& style) : Copyable(style.color) {
    blocksPointer = true;
    setStyle(style);
}

void Shape::setStyle(const ShapeStyle& style) {
    color = style.color;
    gradient = style.gradient;
    radius = style.radius;
    outline = style.outline;
    shadow = style.shadow;
    hollow = style.hollow;
}

void Shape::draw(DrawList& list, const DrawState& state) {
    // The shadow, the fill and the outline all use this part, so they shorten together.
    const Rect rect = filledPart(state.rect, fillTowards, fillAmount);
    if (fillAmount <= 0 || rect.empty()) return;
    list.alpha *= color.a;
    if (shadow.color.a > 0) {
        const Rect cast{rect.min + shadow.offset, rect.max + shadow.offset};
        list.shadow(cast, radius, shadow.blur, state.shade(shadow.color));
    }
    if (!hollow) list.roundedRect(rect, radius, paintOf(color, gradient, state));
    if (outline.width > 0) list.outline(rect, radius, outline.width, state.shade(outline.color));
}

void Ring::draw(DrawList& list, const DrawState& state) {
    const Vec2 centre = state.rect.centre();
    const float radius = std::min(state.rect.size().x, state.rect.size().y) / 2;
    list.alpha *= color.a;
    if (track.a > 0) list.arc(centre, radius, thickness, start, sweep, state.shade(track), roundCaps);
    if (fillAmount <= 0) return;
    // Scaling the sweep keeps its sign: a quarter of -360 is -90, still from `start`. The track is
    // already drawn and lies below.
    list.arc(centre, radius, thickness, start, sweep * clamp01(fillAmount), paintOf(color, gradient, state), roundCaps);
}

}  // namespace vrillo
