#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace vrillo {

/// The run's only reader of taps: the first touch, in the frame in which it begins on the lower half of the screen.
class InputTouch : public Component {
public:
    static Signal<>& OnTouchLeft();
    static Signal<>& OnTouchRight();
    /// Every tap, before its side.
    static Signal<>& OnTouchScreen();

    bool BLOCK_INPUT = false;

    void OnGameStarted() { BLOCK_INPUT = false; }
    void OnGameContinue() { BLOCK_INPUT = false; }
    void OnGameEnded() { BLOCK_INPUT = true; }

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
};

}  // namespace vrillo
