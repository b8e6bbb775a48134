#pragma once

#include "engine/scene/component.h"

namespace vrillo {

/// Swings a text that is wider than its parent from end to end. Its object needs a `SizeFitter` for the width, and
/// the parent a `Clip` and its pivot in the middle.
class RunningText : public Component {
public:
    explicit RunningText(float unitsPerSecond = 60) : speedX(unitsPerSecond) {}

    float parentWidth = 1080;
    float speedX;
    /// How far each end goes past the frame's edge.
    float padding = 5;
    bool debug = false;
    float overlap = 0;
    float contentWidth = 0;
    float initialPosX = 0;
    /// Positive to the left.
    float speed = 0;

    /// Measures the text and puts it at its start; call it after changing the text.
    void checkOverlap();

    void onCreate() override { speed = speedX; }
    void onStart() override { startRoutine(begin()); }
    void onFrame() override;

private:
    Routine begin();
};

}  // namespace vrillo
