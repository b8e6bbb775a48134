/*
 * Supplies what the skins are composed of: angles on the sphere, soft edges, noise, point sets,
 * searches for the nearest point or line, and flat shapes. Randomness comes from `hash` alone, so
 * the same arguments paint the same picture again. Distances to points and segments run straight
 * through space, not along the surface.
 */
#include "patterns.h"

#include <algorithm>
#include <cmath>

namespace vrillo::Patterns {
namespace {

// Half the width of a soft edge. The full 0.012 is about one pixel at the equator of a picture 512
// wide, as 2 * PI / 512 is 0.0123.
constexpr float EDGE = 0.006F;

float valueNoise(Vec3 p) {
    // Flooring before the conversion matters below zero: -0.5 belongs to cell -1, while a plain
    // cast would give 0.
    const glm::ivec3 cell(glm::floor(p));
    // The smoothed fraction is flat at both ends, so no creases show between cells.
    const Vec3 t = glm::smoothstep(0.0F, 1.0F, glm::fract(p));
    const auto row = [&](int y, int z) {
        return glm::mix(hash(cell.x, cell.y + y, cell.z + z), hash(cell.x + 1, cell.y + y, cell.z + z), t.x);
    };
    return 2 * glm::mix(glm::mix(row(0, 0), row(1, 0), t.y), glm::mix(row(0, 1), row(1, 1), t.y), t.z) - 1;
}

template <class Vec>
float fractionAlong(Vec p, Vec from, Vec to) {
    // Clamping keeps the result on the segment. The two ends must differ, or this divides by zero.
    return clamp01(glm::dot(p - from, to - from) / glm::dot(to - from, to - from));
}

float distanceToLine(Vec2 p, Vec2 from, Vec2 to) {
    return glm::distance(p, glm::mix(from, to, fractionAlong(p, from, to)));
}

/// Turns a point into the wedge around +y, for a shape with that many equal arms.
Vec2 folded(Vec2 p, int arms) {
    // The swapped arguments measure the angle from +y. Its absolute value also mirrors the wedge,
    // so a shape need describe only half an arm.
    const float angle = std::abs(repeat(std::atan2(p.x, p.y), 2 * PI / static_cast<float>(arms)));
    return Vec2(std::sin(angle), std::cos(angle)) * glm::length(p);
}

/// The points of a cube's surface with whole coordinates from 0 to `size`.
std::vector<glm::ivec3> cubeLattice(int size) {
    std::vector<glm::ivec3> points;
    const int side = size + 1;
    for (int i = 0; i < side * side * side; ++i) {
        // Reads `i` as three digits in base `side`: with size 2, 14 is (2, 1, 1), which is kept,
        // and 13 is (1, 1, 1), the inner point, which is not.
        const glm::ivec3 point(i % side, i / side % side, i / side / side);
        if (point.x % size == 0 || point.y % size == 0 || point.z % size == 0) points.push_back(point);
    }
    return points;
}

}  // namespace

float inside(float distance) {
    return 1 - glm::smoothstep(-EDGE, EDGE, distance);
}

Vec3 over(Vec3 below, Vec3 paint, float distance) {
    return glm::mix(below, paint, inside(distance));
}

float latitude(Vec3 p) {
    return std::asin(std::clamp(p.y, -1.0F, 1.0F));
}

float longitude(Vec3 p) {
    return std::atan2(p.x, -p.z);
}

float repeat(float value, float period) {
    // For 5 and a period of 3, the nearest multiple is 6 and the result is -1. It stays within
    // half a period of 0.
    return value - period * std::round(value / period);
}

float hash(int x, int y, int z) {
    // Unsigned arithmetic wraps on overflow, so negative and large coordinates are fine.
    const glm::uvec3 parts = glm::uvec3(x, y, z) * glm::uvec3(0x9E3779B1U, 0x85EBCA77U, 0xC2B2AE3DU);
    std::uint32_t bits = parts.x + parts.y + parts.z + 0x27D4EB2FU;
    bits = (bits ^ bits >> 15U) * 0x2C1B3C6DU;
    bits = (bits ^ bits >> 13U) * 0x297A2D39U;
    // A float holds 24 bits exactly, so the result stays below 1.
    return static_cast<float>(bits >> 8U) / (1 << 24);
}

float noise(Vec3 p, int octaves) {
    float sum = 0;
    float weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave is turned, which hides the lattice.
        p = Vec3(0.8F * p.y + 0.6F * p.z, 0.36F * p.y - 0.8F * p.x - 0.48F * p.z,
                 0.64F * p.z - 0.6F * p.x - 0.48F * p.y);
        // Turning and scaling leave the origin in place; the shift moves it off a lattice corner
        // in every octave.
        sum += weight * valueNoise(p + 17.3F);
        p *= 2.03F;
        weight /= 2;
    }
    return sum;
}

