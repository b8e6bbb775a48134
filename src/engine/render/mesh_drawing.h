#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace vrillo {

class Mesh;
class Projector;
struct Material;

/// Shades, projects and commits a mesh, and leaves the strokes that smooth and outline it with the projector.
void drawMesh(Projector& projector, const Mesh& mesh, const Material& material, const Mat4& model, Color tint);

}  // namespace vrillo
