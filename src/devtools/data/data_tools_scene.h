#pragma once

#include "engine/scene/component.h"

namespace vrillo {

/// Buttons for the switches of `Testing` and `DataSongCreator`. Opening it changes nothing.
void buildDataToolsScene(Object root);

}  // namespace vrillo
