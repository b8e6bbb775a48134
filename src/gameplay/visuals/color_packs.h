#pragma once

#include <vector>

#include "core/app/game_system.h"
#include "engine/base/color.h"

namespace vrillo {

/// In theme 2, `top` is the sky at the skyline and `bottom` the ground.
struct SkyBackground {
    Color top;
    Color bottom;

    bool operator==(const SkyBackground&) const = default;
};

struct ColorPack {
    SkyBackground skyBackground;
    Color platform;
};

struct ThemeColors {
    SkyBackground outGameSkyColor;
    /// A run wanders through these.
    std::vector<ColorPack> runtimeColors;
    /// For the combo levels from 1.
    std::vector<ColorPack> comboColors;
};

ThemeColors colorsOf(Themes theme);

}  // namespace vrillo
