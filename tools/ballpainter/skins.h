#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace vrillo {

struct Surface {
    Vec3 color;
    /// In radii: relief that the preview's light picks out.
    float height = 0;
    /// From 0 to 1: how far it shines by itself.
    float glow = 0;
};

/// Gives the surface at a point of the unit sphere.
using Pattern = std::function<Surface(Vec3)>;

struct Skin {
    /// The catalogue's `prefabName`.
    std::string name;
    Pattern pattern;
    /// From 0, like felt, to 1, like lacquer.
    float gloss = 1;
    /// The catalogue's `iconName`, where that differs.
    std::string iconName{};
};

std::vector<Skin> paintedSkins();
std::vector<Skin> natureSkins();
std::vector<Skin> sportsSkins();
std::vector<Skin> easterSkins();

}  // namespace vrillo
