/*
 * Small value types for placing things in a rectangle: picking a vector's component by axis,
 * turning an alignment into fractions, and shrinking a rectangle by padding, with y pointing up.
 */
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace vrillo {

enum class Axis : std::uint8_t { Horizontal, Vertical };

/// The part of a vector that lies on the axis.
inline float& along(Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}
inline float along(const Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

enum class Align : std::uint8_t { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// That spot of a rectangle as fractions, from the bottom left.
inline Vec2 fractionOf(Align align) {
    // Relies on `Align` being listed in rows of three from the top left. `Bottom` is 7: column 1,
    // row 2, giving (0.5, 0).
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return Vec2(column, 2 - row) * 0.5F;
}

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Padding all(float each) { return {each, each, each, each}; }
    static constexpr Padding sides(float leftAndRight, float topAndBottom = 0) {
        return {leftAndRight, leftAndRight, topAndBottom, topAndBottom};
    }

    Vec2 total() const { return {left + right, top + bottom}; }
    // Padding wider than the rectangle leaves `min` beyond `max`.
    Rect inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

}  // namespace vrillo
