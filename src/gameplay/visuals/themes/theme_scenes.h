#pragma once

#include "engine/base/handle.h"

namespace vrillo {

class GameManager;

// Each adds a theme's scenery and its director to a run scene whose ball is in place.

/// A tunnel of light through space.
void addTheme1(Object root, GameManager& run);
/// A grid under a setting sun.
void addTheme2(Object root, GameManager& run);

}  // namespace vrillo
