#pragma once

#include "engine/base/math.h"

namespace vrillo {

/// The part of a new window that the game fills: all of it, unless its shape lies outside 9:20 to 3:4.
Vec2 playableSize(Vec2 window);

/// The largest centred rectangle of that shape in the window, in whole pixels.
Rect letterbox(Vec2 window, Vec2 shape);

}  // namespace vrillo
