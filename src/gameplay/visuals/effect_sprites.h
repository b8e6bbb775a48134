#pragma once

#include "engine/render/sprite.h"

namespace vrillo {

/// A white point of light with four rays.
Sprite sparkleSprite();

/// The pictures of the run. They are all read together, so that none is left to load while the ball is rolling.
struct RunSprites {
    Sprite markRing = Sprites::get("effects/mark_ring");
    Sprite markCore = Sprites::get("effects/mark_core");
    Sprite aura = Sprites::get("effects/aura");
    Sprite chevron = Sprites::get("effects/chevron");
    Sprite shadow = Sprites::get("effects/shadow");
    Sprite banner = Sprites::get("effects/banner");
    Sprite finishLine = Sprites::get("effects/finish_line");
    Sprite sparkle = sparkleSprite();
};

const RunSprites& runSprites();

}  // namespace vrillo
