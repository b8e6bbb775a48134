#pragma once

#include "engine/scene/component.h"

namespace vrillo {

/// The mark near a platform's far end from which a jump is perfect. Its own object and `beatDancer` carry a sprite.
class PerfectPoint : public Component {
public:
    Object beatDancer;
    /// Particle systems played when the mark appears; either may be missing.
    Object startParticle;
    Object idleParticle;

    void setInitState();
    void activate();
    void onGetPerfect();

private:
    void makeOpaque();
};

}  // namespace vrillo
