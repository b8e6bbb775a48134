/*
 * Projects geometry for one camera and turns strokes into smoothed strips of triangles. `begin`
 * comes first: it stores the camera's axes and matrices and a pointer to the frame, which must
 * outlive the drawing. Strokes wait in a list until `drawStrokes` clips them, splits those whose
 * depth varies too much and widens each piece on the screen.
 */
#include "engine/render/projector.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/screen.h"
#include "engine/render/camera.h"

namespace vrillo {
namespace {

/// Strokes are shaded evenly on the screen. One that changes colour is cut where an end is this much farther away.
constexpr float MAX_DEPTH_RATIO = 1.6F;

// Mixes positions before the division by w, so that the new point lies on the projected line and
// its colour and uv are right in perspective.
Vertex between(const Vertex& a, const Vertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.color, b.color, t), glm::mix(a.uv, b.uv, t),
            std::lerp(a.shine, b.shine, t), std::lerp(a.fade, b.fade, t)};
}

/// Keeps the part of a line where a measure, given for both its ends, is not negative. False when nothing is left.
bool cut(Vertex& from, Vertex& to, float atFrom, float atTo) {
    if (atFrom < 0 && atTo < 0) return false;
    // Just one end is negative here, so the divisor can't be zero. Measures of -1 and 3 give t =
    // 0.25, where the measure is 0.
    if (atFrom < 0 || atTo < 0) (atFrom < 0 ? from : to) = between(from, to, atFrom / (atFrom - atTo));
    return true;
}

}  // namespace

void Projector::begin(const Camera& camera, Frame& frame, bool hasSolids) {
    const Quat rotation = camera.object()->worldRotation();
    frame_ = &frame;
    projection_ = camera.projectionMatrix();
    viewProjection_ = projection_ * camera.viewMatrix();
    position_ = camera.object()->worldPosition();
    right_ = rotation * Vec3(1, 0, 0);
    up_ = rotation * Vec3(0, 1, 0);
    forward_ = rotation * Vec3(0, 0, 1);
    // The camera's light direction is in its own space, so the light turns with the camera.
    light_ = rotation * glm::normalize(camera.lightDirection);
    halfScreen_ = Screen::size() * 0.5F;
    pixelsPerCanvasUnit_ = Screen::pixelsPerUnit();
    orthographic_ = camera.orthographic;
    hasSolids_ = hasSolids;
    strokes_.clear();
    // Without solids nothing tests depth, as `state` then answers `Depth::Off`, and the clearing
    // can be spared.
    if (hasSolids) frame.clearDepth();
}

Vec3 Projector::towardsCamera(Vec3 point) const {
    // Orthographic rays are all parallel. A point at the camera itself has no direction to
    // normalize, so it gets the same answer.
    return orthographic_ || point == position_ ? -forward_ : glm::normalize(position_ - point);
}

Vec3 Projector::across(Vec3 point, Vec3 direction) const {
    const Vec3 side = glm::cross(towardsCamera(point), direction);
    const float length = glm::length(side);
    return length > 0 ? side / length : side;
}

float Projector::pixelAt(Vec3 point) const {
    // Half the screen's height covers distance / projection_[1][1] world units. With a factor of
    // 1, a half height of 500 pixels and a distance of 10, a pixel is 0.02 units.
    return (orthographic_ ? 1 : std::abs(distance(point))) / (projection_[1][1] * halfScreen_.y);
}

// Compares the sphere's innermost sideways reach with its greatest depth. This errs towards true:
// a sphere just outside the view may pass, but one that reaches into it is not rejected for its
// position.
bool Projector::sees(Vec3 centre, float radius, const DistanceFade& fade) const {
    const float ahead = distance(centre);
    if (ahead < -radius || std::max(fade.at(ahead - radius), fade.at(ahead + radius)) <= 0) return false;
    const float depth = orthographic_ ? 1 : ahead + radius;
    const Vec3 offset = centre - position_;
    return (std::abs(glm::dot(offset, right_)) - radius) * projection_[0][0] < depth &&
           (std::abs(glm::dot(offset, up_)) - radius) * projection_[1][1] < depth;
}

Vertex Projector::decal(Vec3 point, Vec4 color, Vec2 uv, const DistanceFade& fade) const {
    return {lifted(viewProjection_ * Vec4(point, 1), DECAL_LIFT), color, uv, 0, fade.at(distance(point))};
}

BatchState Projector::state(const Texture* texture, bool solid) const {
    return {texture, solid ? Depth::Write : hasSolids_ ? Depth::Test : Depth::Off};
}

