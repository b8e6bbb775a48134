/*
 * Grows the rings, the sun, the skyline effect and the sunlight together and then lets them fall
 * back to rest, with one id on all tweens so that a new jump cancels a pulse still under way.
 */
#include "gameplay/visuals/sky/sun_emission.h"

namespace vrillo {
namespace {

constexpr TweenId TWEEN_ID = 8102;
constexpr float RESTING_GLOW_SCALE = 0.7F;
constexpr float RESTING_LIGHT = 0.8F;

}  // namespace

void SunEmission::emit() {
    Tweens::kill(TWEEN_ID);
    for (std::size_t i = 0; i < emissions.size(); ++i) {
        // With the default values ring 2 peaks at 0.25 + 2 * 0.15 = 0.55 and later rests at 0.3.
        const float peak = scaleOfMax + maxRange * static_cast<float>(i);
        const Tween rise = tween().scale(emissions[i], peak, timeUp).ease(Ease::InQuad).id(TWEEN_ID);
        // One ring carries the callback, so the fall starts once for all of them.
        if (i == 0) rise.onComplete([this] { zoomIn(); });
    }
    tween().scale(sun, scaleOfMax / scaleOfMin, timeUp).id(TWEEN_ID);
    tween().scale(skylineEffect, 1, timeUp).id(TWEEN_ID);
    tween().fade(sunlight, 1, timeUp).id(TWEEN_ID);
}

void SunEmission::zoomIn() {
    for (std::size_t i = 0; i < emissions.size(); ++i) tween().scale(emissions[i], restScale(i), timeDown).id(TWEEN_ID);
    tween().scale(sun, 1, timeDown).id(TWEEN_ID);
    tween().scale(skylineEffect, RESTING_GLOW_SCALE, timeDown).id(TWEEN_ID);
    tween().fade(sunlight, RESTING_LIGHT, timeDown).id(TWEEN_ID);
}

}  // namespace vrillo
