#pragma once

#include "engine/base/math.h"

/// The area that the game is drawn in. Pixels count from its bottom left; canvas units from its centre, y up.
namespace vrillo::Screen {

inline constexpr Vec2 REFERENCE_CANVAS{1080, 1920};

/// In pixels. It changes with the window; its shape does not.
Vec2 size();
/// The reference canvas, grown in one direction to the screen's shape.
Vec2 canvasSize();
float pixelsPerUnit();
Vec2 toCanvas(Vec2 pixel);
Vec2 toPixel(Vec2 canvasPoint);

/// The first call fixes the screen's shape.
void setSize(Vec2 pixels);

}  // namespace vrillo::Screen