std::vector<Vec3> scatter(int count, float jitter) {
    constexpr float GOLDEN_ANGLE = 2.39996323F;
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        // Even steps in y cut the sphere into bands of equal area: four points get 0.75, 0.25,
        // -0.25 and -0.75. None lies on a pole before the shake.
        const float y = 1 - static_cast<float>(2 * i + 1) / static_cast<float>(count);
        const float girth = std::sqrt(1 - y * y);
        const float angle = GOLDEN_ANGLE * static_cast<float>(i);
        const Vec3 shake = Vec3(hash(i, count, 1), hash(i, count, 2), hash(i, count, 3)) * 2.0F - 1.0F;
        points.push_back(glm::normalize(Vec3(girth * std::cos(angle), y, girth * std::sin(angle)) + shake * jitter));
    }
    return points;
}

std::vector<Vec3> twelveCorners() {
    std::vector<Vec3> corners{{0, 0, -1}, {0, 0, 1}};
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * PI / 5;
        // The ring points alternate between front and back. Normalizing turns 0.5 into 0.447, the
        // height of an icosahedron's rings when two corners are its poles.
        corners.push_back(glm::normalize(Vec3(std::sin(angle), std::cos(angle), i % 2 == 0 ? -0.5F : 0.5F)));
    }
    return corners;
}

Cell cellOf(Vec3 p, std::span<const Vec3> points) {
    // For unit vectors the largest dot product marks the nearest point. There must be at least one
    // point, since the result is dereferenced.
    const auto closest = std::ranges::max_element(points, {}, [p](Vec3 point) { return glm::dot(p, point); });
    const Vec3 centre = *closest;
    float border = 1;
    for (const Vec3& other : points) {
        // Measures the distance to the plane midway between the two points, which is 0 on the
        // border. Comparing addresses skips the centre itself, whose zero difference has no
        // direction.
        if (&other != &*closest) border = std::min(border, glm::dot(p, glm::normalize(centre - other)));
    }
    // The slight tilt of the up vector keeps the cross product from vanishing when the centre is a
    // pole.
    const Vec3 right = glm::normalize(glm::cross(centre, Vec3(0.001F, 1, 0)));
    return {static_cast<int>(closest - points.begin()), centre, glm::distance(p, centre), border,
            Vec2(glm::dot(p, right), glm::dot(p, glm::cross(right, centre)))};
}

Nearness nearest(Vec3 p, std::span<const Segment> segments) {
    // Distances stay squared until the return. The start of 4 is the squared diameter of the
    // sphere, so an empty list yields 2.
    Nearness best{4, 0};
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const float t = fractionAlong(p, segments[i].from, segments[i].to);
        const Vec3 gap = p - glm::mix(segments[i].from, segments[i].to, t);
        if (glm::dot(gap, gap) < best.distance) best = {glm::dot(gap, gap), static_cast<float>(i) + t};
    }
    return {std::sqrt(best.distance), best.along};
}

