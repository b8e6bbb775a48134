/*
 * Moves objects without end: the zoom by two tweens that start each other, the rest by a small
 * step in each frame.
 */
#include "core/ui/animations/motions.h"

#include "engine/base/time.h"

namespace vrillo {
namespace {

constexpr float PULSE_SCALE = 1.1F;

void turnLocally(Object object, Vec3 degrees) {
    // Multiplying on the right turns about the object's own axes. Normalizing keeps rounding
    // errors from building up over many frames.
    object->setLocalRotation(glm::normalize(object->localRotation() * fromEuler(degrees)));
}

}  // namespace

void TessorZoom::zoomIn() {
    // Only the growth waits, so with the default times a cycle lasts 0.5 + 0.1 + 0.1 = 0.7
    // seconds.
    tween().scale(object(), PULSE_SCALE, timeZoom).delay(timeDelay).ease(Ease::Linear).onComplete([this] {
        zoomOut();
    });
}

void TessorZoom::zoomOut() {
    tween().scale(object(), 1, timeZoom).ease(Ease::Linear).onComplete([this] { zoomIn(); });
}

void RotateOverTime::onFrame() {
    turnLocally(object(), {0, 0, deltaY});
}

void AutoRotate::onFrame() {
    const Vec3 degrees = rotateVector * Time::delta();
    if (rotateSpace == spaceEnum::Local) return turnLocally(object(), degrees);
    // The turn stands on the left here, which makes it about the world's axes.
    object()->setWorldRotation(glm::normalize(fromEuler(degrees) * object()->worldRotation()));
}

void AutoScale::onStart() {
    currentScale = startScale;
    object()->setLocalScale(currentScale);
}

void AutoScale::onFrame() {
    currentScale += Time::delta() * static_cast<float>(direction) * scalePerSecond;
    // Always back towards the middle: a short frame after a long one may still end beyond the bound.
    if (currentScale >= 1) direction = -1;
    if (currentScale <= 0) direction = 1;
    object()->setLocalScale(currentScale);
}

}  // namespace vrillo
