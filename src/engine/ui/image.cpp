/*
 * Picks one draw call for an image from its fill, sprite, borders and corner radius; the first
 * case that fits wins.
 */
#include "engine/ui/image.h"

namespace vrillo {
namespace {

// The smaller scale is used so that nothing sticks out: a 50 by 50 sprite in a 200 by 100
// rectangle gets scale 2 and becomes 100 by 100.
Rect fitted(const Rect& rect, Vec2 shape) {
    const Vec2 scales = rect.size() / shape;
    const Vec2 half = shape * std::min(scales.x, scales.y) * 0.5F;
    return {rect.centre() - half, rect.centre() + half};
}

}  // namespace

void Image::draw(DrawList& list, const DrawState& state) {
    if (fillAmount <= 0 || state.rect.empty()) return;
    const Color tint = state.shade(color);
    const bool sliced = sprite.borders != Borders{};
    const Rect rect = sprite && keepAspect && !sliced ? fitted(state.rect, sprite.size) : state.rect;
    if (radial != Radial::No && fillAmount < 1) {
        list.radialSprite(sprite, rect, 0, fillAmount * (radial == Radial::Clockwise ? 360.0F : -360.0F), tint);
    } else if (!sprite) {
        list.roundedRect(filledPart(rect, fillTowards, fillAmount), cornerRadius, tint);
    } else if (sliced) {
        list.slicedSprite(sprite, filledPart(rect, fillTowards, fillAmount), tint, borderScale);
    } else if (cornerRadius > 0 && fillAmount >= 1) {
        list.roundedSprite(sprite, rect, cornerRadius, tint);
    } else {
        // The last argument is a part of the unit square: a fill of 0.25 towards the right gives
        // (0, 0) to (0.25, 1).
        list.sprite(sprite, rect, tint, filledPart({Vec2(0), Vec2(1)}, fillTowards, fillAmount));
    }
}

}  // namespace vrillo
