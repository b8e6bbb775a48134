#pragma once

#include "engine/scene/component.h"

namespace vrillo {

/// Carries the ball's rig along the run axis at the run's speed.
class MoveForward : public Component {
public:
    bool isStarted = false;

    /// Puts the rig somewhere else, upright, without touching what lies between.
    void placeAt(Vec3 position);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    /// Summed as a float, the rounding of each frame's step would pull the ball away from the music.
    double z_ = 0;
};

}  // namespace vrillo
