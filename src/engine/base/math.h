#pragma once

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vrillo {

// The world is left-handed: +x right, +y up, +z forward.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979F;

/// Angles in degrees, applied about z, then x, then y.
Quat fromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 toEuler(Quat rotation);
/// The turn in (-180, 180] degrees that leads from one angle to the other.
float shortestTurn(float fromDegrees, float toDegrees);

inline float clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// An axis-aligned rectangle; y is up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5F; }
    bool empty() const { return min.x >= max.x || min.y >= max.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect grown(float margin) const { return {min - margin, max + margin}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace vrillo
