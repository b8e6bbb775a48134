#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

/// The pictures that rewards are shown with.
namespace vrillo::RewardArt {

inline constexpr int LARGEST_PILE = 6;

/// A heap of one to six diamonds, named "DiamondGroup", whose children are the diamonds. Give it a square place.
Object diamondPile(Object parent, int count, const Placement& place);
/// A glow with turning rays and twinkles, to stand behind a prize.
Object lightRays(Object parent, Color color, const Placement& place);
/// A shower of confetti each time that the object is shown.
Object confetti(Object parent, const Placement& place);
/// For the box classes 0 (platinum), 1 (golden) and 2 (silver).
Sprite giftBox(int boxClass);
/// Lets an object float gently up and down.
void hover(Object object);

}  // namespace vrillo::RewardArt
