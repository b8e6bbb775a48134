#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/picture.h"

namespace vrillo {

class Texture;
using TextureRef = std::shared_ptr<Texture>;

/// Pixels for the graphics card. They are worked out and sent with the next frame that is really drawn, whether or
/// not that frame shows them: a game that never draws never pays, and nothing is left to do on first use.
class Texture {
public:
    enum class Kind : std::uint8_t {
        Clamped,
        Repeating,
        /// A page of sprites.
        Atlas,
        /// A page of glyphs, one byte to a pixel.
        Distances
    };

    /// A rectangle of pixels, from the top left.
    struct Patch {
        glm::ivec2 origin;
        glm::ivec2 size;
        /// Called once.
        std::function<Bytes()> pixels;
    };

    static TextureRef make(Picture picture, Kind kind = Kind::Repeating);
    /// One whose patches are yet to be added.
    static TextureRef blank(glm::ivec2 size, Kind kind);
    /// The textures made or patched since the last call.
    static std::vector<std::weak_ptr<Texture>> takeChanged();
    static void addPatch(const TextureRef& texture, Patch patch);

    glm::ivec2 size() const { return size_; }
    Kind kind() const { return kind_; }
    std::vector<Patch> takePatches();

private:
    Texture(glm::ivec2 size, Kind kind) : size_(size), kind_(kind) {}

    glm::ivec2 size_;
    Kind kind_;
    std::vector<Patch> patches_;
};

}  // namespace vrillo
