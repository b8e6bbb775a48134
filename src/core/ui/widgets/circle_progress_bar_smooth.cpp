/*
 * Runs a countdown from `onFrame`: the elapsed time drives the ring smoothly, while the label and
 * the sound change at whole seconds. `setProgress` sets the ring and label directly.
 */
#include "core/ui/widgets/circle_progress_bar_smooth.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/ui/text.h"

namespace vrillo {

void CircleProgressBarSmooth::showCount(int count) const {
    label->setText(std::to_string(count));
}

void CircleProgressBarSmooth::setMaxLevel(int value) {
    logInfo("CircleProgressBarSmooth.setMaxLevel={}", value);
    maxLevel = value;
    showCount(value);
}

void CircleProgressBarSmooth::setProgress(int level) const {
    level = std::max(std::min(level, maxLevel), 0);
    showCount(level);
    // A level above 0 implies a `maxLevel` above 0, so the division is never by zero.
    bar->fillAmount = level > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0;
}

void CircleProgressBarSmooth::startCountDown(Action completion) {
    runningTime = 0;
    started = true;
    currentLevel = maxLevel;
    showCount(currentLevel);
    onComplete = std::move(completion);
}

void CircleProgressBarSmooth::stopCountDown() {
    // With the completion dropped, a later resume would run to the end without calling it.
    onComplete = {};
    started = false;
}

void CircleProgressBarSmooth::onFrame() {
    if (!started) return;
    runningTime += Time::unscaledDelta();
    const float remaining = static_cast<float>(maxLevel) - runningTime;
    if (remaining <= 0) {
        // Cleared before the call, so that the completion can start a new countdown.
        started = false;
        return callIfSet(onComplete);
    }
    // From 10, the label turns to 9 once 9 seconds or less remain. It drops by one a frame at
    // most.
    if (remaining <= static_cast<float>(currentLevel - 1)) {
        showCount(--currentLevel);
        SoundManager::instance()->playClip(countingSound);
    }
    bar->fillAmount = remaining / static_cast<float>(maxLevel);
}

}  // namespace vrillo
