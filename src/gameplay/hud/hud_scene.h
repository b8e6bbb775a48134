#pragma once

#include "engine/base/handle.h"

namespace vrillo {

/// The HUD's canvas, with its `CanvasManager` and `ComboDirector`.
void buildHud(Object root);

}  // namespace vrillo
