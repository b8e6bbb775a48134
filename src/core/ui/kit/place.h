#pragma once

#include "engine/base/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/alignment.h"

/// The usual placements: `parent->addChild("Back", Place::at(Align::TopLeft, {40, -40}, {120, 120}))`.
namespace vrillo::Place {

/// Its own `spot` lies `offset` from the same spot of its parent; y is up.
inline Placement at(Align spot, Vec2 offset, Vec2 size) {
    const Vec2 anchor = fractionOf(spot);
    return {anchor, anchor, anchor, offset, size};
}

/// Its centre lies `offset` from that spot of its parent: for what turns or scales about its middle.
inline Placement around(Align spot, Vec2 offset, Vec2 size) {
    const Vec2 anchor = fractionOf(spot);
    return {anchor, anchor, Vec2(0.5F), offset, size};
}

inline Placement centre(Vec2 size, Vec2 offset = Vec2(0)) {
    return around(Align::Centre, offset, size);
}

/// Only a size, for a child of a layout. An extent of 0 is taken from the content.
inline Placement sized(float width, float height) {
    return centre({width, height});
}

/// All of its parent, less the margins.
inline Placement fill(Padding margins = {}) {
    const Vec2 shift(margins.left - margins.right, margins.bottom - margins.top);
    return {Vec2(0), Vec2(1), Vec2(0.5F), shift * 0.5F, -margins.total()};
}

/// A band across its parent, `gap` below the top edge.
inline Placement top(float height, float gap = 0, float sideMargins = 0) {
    return {{0, 1}, {1, 1}, {0.5F, 1}, {0, -gap}, {-2 * sideMargins, height}};
}

/// A band across its parent, `gap` above the bottom edge.
inline Placement bottom(float height, float gap = 0, float sideMargins = 0) {
    return {{0, 0}, {1, 0}, {0.5F, 0}, {0, gap}, {-2 * sideMargins, height}};
}

/// A band between two side margins, whose middle lies `y` above its parent's.
inline Placement line(float height, float y, float left, float right) {
    return {{0, 0.5F}, {1, 0.5F}, Vec2(0.5F), {(left - right) / 2, y}, {-left - right, height}};
}

/// As high as its parent less the gaps, and as wide as the reference canvas however wide the screen is.
inline Placement column(float topGap = 0, float bottomGap = 0) {
    return {{0.5F, 0},
            {0.5F, 1},
            Vec2(0.5F),
            {0, (bottomGap - topGap) / 2},
            {Screen::REFERENCE_CANVAS.x, -topGap - bottomGap}};
}

}  // namespace vrillo::Place
