/*
 * A visual that shows a shared mesh in a shared material, either of which may be empty.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/visual.h"

namespace vrillo {

class MeshRenderer : public Visual {
public:
    MeshRef mesh;
    MaterialRef material;

    explicit MeshRenderer(MeshRef shape = {}, MaterialRef look = {})
        : mesh(std::move(shape)), material(std::move(look)) {}

    bool isSolid() const override { return material && material->blend == Blend::Solid; }
    void draw(Projector& projector, const Mat4& model) override;
    // The copy points to the same mesh and material, so a change to either shows on both.
    std::unique_ptr<Component> copy() const override { return std::make_unique<MeshRenderer>(*this); }
};

}  // namespace vrillo