std::vector<Segment> seamCurve() {
    constexpr int STEPS = 96;
    const auto pointAt = [](int step) {
        constexpr float WAIST = 0.28F;
        const float t = 2 * PI * static_cast<float>(step) / STEPS;
        // These terms give a vector of length 1 for every `t`, so the curve lies on the sphere
        // without normalizing.
        const Vec3 p((1 - WAIST) * std::cos(t) + WAIST * std::cos(3 * t),
                     (1 - WAIST) * std::sin(t) - WAIST * std::sin(3 * t),
                     2 * std::sqrt(WAIST * (1 - WAIST)) * std::sin(2 * t));
        return Vec3(p.x + p.y, p.x - p.y, p.z * std::sqrt(2.0F)) / std::sqrt(2.0F);
    };
    std::vector<Segment> curve;
    curve.reserve(STEPS);
    for (int i = 0; i < STEPS; ++i) curve.push_back({pointAt(i), pointAt(i + 1)});
    return curve;
}

std::vector<Segment> mazeCorridors(int cellsAcross, int seed) {
    const auto onSphere = [cellsAcross](glm::ivec3 point) {
        // Maps 0 to `cellsAcross` onto -1 to 1 by equal angles, which evens out the cells on the
        // sphere: of 6, point 4 lands at tan 15 degrees, 0.27, not at 0.33.
        return glm::normalize(glm::tan((Vec3(point) / static_cast<float>(cellsAcross) - 0.5F) * (PI / 2)));
    };
    std::vector<glm::ivec3> unvisited = cubeLattice(cellsAcross);
    // Sorting by hash shuffles the points in a way that the seed repeats.
    std::ranges::sort(unvisited, {}, [seed](glm::ivec3 p) { return hash(p.x + 100 * seed, p.y, p.z); });
    std::vector<glm::ivec3> way{unvisited.back()};
    unvisited.pop_back();

    std::vector<Segment> corridors;
    // Walks to an unvisited neighbour while there is one, else steps back along `way`. Each point
    // is entered once, so no loops form: 6 cells across have 218 points and get 217 corridors.
    while (!way.empty()) {
        const glm::ivec3 here = way.back();
        const auto next =
            std::ranges::find(unvisited, 1.0F, [here](glm::ivec3 p) { return glm::length(Vec3(p - here)); });
        if (next == unvisited.end()) {
            way.pop_back();
            continue;
        }
        corridors.push_back({onSphere(here), onSphere(*next)});
        way.push_back(*next);
        // Erasing comes last, because it invalidates `next`.
        unvisited.erase(next);
    }
    return corridors;
}

float star(Vec2 p) {
    constexpr Vec2 TIP{0, 1};
    constexpr Vec2 NOTCH{0.27F, 0.37F};
    p = folded(p, 5);
    // The vector is normal to the edge from tip to notch and points outwards, so a negative
    // product means inside.
    const bool within = glm::dot(p - TIP, Vec2(TIP.y - NOTCH.y, NOTCH.x)) < 0;
    return distanceToLine(p, TIP, NOTCH) * (within ? -1.0F : 1.0F);
}

float heart(Vec2 p) {
    constexpr float LOBE = 0.53F;
    constexpr Vec2 CENTRE{0.375F, 0.2F};
    constexpr Vec2 POINT{0, -0.925F};
    p.x = std::abs(p.x);
    // Beyond this diagonal through the lobe's centre only the round lobe counts. The straight side
    // ends on the same diagonal, where it touches the circle.
    if (p.x + p.y > CENTRE.x + CENTRE.y) return glm::distance(p, CENTRE) - LOBE;
    const float side = distanceToLine(p, POINT, POINT + 0.75F) * (p.x > p.y - POINT.y ? 1.0F : -1.0F);
    return std::min(side, glm::distance(p, CENTRE) - LOBE);
}

float flower(Vec2 p) {
    // One circle serves as all six petals once the point is folded; it reaches out to 0.98.
    return glm::distance(folded(p, 6), Vec2(0, 0.64F)) - 0.34F;
}

}  // namespace vrillo::Patterns
