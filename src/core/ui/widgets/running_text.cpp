/*
 * Measures the text against its parent, then swings it between two limits derived from the
 * overlap. Until the first measurement `overlap` is 0 and the text stands still.
 */
#include "core/ui/widgets/running_text.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/ui/layout.h"

namespace vrillo {
namespace {

constexpr float START_DELAY = 2;
/// In seconds. After a longer frame the text would jump.
constexpr float LONGEST_FRAME = 0.5F;

}  // namespace

Routine RunningText::begin() {
    co_await seconds(START_DELAY);
    checkOverlap();
    speed = speedX;
}

void RunningText::checkOverlap() {
    rebuildLayout(object());
    contentWidth = object()->width();
    parentWidth = object()->parent()->width();
    overlap = contentWidth - parentWidth;
    // A text of 1200 in a parent of 1080 starts at 60, where its left end is flush with the
    // parent's.
    initialPosX = std::max(overlap / 2, 0.0F);
    object()->setLocalX(initialPosX);
    if (debug) logInfo("RunningText: width={} parentWidth={} x={}", contentWidth, parentWidth, initialPosX);
}

void RunningText::onFrame() {
    if (overlap <= 0) return;
    const float x = object()->localPosition().x;
    const float reach = overlap / 2 + padding;
    // The side decides the direction; flipping the sign could turn a text back while it is still
    // past the limit.
    if (x <= -reach) speed = -speedX;
    if (x >= reach) speed = speedX;
    if (Time::unscaledDelta() <= LONGEST_FRAME) object()->setLocalX(x - speed * Time::unscaledDelta());
    if (debug) logInfo("RunningText: x={} speed={}", x, speed);
}

}  // namespace vrillo
