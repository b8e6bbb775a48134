/*
 * Scales the sky's brightest colour until its largest channel is 1, with a floor of 0.01 against
 * division by zero, before mixing in white.
 */
#include "gameplay/visuals/themes/sky_tint.h"

#include <algorithm>

#include "gameplay/visuals/sky/gradient_controller.h"

namespace vrillo {

void SkyTint::onLateFrame() {
    const Color sky = GradientController::instance()->brightestColor();
    const float gain = 1 / std::max({sky.r, sky.g, sky.b, 0.01F});
    material_->color = mix(sky * Color{gain, gain, gain}, WHITE, whiteness_).withAlpha(sky.a);
}

}  // namespace vrillo
