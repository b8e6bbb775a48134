/*
 * Makes a new material at each call; shaded and slab start from unlit and set only what differs.
 */
#include "engine/render/material.h"

#include <utility>

namespace vrillo {

MaterialRef Material::unlit(Color color, Blend blend) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->blend = blend;
    return material;
}

MaterialRef Material::shaded(Color color, TextureRef texture) {
    MaterialRef material = unlit(color);
    material->texture = std::move(texture);
    material->lit = true;
    return material;
}

MaterialRef Material::slab(Color color) {
    MaterialRef material = unlit(color);
    material->sideTint = {0.52F, 0.52F, 0.72F};
    material->edgeWidth = 0.028F;
    material->edgeColor = Color::hex(0xF4F7FF, 0.92F);
    // At 35 units ahead of the camera this gives (60 - 35) / 50, one half.
    material->fade = {10, 60};
    return material;
}

}  // namespace vrillo
