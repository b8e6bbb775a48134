#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/frame.h"
#include "engine/render/material.h"

namespace vrillo {

class Camera;

/// A line between two projected points, smoothed on the screen.
struct Stroke {
    Vertex from;
    Vertex to;
    const Texture* texture = nullptr;
    /// Its width is the sum of these. With neither, it is the soft pixel to the left of a triangle's edge.
    float pixelWidth = 0;
    float worldWidth = 0;
};

/// One camera's view while it is being drawn. Visuals project their own vertices with it, which lets different
/// objects share a draw call and lets edges be smoothed without multisampling, which is slow without a graphics card.
class Projector {
public:
    /// How much nearer, as a share of its distance, a thing counts so as to show on the surface that it lies on.
    static constexpr float DECAL_LIFT = 0.003F;

    void begin(const Camera& camera, Frame& frame, bool hasSolids);

    Frame& frame() const { return *frame_; }
    const Mat4& viewProjection() const { return viewProjection_; }
    Vec3 right() const { return right_; }
    Vec3 up() const { return up_; }
    Vec3 towardsLight() const { return light_; }
    Vec3 towardsCamera(Vec3 point) const;
    /// The unit vector that lies across this direction as the camera sees it at a point; zero when seen end on.
    Vec3 across(Vec3 point, Vec3 direction) const;
    /// How far ahead of the camera a point lies.
    float distance(Vec3 point) const { return glm::dot(point - position_, forward_); }
    /// The size of a screen pixel at a point, in world units.
    float pixelAt(Vec3 point) const;
    float pixelsPerCanvasUnit() const { return pixelsPerCanvasUnit_; }
    bool sees(Vec3 centre, float radius, const DistanceFade& fade = {}) const;

    Vec4 lifted(Vec4 clip, float share) const {
        clip.z += share * (orthographic_ ? -projection_[2][2] * TYPICAL_DISTANCE : projection_[3][2]);
        return clip;
    }
    /// A vertex of something that is not solid. `color` is premultiplied.
    Vertex decal(Vec3 point, Vec4 color, Vec2 uv = Vec2(0), const DistanceFade& fade = {}) const;
    BatchState state(const Texture* texture, bool solid = false) const;

    /// Strokes wait for `drawStrokes`, because they must blend with all the solids behind them.
    void addStroke(const Stroke& stroke) { strokes_.push_back(stroke); }
    void drawStrokes();

private:
    /// Stands in for the distance in a lift, under an orthographic camera.
    static constexpr float TYPICAL_DISTANCE = 10;

    void drawPieces(const Stroke& stroke, const Vertex& from, const Vertex& to) const;
    void drawPiece(const Stroke& stroke, const Vertex& from, const Vertex& to) const;

    Frame* frame_ = nullptr;
    Mat4 projection_{1};
    Mat4 viewProjection_{1};
    Vec3 position_{0};
    Vec3 right_{0};
    Vec3 up_{0};
    Vec3 forward_{0};
    Vec3 light_{0};
    Vec2 halfScreen_{1};
    float pixelsPerCanvasUnit_ = 1;
    bool orthographic_ = false;
    bool hasSolids_ = false;
    std::vector<Stroke> strokes_;
};

}  // namespace vrillo
