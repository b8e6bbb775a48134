#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace vrillo {

class Texture;

struct Vertex {
    /// In clip space.
    Vec4 position;
    /// Premultiplied; with no alpha it adds light.
    Vec4 color;
    Vec2 uv{0};
    /// White light added to a texture. For a glyph: the steepness of its edge.
    float shine = 0;
    /// Multiplies the colour, clamped for each pixel. For a glyph: the distance value at its edge.
    float fade = 1;
};

inline Vec4 premultiplied(Color color, bool additive = false) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, additive ? 0 : color.a};
}

enum class Depth : std::uint8_t { Off, Test, Write };

/// What triangles must share to be drawn in one call. The texture, or the lack of one, decides the shader.
struct BatchState {
    static constexpr Rect WHOLE_SCREEN{Vec2(-1), Vec2(1)};

    const Texture* texture = nullptr;
    Depth depth = Depth::Off;
    bool blend = true;
    Rect clip = WHOLE_SCREEN;

    bool operator==(const BatchState&) const = default;
};

/// A frame's triangles, sorted into as few draw calls as their overlaps allow. It keeps its storage between frames.
class Frame {
public:
    using Index = std::uint32_t;

    struct Batch {
        BatchState state;
        Rect bounds;
        bool clearsDepth = false;
        std::vector<Index> indices;
    };

    Frame();

    void clear();
    /// What follows is not hidden by the depth of what came before.
    void clearDepth();

    Index nextIndex() const { return static_cast<Index>(vertices_.size()); }
    Index add(const Vertex& vertex) {
        vertices_.push_back(vertex);
        return nextIndex() - 1;
    }
    void add(std::span<const Vertex> vertices) { vertices_.insert(vertices_.end(), vertices.begin(), vertices.end()); }
    void triangle(Index a, Index b, Index c) {
        pending_.push_back(a);
        pending_.push_back(b);
        pending_.push_back(c);
    }
    /// The corners go round.
    void quad(Index a, Index b, Index c, Index d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    /// Joins the vertices from `first` on, which were added in rows of this length.
    void grid(Index first, Index rowLength);
    /// Ends a shape: all that was added since the last one. It joins the earliest batch of its state that it can
    /// reach without passing anything that it overlaps.
    void commit(const BatchState& state);

    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const Batch> batches() const { return {batches_.data(), batchCount_}; }

private:
    Rect pendingBounds() const;
    Batch& batchFor(const BatchState& state, const Rect& bounds);
    /// Gives every batch this much room.
    void makeRoom(std::size_t room);

    std::vector<Vertex> vertices_;
    std::vector<Index> pending_;
    Index shapeStart_ = 0;
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;
    /// The batches before it are closed.
    std::size_t firstOpenBatch_ = 0;
    bool depthStale_ = false;
    /// The most room that a batch has needed, which all of them have.
    std::size_t batchRoom_ = 0;
};

}  // namespace vrillo
