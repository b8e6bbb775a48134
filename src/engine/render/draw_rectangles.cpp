/*
 * Turns plain, rounded, hollow and blurred rectangles into triangles, most of them with edges that
 * fade out over about a pixel. Each shape starts with a Brush and ends early if that shows
 * nothing; otherwise the brush adds the vertices and a commit closes the shape in the frame. All
 * but the crisp upright rectangle go through Contours, which links rings of equal vertex count. It
 * finds the ring before by counting back from the frame's next index, so nothing else may add
 * vertices while a shape is being built.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/brush.h"
#include "engine/render/draw_list.h"

namespace vrillo {
namespace {

/// In pixels. A thinner upright rectangle gets smooth edges, or its width would flicker as it moves.
constexpr float MIN_CRISP_SIDE = 4;
/// In square pixels. From here on, a draw call of its own without blending pays.
constexpr float MIN_UNBLENDED_AREA = 100'000;
constexpr int SHADOW_BANDS = 4;

/// Builds a shape from rounded outlines at growing offsets from its edge, each joined to the one before.
class Contours {
public:
    Contours(Frame& frame, const Brush& brush, const Rect& rect, float radius, int steps)
        : frame_(frame),
          brush_(brush),
          centre_(rect.centre()),
          half_(rect.size() * 0.5F),
          radius_(radius),
          steps_(steps) {}

    void add(Vec2 offset, float coverage) {
        // A shape thinner than the offset collapses to a line or a point here instead of turning
        // inside out.
        const Vec2 half = glm::max(half_ + offset, 0.0F);
        // Corners shrink and grow with the outline, which keeps the rings parallel: radius 6
        // becomes 4 at offset -2, and 0 at offset -8. A sharp corner still gets all its vertices,
        // on one spot, because the joining quads need rings of equal length.
        const Vec2 radius = glm::clamp(radius_ + offset, Vec2(0), half);
        const Vec2 inner = half - radius;
        const float angle = PI / 2 / static_cast<float>(steps_);
        const Vec2 turn(std::cos(angle), std::sin(angle));

        const Frame::Index first = frame_.nextIndex();
        for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
            const Vec2 pivot = centre_ + inner * corner;
            // Each quarter starts where the last one ended, at (1, 0), (0, 1), (-1, 0) and (0,
            // -1), so the ring runs round in one direction.
            Vec2 ray = corner.x == corner.y ? Vec2(corner.x, 0) : Vec2(0, corner.y);
            for (int i = 0; i <= steps_; ++i) {
                brush_.add({pivot.x + ray.x * radius.x, pivot.y + ray.y * radius.y}, coverage);
                ray = {ray.x * turn.x - ray.y * turn.y, ray.x * turn.y + ray.y * turn.x};
            }
        }
        if (count_++ == 0) return;
        // `before` starts at the last vertex, so the first quad is the one that closes the ring.
        for (Frame::Index i = 0, before = length() - 1; i < length(); before = i++) {
            frame_.quad(first + before, first + i, first - length() + i, first - length() + before);
        }
    }

    /// Fills the last outline by cutting off ever larger corners, which leaves few slivers to rasterise.
    void fill() {
        const Frame::Index first = frame_.nextIndex() - length();
        // With 8 vertices, stride 1 cuts off 0-1-2, 2-3-4, 4-5-6 and 6-7-0, and stride 2 splits
        // what is left into 0-2-4 and 4-6-0. At stride 4 the end wraps round to `i` itself, which
        // would be a triangle without area.
        for (Frame::Index stride = 1; stride < length(); stride *= 2) {
            for (Frame::Index i = 0; i + stride < length(); i += 2 * stride) {
                const Frame::Index end = i + 2 * stride < length() ? i + 2 * stride : 0;
                if (end != i) frame_.triangle(first + i, first + i + stride, first + end);
            }
        }
    }

private:
    Frame::Index length() const { return 4 * (steps_ + 1); }

    Frame& frame_;
    const Brush& brush_;
    Vec2 centre_;
    Vec2 half_;
    float radius_;
    int steps_;
    int count_ = 0;
};

// Arcs may take up at most half the shorter side: radius 30 on a rectangle of 100 by 40 becomes
// 20.
float fitted(float radius, const Rect& rect) {
    return std::clamp(radius, 0.0F, std::min(rect.size().x, rect.size().y) / 2);
}

}  // namespace

void DrawList::rect(const Rect& rect, const Paint& paint) {
    const Brush brush(*this, rect, paint);
    if (!brush.shows()) return;
    const Vec2 pixels = rect.size() / brush.pixel();
    const bool upright = transform.x.y == 0 && transform.y.x == 0;
    if (!upright || std::min(pixels.x, pixels.y) < MIN_CRISP_SIDE) return roundedRect(rect, 0, paint);

    const Frame::Index first = frame_.nextIndex();
    for (const float y : {rect.min.y, rect.max.y}) {
        for (const float x : {rect.min.x, rect.max.x}) brush.add({x, y});
    }
    frame_.grid(first, 2);
    BatchState state = brush.state();
    // Unblended colour replaces what lies below, so both ends of the paint must be opaque. 400 by
    // 250 pixels are just enough.
    state.blend =
        additive || std::min(paint.from.a, paint.to.a) * alpha < 1 || pixels.x * pixels.y < MIN_UNBLENDED_AREA;
    frame_.commit(state);
}

void DrawList::roundedRect(const Rect& rect, float radius, const Paint& paint) {
    roundedSprite({}, rect, radius, paint);
}

void DrawList::roundedSprite(const Sprite& sprite, const Rect& rect, float radius, const Paint& paint) {
    const Brush brush(*this, rect, paint, &sprite);
    if (!brush.shows()) return;
    radius = fitted(radius, rect);
    // A side below one pixel dims the shape instead of losing it. At a width of 0.25 pixels the
    // middle gets coverage 0.25 and the outer ring lies 0.125 + 0.875 = 1 pixel from it, so the
    // fade adds up to 0.25 again.
    const Vec2 covered = glm::min(rect.size() / brush.pixel(), 1.0F);
    Contours contours(frame_, brush, rect, radius, brush.quarterSteps(radius));
    contours.add(brush.pixel() * -0.5F, covered.x * covered.y);
    contours.fill();
    contours.add(brush.pixel() * (1.0F - covered * 0.5F), 0);
    brush.commit();
}

void DrawList::outline(const Rect& rect, float radius, float width, const Paint& paint) {
    const Brush brush(*this, rect, paint);
    if (width <= 0 || !brush.shows()) return;
    radius = fitted(radius, rect);
    const float coverage = std::min(width / brush.meanPixel(), 1.0F);
    const Vec2 halfPixel = brush.pixel() * 0.5F;
    const Vec2 depth = glm::max(Vec2(width), brush.pixel());
    Contours contours(frame_, brush, rect, radius, brush.quarterSteps(radius));
    // The line lies inside the rectangle's edge. At 3 pixels wide, the rings at -3.5, -2.5, -0.5
    // and 0.5 get coverage 0, 1, 1 and 0. Up to one pixel the two middle rings would coincide, so
    // one is left out and the coverage drops instead.
    contours.add(-depth - halfPixel, 0);
    if (width > brush.meanPixel()) contours.add(halfPixel - depth, coverage);
    contours.add(-halfPixel, coverage);
    contours.add(halfPixel, 0);
    brush.commit();
}

void DrawList::shadow(const Rect& rect, float radius, float blur, const Paint& paint) {
    const Brush brush(*this, rect, paint);
    if (!brush.shows(blur)) return;
    if (blur <= brush.meanPixel()) return roundedRect(rect, radius, paint);
    radius = fitted(std::max(radius, blur), rect);
    // A blurred outline hides its facets.
    Contours contours(frame_, brush, rect, radius, brush.quarterSteps((radius + blur) / 4));
    for (int band = 0; band <= SHADOW_BANDS; ++band) {
        const float t = static_cast<float>(band) / SHADOW_BANDS;
        // With a blur of 8 the rings lie at -8, -4, 0, 4 and 8, with coverage 1, 0.84, 0.5, 0.16
        // and 0.
        contours.add(Vec2(blur * (2 * t - 1)), 1 - glm::smoothstep(0.0F, 1.0F, t));
        if (band == 0) contours.fill();
    }
    brush.commit();
}

}  // namespace vrillo
