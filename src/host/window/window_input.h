#pragma once

#include "engine/base/math.h"

union SDL_Event;

namespace vrillo {

/// Where the game's screen lies in the window.
struct WindowView {
    /// In the units of mouse events.
    Vec2 size{1};
    Vec2 pixelSize{1};
    /// In pixels, from the window's bottom left.
    Rect screen;
};

/// Hands a mouse, touch or key event to the game; ignores any other.
void queueInput(const SDL_Event& event, const WindowView& view);

}  // namespace vrillo
