/*
 * Paints five sports balls, working out colour and relief for one point of the unit sphere at a
 * time. The patterns measure the distance to a seam, border or stroke, subtract a half width, and
 * lay paint where the result is negative. Curves, panels and strokes are built once, when
 * sportsSkins() makes the list, and captured by the lambdas.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "patterns.h"
#include "skins.h"

namespace vrillo {
namespace {

using namespace Patterns;

constexpr Vec3 IVORY = rgb(0xF8F4EA);

/// The relief of a seam of this half width.
float groove(float distance, float width) {
    // Zero on the seam's centre line, rising to a level rim: width 0.05 climbs to 0.02 at distance
    // 0.075.
    return 0.4F * width * glm::smoothstep(0.0F, width * 1.5F, distance);
}

Pattern tennisBall() {
    return [seam = seamCurve()](Vec3 p) {
        const float distance = nearest(p, seam).distance;
        const float felt = noise(p * 55.0F, 2);
        const Vec3 cloth = rgb(0xD2EE2E) * (0.84F + 0.14F * glm::smoothstep(0.04F, 0.12F, distance) + 0.04F * felt);
        return Surface{over(cloth, IVORY, distance - 0.042F), groove(distance, 0.05F) + 0.0012F * felt};
    };
}

Pattern baseball() {
    return [seam = seamCurve()](Vec3 p) {
        const Nearness near = nearest(p, seam);
        // The distance is unsigned, so adding it to the phase leans the stitches the same way
        // along the seam on both sides, as a row of Vs.
        const float slant = std::abs(repeat(near.along + near.distance * 7, 1)) * 0.095F;
        // The larger value is negative only where both are, which ends the threads 0.085 from the
        // seam.
        const float stitch = std::max(slant - 0.016F, near.distance - 0.085F);
        const Vec3 leather = over(IVORY, rgb(0x9C8F80), near.distance - 0.007F);
        return Surface{over(leather, rgb(0xDC1F2E), stitch), groove(near.distance, 0.03F) + 0.003F * inside(stitch)};
    };
}

Surface basketball(Vec3 p) {
    p = glm::angleAxis(0.45F, Vec3(0, 1, 0)) * p;
    // Rounding can push p.x just past 1, where asin gives NaN, hence the clamp. The seam bows
    // outwards with height: asin(x) is 0.62 at y = 0 and 0.695 at y = 0.5.
    const float curve = std::abs(std::abs(std::asin(std::clamp(p.x, -1.0F, 1.0F))) - 0.62F - 0.3F * p.y * p.y);
    const float distance = std::min({std::abs(p.x), std::abs(p.y), curve});
    const float pebbles = noise(p * 60.0F);
    return {over(rgb(0xF2761E) * (0.97F + 0.05F * pebbles), rgb(0x24140F), distance - 0.027F),
            groove(distance, 0.035F) + 0.0016F * pebbles};
}

/// Twelve pentagons among twenty hexagons.
Pattern football() {
    std::vector<Vec3> panels = twelveCorners();
    // A copy, because panels grows inside the loops that read the corners.
    const std::vector<Vec3> corners = panels;
    for (std::size_t a = 0; a < corners.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            for (std::size_t c = 0; c < b; ++c) {
                const Vec3 sum = corners[a] + corners[b] + corners[c];
                // Only three neighbours add up to this much. A longer vector claims a larger panel.
                if (glm::length(sum) > 2.3F) panels.push_back(glm::normalize(sum) * 1.02F);
            }
        }
    }
    // The corners went in first, so an index below their count means a pentagon.
    return [panels, pentagons = static_cast<int>(corners.size())](Vec3 p) {
        const Cell panel = cellOf(p, panels);
        const Vec3 leather = panel.index < pentagons ? rgb(0x07683A) : rgb(0x6BEB8C);
        return Surface{over(leather, rgb(0x064428), panel.border - 0.009F), groove(panel.border, 0.04F)};
    };
}

std::vector<Segment> fifteen() {
    std::vector<Segment> strokes;
    const auto addLine = [&strokes](std::span<const Vec2> points) {
        for (std::size_t i = 1; i < points.size(); ++i) strokes.push_back({Vec3(points[i - 1], 0), Vec3(points[i], 0)});
    };
    addLine(std::array{Vec2(-0.235F, 0.12F), Vec2(-0.14F, 0.19F), Vec2(-0.14F, -0.19F)});
    std::vector<Vec2> five{{0.2F, 0.19F}, {0.03F, 0.19F}};
    for (int step = 0; step <= 16; ++step) {
        // Runs clockwise from 2.3 to -2.58 radians; addLine joins its start to the upright of the
        // five.
        const float angle = 2.3F - 0.305F * static_cast<float>(step);
        five.push_back(Vec2(0.1F, -0.07F) + 0.122F * Vec2(std::cos(angle), std::sin(angle)));
    }
    addLine(five);
    return strokes;
}

Pattern poolBall() {
    return [number = fifteen()](Vec3 p) {
        // Dropping z puts the number on both sides of the ball, and mirroring x on one of them
        // keeps it readable from outside.
        const Vec3 flat(p.z < 0 ? p.x : -p.x, p.y, 0);
        const Vec3 banded = over(IVORY, rgb(0x9A1C2E), std::abs(p.y) - 0.6F);
        const Vec3 ringed = over(banded, IVORY, glm::length(flat) - 0.42F);
        return Surface{over(ringed, rgb(0x15131C), nearest(flat, number).distance - 0.034F)};
    };
}

}  // namespace

std::vector<Skin> sportsSkins() {
    return {{"tenis_ball", tennisBall(), 0.05F},
            {"baseball", baseball(), 0.4F},
            {"basketball", basketball, 0.3F},
            {"green_ball", football(), 0.7F},
            {"pool_15", poolBall()}};
}

}  // namespace vrillo
