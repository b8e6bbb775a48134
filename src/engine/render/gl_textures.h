#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"

namespace vrillo {

/// The graphics card's copies of the textures.
class GlTextures {
public:
    GlTextures() = default;
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    /// Frees the copies of textures that are gone and sends what is new.
    void update();
    void bind(const Texture& texture) const;

private:
    struct Copy {
        std::weak_ptr<Texture> original;
        unsigned name = 0;
    };

    std::unordered_map<const Texture*, Copy> copies_;
};

}  // namespace vrillo
