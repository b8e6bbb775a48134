/*
 * Makes sprites from files, pictures and formulas, and finds room for their pixels in textures.
 * `place` puts small ones in a shared atlas and gives large ones their own texture; it needs the
 * size at once but takes the pixels as a function. Named sprites are kept in a map in the game's
 * state, so a repeated lookup neither reads nor paints again. `Sprite::of` bypasses both the atlas
 * and the map.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/render/atlas.h"

namespace vrillo {
namespace {

constexpr int MAX_ATLAS_SIDE = 512;
constexpr int PADDING = Atlas::CELL_GRID / 2;
constexpr int ROUND_SPRITE_SIZE = 224;

struct Library {
    Atlas atlas{Texture::Kind::Atlas};
    // `std::less<>` lets a string_view be looked up without building a string.
    std::map<std::string, Sprite, std::less<>> named;
};

/// The picture in a larger cell, with its outermost pixels repeated to fill it.
Bytes padded(const Picture& picture, glm::ivec2 cell) {
    Picture result(cell.x, cell.y);
    for (int y = 0; y < cell.y; ++y) {
        // Rows above and below the picture repeat its first and last row.
        const std::uint8_t* from = &picture.pixels[picture.offset(0, std::clamp(y - PADDING, 0, picture.height - 1))];
        std::uint8_t* to = &result.pixels[result.offset(0, y)];
        for (int x = 0; x < cell.x; ++x, to += Picture::CHANNELS) {
            std::memcpy(to, from, Picture::CHANNELS);
            // Steps on only width - 1 times, so `from` ends on the last pixel and the right margin
            // repeats it. For a width of 3 it steps at PADDING and PADDING + 1.
            if (x >= PADDING && x < PADDING + picture.width - 1) from += Picture::CHANNELS;
        }
    }
    return std::move(result.pixels);
}

// `make` must return a picture of exactly `size`, because the room is set aside before it is
// called.
Sprite place(glm::ivec2 size, std::function<Picture()> make) {
    if (std::max(size.x, size.y) > MAX_ATLAS_SIDE) {
        const TextureRef texture = Texture::blank(size, Texture::Kind::Clamped);
        Texture::addPatch(texture, {{0, 0}, size, [make = std::move(make)] { return make().pixels; }});
        return {.texture = texture, .size = Vec2(size)};
    }
    // Adds both margins and rounds up to whole grid steps. If the grid were 16 and the padding 8,
    // a side of 100 would give 131 / 16 = 8 steps, or 128.
    const glm::ivec2 cell = (size + 2 * PADDING + Atlas::CELL_GRID - 1) / Atlas::CELL_GRID * Atlas::CELL_GRID;
    return state<Library>().atlas.add(cell, PADDING, size,
                                      [make = std::move(make), cell] { return padded(make(), cell); });
}

Sprite loadBuiltin(std::string_view name) {
    const auto path = pathInside(builtinDir(), std::string(name) + ".png");
    std::optional<Bytes> file = path ? readFile(*path) : std::nullopt;
    const auto size = file ? Picture::sizeOf(*file) : std::nullopt;
    if (!size) return {};
    // The closure owns the file's bytes, so they can be decoded after this function has returned.
    // A file with a good header may still fail to decode; a clear picture of the promised size
    // then takes its place.
    return place(*size, [file = std::move(*file), size = *size] {
        std::optional<Picture> picture = Picture::decode(file);
        return picture ? std::move(*picture) : Picture(size.x, size.y);
    });
}

// Calls `make` only for a name that is not yet known. An empty result is remembered too, so a
// missing file is not looked for again. The reference stays valid while other names are added, as
// a map doesn't move its entries.
template <class Make>
const Sprite& remembered(std::string_view name, const Make& make) {
    auto& named = state<Library>().named;
    const auto known = named.find(name);
    return known != named.end() ? known->second : named.emplace(name, make()).first->second;
}

/// White, with an alpha that depends on the distance from the centre: 1 at the middle of each side.
Sprite roundSprite(std::string_view name, float (*alphaAt)(float)) {
    return remembered(name, [alphaAt] {
        return place(glm::ivec2(ROUND_SPRITE_SIZE), [alphaAt] {
            return Picture::paint(ROUND_SPRITE_SIZE, ROUND_SPRITE_SIZE,
                                  [alphaAt](Vec2 p) { return WHITE.withAlpha(alphaAt(glm::length(p * 2.0F - 1.0F))); });
        });
    });
}

/// Leaves a clear margin, so that the edge stays smooth in the smaller sizes too.
float insideCircle(float distance, float radius = 0.95F) {
    // Alpha is 0.5 at the radius and goes from 1 to 0 over 3/224 of a unit. A unit is half the
    // sprite, 112 pixels, so the edge is 1.5 pixels wide.
    return clamp01((radius - distance) * ROUND_SPRITE_SIZE / 3 + 0.5F);
}

}  // namespace

Sprite Sprite::of(Picture picture) {
    // Read before the picture is moved from.
    const Vec2 pixels(picture.width, picture.height);
    return {.texture = Texture::make(std::move(picture), Texture::Kind::Clamped), .size = pixels};
}

Sprite Sprites::find(std::string_view name) {
    return remembered(name, [name] { return loadBuiltin(name); });
}

Sprite Sprites::get(std::string_view name) {
    Sprite sprite = find(name);
    // Logs at each call for a missing sprite, while `find` stays silent.
    if (!sprite) logError("There is no sprite \"{}\"", name);
    return sprite;
}

Sprite Sprites::add(std::string name, Picture picture) {
    if (picture.empty()) return {};
    const glm::ivec2 size(picture.width, picture.height);
    // Assigns, so that adding a name again replaces its entry, whereas `remembered` keeps the
    // first. The closure returns a copy of its picture and can be called repeatedly.
    return state<Library>().named[std::move(name)] = place(size, [picture = std::move(picture)] { return picture; });
}

Sprite Sprites::glow() {
    return roundSprite("round/glow", [](float distance) {
        const float nearness = clamp01(1 - distance);
        // Falls from 1 at the centre through 0.375 halfway to 0 at the edge, where the curve is
        // level, so no rim shows.
        return nearness * nearness * (2 - nearness);
    });
}

Sprite Sprites::disc() {
    return roundSprite("round/disc", [](float distance) { return insideCircle(distance); });
}

Sprite Sprites::ring() {
    // A disc minus a smaller one leaves the band between the radii 0.83 and 0.95, about 13 pixels
    // wide and soft on both sides.
    return roundSprite("round/ring",
                       [](float distance) { return insideCircle(distance) - insideCircle(distance, 0.83F); });
}

}  // namespace vrillo
