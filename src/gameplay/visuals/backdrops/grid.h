#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace vrillo {

/// Gives the `MeshRenderer` of its object white lines one unit apart in the ground plane, from the origin on.
class GridMesh : public Component {
public:
    explicit GridMesh(int size) : GridSize(size) {}

    int GridSize;

    void onCreate() override;
};

/// Scrolls a material's texture.
class GridMoving : public Component {
public:
    MaterialRef material;
    /// In texture units a second.
    Vec2 speed{0};
    bool enabledMoving = false;

    void pause() { enabledMoving = false; }
    void resume() { enabledMoving = true; }

    void onStart() override { material->textureOffset = Vec2(0); }
    void onFrame() override;
};

}  // namespace vrillo
