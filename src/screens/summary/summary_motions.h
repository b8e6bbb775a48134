#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

/// How the parts of the summary come and go.
namespace vrillo::SummaryMotions {

inline constexpr float SECONDS = 0.3F;

/// Shows the object and scales it up from next to nothing.
Tween growIn(Owner owner, Object object, float seconds = SECONDS);
Tween shrinkAway(Owner owner, Object object, float seconds = SECONDS);
/// One after the other, from beyond the right edge.
void slideIn(Owner owner, const std::vector<Object>& objects, Action onComplete = {});
void slideOut(Owner owner, const std::vector<Object>& objects, Action onComplete = {});

}  // namespace vrillo::SummaryMotions
