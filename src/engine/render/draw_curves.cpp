/*
 * Builds the curved shapes of a draw list from rows of vertices. A shape is cut at intervals, its
 * cuts have the same number of points, and Frame::grid() joins them into a surface. Lines and arcs
 * get smooth sides from outer points without coverage, a pixel beyond the solid core. Caps are
 * grids of their own, so the main grid is closed before they add vertices.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/brush.h"
#include "engine/render/draw_list.h"

namespace vrillo {
namespace {

// This is the number of points that addSection() adds, and grid() needs it as the row length.
constexpr Frame::Index SECTION_LENGTH = 4;
/// How far the outer corner of a sharp bend may reach, in half widths.
constexpr float MITRE_LIMIT = 2;
/// Across a ribbon, in widths: it is solid between the middle two.
constexpr std::array RIBBON_SECTION{-0.7F, -0.2F, 0.2F, 0.7F};

// Angle 0 points up and 90 degrees points right.
Vec2 clockRay(float radians) {
    return {std::sin(radians), std::cos(radians)};
}

float share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

/// One cut across a line with smooth sides. `across` is a unit vector, or longer at a bend.
void addSection(const Brush& brush, Vec2 point, Vec2 across, float width, float coverage = 1) {
    const float pixel = brush.meanPixel();
    const float core = std::max(width - pixel, 0.0F) / 2;
    coverage *= std::min(width / pixel, 1.0F);
    brush.add(point - across * (core + pixel), 0);
    brush.add(point - across * core, coverage);
    brush.add(point + across * core, coverage);
    brush.add(point + across * (core + pixel), 0);
}

/// Half a disc that bulges towards the angle `facing`.
void addCap(Frame& frame, const Brush& brush, Vec2 centre, float width, float facing) {
    const float pixel = brush.meanPixel();
    const float core = std::max(width - pixel, 0.0F) / 2;
    const float coverage = std::min(width / pixel, 1.0F);
    const int steps = 2 * brush.quarterSteps(width / 2);
    const Frame::Index first = frame.nextIndex();
    // The centre is added again for each ray, so that the fan has rows of three points like a
    // grid.
    for (int i = 0; i <= steps; ++i) {
        const Vec2 ray = clockRay(facing + PI * (share(i, steps) - 0.5F));
        brush.add(centre, coverage);
        brush.add(centre + ray * core, coverage);
        brush.add(centre + ray * (core + pixel), 0);
    }
    frame.grid(first, 3);
}

Vec2 directionOf(Vec2 from, Vec2 to) {
    // Normalizing a zero vector would give NaN, so points that coincide give a zero direction.
    return from == to ? Vec2(0) : glm::normalize(to - from);
}

}  // namespace

void DrawList::glow(const Rect& rect, Color color) {
    const Brush brush(*this, rect, color);
    if (!brush.shows()) return;
    const Vec2 half = rect.size() * 0.5F;
    const int bands = std::clamp(brush.quarterSteps(std::max(half.x, half.y)) / 2, 3, 10);
    const int spokes = 4 * bands;
    const Frame::Index first = frame_.nextIndex();
    for (int spoke = 0; spoke <= spokes; ++spoke) {
        // The last spoke takes the angle of the first, 0 and not a full turn, so that rounding
        // cannot open a seam between them.
        const Vec2 ray = clockRay(2 * PI * share(spoke % spokes, spokes)) * half;
        for (int band = 0; band <= bands; ++band) {
            const float t = share(band, bands);
            // Falls from 1 in the middle over 0.25 * 1.75 = 0.44 halfway to 0 at the rim, where it
            // levels out and leaves no visible edge.
            brush.add(rect.centre() + ray * t, (1 - t) * (1 - t) * (1 + 1.5F * t));
        }
    }
    frame_.grid(first, bands + 1);
    brush.commit();
}

void DrawList::arc(Vec2 centre, float radius, float width, float start, float sweep, const Paint& paint,
                   bool roundCaps) {
    const Rect bounds{centre - radius, centre + radius};
    const bool pie = width >= radius;
    if (std::abs(sweep) >= 360) return pie ? roundedRect(bounds, ROUND, paint) : outline(bounds, ROUND, width, paint);
    const Brush brush(*this, bounds, paint);
    if (sweep == 0 || width <= 0 || !brush.shows()) return;

    // A negative sweep becomes the same range run forwards: start 90 and sweep -30 turn into 60
    // and 30.
    const float from = glm::radians(std::min(start, start + sweep));
    const float angle = glm::radians(std::abs(sweep));
    const bool capped = roundCaps && !pie;
    // A slice's inner side closes on the centre.
    width = std::min(width, radius - brush.meanPixel() / 2);
    // With radius 10 and a pixel of 1, the width of a pie becomes 9.5, and its soft inner side
    // ends at 10 - 9.5 - 0.5 = 0 instead of passing the centre.
    const float middle = radius - width / 2;
    const int steps = 1 + static_cast<int>(static_cast<float>(brush.quarterSteps(radius)) * angle / (PI / 2));
    // `pixelsOn` moves the cut clockwise along the tangent. Without caps, an extra cut without
    // coverage one pixel before the start and another one past the end smooth the flat ends.
    const auto addCut = [&](float radians, float pixelsOn, float coverage) {
        const Vec2 ray = clockRay(radians);
        addSection(brush, centre + ray * middle + Vec2(ray.y, -ray.x) * (pixelsOn * brush.meanPixel()), ray, width,
                   coverage);
    };

    const Frame::Index first = frame_.nextIndex();
    if (!capped) addCut(from, -1, 0);
    for (int i = 0; i <= steps; ++i) addCut(from + angle * share(i, steps), 0, 1);
    if (!capped) addCut(from + angle, 1, 0);
    frame_.grid(first, SECTION_LENGTH);
    if (capped) {
        addCap(frame_, brush, centre + clockRay(from) * middle, width, from - PI / 2);
        addCap(frame_, brush, centre + clockRay(from + angle) * middle, width, from + angle + PI / 2);
    }
    brush.commit();
}

void DrawList::ribbon(std::span<const RibbonPoint> points) {
    // The paint is plain white because the points bring their own colours, which are multiplied in
    // below. The list's alpha still comes from the brush.
    const Brush brush(*this, clip, WHITE);
    if (points.size() < 2) return;
    const Frame::Index first = frame_.nextIndex();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // The direction runs from the point before to the point after, so the band turns evenly at
        // a bend. The first and last points stand in for the neighbour they lack.
        const Vec2 along =
            directionOf(points[i > 0 ? i - 1 : 0].position, points[std::min(i + 1, points.size() - 1)].position);
        for (const float side : RIBBON_SECTION) {
            Vertex vertex = brush(point.position + Vec2(-along.y, along.x) * (side * point.width), Vec2(0));
            vertex.color *= std::abs(side) < RIBBON_SECTION.back() ? premultiplied(point.color) : Vec4(0);
            frame_.add(vertex);
        }
    }
    frame_.grid(first, RIBBON_SECTION.size());
    brush.commit();
}

void DrawList::polyline(std::span<const Vec2> points, float width, const Paint& paint) {
    if (points.size() < 2 || width <= 0) return;
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    const Brush brush(*this, bounds.grown(width / 2), paint);
    if (!brush.shows()) return;

    const Vec2 backwards = directionOf(points[1], points[0]);
    Vec2 in = -backwards;
    const Frame::Index first = frame_.nextIndex();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A repeated point, like the last one, has no way on and keeps the direction in which it
        // was reached.
        const bool movesOn = i + 1 < points.size() && points[i + 1] != points[i];
        const Vec2 out = movesOn ? directionOf(points[i], points[i + 1]) : in;
        const Vec2 along = directionOf(-in, out);
        // A mitre is longer by 1 / cos of half the bend, which is 1.41 at 90 degrees. The limit of
        // 2 is reached at 120 degrees and holds for sharper bends. Where the line doubles back,
        // `along` is zero and the cut shrinks to a point.
        const float stretch = 1 / std::max(glm::dot(along, out), 1 / MITRE_LIMIT);
        addSection(brush, points[i], Vec2(-along.y, along.x) * stretch, width);
        in = out;
    }
    frame_.grid(first, SECTION_LENGTH);
    // With x before y, atan2 gives the clockwise angle that clockRay() turns back into this
    // direction.
    addCap(frame_, brush, points.front(), width, std::atan2(backwards.x, backwards.y));
    addCap(frame_, brush, points.back(), width, std::atan2(in.x, in.y));
    brush.commit();
}

}  // namespace vrillo
