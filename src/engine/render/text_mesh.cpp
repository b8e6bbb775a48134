/*
 * Lays out its text once in `setText` and, when drawn, only maps the stored layout onto the
 * object's axes, shrunk to `maxWidth` if need be.
 */
#include "engine/render/text_mesh.h"

#include <utility>

#include "engine/render/projector.h"
#include "engine/render/quads.h"

namespace vrillo {

TextMesh::TextMesh(std::string text, float size, FontWeight weight) : format_{weight, size, TextAlign::Centre} {
    setText(std::move(text));
}

void TextMesh::setText(std::string text) {
    text_ = std::move(text);
    layout_.set(text_, format_);
}

void TextMesh::draw(Projector& projector, const Mat4& model) {
    // Shrinks both axes alike: a text 5 wide with a limit of 2 is drawn at 0.4 of its size.
    const float fit = maxWidth > 0 && layout_.size.x > maxWidth ? maxWidth / layout_.size.x : 1;
    const Vec3 centre = model[3];
    const Vec3 x = model[0] * fit;
    const Vec3 y = model[1] * fit;
    const float scale = glm::length(y);
    // A scale of 0 must not get past here, as the size of a pixel is divided by it below.
    if (color.a <= 0 || scale == 0 ||
        !projector.sees(centre, glm::length(x * layout_.size.x + y * layout_.size.y), fade))
        return;

    const Vec4 tint = premultiplied(color) * clamp01(fade.at(projector.distance(centre)));
    drawGlyphs(projector.frame(), layout_, layout_.size * Vec2(-0.5F, 0.5F), {projector.pixelAt(centre) / scale},
               projector.state(nullptr),
               [&](Vec2 point, Vec2 uv) { return projector.decal(centre + x * point.x + y * point.y, tint, uv); });
}

}  // namespace vrillo
