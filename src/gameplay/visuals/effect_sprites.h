#pragma once

#include "engine/render/sprite.h"

/// White shapes for effects, to be tinted.
namespace vrillo::EffectSprites {

/// A point of light with four rays.
Sprite sparkle();

}  // namespace vrillo::EffectSprites
