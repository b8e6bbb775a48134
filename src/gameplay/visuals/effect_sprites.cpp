/*
 * Paints the sparkle from a formula and keeps it, like the other sprites of the run, in shared
 * state.
 */
#include "gameplay/visuals/effect_sprites.h"

#include <cmath>

#include "engine/base/state.h"

namespace vrillo {
namespace {

constexpr int SPARKLE_SIZE = 64;

Color sparkleAt(Vec2 spot) {
    // Runs from -1 to 1 and is folded into one quarter, so the four rays match.
    const Vec2 p = glm::abs(spot * 2.0F - 1.0F);
    const float reach = clamp01(1 - glm::length(p));
    // The product is zero on the axes, which keeps the rays: halfway out along one this gives
    // 0.65, but next to nothing on the diagonal.
    const float rays = 1.3F * reach * std::exp(-90 * p.x * p.y - 9 * std::min(p.x, p.y));
    return WHITE.withAlpha(rays + 0.35F * reach * reach * reach + std::exp(-45 * glm::dot(p, p)));
}

}  // namespace

Sprite sparkleSprite() {
    struct Painted {
        Sprite sprite = Sprites::add("effects/sparkle", Picture::paint(SPARKLE_SIZE, SPARKLE_SIZE, sparkleAt));
    };
    return state<Painted>().sprite;
}

const RunSprites& runSprites() {
    return state<RunSprites>();
}

}  // namespace vrillo
