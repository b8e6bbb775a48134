/*
 * Fills pages from the top with rows of cells, left to right, and queues each cell's pixels as a
 * patch on its page.
 */
#include "engine/render/atlas.h"

#include <utility>

namespace vrillo {

Sprite Atlas::add(glm::ivec2 cell, int inset, glm::ivec2 size, std::function<Bytes()> pixels) {
    Row& row = rowFor(cell);
    Texture::addPatch(row.page, {row.next, cell, std::move(pixels)});
    const Vec2 topLeft = Vec2(row.next + inset) / float{PAGE_SIZE};
    const Vec2 extent = Vec2(size) / float{PAGE_SIZE};
    row.next.x += cell.x;
    // The corners are the bottom left and the top right, as fractions of the page.
    return {row.page, topLeft + Vec2(0, extent.y), topLeft + Vec2(extent.x, 0), Vec2(size)};
}

Atlas::Row& Atlas::rowFor(glm::ivec2 cell) {
    for (Row& row : rows_) {
        // A row 48 high takes cells from 32 to 48 high, so at most a third is wasted.
        const bool snug = cell.y <= row.height && cell.y * 3 >= row.height * 2;
        if (snug && row.next.x + cell.x <= PAGE_SIZE) return row;
    }
    // Without rows this counts as a full page, so the first cell opens one.
    const int top = rows_.empty() ? PAGE_SIZE : rows_.back().next.y + rows_.back().height;
    if (top + cell.y <= PAGE_SIZE) return rows_.emplace_back(Row{rows_.back().page, {0, top}, cell.y});
    return rows_.emplace_back(Row{Texture::blank(glm::ivec2(PAGE_SIZE), kind_), {0, 0}, cell.y});
}

}  // namespace vrillo
