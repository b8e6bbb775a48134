#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace vrillo {

/// The margins of a sliced sprite that keep their size, in the sprite's pixels.
struct Borders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const Borders&) const = default;
};

/// A part of a texture. An empty sprite is drawn as a plain white rectangle.
struct Sprite {
    TextureRef texture;
    /// Texture coordinates of its bottom left and top right corners.
    Vec2 uvMin{0, 1};
    Vec2 uvMax{1, 0};
    /// In pixels.
    Vec2 size{0};
    Borders borders;

    /// On a texture of its own, which goes with the sprite's last copy: for downloaded and large pictures.
    static Sprite of(Picture picture);

    Sprite sliced(Borders margins) const { return {texture, uvMin, uvMax, size, margins}; }
    /// `fraction` counts from its bottom left.
    Vec2 uvAt(Vec2 fraction) const { return uvMin + (uvMax - uvMin) * fraction; }
    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

/// Named sprites, kept for the whole game. Small ones share an atlas, so that they are drawn together.
namespace Sprites {

/// One that was added, or a built-in PNG file such as "icons/star". A missing one is logged and empty.
Sprite get(std::string_view name);
/// As `get`, without the log line.
Sprite find(std::string_view name);
Sprite add(std::string name, Picture picture);

/// White in the middle, fading softly to nothing.
Sprite glow();
/// A white disc with a smooth edge.
Sprite disc();
/// A thin white ring.
Sprite ring();

}  // namespace Sprites

}  // namespace vrillo
