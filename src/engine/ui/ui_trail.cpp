/*
 * Records where the object has been in world space and draws those points as a ribbon that
 * narrows, fades and may change colour with age. Points are added at the back, so they run from
 * the oldest to the newest.
 */
#include "engine/ui/ui_trail.h"

#include "engine/base/time.h"

namespace vrillo {
namespace {

/// As a part of the width at the head.
constexpr float TAIL_WIDTH = 0.3F;

}  // namespace

UiTrail::UiTrail(Color color, float width, float lifetime) : Copyable(color), width(width), lifetime(lifetime) {
    additive = true;
}

void UiTrail::onAttach() {
    behindParent_ = object()->components().size() == 1;
}

void UiTrail::onLateFrame() {
    const double now = Time::unscaledNow();
    std::erase_if(points_, [&](const Point& point) { return now - point.time > lifetime; });
    const Vec2 position = object()->worldPosition();
    // An object at rest adds no points, so its trail runs out within `lifetime`.
    if (points_.empty() || points_.back().position != position) points_.push_back({position, now});
}

void UiTrail::draw(DrawList& list, const DrawState& /*state*/) {
    ribbon_.clear();
    for (const Point& point : points_) {
        const float age = clamp01(static_cast<float>(Time::unscaledNow() - point.time) / lifetime);
        const Color tint = mix(color, endColor.value_or(color), age).withAlpha(color.a * (1 - age));
        ribbon_.push_back({point.position, width * glm::mix(1.0F, TAIL_WIDTH, age), tint});
    }
    // The points are already in world space, and the object's transform would move them twice.
    list.transform = {};
    list.ribbon(ribbon_);
}

}  // namespace vrillo
