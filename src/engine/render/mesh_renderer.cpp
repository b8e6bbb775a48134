/*
 * Passes the mesh on to drawMesh, or draws nothing while mesh or material is missing.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh_drawing.h"

namespace vrillo {

void MeshRenderer::draw(Projector& projector, const Mat4& model) {
    if (mesh && material) drawMesh(projector, *mesh, *material, model, color);
}

}  // namespace vrillo
