/*
 * Holds the screen's size in pixels and in canvas units and converts points between the two. Until
 * setSize is called, both are the reference canvas.
 */
#include "engine/base/screen.h"

#include "engine/base/state.h"

namespace vrillo::Screen {
namespace {

struct Metrics {
    Vec2 pixels = REFERENCE_CANVAS;
    Vec2 canvas = REFERENCE_CANVAS;
    bool shapeFixed = false;
};

}  // namespace

Vec2 size() {
    return state<Metrics>().pixels;
}

Vec2 canvasSize() {
    return state<Metrics>().canvas;
}

float pixelsPerUnit() {
    return size().y / canvasSize().y;
}

Vec2 toCanvas(Vec2 pixel) {
    return (pixel / size() - 0.5F) * canvasSize();
}

Vec2 toPixel(Vec2 canvasPoint) {
    return (canvasPoint / canvasSize() + 0.5F) * size();
}

void setSize(Vec2 pixels) {
    Metrics& metrics = state<Metrics>();
    metrics.pixels = pixels;
    if (metrics.shapeFixed) return;
    const Vec2 unitsPerPixel = REFERENCE_CANVAS / pixels;
    // The larger ratio keeps the whole reference canvas visible: 1000 by 1000 pixels give ratios
    // 1.08 and 1.92, hence a canvas of 1920 by 1920.
    metrics.canvas = pixels * std::max(unitsPerPixel.x, unitsPerPixel.y);
    metrics.shapeFixed = true;
}

}  // namespace vrillo::Screen
