/*
 * Fits a shape into a window by whichever side runs out first; a 1920 by 1080 window, its ratio
 * clamped to 3:4, gives 810 by 1080.
 */
#include "host/window/letterbox.h"

#include <algorithm>

namespace vrillo {
namespace {

constexpr float NARROWEST = 9.0F / 20;
constexpr float WIDEST = 3.0F / 4;

}  // namespace

Vec2 playableSize(Vec2 window) {
    return letterbox(window, {std::clamp(window.x / window.y, NARROWEST, WIDEST), 1}).size();
}

Rect letterbox(Vec2 window, Vec2 shape) {
    const float scale = std::min(window.x / shape.x, window.y / shape.y);
    // A tiny window still yields at least one pixel each way.
    const Vec2 size = glm::max(glm::round(shape * scale), Vec2(1));
    const Vec2 corner = glm::floor((window - size) / 2.0F);
    return {corner, corner + size};
}

}  // namespace vrillo
