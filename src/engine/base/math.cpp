/*
 * Converts between Euler angles and quaternions and finds the shorter way round between two
 * angles; wrapDegrees brings results into one turn.
 */
#include "engine/base/math.h"

#include <cmath>

namespace vrillo {
namespace {

float wrapDegrees(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // For a tiny negative angle, adding 360 rounds to exactly 360, which must count as 0.
    return wrapped >= 360 ? 0 : wrapped;
}

}  // namespace

Quat fromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 toEuler(Quat rotation) {
    constexpr float GIMBAL_LOCK = 0.99999F;
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0F, 1.0F);
    // Near x = ±90 degrees, y and z turn about the same axis, so z is set to 0 and y takes the
    // whole turn.
    const Vec3 angles = std::abs(sinX) < GIMBAL_LOCK
                            ? Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                            : Vec3(std::copysign(PI / 2, sinX), std::atan2(-m[0][2], m[0][0]), 0);
    const Vec3 degrees = glm::degrees(angles);
    return {wrapDegrees(degrees.x), wrapDegrees(degrees.y), wrapDegrees(degrees.z)};
}

float shortestTurn(float fromDegrees, float toDegrees) {
    const float turn = wrapDegrees(toDegrees - fromDegrees);
    // From 350 to 10 the wrapped difference is 20 and stays; from 10 to 350 it is 340 and becomes
    // -20.
    return turn > 180 ? turn - 360 : turn;
}

}  // namespace vrillo
