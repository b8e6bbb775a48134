#pragma once

#include "engine/render/mesh.h"

/// Faceted shapes about one unit across, around the y axis.
namespace vrillo::ItemMeshes {

MeshRef diamond();
MeshRef star();

}  // namespace vrillo::ItemMeshes
