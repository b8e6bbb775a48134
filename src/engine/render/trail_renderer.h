#pragma once

#include <memory>
#include <vector>

#include "engine/render/visual.h"

namespace vrillo {

/// A ribbon along the way that its object has come. It starts afresh each time it is enabled.
class TrailRenderer : public Visual {
public:
    /// Seconds that a point of it lasts.
    float time = 0.5F;
    float startWidth = 0.6F;
    float endWidth = 0.3F;
    Color startColor = WHITE;
    Color endColor = WHITE.withAlpha(0);
    /// From 0 to 1: how much of its width fades out towards the sides.
    float softness = 0;
    float minVertexDistance = 0.15F;
    /// Lies along its object's x axis instead of facing the camera.
    bool flat = false;
    bool additive = false;
    bool emitting = true;

    void clear() { points_.clear(); }

    void onEnable() override;
    void onLateFrame() override;
    void draw(Projector& projector, const Mat4& model) override;
    std::unique_ptr<Component> copy() const override { return std::make_unique<TrailRenderer>(*this); }

private:
    struct Point {
        Vec3 position;
        Vec3 right;
        double born;
    };

    /// The oldest first; the last one follows the object.
    std::vector<Point> points_;
};

}  // namespace vrillo
