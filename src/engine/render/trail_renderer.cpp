#include "engine/render/trail_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/render/projector.h"

namespace vrillo {
namespace {

/// Enough for a second of frames, so that a trail rarely grows its storage.
constexpr std::size_t USUAL_POINTS = 64;

}  // namespace

void TrailRenderer::onEnable() {
    clear();
    points_.reserve(USUAL_POINTS);
}

void TrailRenderer::onLateFrame() {
    const double oldest = Time::now() - time;
    while (points_.size() > 1 && points_[1].born <= oldest) points_.erase(points_.begin());
    if (points_.size() > 1 && points_[0].born < oldest) {
        // The tail slides along instead of jumping from point to point.
        const auto gone = static_cast<float>((oldest - points_[0].born) / (points_[1].born - points_[0].born));
        points_[0].position = glm::mix(points_[0].position, points_[1].position, gone);
        points_[0].born = oldest;
    }
    if (!emitting) {
        if (points_.size() == 1) clear();
        return;
    }

    const Point head{object()->worldPosition(), object()->worldRotation() * Vec3(1, 0, 0), Time::now()};
    const bool tooShort = points_.size() > 1 && glm::distance(points_.back().position,
                                                              points_[points_.size() - 2].position) < minVertexDistance;
    if (tooShort) points_.pop_back();
    points_.push_back(head);
}

void TrailRenderer::draw(Projector& projector, const Mat4& /*model*/) {
    if (points_.size() < 2 || time <= 0) return;
    Frame& frame = projector.frame();
    const Frame::Index first = frame.nextIndex();
    Vec3 previousSide(0);
    // A young trail runs through all its colours and widths too, or its tail would be cut off square.
    const float span = std::clamp(static_cast<float>(Time::now() - points_.front().born), time / 100, time);
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const Point& point = points_[i];
        const Vec3 direction =
            points_[std::min(i + 1, points_.size() - 1)].position - points_[i > 0 ? i - 1 : 0].position;
        Vec3 side = flat ? point.right : projector.across(point.position, direction);
        // Where the way turns back on the screen, the ribbon would twist.
        if (glm::dot(side, previousSide) < 0) side = -side;
        previousSide = side;

        const float age = clamp01(static_cast<float>(Time::now() - point.born) / span);
        const Vec4 tint = premultiplied(mix(startColor, endColor, age) * color, additive);
        const float half = std::lerp(startWidth, endWidth, age) / 2;
        const float core = half * (1 - softness);
        const float rim = half + projector.pixelAt(point.position) * 1.5F;
        frame.add(projector.decal(point.position - side * rim, Vec4(0)));
        frame.add(projector.decal(point.position - side * core, tint));
        frame.add(projector.decal(point.position + side * core, tint));
        frame.add(projector.decal(point.position + side * rim, Vec4(0)));
    }
    frame.grid(first, 4);
    frame.commit(projector.state(nullptr));
}

}  // namespace vrillo
