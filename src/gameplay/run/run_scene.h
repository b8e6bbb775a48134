#pragma once

#include "core/app/game_system.h"
#include "engine/base/handle.h"

namespace vrillo {

void buildRunScene(Object root, Themes theme);

/// Makes both run scenes and the templates that they load by name known to the engine.
void registerRunScenes();

}  // namespace vrillo
