#pragma once

#include <algorithm>
#include <array>

#include "engine/render/font.h"
#include "engine/render/frame.h"
#include "engine/render/sprite.h"

// The geometry of sprites and text, which canvases and cameras share. Each gives its own `Vertex place(point, uv)`.
namespace vrillo {

/// `part` is in fractions of the rectangle and of the sprite.
template <class Place>
void addSpriteQuad(Frame& frame, const Sprite& sprite, const Rect& rect, const Rect& part, const Place& place) {
    const Vec2 size = rect.size();
    const auto corner = [&](float x, float y) {
        return frame.add(place(Vec2(rect.min.x + size.x * x, rect.min.y + size.y * y), sprite.uvAt({x, y})));
    };
    const Frame::Index first = corner(part.min.x, part.min.y);
    corner(part.max.x, part.min.y);
    corner(part.min.x, part.max.y);
    corner(part.max.x, part.max.y);
    frame.grid(first, 2);
}

/// Borders shrink when the rectangle is too small for them.
template <class Place>
void addSlicedQuads(Frame& frame, const Sprite& sprite, const Rect& rect, float borderScale, const Place& place) {
    const Vec2 low(sprite.borders.left, sprite.borders.bottom);
    const Vec2 high(sprite.borders.right, sprite.borders.top);
    const Vec2 scale = glm::min(Vec2(borderScale), rect.size() / glm::max(low + high, 1.0F));
    const std::array points{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array uvs{sprite.uvMin, sprite.uvAt(low / sprite.size), sprite.uvAt(1.0F - high / sprite.size),
                         sprite.uvMax};
    const Frame::Index first = frame.nextIndex();
    for (std::size_t y = 0; y < points.size(); ++y) {
        for (std::size_t x = 0; x < points.size(); ++x) {
            frame.add(place(Vec2(points[x].x, points[y].y), Vec2(uvs[x].x, uvs[y].y)));
        }
    }
    frame.grid(first, points.size());
}

/// The edge of a text's letters, in the text's units.
struct GlyphEdge {
    /// The size of a screen pixel.
    float pixel;
    float grow = 0;
    float blur = 0;
};

/// Adds and commits the text, in `state` but for the texture.
template <class Place>
void drawGlyphs(Frame& frame, const TextLayout& layout, Vec2 topLeft, GlyphEdge edge, BatchState state,
                const Place& place) {
    const float reach = layout.fontSize * Glyph::SPREAD / Glyph::EM;
    const float threshold = std::max(0.5F - edge.grow / (2 * reach), 0.1F);
    const float steepness = std::max(2 * reach / (edge.pixel + 2 * edge.blur), 0.5F / threshold);
    // The part of the spread that stays clear is not worth rasterising.
    const float trim = std::max(reach - edge.grow - edge.blur - edge.pixel, 0.0F);

    for (const PlacedGlyph& placed : layout.glyphs) {
        const Glyph& glyph = *placed.glyph;
        if (state.texture != glyph.sprite.texture.get()) {
            frame.commit(state);
            state.texture = glyph.sprite.texture.get();
        }
        const Vec2 pen = topLeft + placed.position;
        const Rect rect{pen + glyph.bounds.min * layout.fontSize, pen + glyph.bounds.max * layout.fontSize};
        const Vec2 margin = trim / rect.size();
        addSpriteQuad(frame, glyph.sprite, rect, {margin, 1.0F - margin}, [&](Vec2 point, Vec2 uv) {
            Vertex vertex = place(point, uv);
            vertex.shine = steepness;
            vertex.fade = threshold;
            return vertex;
        });
    }
    frame.commit(state);
}

}  // namespace vrillo
