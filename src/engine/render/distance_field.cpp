/*
 * Turns closed outlines into a signed distance per pixel. Each segment is used twice: measure()
 * lowers the distance of the pixels near it, and cross() notes where it changes the winding number
 * along a row. pixels() then sums the crossings from left to right to tell inside from outside,
 * and puts sign and distance into one byte.
 */
#include "engine/render/distance_field.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace vrillo {
namespace {

struct Cell {
    float squaredDistance;
    /// How the winding number changes from the pixel on the left to this one.
    int crossings;
};

class Field {
public:
    // Cells start at the square of the spread, the greatest distance that counts, so the share in
    // pixels() stays between 0 and 1. The spread must be above 0, as it is a divisor there.
    Field(glm::ivec2 size, int spread)
        : size_(size),
          spread_(spread),
          cells_(static_cast<std::size_t>(size.x) * size.y, {static_cast<float>(spread * spread), 0}) {}

    void measure(const Segment& segment) {
        const Vec2 along = segment.to - segment.from;
        const float squaredLength = glm::dot(along, along);
        if (squaredLength == 0) return;
        const glm::ivec2 first = glm::max(glm::ivec2(glm::min(segment.from, segment.to)) - spread_, 0);
        const glm::ivec2 last = glm::min(glm::ivec2(glm::max(segment.from, segment.to)) + spread_, size_ - 1);
        for (int y = first.y; y <= last.y; ++y) {
            Cell* cells = row(y);
            const float dy = static_cast<float>(y) + 0.5F - segment.from.y;
            for (int x = first.x; x <= last.x; ++x) {
                const float dx = static_cast<float>(x) + 0.5F - segment.from.x;
                const float t = clamp01((dx * along.x + dy * along.y) / squaredLength);
                const float awayX = dx - along.x * t;
                const float awayY = dy - along.y * t;
                cells[x].squaredDistance = std::min(cells[x].squaredDistance, awayX * awayX + awayY * awayY);
            }
        }
    }

    void cross(const Segment& segment) {
        for (int y = 0; y < size_.y; ++y) {
            const float line = static_cast<float>(y) + 0.5F;
            // An end that lies on the line counts to one fixed side, so two segments that pass
            // through it at a shared corner cross it once. Level segments are skipped, which keeps
            // the divisor below from being zero.
            if ((segment.from.y <= line) == (segment.to.y <= line)) continue;
            const float t = (line - segment.from.y) / (segment.to.y - segment.from.y);
            // The change belongs to the first pixel whose centre lies right of the crossing: 2.3
            // gives pixel 2 and 2.7 gives pixel 3. Crossings left of the image go to column 0,
            // because the winding still has to count them.
            const int x = std::max(static_cast<int>(std::lround(std::lerp(segment.from.x, segment.to.x, t))), 0);
            if (x < size_.x) row(y)[x].crossings += segment.to.y > segment.from.y ? 1 : -1;
        }
    }

    Bytes pixels() {
        Bytes result;
        result.reserve(cells_.size());
        for (int y = 0; y < size_.y; ++y) {
            int winding = 0;
            for (const Cell& cell : std::span(row(y), size_.x)) {
                winding += cell.crossings;
                const float share = std::sqrt(cell.squaredDistance) / static_cast<float>(spread_);
                // The byte runs from int(0.5) = 0 to int(255.5) = 255. Overlapping outlines that
                // turn the same way stay filled, while an inner one that turns the other way cuts
                // a hole.
                result.push_back(static_cast<std::uint8_t>(128 + 127.5F * (winding != 0 ? share : -share)));
            }
        }
        return result;
    }

private:
    Cell* row(int y) { return &cells_[static_cast<std::size_t>(y) * size_.x]; }

    glm::ivec2 size_;
    int spread_;
    std::vector<Cell> cells_;
};

}  // namespace

Bytes distanceField(std::span<const Segment> outlines, glm::ivec2 size, int spread) {
    Field field(size, spread);
    for (const Segment& segment : outlines) {
        field.measure(segment);
        field.cross(segment);
    }
    return field.pixels();
}

}  // namespace vrillo
