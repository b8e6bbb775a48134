/*
 * Measures the screen once into a shared state, which `get` fills on demand. The point conversion
 * does not use that state and needs no initialising.
 */
#include "core/util/device.h"

#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/base/state.h"
#include "engine/scene/scene_object.h"

namespace vrillo {

void Device::initialize() {
    Device& device = state<Device>();
    // A width above 0 marks the measures as done.
    if (device.expandedWidth > 0) return;

    const Vec2 screen = Screen::size();
    device.screenAspectRatio = screen.x / screen.y;
    device.expandedWidth = Screen::canvasSize().x;
    device.expandedHeight = Screen::canvasSize().y;
    device.matchedWidthWidth = refWidth;
    // A screen of 1080 by 2400 has a ratio of 0.45: matching the width gives 1080 by 2400,
    // matching the height 864 by 1920.
    device.matchedWidthHeight = refWidth / device.screenAspectRatio;
    device.matchedHeightWidth = refHeight * device.screenAspectRatio;
    device.matchedHeightHeight = refHeight;

    logInfo("screenWidth = {}, screenHeight = {}", screen.x, screen.y);
    logInfo("expandedWidth = {}, expandedHeight = {}", device.expandedWidth, device.expandedHeight);
    logInfo("matchedWidthWidth = {}, matchedWidthHeight = {}", device.matchedWidthWidth, device.matchedWidthHeight);
    logInfo("matchedHeightWidth = {}, matchedHeightHeight = {}", device.matchedHeightWidth, device.matchedHeightHeight);
}

const Device& Device::get() {
    initialize();
    return state<Device>();
}

Vec2 Device::screenPointToLocalPointInCanvasOverlay(Vec2 screenPoint, Object canvas) {
    // Subtracting a half moves the origin to the centre: a quarter across a canvas 1080 wide gives
    // -270.
    return canvas->size() * (screenPoint / Screen::size() - 0.5F);
}

}  // namespace vrillo
