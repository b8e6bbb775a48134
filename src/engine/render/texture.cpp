/*
 * Collects patches of pixels on textures and keeps one shared list of the textures that have some
 * waiting. The list holds weak references, so waiting for a frame keeps no texture alive.
 */
#include "engine/render/texture.h"

#include <utility>

#include "engine/base/state.h"

namespace vrillo {
namespace {

struct ChangedTextures {
    std::vector<std::weak_ptr<Texture>> list;
};

}  // namespace

TextureRef Texture::make(Picture picture, Kind kind) {
    if (picture.empty()) return nullptr;
    TextureRef texture = blank({picture.width, picture.height}, kind);
    // The bytes are moved out when the patch is called, so a second call would not get them again.
    addPatch(texture,
             {{0, 0}, texture->size(), [pixels = std::move(picture.pixels)]() mutable { return std::move(pixels); }});
    return texture;
}

TextureRef Texture::blank(glm::ivec2 size, Kind kind) {
    return TextureRef(new Texture(size, kind));
}

void Texture::addPatch(const TextureRef& texture, Patch patch) {
    // Only the first waiting patch lists the texture. Whoever takes the list must therefore take
    // the patches too, or later ones will not list it again.
    if (texture->patches_.empty()) {
        auto& changed = state<ChangedTextures>().list;
        std::erase_if(changed, [](const auto& entry) { return entry.expired(); });
        changed.push_back(texture);
    }
    texture->patches_.push_back(std::move(patch));
}

std::vector<std::weak_ptr<Texture>> Texture::takeChanged() {
    return std::exchange(state<ChangedTextures>().list, {});
}

std::vector<Texture::Patch> Texture::takePatches() {
    return std::exchange(patches_, {});
}

}  // namespace vrillo
