#pragma once

#include <optional>

#include "engine/base/handle.h"
#include "engine/base/math.h"

// Points are in screen pixels.

namespace vrillo {

/// The top-most object there with a graphic that blocks the pointer or with a `PointerHandler`.
Object hitTest(Vec2 point);
inline bool isOverUi(Vec2 point) {
    return static_cast<bool>(hitTest(point));
}

/// A point at which a tap reaches the object; none when it is hidden, off the screen, clipped away or covered.
/// An object that lets the pointer through, such as a label, is reached where the tap lands on one of its parents.
std::optional<Vec2> tapPointOf(Object object);

}  // namespace vrillo