void Projector::drawStrokes() {
    const Texture* texture = nullptr;
    for (const Stroke& stroke : strokes_) {
        // What has been added so far belongs to the previous texture, so it is committed before
        // the switch. Strokes keep their order, and neighbours with the same texture share a
        // batch.
        if (stroke.texture != texture) frame_->commit(state(texture));
        texture = stroke.texture;
        Vertex from = stroke.from;
        Vertex to = stroke.to;
        // z + w is negative in front of the near plane. Cutting there comes before any division by
        // w, which would mirror points behind the camera.
        const bool ahead = cut(from, to, from.position.z + from.position.w, to.position.z + to.position.w);
        // Reads the fades after the first cut, which may have moved an end.
        if (ahead && cut(from, to, from.fade, to.fade)) drawPieces(stroke, from, to);
    }
    frame_->commit(state(texture));
    strokes_.clear();
}

void Projector::drawPieces(const Stroke& stroke, const Vertex& from, const Vertex& to) const {
    const float a = from.position.w;
    const float b = to.position.w;
    // The edge of the screen, 1, widened by half the stroke and its soft pixel: 4 pixels wide on a
    // half width of 500 gives 1.006.
    const Vec2 reach = 1.0F + (stroke.pixelWidth / 2 + 1) / halfScreen_;
    const auto beyond = [&](int axis, float side) {
        return side * from.position[axis] > reach[axis] * a && side * to.position[axis] > reach[axis] * b;
    };
    // Dropped only when both ends are past the same side. Strokes with a world width are left out,
    // since `reach` doesn't include that width.
    if (stroke.worldWidth == 0 && (beyond(0, -1) || beyond(0, 1) || beyond(1, -1) || beyond(1, 1))) return;

    const bool even = from.color == to.color && std::min(from.fade, 1.0F) == std::min(to.fade, 1.0F) &&
                      stroke.texture == nullptr && stroke.worldWidth == 0;
    // Under an orthographic camera w is the same at both ends, so nothing is split. The finite
    // check keeps infinite depths from splitting without end.
    const bool deep = std::min(a, b) > 0 && std::max(a, b) > std::min(a, b) * MAX_DEPTH_RATIO && std::isfinite(a * b);
    if (even || !deep) return drawPiece(stroke, from, to);
    // Picks the point whose w is the geometric mean, so both halves have the same depth ratio, the
    // root of the whole. For w of 1 and 4, t is 1/3 and the middle's w is 2; each half is then
    // split once more.
    const Vertex middle = between(from, to, (std::sqrt(a * b) - a) / (b - a));
    drawPieces(stroke, from, middle);
    drawPieces(stroke, middle, to);
}

void Projector::drawPiece(const Stroke& stroke, const Vertex& from, const Vertex& to) const {
    const std::array centres{from.position / from.position.w, to.position / to.position.w};
    const Vec2 along = (Vec2(centres[1]) - Vec2(centres[0])) * halfScreen_;
    const float length = glm::length(along);
    // Written this way round so that NaN is refused along with zero.
    if (!(length > 0)) return;
    // One pixel to the left, in normalized coordinates: the turn is made in pixels, where both
    // axes have the same scale, and then divided by the half screen.
    const Vec2 pixelLeft = Vec2(-along.y, along.x) / (length * halfScreen_);
    const bool fringe = stroke.pixelWidth == 0 && stroke.worldWidth == 0;

    const Frame::Index first = frame_->nextIndex();
    // Gathered first: adding them one by one to the frame costs more than working them out.
    std::array<Vertex, 8> row;
    std::size_t count = 0;
    const std::array ends{&from, &to};
    for (std::size_t side = 0; side < ends.size(); ++side) {
        const Vertex* end = ends[side];
        const Vec4& centre = centres[side];
        const auto add = [&](float pixels, float coverage) {
            // With w at 1 the attributes are mixed evenly on the screen, which is why deep strokes
            // are split beforehand.
            const Vec4 position(centre.x + pixelLeft.x * pixels, centre.y + pixelLeft.y * pixels, centre.z, 1);
            row[count++] = {position, end->color * coverage, end->uv, end->shine, end->fade};
        };
        if (fringe) {
            add(0, 1);
            add(1, 0);
            continue;
        }
        // The coverage across a stroke adds up to its width. At 3 pixels the offsets are -2, -1, 1
        // and 2 with full colour between the inner two; at 0.5 the core shrinks to a line of half
        // strength.
        const float width = stroke.pixelWidth + stroke.worldWidth * projection_[1][1] * halfScreen_.y / end->position.w;
        const float core = std::max(width - 1, 0.0F) / 2;
        add(-core - 1, 0);
        add(-core, std::min(width, 1.0F));
        add(core, std::min(width, 1.0F));
        add(core + 1, 0);
    }
    frame_->add(std::span(row).first(count));
    // The second argument is the number of vertices in a row: 2 for a fringe, 4 otherwise.
    frame_->grid(first, (frame_->nextIndex() - first) / 2);
}

}  // namespace vrillo
