#pragma once

#include "engine/scene/scene_object.h"

namespace vrillo {

class CanvasGroup;

/// Whose work is in the game: melodies, instruments, type and libraries.
struct CreditsBlock {
    /// Of the panel that it is laid out for, from the middle of the screen.
    static constexpr Vec2 PANEL_CENTRE{0, -44};
    static constexpr float PANEL_HEIGHT = 1616;

    static CreditsBlock addTo(Object screen);

    /// Its children rest at x = 0. The first holds the logo.
    Object sections;
    Handle<CanvasGroup> logo;
};

}  // namespace vrillo
