#pragma once

#include "core/sound/sound.h"
#include "engine/base/callback.h"
#include "engine/scene/scene_object.h"

namespace vrillo {

/// The actions may run after their caller has gone: wrap one that captures `this` in `guarded`.
struct DiamondCollecting {
    /// What moves to the middle of the screen, if more than the pile: an object above it.
    Object carrier{};
    Sound startSound = Sound::Claim;
    /// The wait before each diamond, in seconds.
    float stagger = 0.2F;
    /// Keeps taps and the back key from all else until it has ended.
    bool blocksInput = false;
    Action onFirstLanding{};
    Action onLastLanding{};
    /// When nothing of it is left on the screen.
    Action onEnd{};
};

/// The diamond counter in front, if there is one.
Object frontDiamondCounter();

/// Takes a pile out of its scene to the middle of the screen, from where its children fly one by one, the last first,
/// into the counter in front. The pile is used up. Counters are for the actions to refresh.
void collectDiamonds(Object pile, DiamondCollecting how);

}  // namespace vrillo
