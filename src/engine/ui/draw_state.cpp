/*
 * Adjusts colours and the transform for the state a control is in.
 */
#include "engine/ui/draw_state.h"

namespace vrillo {

Color DrawState::shade(Color color) const {
    if (brightness == 1 && saturation == 1) return color;
    constexpr Vec3 LUMINANCE{0.3F, 0.59F, 0.11F};
    const Vec3 rgb(color.r, color.g, color.b);
    // Saturation 0 gives the grey of equal luminance; brightening stops at 1.
    const Vec3 shaded = glm::min(glm::mix(Vec3(glm::dot(rgb, LUMINANCE)), rgb, saturation) * brightness, 1.0F);
    return {shaded.x, shaded.y, shaded.z, color.a};
}

void DrawState::scaleAboutCentre(float scale) {
    // A point p maps to p * scale + centre * (1 - scale), which leaves the centre in place.
    transform = transform * Affine{{scale, 0}, {0, scale}, rect.centre() * (1 - scale)};
}

}  // namespace vrillo
