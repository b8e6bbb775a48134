#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/frame.h"

namespace vrillo {

/// Turns the points of one shape of a draw list into coloured vertices.
class Brush {
public:
    /// The paint blends across `bounds`, and the sprite, if any, is stretched over them.
    Brush(const DrawList& list, const Rect& bounds, const Paint& paint, const Sprite* sprite = nullptr);

    /// False when nothing within this margin around the bounds would show.
    bool shows(float margin = 0) const;
    /// The size of a screen pixel along each of the shape's axes.
    Vec2 pixel() const { return pixel_; }
    float meanPixel() const { return (pixel_.x + pixel_.y) / 2; }
    /// How many straight pieces make a quarter circle of this radius look round.
    int quarterSteps(float radius) const;

    Vertex operator()(Vec2 point, Vec2 uv) const {
        const Vec2 clip = toClip_(point);
        const float t = clamp01(point.x * blendAxis_.x + point.y * blendAxis_.y + blendOffset_);
        return {{clip.x, clip.y, 0, 1},
                {from_.x + change_.x * t, from_.y + change_.y * t, from_.z + change_.z * t, from_.w + change_.w * t},
                uv};
    }
    Frame::Index add(Vec2 point, float coverage = 1) const;

    BatchState state() const;
    void commit() const { list_.frame().commit(state()); }

private:
    const DrawList& list_;
    Rect bounds_;
    const Sprite* sprite_;
    bool transparent_;
    Affine toClip_;
    Vec2 pixel_;
    Vec4 from_;
    Vec4 change_;
    Vec2 blendAxis_;
    float blendOffset_;
};

}  // namespace vrillo
