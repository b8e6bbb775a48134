#pragma once

#include <cstdint>
#include <span>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace vrillo {

class Frame;
struct TextLayout;

/// A transform of the plane.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    static Affine of(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }
    Vec2 operator()(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }
    /// The upright rectangle that holds a transformed one.
    Rect bounds(const Rect& rect) const;
};

/// One colour, or two that blend across a shape.
struct Paint {
    enum class Direction : std::uint8_t { LeftToRight, TopToBottom };

    Color from;
    Color to;
    Direction direction = Direction::TopToBottom;

    constexpr Paint(Color color = WHITE) : from(color), to(color) {}
    constexpr Paint(Color start, Color end, Direction along) : from(start), to(end), direction(along) {}
    static constexpr Paint horizontal(Color left, Color right) { return {left, right, Direction::LeftToRight}; }
    static constexpr Paint vertical(Color top, Color bottom) { return {top, bottom, Direction::TopToBottom}; }

    constexpr Paint operator*(Color tint) const { return {from * tint, to * tint, direction}; }
    constexpr bool operator==(const Paint&) const = default;
};

struct RibbonPoint {
    Vec2 position;
    float width;
    Color color;
};

/// Draws shapes in canvas units, each over the last, with smooth edges. Angles are degrees, clockwise from the top.
/// Shapes and gradients are plain geometry and cost far less per pixel than sprites do.
class DrawList {
public:
    /// A corner radius that makes a pill or a circle of any rectangle.
    static constexpr float ROUND = 1e6F;

    /// From the coordinates of the calls below to canvas units from the screen's centre.
    Affine transform;
    /// Multiplies every colour's alpha.
    float alpha = 1;
    /// Adds light to what lies below instead of covering it.
    bool additive = false;
    /// In canvas units, not transformed. What lies wholly outside it costs almost nothing.
    Rect clip;

    explicit DrawList(Frame& frame);
    /// Back to no transform, full alpha and the whole screen.
    void reset();
    bool isVisible(const Rect& rect) const;
    Frame& frame() const { return frame_; }

    void rect(const Rect& rect, const Paint& paint);
    void roundedRect(const Rect& rect, float radius, const Paint& paint);
    /// A line of this width along the inside of the edge.
    void outline(const Rect& rect, float radius, float width, const Paint& paint);
    /// The shape, fading out from `blur` inside its edge to `blur` outside.
    void shadow(const Rect& rect, float radius, float blur, const Paint& paint);
    /// An ellipse that is brightest in the middle and fades to nothing.
    void glow(const Rect& rect, Color color);
    /// `radius` is the outer one. A width of `radius` or more makes a pie slice.
    void arc(Vec2 centre, float radius, float width, float start, float sweep, const Paint& paint,
             bool roundCaps = true);
    void polyline(std::span<const Vec2> points, float width, const Paint& paint);
    /// A band with soft sides whose width and colour change along the way.
    void ribbon(std::span<const RibbonPoint> points);

    /// Stretched over the rectangle, of which only `part` (fractions from the bottom left) is drawn.
    void sprite(const Sprite& sprite, const Rect& rect, const Paint& paint = {}, const Rect& part = {Vec2(0), Vec2(1)});
    /// Its borders take `borderScale` units to a pixel.
    void slicedSprite(const Sprite& sprite, const Rect& rect, const Paint& paint = {}, float borderScale = 1);
    /// Only the sector from `start` over `sweep`, which may be negative.
    void radialSprite(const Sprite& sprite, const Rect& rect, float start, float sweep, const Paint& paint = {});
    void roundedSprite(const Sprite& sprite, const Rect& rect, float radius, const Paint& paint = {});

    /// `grow` thickens the letters and `blur` softens them, together by up to a tenth of the font size: for an
    /// outline or a shadow, drawn before the text itself.
    void text(const TextLayout& layout, Vec2 topLeft, const Paint& paint, float grow = 0, float blur = 0);

private:
    friend class Brush;

    Frame& frame_;
    Vec2 halfCanvas_{1};
    float pixelsPerUnit_ = 1;
};

}  // namespace vrillo
