#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace vrillo {

/// Packs small pictures in rows on shared pages.
class Atlas {
public:
    static constexpr int PAGE_SIZE = 2048;
    /// A sprite page has this many sizes. Its cells lie on a grid that keeps them apart in the smallest.
    static constexpr int MIP_LEVELS = 5;
    static constexpr int CELL_GRID = 1 << (MIP_LEVELS - 1);

    explicit Atlas(Texture::Kind kind) : kind_(kind) {}

    /// Takes a cell for these pixels. The sprite is the part of it that is `size` large, `inset` from its top left.
    Sprite add(glm::ivec2 cell, int inset, glm::ivec2 size, std::function<Bytes()> pixels);

private:
    struct Row {
        TextureRef page;
        /// Where its next cell goes.
        glm::ivec2 next;
        int height;
    };

    Row& rowFor(glm::ivec2 cell);

    Texture::Kind kind_;
    std::vector<Row> rows_;
};

}  // namespace vrillo
