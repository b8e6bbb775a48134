/*
 * Draws a sprite as one quad, or as sliced quads when it has borders, spanned by two world axes
 * around the object's position. The axes come from the model matrix or, for a billboard, from the
 * camera.
 */
#include "engine/render/sprite_renderer.h"

#include <utility>

#include "engine/render/projector.h"
#include "engine/render/quads.h"

namespace vrillo {

SpriteRenderer::SpriteRenderer(Sprite picture, Vec2 extent, Color tint) : sprite(std::move(picture)), size(extent) {
    color = tint;
}

void SpriteRenderer::draw(Projector& projector, const Mat4& model) {
    const Vec3 centre = model[3];
    // A billboard keeps only the scale of the matrix, which is the length of its columns.
    const Vec3 x = billboard ? projector.right() * glm::length(model[0]) : Vec3(model[0]);
    const Vec3 y = billboard ? projector.up() * glm::length(model[1]) : Vec3(model[1]);
    const Rect rect{size * -0.5F, size * 0.5F};
    // The radius is half the diagonal, from the centre to the top right corner.
    if (color.a <= 0 || rect.empty() || !projector.sees(centre, glm::length(x * rect.max.x + y * rect.max.y), fade))
        return;

    const Vec4 tint = premultiplied(color, additive);
    const auto place = [&](Vec2 point, Vec2 uv = Vec2(0)) {
        return projector.decal(centre + x * point.x + y * point.y, tint, uv, fade);
    };
    if (sprite && sprite.borders != Borders{}) {
        addSlicedQuads(projector.frame(), sprite, rect, borderScale, place);
    } else {
        addSpriteQuad(projector.frame(), sprite, rect, {Vec2(0), Vec2(1)}, place);
    }
    projector.frame().commit(projector.state(sprite.texture.get()));
    if (sprite) return;

    // A plain rectangle has no clear margin to smooth its edge.
    const float side = glm::dot(glm::cross(y, x), projector.towardsCamera(centre)) > 0 ? 1 : -1;
    // With `side` 1 the corners run (1, 1), (1, -1), (-1, -1), (-1, 1); with -1 they start at (-1,
    // 1) and go down first, so that the outline turns the same way on the screen from both sides.
    Vec2 corner(side, 1);
    for (int i = 0; i < 4; ++i) {
        const Vec2 next = Vec2(corner.y, -corner.x) * side;
        projector.addStroke({place(corner * rect.max), place(next * rect.max)});
        corner = next;
    }
}

}  // namespace vrillo
