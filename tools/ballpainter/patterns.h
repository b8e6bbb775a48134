#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

/// Tools for painting on the unit sphere. Its poles lie on the y axis and its front faces -z.
namespace vrillo::Patterns {

constexpr Vec3 rgb(std::uint32_t hex) {
    return Vec3((hex >> 16) & 0xFFU, (hex >> 8) & 0xFFU, hex & 0xFFU) / 255.0F;
}

/// 1 where the signed distance is negative and 0 outside, with a smooth edge about a pixel wide.
float inside(float distance);
/// Lays a colour over the area within a signed distance.
Vec3 over(Vec3 below, Vec3 paint, float distance);

/// In radians; 0 is the equator and the front.
float latitude(Vec3 p);
float longitude(Vec3 p);
/// The offset from the nearest multiple of the period.
float repeat(float value, float period);

/// From 0 to 1.
float hash(int x, int y = 0, int z = 0);
/// Smooth noise from about -1 to 1, with finer detail for each octave.
float noise(Vec3 p, int octaves = 1);

/// Spread evenly over the sphere, and then shaken by up to `jitter`.
std::vector<Vec3> scatter(int count, float jitter = 0);
/// The corners of an icosahedron, the first of them at the front.
std::vector<Vec3> twelveCorners();

/// The region around the nearest of some points.
struct Cell {
    int index;
    Vec3 centre;
    float distance;
    /// To the border with the next region.
    float border;
    /// From the centre, in the plane that touches the sphere there.
    Vec2 offset;
};
Cell cellOf(Vec3 p, std::span<const Vec3> points);

struct Segment {
    Vec3 from;
    Vec3 to;
};
struct Nearness {
    float distance;
    /// The nearest segment's index, plus the fraction of the way along it.
    float along;
};
Nearness nearest(Vec3 p, std::span<const Segment> segments);

/// The curve along which the two halves of a tennis ball or a baseball meet.
std::vector<Segment> seamCurve();
/// The corridors of a maze that reach every part of the sphere by exactly one way.
std::vector<Segment> mazeCorridors(int cellsAcross, int seed);

// Signed distances in the plane, for shapes of radius about 1.
float star(Vec2 p);
float heart(Vec2 p);
float flower(Vec2 p);

}  // namespace vrillo::Patterns
