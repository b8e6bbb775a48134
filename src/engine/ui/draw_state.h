#pragma once

#include "engine/render/draw_list.h"

namespace vrillo {

/// How one object of a canvas is drawn; its children inherit all but `rect`.
struct DrawState {
    /// The object's, in its own space.
    Rect rect;
    Affine transform;
    /// In the world.
    Rect clip;
    float alpha = 1;
    float brightness = 1;
    float saturation = 1;

    /// The colour as a pressed, hovered or disabled control shows it.
    Color shade(Color color) const;
    void scaleAboutCentre(float scale);
};

}  // namespace vrillo
