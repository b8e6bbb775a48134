/*
 * Keeps the drawing state of a draw list and draws its sprites and text. A call makes a brush from
 * the current transform, alpha and clip, gives up early when nothing would show, then adds its
 * vertices and commits them. Text is the exception: it passes the brush's state to drawGlyphs()
 * and commits nothing itself.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/base/screen.h"
#include "engine/render/brush.h"
#include "engine/render/quads.h"

namespace vrillo {

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 centre = (*this)(rect.centre());
    // The absolute values add up the reach of both axes: a square of 2 by 2 turned by 45 degrees
    // gives a half of 1.41 each way.
    const Vec2 half = (glm::abs(x) * rect.size().x + glm::abs(y) * rect.size().y) * 0.5F;
    return {centre - half, centre + half};
}

DrawList::DrawList(Frame& frame)
    : frame_(frame), halfCanvas_(Screen::canvasSize() * 0.5F), pixelsPerUnit_(Screen::pixelsPerUnit()) {
    // This must follow the initializers, because the clip is made from halfCanvas_.
    reset();
}

void DrawList::reset() {
    transform = {};
    alpha = 1;
    additive = false;
    clip = {-halfCanvas_, halfCanvas_};
}

bool DrawList::isVisible(const Rect& rect) const {
    // The upright box may overlap the clip where a turned shape does not, so true does not promise
    // that something shows.
    return !transform.bounds(rect).intersection(clip).empty();
}

void DrawList::sprite(const Sprite& sprite, const Rect& rect, const Paint& paint, const Rect& part) {
    if (!sprite) return this->rect({rect.min + rect.size() * part.min, rect.min + rect.size() * part.max}, paint);
    const Brush brush(*this, rect, paint, &sprite);
    if (!brush.shows()) return;
    addSpriteQuad(frame_, sprite, rect, part, brush);
    brush.commit();
}

void DrawList::slicedSprite(const Sprite& sprite, const Rect& rect, const Paint& paint, float borderScale) {
    if (!sprite) return this->rect(rect, paint);
    const Brush brush(*this, rect, paint, &sprite);
    if (!brush.shows()) return;
    addSlicedQuads(frame_, sprite, rect, borderScale, brush);
    brush.commit();
}

void DrawList::radialSprite(const Sprite& sprite, const Rect& rect, float start, float sweep, const Paint& paint) {
    const Brush brush(*this, rect, paint, &sprite);
    if (!brush.shows()) return;
    const auto addRim = [&](float degrees) {
        const Vec2 ray(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
        // Dividing by the larger part moves the ray out to the edge of a square, which is then
        // stretched to the rectangle. So 45 degrees lands on the corner whatever the proportions.
        return brush.add(rect.centre() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * rect.size() * 0.5F);
    };
    sweep = std::clamp(sweep, -360.0F, 360.0F);
    const float from = std::min(start, start + sweep);
    const float to = std::max(start, start + sweep);
    const Frame::Index centre = brush.add(rect.centre());
    addRim(from);
    // The rim turns at the corners, which lie at 45 degrees and every quarter turn from there.
    const auto corner = [](int quarter) { return 45 + 90 * static_cast<float>(quarter); };
    // Starts at the first corner that is not before `from`: 50 gives ceil(5 / 90) = 1, the corner
    // at 135.
    for (int quarter = static_cast<int>(std::ceil((from - 45) / 90)); corner(quarter) < to; ++quarter)
        addRim(corner(quarter));
    const Frame::Index last = addRim(to);
    // The centre and the rim points were added in one run, so their indices follow each other and
    // neighbours on the rim are i and i + 1.
    for (Frame::Index i = centre + 1; i < last; ++i) frame_.triangle(centre, i, i + 1);
    brush.commit();
}

void DrawList::text(const TextLayout& layout, Vec2 topLeft, const Paint& paint, float grow, float blur) {
    const Brush brush(*this, {topLeft - Vec2(0, layout.size.y), topLeft + Vec2(layout.size.x, 0)}, paint);
    // The margin of half the font size leaves room for letters that `grow` and `blur` widen beyond
    // the layout's box.
    if (!brush.shows(layout.fontSize / 2)) return;
    drawGlyphs(frame_, layout, topLeft, {brush.meanPixel(), grow, blur}, brush.state(), brush);
}

}  // namespace vrillo
