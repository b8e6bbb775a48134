/*
 * Turns pointer events into scale changes, run by one routine at a time. A press sets a flag that
 * swallows further presses until a delay clears it, so the click that follows a pointer-down does
 * not squeeze again.
 */
#include "core/ui/animations/button_animation.h"

#include "engine/base/time.h"

namespace vrillo {
namespace {

constexpr float DURATION = 0.2F;
constexpr float CLICK_PAUSE = 1;
constexpr float SELECTED_SCALE = 1.3F;

}  // namespace

void ButtonAnimation::setClicked(bool clicked) {
    isClicked_ = clicked;
    if (clicked) tween().delay(CLICK_PAUSE, [this] { TurnIsClickedFalse(); });
}

void ButtonAnimation::onSubmit() {
    if (isClicked_) return;
    setClicked(true);
    // From 1.3 it shrinks to 0.65; the second step reads that scale and doubles it back to 1.3.
    DoScale(object()->localScale().x / 2, DURATION, [this] { DoScale(object()->localScale().x * 2, DURATION); });
}

void ButtonAnimation::onSelect() {
    DoScale(SELECTED_SCALE, DURATION);
}

void ButtonAnimation::onDeselect() {
    DoScale(1, DURATION);
}

void ButtonAnimation::DoScale(float target, float duration, Action onComplete) {
    // A routine stopped here never reaches its callback, so a new scale change also drops the
    // second half of a squeeze.
    stopAllRoutines();
    startRoutine(scaleTo(target, duration, std::move(onComplete)));
}

Routine ButtonAnimation::scaleTo(float target, float duration, Action onComplete) {
    const float from = object()->localScale().x;
    for (float timer = 0; timer <= duration;) {
        timer += Time::delta();
        const float scale = glm::mix(from, target, timer < duration ? timer / duration : 1);
        object()->setLocalScale({scale, scale, 0});
        co_await nextFrame();
    }
    object()->setLocalScale({target, target, 0});
    // Comes last, as the callback may call `DoScale`, which stops the routines.
    callIfSet(onComplete);
}

}  // namespace vrillo
