/*
 * Builds a line grid as a mesh for the renderer beside it, and scrolls a texture while that is
 * switched on.
 */
#include "gameplay/visuals/backdrops/grid.h"

#include <numeric>

#include "engine/base/time.h"
#include "engine/render/mesh_renderer.h"

namespace vrillo {

void GridMesh::onCreate() {
    const auto mesh = std::make_shared<Mesh>();
    mesh->topology = Mesh::Topology::Lines;
    for (int i = 0; i < GridSize; ++i) {
        // Two lines for each i, one along z and one along x: a size of 3 gives lines at 0, 1 and
        // 2, each 3 long.
        mesh->positions.insert(mesh->positions.end(),
                               {Vec3(i, 0, 0), Vec3(i, 0, GridSize), Vec3(0, 0, i), Vec3(GridSize, 0, i)});
    }
    mesh->indices.resize(mesh->positions.size());
    std::iota(mesh->indices.begin(), mesh->indices.end(), 0U);

    const auto renderer = sibling<MeshRenderer>();
    renderer->mesh = mesh;
    // A material that the renderer already has is kept.
    if (!renderer->material) renderer->material = Material::unlit(WHITE, Blend::Transparent);
}

void GridMoving::onFrame() {
    if (enabledMoving) material->textureOffset += speed * Time::delta();
}

}  // namespace vrillo
