#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace vrillo {

/// By name, or by a path such as "Row 2/Play" whose steps may skip levels. Those of the newest scene come first.
std::vector<Object> activeObjectsNamed(std::string_view path);

/// Active, not faded out, and at least partly on the screen. It may lie under something else.
bool isShown(Object object);

/// A screen pixel at which a tap reaches one of them, after scrolling if none is in view.
std::optional<Vec2> reachOneOf(const std::vector<Object>& candidates);

/// A sentence for whoever wrote the script.
std::string whyUnreachable(Object object);

}  // namespace vrillo
