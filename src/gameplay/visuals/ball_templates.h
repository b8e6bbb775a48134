#pragma once

#include "engine/base/handle.h"

namespace vrillo {

/// Adds "balls/" and the model name of each ball to the resources.
void registerBallModels();
/// For a ball one unit across, at the level of the platform's top.
void buildBallShadow(Object root);
void buildBallTrail(Object root);
/// The blaze that follows the ball through its jumps in theme 2.
void buildLiveBallTrail(Object root);

}  // namespace vrillo
