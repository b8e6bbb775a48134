/*
 * Computes easing curves from one "in" formula per family, and derives the "out" and "in-out"
 * forms by mirroring it.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/base/math.h"

namespace vrillo {
namespace {

// Four arcs of one parabola, each moved to its own lowest point. They meet at 1: at t = 1/2.75 the
// first gives 7.5625 / 2.75² = 1, and the second 0.25 + 0.75 = 1.
float bounceOut(float t) {
    constexpr float GRAVITY = 7.5625F;
    const auto arc = [t](float peakTime, float height) {
        const float fromPeak = t - peakTime / 2.75F;
        return GRAVITY * fromPeak * fromPeak + height;
    };
    if (t < 1 / 2.75F) return arc(0, 0);
    if (t < 2 / 2.75F) return arc(1.5F, 0.75F);
    if (t < 2.5F / 2.75F) return arc(2.25F, 0.9375F);
    return arc(2.625F, 0.984375F);
}

constexpr float BACK_OVERSHOOT = 1.70158F;

/// The "in" curve of each family, in the order of `Ease`; "out" and "in-out" are its mirror images.
constexpr std::array<float (*)(float), 9> IN_CURVES{
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((10 * t - 10.75F) * 2 * PI / 3); },
    [](float t) { return 1 - bounceOut(1 - t); },
};

}  // namespace

float eased(Ease ease, float progress) {
    const float t = clamp01(progress);
    // The ends bypass the formulas, some of which miss them: the exponential one gives about 0.001
    // at 0.
    if (ease == Ease::Linear || t == 0 || t == 1) return t;
    // `OutCubic` is 8, so the index is 7: family 7 / 3 = 2, the cube, and form 7 % 3 = 1, "out".
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = IN_CURVES.at(index / 3);
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace vrillo
