#include "gameplay/visuals/effect_sprites.h"

#include <cmath>

namespace vrillo::EffectSprites {
namespace {

/// `opacityAt` takes a point from -1 to 1 on each axis.
Sprite painted(const char* name, int size, float (*opacityAt)(Vec2)) {
    if (Sprite known = Sprites::find(name)) return known;
    const auto colorAt = [opacityAt](Vec2 uv) { return WHITE.withAlpha(clamp01(opacityAt(uv * 2.0F - 1.0F))); };
    return Sprites::add(name, Picture::paint(size, size, colorAt));
}

}  // namespace

Sprite sparkle() {
    return painted("effects/sparkle", 64, [](Vec2 p) {
        const float reach = clamp01(1 - glm::length(p));
        const float rays = std::exp(-90 * std::abs(p.x * p.y) - 9 * std::min(std::abs(p.x), std::abs(p.y)));
        return 1.3F * rays * reach + 0.35F * reach * reach * reach + std::exp(-45 * glm::dot(p, p));
    });
}

}  // namespace vrillo::EffectSprites
