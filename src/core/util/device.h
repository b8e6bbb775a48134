#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace vrillo {

/// The screen's measures against the reference canvas, in canvas units. They never change.
struct Device {
    static constexpr float refWidth = 1080;
    static constexpr float refHeight = 1920;

    /// Works the measures out; later calls do nothing.
    static void initialize();
    static const Device& get();

    static bool isEditor() { return false; }
    /// From screen pixels to the canvas's units, around its centre.
    static Vec2 screenPointToLocalPointInCanvasOverlay(Vec2 screenPoint, Object canvas);

    float screenAspectRatio = 0;
    float expandedWidth = 0;
    float expandedHeight = 0;
    float matchedWidthWidth = 0;
    float matchedWidthHeight = 0;
    float matchedHeightWidth = 0;
    float matchedHeightHeight = 0;
};

}  // namespace vrillo
