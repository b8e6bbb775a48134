#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace vrillo {

/// A sprite centred on its object, in the xy plane and seen from both sides. Turned 90 degrees about x it lies flat,
/// and may then lie right on a surface.
class SpriteRenderer : public Visual {
public:
    Sprite sprite;
    /// In the object's units. A sprite with borders is sliced.
    Vec2 size;
    /// Units to a pixel of the borders.
    float borderScale = 0.01F;
    /// Faces the camera, whatever the object's rotation.
    bool billboard = false;
    bool additive = false;
    DistanceFade fade;

    explicit SpriteRenderer(Sprite picture = {}, Vec2 extent = Vec2(1), Color tint = WHITE);

    void draw(Projector& projector, const Mat4& model) override;
    std::unique_ptr<Component> copy() const override { return std::make_unique<SpriteRenderer>(*this); }
};

}  // namespace vrillo
