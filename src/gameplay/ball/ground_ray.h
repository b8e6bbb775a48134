#pragma once

#include "engine/physics/physics.h"

namespace vrillo {

/// The ray that looks for a platform under the ball's rig.
inline Ray groundRay(Object rig) {
    constexpr float REACH = 10;
    return {rig->worldPosition(), -rig->up(), REACH};
}

}  // namespace vrillo
