#pragma once

#include <optional>
#include <string_view>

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

struct TapTarget {
    Object object;
    Vec2 point{0};
};

/// The top-most object of that name, or at the end of such a path as "Row/Play", that a tap can reach.
/// Among those of one canvas, the first in the order of the tree.
std::optional<TapTarget> findTapTarget(std::string_view name);

}  // namespace vrillo
