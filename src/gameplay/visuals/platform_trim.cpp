/*
 * Draws two kinds of trim on the top face of a stretched box: a soft light along its edges and a
 * row of pulsing arrowheads. Each draw first reduces the model matrix to a `Top`, so sizes are in
 * world units and don't stretch with the box. It then gives up early if the projector can't see
 * that face, and otherwise adds decal vertices to the projector's frame and commits them as a
 * batch.
 */
#include "gameplay/visuals/platform_trim.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/base/time.h"
#include "engine/render/projector.h"
#include "engine/render/quads.h"
#include "gameplay/visuals/effect_sprites.h"

namespace vrillo {
namespace {

/// The top of a stretched unit box, measured in world units from its middle.
struct Top {
    // The columns of the matrix are the box's stretched axes, so their lengths are its sides: a
    // box 4 wide has `half.x` 2.
    explicit Top(const Mat4& model)
        : centre(model * Vec4(0, 0.5F, 0, 1)),
          half(glm::length(model[0]) / 2, glm::length(model[2]) / 2),
          across(glm::normalize(model[0])),
          along(glm::normalize(model[2])) {}

    // The length is tested first, because a box without length leaves `along` undefined. The
    // radius is half the diagonal plus 1, which takes in the glow outside the edge.
    bool shows(const Projector& projector, const DistanceFade& fade) const {
        return half.y > 0 && projector.sees(centre, glm::length(half) + 1, fade);
    }
    Vec3 at(Vec2 point) const { return centre + across * point.x + along * point.y; }

    Vec3 centre;
    Vec2 half;
    Vec3 across;
    Vec3 along;
};

struct GlowStop {
    /// Outwards from the edge, in world units.
    float offset;
    float strength;
};
// Strength peaks on the edge and reaches zero at both ends, so the light fades out without a
// visible border.
constexpr std::array<GlowStop, 6> GLOW{
    {{-0.5F, 0}, {-0.2F, 0.1F}, {0, 0.42F}, {0.08F, 0.24F}, {0.22F, 0.08F}, {0.45F, 0}}};
// The first corner comes again at the end, because five rows are needed to close four sides.
constexpr std::array<Vec2, 5> CORNERS{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};

constexpr Vec2 CHEVRON_SIZE{0.9F, 0.85F};
constexpr float CHEVRON_SPACING = 1.25F;
/// Left free at the far end, where the mark lies.
constexpr float MARK_ROOM = 2.9F;

}  // namespace

EdgeGlow::EdgeGlow(MaterialRef material) : material_(std::move(material)) {
    sortingOrder = -3;
}

void EdgeGlow::draw(Projector& projector, const Mat4& model) {
    const Top top(model);
    if (!top.shows(projector, material_->fade)) return;
    const Vec4 light = premultiplied(mix(material_->color, WHITE, 0.4F), true);
    Frame& frame = projector.frame();
    const Frame::Index first = frame.nextIndex();
    for (const Vec2 corner : CORNERS) {
        for (const GlowStop& stop : GLOW) {
            // The offset is added after the stretch, which keeps the glow's width constant. On a
            // narrow box with `half.x` 0.3, the stop at -0.5 would land at -0.2, across the
            // middle, so it is held at 0.
            const Vec3 point = top.at(corner * glm::max(top.half + stop.offset, 0.0F));
            frame.add(projector.decal(point, light * stop.strength, Vec2(0), material_->fade));
        }
    }
    frame.grid(first, GLOW.size());
    frame.commit(projector.state(nullptr));
}

Chevrons::Chevrons(DistanceFade fade) : fade_(fade) {
    sortingOrder = -2;
}

void Chevrons::draw(Projector& projector, const Mat4& model) {
    const Top top(model);
    if (!top.shows(projector, fade_)) return;
    const Sprite& sprite = runSprites().chevron;
    const auto phase = static_cast<float>(glm::fract(Time::now() * 1.2));
    // With `half.y` 4 this is floor(4.25 / 1.25) + 1 = 4. Rounding down matters on short
    // platforms: -0.4 becomes -1 and gives no chevron, where a plain cast would give one that
    // doesn't fit.
    const int count = static_cast<int>(std::floor((2 * top.half.y - MARK_ROOM - CHEVRON_SIZE.y) / CHEVRON_SPACING)) + 1;
    for (int i = 0; i < count; ++i) {
        const Vec2 middle(0, top.half.y - MARK_ROOM - CHEVRON_SPACING * static_cast<float>(i));
        if (!projector.sees(top.at(middle), 1, fade_)) continue;
        // A wave of light runs forward through them.
        const float wave = 1 - glm::fract(phase + static_cast<float>(i) / 4);
        // Chevron 0 lies nearest the mark. At phase 0.25 chevron 3 is brightest and at 0.5 chevron
        // 2, so the light moves towards the mark. Alpha runs from 0.12 to 0.42.
        const Vec4 tint = premultiplied(WHITE.withAlpha(0.12F + 0.3F * wave * wave));
        addSpriteQuad(projector.frame(), sprite, {middle - CHEVRON_SIZE / 2.0F, middle + CHEVRON_SIZE / 2.0F},
                      {Vec2(0), Vec2(1)},
                      [&](Vec2 point, Vec2 uv) { return projector.decal(top.at(point), tint, uv, fade_); });
    }
    projector.frame().commit(projector.state(sprite.texture.get()));
}

}  // namespace vrillo
