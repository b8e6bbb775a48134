#pragma once

#include "engine/scene/component.h"

namespace vrillo {

/// Keeps pace with a target along z, and does not turn with it.
class BackgroundLine : public Component {
public:
    /// With a `stride` it follows in whole steps of that length, so that a pattern which repeats seems to stand still.
    explicit BackgroundLine(Object target, float stride = 0) : movevementTarget(target), stride_(stride) {}

    Object movevementTarget;

    void onStart() override;
    void onLateFrame() override;

private:
    float stride_;
    float startPosition_ = 0;
    float targetStartPosition_ = 0;
};

/// Moves its object on a circle in the ground plane.
class MoveAround : public Component {
public:
    float radius = 1;
    /// In degrees.
    int rotateBySecond = 0;
    float angle = 0;

    void onFrame() override;
};

}  // namespace vrillo
