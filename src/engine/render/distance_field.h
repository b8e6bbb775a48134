#pragma once

#include <span>

#include "engine/base/files.h"
#include "engine/base/math.h"

namespace vrillo {

struct Segment {
    Vec2 from;
    Vec2 to;
};

/// For each pixel, its distance to closed outlines given in pixels from the top left: 255 at `spread` or more inside,
/// 0 as far outside.
Bytes distanceField(std::span<const Segment> outlines, glm::ivec2 size, int spread);

}  // namespace vrillo
