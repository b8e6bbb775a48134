/*
 * Maps the points of a shape to clip space and blends its paint across them. The constructor works
 * out what stays the same for the whole shape, so that a vertex costs a few products. Once the
 * vertices are added, commit() hands them to the frame with the texture and clip of state().
 */
#include "engine/render/brush.h"

#include <algorithm>
#include <cmath>

namespace vrillo {
namespace {

constexpr float TINY = 1e-6F;
constexpr float FAINTEST_ALPHA = 0.002F;
/// Keeps a chord within a sixth of a pixel of its circle.
constexpr float STEPS_PER_ROOT_PIXEL = 1.4F;
constexpr float MAX_QUARTER_STEPS = 48;

}  // namespace

Brush::Brush(const DrawList& list, const Rect& bounds, const Paint& paint, const Sprite* sprite)
    : list_(list),
      bounds_(bounds),
      sprite_(sprite != nullptr && *sprite ? sprite : nullptr),
      transparent_(std::max(paint.from.a, paint.to.a) * list.alpha < FAINTEST_ALPHA) {
    const Affine& transform = list.transform;
    toClip_ = {transform.x / list.halfCanvas_, transform.y / list.halfCanvas_, transform.origin / list.halfCanvas_};
    // TINY stands in for an axis that is scaled to nothing. Its pixel then comes out as 1 / TINY,
    // beyond the 0.5 / TINY at which shows() turns a shape away.
    pixel_ = 1.0F / glm::max(Vec2(glm::length(transform.x), glm::length(transform.y)) * list.pixelsPerUnit_, TINY);
    from_ = premultiplied(paint.from, list.additive) * list.alpha;
    change_ = premultiplied(paint.to, list.additive) * list.alpha - from_;

    const Vec2 size = glm::max(bounds.size(), TINY);
    const bool across = paint.direction == Paint::Direction::LeftToRight;
    // With y pointing up, a blend from the top over bounds from 10 to 30 gives 1.5 - 30 / 20 = 0
    // at the top and 1.5 - 10 / 20 = 1 at the bottom.
    blendAxis_ = across ? Vec2(1 / size.x, 0) : Vec2(0, -1 / size.y);
    blendOffset_ = across ? -bounds.min.x / size.x : bounds.max.y / size.y;
}

bool Brush::shows(float margin) const {
    return !transparent_ && !bounds_.empty() && std::max(pixel_.x, pixel_.y) < 0.5F / TINY &&
           list_.isVisible(bounds_.grown(margin));
}

int Brush::quarterSteps(float radius) const {
    // The axis with the finer pixels decides. A radius of 16 pixels gives 1 + int(5.6) = 6 pieces,
    // and no radius gives more than 49.
    const float pixels = std::max(radius, 0.0F) / std::min(pixel_.x, pixel_.y);
    return 1 + static_cast<int>(std::min(MAX_QUARTER_STEPS, std::sqrt(pixels) * STEPS_PER_ROOT_PIXEL));
}

Frame::Index Brush::add(Vec2 point, float coverage) const {
    const Vec2 uv = sprite_ != nullptr ? sprite_->uvAt((point - bounds_.min) / bounds_.size()) : Vec2(0);
    Vertex vertex = (*this)(point, uv);
    vertex.fade = coverage;
    return list_.frame().add(vertex);
}

BatchState Brush::state() const {
    const Rect clip{list_.clip.min / list_.halfCanvas_, list_.clip.max / list_.halfCanvas_};
    return {.texture = sprite_ != nullptr ? sprite_->texture.get() : nullptr,
            .clip = clip.intersection(BatchState::WHOLE_SCREEN)};
}

}  // namespace vrillo
