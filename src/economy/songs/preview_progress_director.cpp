/*
 * Turns a drag around the ring into a fraction, and the ring's fill back into a knob position.
 */
#include "economy/songs/preview_progress_director.h"

#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/ui/shape.h"

namespace vrillo {

void PreviewProgressDirector::initialize(SeekEvent handler) {
    onSeek = std::move(handler);
    // Read once while the knob is still straight above the centre, where its height equals the
    // radius.
    radius = std::abs(object()->localPosition().y);
}

void PreviewProgressDirector::onLateFrame() {
    // This overrides the drag's own placing in each late frame, so the seek handler has to write
    // the fraction to the ring.
    if (const auto ring = object()->parent()->get<Ring>()) placeAt(ring->fillAmount);
}

void PreviewProgressDirector::onBeginDrag(const PointerEvent& /*event*/) {
    // The 0 is a filler, not a position.
    if (onSeek) onSeek(BEGAN, 0);
}

void PreviewProgressDirector::onDrag(const PointerEvent& event) {
    const float fraction = follow(event);
    if (onSeek) onSeek(SEEKED, fraction);
}

void PreviewProgressDirector::onEndDrag(const PointerEvent& event) {
    const float fraction = follow(event);
    if (!onSeek) return;
    logInfo("OnEndDrag: percent = {}", fraction);
    onSeek(ENDED, fraction);
}

float PreviewProgressDirector::follow(const PointerEvent& event) const {
    const Vec3 point = object()->parent()->toLocal(Vec3(event.worldPosition(), 0));
    // The top is 90 degrees: 90 + 270 = 360, which wraps to 0. The left is 180, giving 450, then
    // 90 and 0.25. Adding 270 also keeps the angle positive.
    const float fraction = std::fmod(glm::degrees(std::atan2(point.y, point.x)) + 270, 360.0F) / 360;
    placeAt(fraction);
    return fraction;
}

void PreviewProgressDirector::placeAt(float fraction) const {
    const float angle = glm::radians(fraction * 360 + 90);
    object()->setLocalPosition({radius * std::cos(angle), radius * std::sin(angle), 0});
}

}  // namespace vrillo
