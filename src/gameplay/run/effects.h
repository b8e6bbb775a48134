#pragma once

#include "core/app/game_system.h"

namespace vrillo {

/// Whether the effect with this switch is made: the lowest graphics level has none of them.
inline bool showsEffect(bool GameSystem::*effectSwitch) {
    return GameSystem::graphicLevel() >= 1 && (*GameSystem::instance()).*effectSwitch;
}

}  // namespace vrillo
