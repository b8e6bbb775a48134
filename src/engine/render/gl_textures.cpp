/*
 * Keeps an OpenGL copy of each texture that has been drawn or changed, keyed by the texture's
 * address. An update first drops the copies whose originals are gone, then creates missing ones
 * and uploads the changed patches. Coloured patches are premultiplied and then halved again and
 * again for the smaller levels, while distance fields go up as they are, in one channel and one
 * level. Decoding may run on other threads, but OpenGL is called only on the thread that runs the
 * update.
 */
#include "engine/render/gl_textures.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <future>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/atlas.h"

namespace vrillo {
namespace {

using Kind = Texture::Kind;
constexpr int CHANNELS = Picture::CHANNELS;

// Used for both storage and upload, which must agree because the storage cannot grow later. A
// longest side of 256 or 300 gives 9 levels, down to a single pixel.
int levelCount(const Texture& texture) {
    if (texture.kind() == Kind::Distances) return 1;
    if (texture.kind() == Kind::Atlas) return Atlas::MIP_LEVELS;
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(texture.size().x, texture.size().y))));
}

GLuint create(const Texture& texture) {
    const Kind kind = texture.kind();
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levelCount(texture), kind == Kind::Distances ? GL_R8 : GL_RGBA8, texture.size().x,
                   texture.size().y);
    // Blending between sizes doubles the cost of a pixel, and is only missed on surfaces that run into the distance.
    const bool surface = kind == Kind::Repeating;
    const GLint shrinking = kind == Kind::Distances ? GL_LINEAR
                            : surface               ? GL_LINEAR_MIPMAP_LINEAR
                                                    : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, surface ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, surface ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return name;
}

// Has to happen before halving, or the hidden colour of transparent pixels would bleed into the
// smaller levels.
void premultiply(Bytes& pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += CHANNELS) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is
        // 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

/// In place: the first quarter of the pixels becomes the picture at half its size.
void halve(Bytes& pixels, glm::ivec2 size) {
    const std::ptrdiff_t stride = std::ptrdiff_t{size.x} * CHANNELS;
    // A side of one pixel has no neighbour, so the same pixel is counted twice.
    const std::ptrdiff_t right = size.x > 1 ? CHANNELS : 0;
    const std::ptrdiff_t below = size.y > 1 ? stride : 0;
    // An odd last row or column is left out: 5 by 5 becomes 2 by 2.
    const glm::ivec2 half = glm::max(size / 2, 1);
    std::uint8_t* to = pixels.data();
    for (int y = 0; y < half.y; ++y) {
        const std::uint8_t* from = pixels.data() + 2 * stride * y;
        // The inner loop moves `from` on by one pixel and this step by another, so it advances two
        // for each one written. Writing therefore never overtakes reading.
        for (int x = 0; x < half.x; ++x, from += CHANNELS) {
            for (int channel = 0; channel < CHANNELS; ++channel, ++from) {
                *to++ = (from[0] + from[right] + from[below] + from[below + right] + 2) / 4;
            }
        }
    }
}

// Takes its own copy of the pixels because halving overwrites them. Distance fields stop after
// level 0, so `halve` only meets four channels.
void upload(const Texture& texture, const Texture::Patch& patch, Bytes pixels) {
    const bool colored = texture.kind() != Kind::Distances;
    glm::ivec2 size = patch.size;
    for (int level = 0; level < levelCount(texture); ++level) {
        if (level > 0) {
            halve(pixels, size);
            size = glm::max(size / 2, 1);
        }
        // The position shrinks with the level: a patch at 64 with side 32 lands at 16 with side 8
        // on level 2.
        glTexSubImage2D(GL_TEXTURE_2D, level, patch.origin.x >> level, patch.origin.y >> level, size.x, size.y,
                        colored ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    }
}

/// Pictures that come in numbers, as when a shop opens, are decoded side by side.
void uploadPatches(Texture& texture) {
    constexpr std::size_t MANY = 8;
    const std::vector<Texture::Patch> patches = texture.takePatches();
    const bool colored = texture.kind() != Kind::Distances;
    // Deferred work runs inside `get` below, on this thread, which spares a few small patches the
    // cost of threads.
    const auto policy = colored && patches.size() >= MANY ? std::launch::async : std::launch::deferred;
    std::vector<std::future<Bytes>> pending;
    pending.reserve(patches.size());
    for (const Texture::Patch& patch : patches) {
        // The tasks refer to elements of `patches`, which must neither move nor go away before
        // they finish. `pending` is declared later and so is destroyed first, waiting for tasks
        // still running.
        pending.push_back(std::async(policy, [&patch, colored] {
            Bytes pixels = patch.pixels();
            if (colored) premultiply(pixels);
            return pixels;
        }));
    }
    for (std::size_t i = 0; i < patches.size(); ++i) upload(texture, patches[i], pending[i].get());
}

}  // namespace

GlTextures::~GlTextures() {
    for (const auto& entry : copies_) glDeleteTextures(1, &entry.second.name);
}

void GlTextures::update() {
    // Comes first because a new texture may get the address of a dead one and would then be taken
    // for it.
    std::erase_if(copies_, [](const auto& entry) {
        const bool gone = entry.second.original.expired();
        if (gone) glDeleteTextures(1, &entry.second.name);
        return gone;
    });
    for (const auto& changed : Texture::takeChanged()) {
        const TextureRef texture = changed.lock();
        // The texture may have died between its change and this update.
        if (!texture) continue;
        if (!copies_.contains(texture.get())) copies_[texture.get()] = {texture, create(*texture)};
        bind(*texture);
        // Rows are packed without gaps. The default alignment of 4 would misread one-channel rows
        // whose width is not a multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        uploadPatches(*texture);
    }
}

void GlTextures::bind(const Texture& texture) const {
    const auto copy = copies_.find(&texture);
    // A texture that no update has met yet has no copy, and binds none.
    glBindTexture(GL_TEXTURE_2D, copy != copies_.end() ? copy->second.name : 0);
}

}  // namespace vrillo
