#pragma once

#include "engine/base/callback.h"
#include "engine/base/color.h"
#include "engine/scene/scene_object.h"

/// A diamond or a star on its way between a counter and what gave or took it.
namespace vrillo::RewardFlight {

struct Style {
    float seconds = 1;
    /// The curve passes this far from its start, in canvas units.
    Vec2 bend{0};
    /// `bend` counts from the target instead.
    bool bendsAtTarget = false;
    /// Of the size at the start.
    float endScale = 1;
    Color trail = WHITE;
    float trailWidth = 48;
};

/// Flies a copy of the icon's `Image` to the target, above the rest of the icon's screen, where it bursts into sparks.
/// The flight ends with its owner.
void fly(Owner owner, Object icon, Object target, const Style& style, Action onArrival);

}  // namespace vrillo::RewardFlight
