#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace vrillo {

enum class Blend : std::uint8_t {
    /// Hides what lies behind it, though its alpha and its fade still let the sky through.
    Solid,
    Transparent,
    Additive
};

/// Whole at `start` ahead of the camera and gone at `end`, which may be the nearer one. Off while the two are equal.
struct DistanceFade {
    float start = 0;
    float end = 0;

    /// Not clamped, so that it can be interpolated.
    float at(float distance) const { return end != start ? (end - distance) / (end - start) : 1; }
};

/// How meshes look. A change shows on all that share it.
struct Material : Tracked {
    Color color = WHITE;
    /// Blends from `color` at the top of the texture coordinates to this at their bottom.
    std::optional<Color> bottomColor;
    TextureRef texture;
    Vec2 textureOffset{0};
    Vec2 textureScale{1};
    Blend blend = Blend::Solid;
    bool doubleSided = false;
    DistanceFade fade;

    /// The rest of this group counts only for a lit material, on a mesh with normals.
    bool lit = false;
    float specular = 0.35F;
    float shininess = 24;
    /// White light along the outline.
    float rim = 0.12F;
    /// From 0 to 1: how far it shines by itself.
    float emission = 0;

    /// Multiplies the colour of the faces that do not look up in the mesh's own space.
    Color sideTint = WHITE;
    /// A line around the faces that look up, in world units whatever the object's scale.
    float edgeWidth = 0;
    Color edgeColor = WHITE;
    /// The line runs along every crease instead.
    bool edgeAllFaces = false;

    /// Of a line mesh, in canvas units.
    float lineWidth = 2;

    static std::shared_ptr<Material> unlit(Color color = WHITE, Blend blend = Blend::Solid);
    static std::shared_ptr<Material> shaded(Color color = WHITE, TextureRef texture = {});
    /// For boxes: a flat top with a bright edge and darker sides, fading into the distance.
    static std::shared_ptr<Material> slab(Color color);
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace vrillo
