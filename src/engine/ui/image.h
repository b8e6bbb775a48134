#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace vrillo {

enum class Radial : std::uint8_t { No, Clockwise, Anticlockwise };

/// A sprite, tinted by `color`; without one, a plain rectangle. A sprite with borders is sliced.
class Image : public Copyable<Image, Graphic> {
public:
    explicit Image(Sprite sprite = {}, Color tint = WHITE) : Copyable(tint), sprite(std::move(sprite)) {}
    /// By the sprite's name, such as "icons/star".
    explicit Image(std::string_view name, Color tint = WHITE) : Image(Sprites::get(name), tint) {}
    /// A plain rectangle that blocks the pointer.
    explicit Image(Color fill) : Copyable(fill) { blocksPointer = true; }

    Sprite sprite;
    /// An unsliced sprite is fitted into the middle of the rectangle instead of being stretched over it.
    bool keepAspect = true;
    /// Canvas units to a pixel of a sliced sprite's borders.
    float borderScale = 1;
    /// Only while it is filled whole.
    float cornerRadius = 0;

    float fillAmount = 1;
    Towards fillTowards = Towards::Right;
    /// Fills like a clock from the top instead.
    Radial radial = Radial::No;

    void draw(DrawList& list, const DrawState& state) override;
};

}  // namespace vrillo
