#pragma once

#include "engine/render/material.h"
#include "engine/render/visual.h"

namespace vrillo {

/// The neon light along the top edges of a unit box. It keeps its width however the box is stretched.
class EdgeGlow : public Visual {
public:
    /// Takes its colour and its fade from the box's material.
    explicit EdgeGlow(MaterialRef material);

    void draw(Projector& projector, const Mat4& model) override;

private:
    MaterialRef material_;
};

/// A row of arrowheads on the top of a unit box, which leads up to the perfect mark.
class Chevrons : public Visual {
public:
    explicit Chevrons(DistanceFade fade);

    void draw(Projector& projector, const Mat4& model) override;

private:
    DistanceFade fade_;
};

}  // namespace vrillo
