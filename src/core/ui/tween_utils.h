#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/tween/ease.h"

/// Staggered tweens. Each object is shown when its turn comes, and changes by the amount; with `from` it starts that
/// far off and returns. The callback runs once all have arrived, never for an empty list. Everything ends with the
/// owner.
namespace vrillo::TweenUtils {

inline constexpr float timeEffect = 0.3F;
inline constexpr float timeDelay = 0.15F;

void scaleObjects(Owner owner, const std::vector<Object>& objects, float amount, Ease easing, bool from,
                  Action callback = {});
/// Along x.
void moveObjects(Owner owner, const std::vector<Object>& objects, float distance, Ease easing, bool from,
                 Action callback = {});

}  // namespace vrillo::TweenUtils
