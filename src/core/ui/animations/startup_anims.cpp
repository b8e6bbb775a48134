/*
 * Implements three ways for an element to appear and leave: by fading, sliding and zooming. Each
 * puts its object in the hidden state at start-up, and `show` and `hide` then tween between that
 * state and the normal one. The slide learns its positions only in `onStart`, so its `show` may
 * have to wait.
 */
#include "core/ui/animations/startup_anims.h"

#include <array>

#include "core/ui/canvas_group_of.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace vrillo {
namespace {

constexpr float DURATION = 0.3F;
/// Long enough for a slide's first frame to have come.
constexpr float FIRST_FRAME_DELAY = 0.1F;
constexpr float HIDDEN_SCALE = 0.01F;
// In the order of `MoveDirection`, whose value is the index; y grows upwards.
constexpr std::array DIRECTIONS{Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, -1)};

}  // namespace

void StartupFadeAnim::onCreate() {
    canvasGroupOf(object())->alpha = 0;
}

void StartupFadeAnim::show(Action onComplete) {
    tween().fade(canvasGroupOf(object()), 1, DURATION).onComplete(std::move(onComplete));
}

void StartupFadeAnim::hide(Action onComplete) {
    tween().fade(canvasGroupOf(object()), 0, DURATION).onComplete(std::move(onComplete));
}

void StartupMoveAnim::onStart() {
    // A row made a moment ago has yet to be given its place.
    updateLayout(*object()->scene());
    // Needs a canvas among the parents, as the result is used without a check.
    const Vec2 canvasSize = object()->getInParents<Canvas>()->object()->size();
    startupPosition = object()->localPosition();
    // On a canvas of 1000 by 2000, an element at (50, -300) that comes from the left waits at
    // (-950, -300).
    animatingPostion = startupPosition + canvasSize * DIRECTIONS.at(static_cast<std::size_t>(moveFrom));
    object()->setLocalPosition(Vec3(animatingPostion, 0));
    isInitialized = true;
}

void StartupMoveAnim::show(Action onComplete) {
    if (isInitialized) return moveTo(startupPosition, std::move(onComplete));
    // The position is read when the delay ends, not now, because `onStart` has yet to set it.
    tween().delay(FIRST_FRAME_DELAY, [this, onComplete] { moveTo(startupPosition, onComplete); });
}

void StartupMoveAnim::hide(Action onComplete) {
    moveTo(animatingPostion, std::move(onComplete));
}

void StartupMoveAnim::moveTo(Vec2 position, Action onComplete) const {
    tween().move(object(), Vec3(position, 0), DURATION).onComplete(std::move(onComplete));
}

void StartupZoomAnim::onCreate() {
    // Saved before the object is shrunk, so that `show` can return to a scale other than 1.
    startupScale = object()->localScale();
    object()->setLocalScale(HIDDEN_SCALE);
}

void StartupZoomAnim::show(Action onComplete) {
    tween().scale(object(), startupScale, DURATION).ease(Ease::InOutBack).onComplete(std::move(onComplete));
}

void StartupZoomAnim::hide(Action onComplete) {
    tween().scale(object(), HIDDEN_SCALE, DURATION).ease(Ease::InOutBack).onComplete(std::move(onComplete));
}

}  // namespace vrillo
