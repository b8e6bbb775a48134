#pragma once

#include "engine/scene/component.h"

namespace vrillo {

class GameManager;

/// Sets a run up again after it has ended: near the fall, at the start of the laps, or from the beginning.
class RunResume : public Component {
public:
    explicit RunResume(GameManager& run);

    /// The next start goes on from a continue.
    bool isWaitingForContinueGame = false;

    void onContinue();
    void onRestart();

private:
    void prepare();
    void onContinueNormalMode();
    void continueEndlessMode();
    int noteToResume(bool fromCheckpoint);
    void layRestartPlatform(int noteIndex);
    void awaitFreshStart(int lastPlatformNumber);

    GameManager& run_;
};

}  // namespace vrillo
