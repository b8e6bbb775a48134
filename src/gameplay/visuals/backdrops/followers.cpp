/*
 * Moves one object along z by the way its target has come since the start, and another round a
 * circle by elapsed time.
 */
#include "gameplay/visuals/backdrops/followers.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/time.h"

namespace vrillo {

void BackgroundLine::onStart() {
    startPosition_ = object()->localPosition().z;
    targetStartPosition_ = movevementTarget->localPosition().z;
}

void BackgroundLine::onLateFrame() {
    const float way = movevementTarget->localPosition().z - targetStartPosition_;
    // With a stride of 4 and a way of 10, floor(2.5) gives 8, so the object lags by less than one
    // stride.
    object()->setLocalZ(startPosition_ + (stride_ > 0 ? stride_ * std::floor(way / stride_) : way));
}

void MoveAround::onFrame() {
    angle += Time::delta() * static_cast<float>(rotateBySecond);
    logInfo("angle={}", angle);
    object()->setLocalPosition(Vec3(std::cos(glm::radians(angle)), 0, std::sin(glm::radians(angle))) * radius);
}

}  // namespace vrillo
